// The extended key configuration through the application: opened with --open
// KeyConfigSteamScreen, answered by touches on its controls, keyboard keys and
// mouse buttons injected into the headless back end, pad keys from the
// scripted provider (the controller key state), the platform's back key.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConfigFixture.h"
#include "frame/DescriptionView.h"
#include "frame/MessageManager.h"
#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "input/KeyConfigDefault.h"

namespace {

using Label = KeyConfigSteamView::Label;
using Tab = KeyConfigSteamView::eTab;
using State = KeyConfigSteamScreen::eState;
using Msg = MenuMessage::Label;
using platform::KeyCode;
using SystemSave::KeyboardData;
using SystemSave::PadAxisData;
using SystemSave::PadButtonData;
using Layout = GameInputManager::eKeyboardLayout;

constexpr std::int32_t I(GameInputManager::Key k) { return static_cast<std::int32_t>(k); }
constexpr std::int32_t C(char letter) { return LetterCode(letter); }
constexpr std::int32_t kShift = 304;

class SteamTest : public ConfigFixture {
protected:
    void TearDown() override
    {
        GameInputManager::SetKeyboardLayout(Layout::QWERTY);
        ConfigFixture::TearDown();
    }

    std::shared_ptr<KeyConfigSteamScreen> Screen() { return Find<KeyConfigSteamScreen>(); }
    KeyConfigSteamView& View() { return *Screen()->View(); }
    static O Now() { return SystemManager::GetScreenOrientation(); }

    void OpenScreen(const std::function<void(SystemSaveData&)>& before = {}, int width = 960, int height = 540)
    {
        Open("KeyConfigSteamScreen", width, height, -1, before);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(View().IsInteractable());
    }
    bool Interactable()
    {
        StepUntil([&] { return Screen() && View().IsInteractable(); }, 240);
        return Screen() && View().IsInteractable();
    }
    void TouchTab(Tab tab) { Touch(View().GetTabButton(Now())[static_cast<std::size_t>(tab)]); }
    void TouchRow(Key key) { Touch(View().GetMenuItemButton(Now(), View().GetTab(), key)); }
    State StateNow() { return Screen() ? Screen()->GetState() : State::None; }
    bool WaitState(State state, int limit = 60)
    {
        StepUntil([&] { return StateNow() == state; }, limit);
        return StateNow() == state;
    }
    // A row click, then the first wait: listening.
    void Listen(Key key)
    {
        TouchRow(key);
        ASSERT_EQ(Screen()->GetWaitInputKey(), key);
        ASSERT_TRUE(WaitState(State::WaitInput));
    }
    // Keys down in one frame, up in the next.
    void Keys(std::initializer_list<std::int32_t> codes)
    {
        for (std::int32_t c : codes) application->GetBackend().KeyDown(static_cast<KeyCode>(c));
        Frames(1);
        for (std::int32_t c : codes) application->GetBackend().KeyUp(static_cast<KeyCode>(c));
        Frames(1);
    }
    // A mouse button pressed and let go at a control's centre (none: a corner).
    void Mouse(int button, const platform::Component* over = nullptr)
    {
        float x = 5, y = 5;
        if (over) {
            const platform::Rect r = platform::ui::RectOf(over)->WorldRect();
            x = r.x + r.width / 2;
            y = r.y + r.height / 2;
        }
        application->GetBackend().MouseMove(x, y);
        Frames(1);
        application->GetBackend().MouseDown(button, x, y);
        Frames(1);
        application->GetBackend().MouseUp(button, x, y);
        Frames(1);
    }
    // Waits until a captured input has been applied or refused.
    void Applied()
    {
        StepUntil([&] { return StateNow() != State::WaitUpdateKeyConfig && StateNow() != State::UpdateKeyConfig; });
        // Keys reach the view again once the panel's out clip has played.
        StepUntil([&] { return !View().IsDialogHiding(); });
    }
    // A keyboard binding made through a capture.
    void Bind(Key key, std::int32_t code)
    {
        Listen(key);
        Keys({code});
        ASSERT_TRUE(WaitState(State::Idle));
        StepUntil([&] { return !View().IsDialogHiding(); });
    }
    // A pad binding made through a capture: the pad keys go down in one frame.
    void BindPad(Key key, std::initializer_list<Key> padKeys)
    {
        Listen(key);
        Press(padKeys);
        Applied();
    }
    bool Visible(const platform::Component* c) { return c && c->GetGameObject()->IsActiveInHierarchy(); }
    bool PanelShown() { return View().GetDialogTop(O::Landscape)->GetGameObject()->GetActiveSelf(); }
    SteamKeyImage* Glyph(O o, Tab tab, Key key, int which = 0)
    {
        const auto glyphs = View().GetKeyImages(o, tab, key);
        return which < static_cast<int>(glyphs.size()) ? glyphs[static_cast<std::size_t>(which)] : nullptr;
    }
    float TextWidth(O o, Key key) { return platform::ui::RectOf(View().GetMenuItemText(o, Tab::Keyboard, key))->sizeDelta.x; }
    static std::string Text(Msg label) { return MessageManager::GetText(label); }
    static SystemSaveData& Record() { return *SaveDataManager::SystemSaveData(); }
    // The missing-key dialog's body once it is up and takes input; empty otherwise.
    std::string LeakBody()
    {
        auto dialog = Find<ScrollDialogScreen>();
        if (!dialog || !dialog->View() || !dialog->View()->IsInteractable()) return "";
        return dialog->View()->GetTextLarge(O::Landscape)->text;
    }
    bool WaitLeak()
    {
        StepUntil([&] { return !LeakBody().empty(); }, 120);
        return !LeakBody().empty();
    }
    void CloseLeak()
    {
        BackKey();
        StepUntil([&] { return OpenCount("ScrollDialogScreen") == 0; });
    }
    // Picks a virtual pad row's game key in its list (VirtualPadKeyDatas order).
    void PickVPad(int row, int pick)
    {
        Touch(View().GetMenuButtonVPad(row, Now()));
        PickInList(pick);
        ASSERT_TRUE(Interactable());
    }
    // Save or reset with the decide key's Yes or the back key's No.
    void SaveTab(bool yes)
    {
        Press({Key::X});
        AnswerDialog(yes);
        ASSERT_TRUE(Interactable());
    }
};

// Preset A of the QWERTY layout, per row key.
const std::pair<GameInputManager::Key, std::int32_t> kPresetA[] = {
    {GameInputManager::Key::GameUp, C('W')},        {GameInputManager::Key::GameDown, C('S')},
    {GameInputManager::Key::GameLeft, C('A')},      {GameInputManager::Key::GameRight, C('D')},
    {GameInputManager::Key::GameA, C('X')},         {GameInputManager::Key::GameB, kShift},
    {GameInputManager::Key::GameStart, C('V')},     {GameInputManager::Key::GameSelect, C('C')},
    {GameInputManager::Key::GameGameSpeed, C('Q')}, {GameInputManager::Key::GameDispSize, C('E')},
};

TEST_F(SteamTest, ItOpensWithNoTabAndTheRowsHoldPresetA)
{
    OpenScreen();
    EXPECT_EQ(View().GetTab(), Tab::_Count);
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_FALSE(View().GetRootKeyboard(o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetRootController(o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetRootVPad(o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetDialogTop(o)->GetGameObject()->GetActiveSelf());
    }
    EXPECT_FALSE(View().IsResetButtonEnabled());
    EXPECT_FALSE(View().IsSaveButtonEnabled());
    EXPECT_FALSE(Visible(View().GetMenuItemButton(O::Landscape, Tab::Keyboard, Key::GameUp)));
    // A row touched through the hidden page does nothing: no capture without a tab.
    Frames(10);
    EXPECT_EQ(StateNow(), State::Idle);

    TouchTab(Tab::Keyboard);
    EXPECT_EQ(View().GetTab(), Tab::Keyboard);
    EXPECT_TRUE(View().GetRootKeyboard(O::Landscape)->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), Text(Msg::KEYCONFIGSTEAM_HELP));
    EXPECT_EQ(View().GetDialogText(O::Portrait)->GetLabel(), Msg::KEYCONFIGSTEAM_DIALOG_TEXT_KEYBOARD);
    for (O o : {O::Landscape, O::Portrait})
        for (const auto& [key, code] : kPresetA) {
            ASSERT_NE(Glyph(o, Tab::Keyboard, key), nullptr);
            EXPECT_EQ(Glyph(o, Tab::Keyboard, key)->GetKeyCode(), code) << I(key);
            EXPECT_EQ(View().GetMenuItemText(o, Tab::Keyboard, key)->GetLabel(),
                      KeyConfigView::GetControlText(key, SystemSave::GameTitle::Zolt1, KeyConfigView::TextType::Default));
            // The mouse buttons of A and B, and the narrow text box beside them.
            const std::int32_t mouse = key == Key::GameA ? 323 : key == Key::GameB ? 324 : 0;
            EXPECT_EQ(Glyph(o, Tab::Keyboard, key, 1)->GetKeyCode(), mouse) << I(key);
            EXPECT_EQ(TextWidth(o, key), mouse ? 410.0f : 450.0f) << I(key);
        }
    // Five rows a column in landscape, the ten in one column in portrait.
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_landscapeInfo.m_rowMax, 5);
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_portraitinfo.m_selectMax, 10);
    EXPECT_EQ(View().GetMenuItem(O::Landscape, Tab::Keyboard, false)->m_menuItem.front().m_inputKey, Key::GameB);

    TouchTab(Tab::Controller);
    EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), Text(Msg::CONTROLLERSTEAM_HELP));
    EXPECT_EQ(Glyph(O::Landscape, Tab::Controller, Key::GameA)->GetKeyCode(), 331);
    EXPECT_EQ(Glyph(O::Portrait, Tab::Controller, Key::GameGameSpeed)->GetKeyCode(), 334);
    EXPECT_EQ(Glyph(O::Landscape, Tab::Controller, Key::GameUp)->GetGameKey(), Key::Up);
    EXPECT_EQ(Glyph(O::Landscape, Tab::Controller, Key::GameLeft)->GetGameKey(), Key::Left);
    EXPECT_FALSE(Glyph(O::Landscape, Tab::Controller, Key::GameA, 1)->GetGameObject()->GetActiveSelf());
}

TEST_F(SteamTest, AKeyWithinTheFirstWaitIsNotTakenTheNextIsAndAHeldKeySwaps)
{
    OpenScreen();
    TouchTab(Tab::Keyboard);
    TouchRow(Key::GameUp);
    EXPECT_EQ(StateNow(), State::WaitWaitInput);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(View().IsDialogVisible());
    Keys({C('I')});  // went down before listening began
    ASSERT_TRUE(WaitState(State::WaitInput));
    EXPECT_EQ(View().GetKeyCode(Key::GameUp), C('W'));
    Keys({C('I')});
    ASSERT_TRUE(WaitState(State::Idle));
    EXPECT_EQ(Screen()->GetWaitInputKey(), Key::None);
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(Glyph(o, Tab::Keyboard, Key::GameUp)->GetKeyCode(), C('I'));
        EXPECT_TRUE(Glyph(o, Tab::Keyboard, Key::GameUp)->GetGameObject()->GetActiveSelf());
    }
    StepUntil([&] { return !PanelShown(); });
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(View().IsResetButtonEnabled());
    EXPECT_TRUE(View().IsSaveButtonEnabled());
    // A row click while the panel's out clip still plays keeps the panel.
    Listen(Key::GameRight);
    Keys({C('D')});
    ASSERT_TRUE(WaitState(State::Idle));
    ASSERT_TRUE(View().IsDialogHiding());
    TouchRow(Key::GameLeft);
    Frames(30);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(StateNow(), State::WaitInput);
    Touch(View().GetDialogButton(Now()));
    ASSERT_TRUE(WaitState(State::Idle));
    StepUntil([&] { return !View().IsDialogHiding(); });

    // A key another game key holds: that key takes this one's old key.
    Bind(Key::GameUp, C('S'));
    EXPECT_EQ(View().GetKeyCode(Key::GameUp), C('S'));
    EXPECT_EQ(View().GetKeyCode(Key::GameDown), C('I'));
    for (O o : {O::Landscape, O::Portrait}) EXPECT_EQ(Glyph(o, Tab::Keyboard, Key::GameDown)->GetKeyCode(), C('I'));
    // Shown again by the change, the glyph draws the key cap of its sheet.
    SteamKeyImage* down = Glyph(O::Landscape, Tab::Keyboard, Key::GameDown);
    ASSERT_TRUE(down->GetGameObject()->IsActiveInHierarchy());
    SteamKeyImage::SpritePtr cap;
    ASSERT_TRUE(down->m_keyImageList.TryGetValue(C('I'), cap));
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(down->m_image->sprite, cap);
    ASSERT_TRUE(application->StepAndDraw());
    const platform::Rect r = platform::ui::RectOf(down)->WorldRect();
    const platform::Color face = application->GetBackend().LastFrame().Pixel(static_cast<int>(r.x + r.width * 0.12f),
                                                                             static_cast<int>(r.y + r.height / 2));
    EXPECT_NEAR(face.r, 228 / 255.0f, 0.05f);
    EXPECT_NEAR(face.b, 240 / 255.0f, 0.05f);
    // The key a game key has already: nothing changes.
    const auto before = View().KeyboardWork();
    Bind(Key::GameUp, C('S'));
    EXPECT_EQ(View().KeyboardWork(), before);
}

TEST_F(SteamTest, OfKeysGoingDownInOneFrameTheFirstInScanOrderIsTaken)
{
    OpenScreen();
    TouchTab(Tab::Keyboard);
    const struct {
        std::vector<std::int32_t> down;
        std::int32_t taken;
    } cases[] = {
        {{32, C('Z')}, C('Z')},     // a letter before Space
        {{kShift, 32}, 32},         // Space before Shift
        {{C('B'), C('1')}, C('1')}, // digits first
        {{9, C('N')}, C('N')},      // a letter before Tab
        {{308, 301}, 301},          // Caps Lock before Alt
    };
    for (const auto& c : cases) {
        Listen(Key::GameGameSpeed);
        for (std::int32_t code : c.down) application->GetBackend().KeyDown(static_cast<KeyCode>(code));
        Frames(1);
        for (std::int32_t code : c.down) application->GetBackend().KeyUp(static_cast<KeyCode>(code));
        ASSERT_TRUE(WaitState(State::Idle));
        EXPECT_EQ(View().GetKeyCode(Key::GameGameSpeed), c.taken);
    }
    // Keys outside the scan list are no input: Return, an arrow, AltGr.
    Listen(Key::GameGameSpeed);
    Keys({13, 273, 313});
    Frames(10);
    EXPECT_EQ(StateNow(), State::WaitInput);
}

TEST_F(SteamTest, APrimaryClickOnTheCancelButtonCancelsAndTheSecondaryButtonMoves)
{
    OpenScreen();
    TouchTab(Tab::Keyboard);
    // The cancel button does nothing during the first wait.
    TouchRow(Key::GameUp);
    Touch(View().GetDialogButton(O::Landscape));
    EXPECT_NE(StateNow(), State::Idle);
    ASSERT_TRUE(WaitState(State::WaitInput));
    // Listening, a primary click on it cancels and binds nothing.
    Mouse(0, View().GetDialogButton(O::Landscape));
    EXPECT_EQ(StateNow(), State::Idle);
    EXPECT_EQ(Screen()->GetWaitInputKey(), Key::None);
    EXPECT_EQ(View().GetKeyCodeMouse(Key::GameA), 323);
    EXPECT_EQ(View().GetKeyCodeMouse(Key::GameUp), 0);
    StepUntil([&] { return !PanelShown(); });
    EXPECT_FALSE(PanelShown());

    // The secondary button moves from B to Up: the glyph and the narrow box go with it.
    Listen(Key::GameUp);
    Mouse(1);
    ASSERT_TRUE(WaitState(State::Idle));
    EXPECT_EQ(View().GetKeyCodeMouse(Key::GameUp), 324);
    EXPECT_EQ(View().GetKeyCodeMouse(Key::GameB), 0);
    EXPECT_EQ(View().GetKeyCode(Key::GameB), kShift);
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(TextWidth(o, Key::GameB), 450.0f);
        EXPECT_EQ(TextWidth(o, Key::GameUp), 410.0f);
        // Shown for the first time here, the glyph hides itself as it wakes (the phone's build).
        EXPECT_EQ(Glyph(o, Tab::Keyboard, Key::GameUp, 1)->GetKeyCode(), 324);
        EXPECT_FALSE(Glyph(o, Tab::Keyboard, Key::GameB, 1)->GetGameObject()->GetActiveSelf());
    }
}

TEST_F(SteamTest, RefusedInputsChangeNothingAndTheScreenListensAgain)
{
    // Saved lists in which Start has no binding at all and nothing holds the
    // secondary mouse button.
    OpenScreen([](SystemSaveData& record) {
        auto keyboard = GameKeyboardInput::GetKeyBoardPresetA(Layout::QWERTY);
        std::erase_if(keyboard, [](const KeyboardData& d) { return d.InputKeyboard == I(Key::GameStart) || d.KeyboardCode == 324; });
        record.KeyboardDataList = keyboard;
        auto buttons = GamePadInput::GetPadButtonPreset(SystemSave::KeyPreset::PresetA, nullptr);
        std::erase_if(buttons, [](const PadButtonData& d) { return d.InputButton == I(Key::GameStart); });
        record.PadButtonDataList = buttons;
    });
    TouchTab(Tab::Keyboard);
    const auto keyboard = View().KeyboardWork();
    auto refused = [&] {
        Applied();
        EXPECT_EQ(StateNow(), State::WaitWaitInput);
        EXPECT_TRUE(WaitState(State::WaitInput));
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(OpenCount("DialogScreen") + OpenCount("ScrollDialogScreen"), 0);
    };
    // A key without a binding of its own takes no key (and takes none from another).
    Listen(Key::GameStart);
    Keys({C('C')});
    refused();
    Listen(Key::GameUp);
    Mouse(1);  // no binding holds it: a mouse button only moves
    refused();
    EXPECT_EQ(View().KeyboardWork(), keyboard);

    TouchTab(Tab::Controller);
    EXPECT_EQ(StateNow(), State::Idle);  // the tab switch dropped the capture
    const auto buttons = View().PadButtonWork();
    const auto axes = View().PadAxisWork();
    Listen(Key::GameStart);
    Press({Key::Decide});  // pad button 0, B's: nothing to give in exchange
    refused();
    Press({Key::Up});  // Axis7 up, Up's
    refused();
    EXPECT_EQ(View().PadButtonWork(), buttons);
    EXPECT_EQ(View().PadAxisWork(), axes);
    Press({Key::X});  // pad button 2: nobody holds it
    Applied();
    EXPECT_EQ(StateNow(), State::Idle);
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameStart), 332);
}

TEST_F(SteamTest, PadKeysTakeTheLaterOfTwoAndExchangeButtonsAndAxes)
{
    OpenScreen();
    TouchTab(Tab::Controller);
    EXPECT_EQ(View().GetDialogText(O::Landscape)->GetLabel(), Msg::KEYCONFIGSTEAM_DIALOG_TEXT_CONTROLLER);
    BindPad(Key::GameA, {Key::Start, Key::Select});  // Select stands later in the table
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameA), 336);
    auto glyphCode = [&](Key key) {
        const std::int32_t l = Glyph(O::Landscape, Tab::Controller, key)->GetKeyCode();
        EXPECT_EQ(Glyph(O::Portrait, Tab::Controller, key)->GetKeyCode(), l);
        return l;
    };
    auto glyphKey = [&](Key key) {
        const Key l = Glyph(O::Landscape, Tab::Controller, key)->GetGameKey();
        EXPECT_EQ(Glyph(O::Portrait, Tab::Controller, key)->GetGameKey(), l);
        return l;
    };
    EXPECT_EQ(glyphCode(Key::GameA), 336);

    // Button for button: B gives up pad button 0 and takes A's.
    BindPad(Key::GameA, {Key::Decide});
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameA), 330);
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameB), 336);
    EXPECT_EQ(glyphCode(Key::GameB), 336);
    // Direction for direction.
    BindPad(Key::GameUp, {Key::Down});
    EXPECT_EQ(View().GetControllerInputKey(Key::GameUp), Key::Down);
    EXPECT_EQ(View().GetControllerInputKey(Key::GameDown), Key::Up);
    EXPECT_EQ(glyphKey(Key::GameDown), Key::Up);
    // A direction nobody holds: A's button goes, the direction comes.
    BindPad(Key::GameA, {Key::ZL});
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameA), 0);
    EXPECT_EQ(View().GetControllerInputKey(Key::GameA), Key::ZL);
    EXPECT_EQ(glyphKey(Key::GameA), Key::ZL);
    // A direction Down holds, for B with a button: Down takes B's button.
    BindPad(Key::GameB, {Key::Up});
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameDown), 336);
    EXPECT_EQ(View().GetControllerInputKey(Key::GameDown), Key::None);
    EXPECT_EQ(View().GetControllerInputKey(Key::GameB), Key::Up);
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameB), 0);
    EXPECT_EQ(glyphCode(Key::GameDown), 336);
    // A button Select holds, for Left with a direction: Select takes Left's direction.
    BindPad(Key::GameLeft, {Key::Y});
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameLeft), 333);
    EXPECT_EQ(View().GetControllerInputKey(Key::GameSelect), Key::Left);
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameSelect), 0);
    EXPECT_EQ(glyphKey(Key::GameSelect), Key::Left);
    EXPECT_EQ(glyphCode(Key::GameLeft), 333);
}

TEST_F(SteamTest, TheCaptureTableReadsWhatTheWindowsPadProduces)
{
    // Every pad key of the capture table comes from the source it names.
    const auto& polled = GamePadInput::PolledMenuDataList();
    ASSERT_EQ(polled.size(), KeyConfigSteamScreen::ro_editablePad().size());
    for (const auto& entry : KeyConfigSteamScreen::ro_editablePad()) {
        const auto it = std::find_if(polled.begin(), polled.end(), [&](const auto& d) { return d->key == entry.m_inputKey; });
        ASSERT_NE(it, polled.end()) << I(entry.m_inputKey);
        if (entry.m_keyCode != 0) {
            const auto* button = dynamic_cast<const GamePadInput::KeyCodeData*>(it->get());
            ASSERT_NE(button, nullptr) << I(entry.m_inputKey);
            EXPECT_EQ(button->keyCode, entry.m_keyCode);
        } else {
            const auto* axis = dynamic_cast<const GamePadInput::AxisData*>(it->get());
            ASSERT_NE(axis, nullptr) << I(entry.m_inputKey);
            EXPECT_EQ(axis->axisName, entry.m_axisName);
            EXPECT_EQ(axis->isPositive, entry.m_positive);
        }
    }
    // Codes the change rules take as keyboard keys, by layout.
    const struct {
        Layout layout;
        std::int32_t code;
        bool keyboard;
    } codes[] = {
        {Layout::QWERTY, 313, false}, {Layout::AZERTY, 313, true}, {Layout::QWERTZ, 313, true},
        {Layout::QWERTY, 257, true},  {Layout::QWERTY, 256, true}, {Layout::QWERTY, 13, false},
        {Layout::QWERTY, 323, false}, {Layout::QWERTY, 301, true}, {Layout::_Count, C('A'), false},
    };
    for (const auto& c : codes) {
        GameInputManager::SetKeyboardLayout(c.layout);
        EXPECT_EQ(KeyConfigSteamView::IsKeyboardKey(c.code), c.keyboard) << static_cast<int>(c.layout) << " " << c.code;
    }
    GameInputManager::SetKeyboardLayout(Layout::QWERTY);
    EXPECT_EQ(KeyConfigSteamView::KeyboardCodes(Layout::QWERTY).size(), 56u);
    EXPECT_EQ(KeyConfigSteamView::KeyboardCodes(Layout::AZERTY).size(), 57u);
}

TEST_F(SteamTest, ThePadTabsMissingKeyHoldsBackSaveAndEveryTabSwitch)
{
    OpenScreen();
    TouchTab(Tab::VPad);
    EXPECT_EQ(View().GetMenuItemActiveCount(), 8);
    EXPECT_EQ(View().GetMenuTextVPad(0, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_UP);
    EXPECT_EQ(View().GetImageVPad(O::Landscape)->GetIconType(), SwitchButtonImage::Icon::Up);
    EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), Text(Msg::KEYCONFIG_VPAD_HELP));
    // None for the only button of Up.
    Touch(View().GetMenuButtonVPad(0, Now()));
    auto list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Work()->buttons.size(), 9u);
    EXPECT_EQ(list->Work()->selectIndex, 1);  // on Up
    PickInList(0);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(View().GetVPadConfig()->at(B::VPadUp), Key::None);
    EXPECT_EQ(View().GetMenuTextVPad(0, O::Portrait)->GetLabel(), Msg::KEYCONFIG_CONTROL_NONE);
    EXPECT_TRUE(View().IsSaveButtonEnabled());
    EXPECT_TRUE(View().IsResetButtonEnabled());

    std::string line = Text(Msg::KEYCONFIG_SET_LEAK_ITEM);
    line.replace(line.find("{0}"), 3, Text(Msg::KEYCONFIG_CONTROL_UP));
    std::string body = Text(Msg::KEYCONFIG_SET_LEAK_TYPE_VPAD);
    body.replace(body.find("{0}"), 3, line);
    std::string leak = Text(Msg::KEYCONFIG_SET_LEAK_WARNING);
    leak.replace(leak.find("{0}"), 3, body);

    Touch(View().GetSaveButton(Now()));
    ASSERT_TRUE(WaitLeak());
    EXPECT_EQ(LeakBody(), leak);
    EXPECT_EQ(OpenCount("DialogScreen"), 0);
    CloseLeak();
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(Record().KeyConfig->VPad->at(B::VPadUp), Key::GameUp);  // nothing saved
    // A tab switch shows it too, and the tab stays.
    TouchTab(Tab::Keyboard);
    ASSERT_TRUE(WaitLeak());
    CloseLeak();
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(View().GetTab(), Tab::VPad);
    // Back with a change shows it as well; the screen stays.
    BackKey();
    ASSERT_TRUE(WaitLeak());
    CloseLeak();
    ASSERT_TRUE(Interactable());
    EXPECT_TRUE(running);
}

TEST_F(SteamTest, BackWithNothingChangedClosesEvenWithAMissingKey)
{
    OpenScreen([](SystemSaveData& record) {
        auto map = KeyConfigDefault::GetDefaultVPad(true).Own();
        map->erase(B::VPadUp);
        record.KeyConfig->VPad = map;
    });
    // A tab switch shows the missing-key dialog and no tab is chosen.
    TouchTab(Tab::VPad);
    ASSERT_TRUE(WaitLeak());
    CloseLeak();
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(View().GetTab(), Tab::_Count);
    EXPECT_FALSE(View().IsSaveButtonEnabled());
    BackKey();
    StepUntil([] { return false; }, 120);
    EXPECT_FALSE(running);
}

TEST_F(SteamTest, ASavedPadMapSurvivesARestartTheKeyboardAndPadListsStartFromPresetA)
{
    OpenScreen();
    TouchTab(Tab::VPad);
    PickVPad(4, 6);  // the pad's A sends B
    PickVPad(5, 5);  // and B sends A, so nothing is missing
    SaveTab(true);
    EXPECT_EQ(Record().KeyConfig->VPad->at(B::VPadA), Key::GameB);
    // Saved: the page equals the settings, so neither Reset nor Save is offered.
    EXPECT_FALSE(View().IsResetButtonEnabled());
    EXPECT_FALSE(View().IsSaveButtonEnabled());

    TouchTab(Tab::Keyboard);
    Bind(Key::GameUp, C('I'));
    SaveTab(true);
    // Nothing was saved before: preset A is written whole, with the new key in place.
    auto written = GameKeyboardInput::GetKeyBoardPresetA(Layout::QWERTY);
    written[0].KeyboardCode = C('I');
    EXPECT_EQ(*Record().KeyboardDataList, written);
    TouchTab(Tab::Controller);
    BindPad(Key::GameA, {Key::Select});
    SaveTab(true);
    EXPECT_EQ(GamePadInput::GetPadButtonPresetNow()[0], PadButtonData(I(Key::GameA), 336));

    // The file keeps its form: no bindings in its lists.
    std::ifstream in(DataFolder() + "/System.dat");
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str());
    EXPECT_EQ(json.size(), 31u);
    EXPECT_EQ(json.at("m_KeyboardDataList"), nlohmann::json::array());

    OpenScreen();
    EXPECT_EQ(Record().KeyConfig->VPad->at(B::VPadA), Key::GameB);
    EXPECT_FALSE(Record().KeyboardDataList.has_value());
    EXPECT_EQ(View().GetKeyCode(Key::GameUp), C('W'));
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameA), 331);
    TouchTab(Tab::VPad);
    EXPECT_EQ(View().GetMenuTextVPad(4, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
}

TEST_F(SteamTest, AKeyboardSaveMergesIntoTheSavedList)
{
    const KeyboardData saved[] = {
        {I(Key::FullScreen), C('F')},  // not edited here: stays in place
        {I(Key::GameUp), C('W')},      {I(Key::GameDown), C('S')}, {I(Key::GameA), C('X')},
        {I(Key::GameA), 323},          {I(Key::GameUp), C('I')},   // Up saved twice
        {I(Key::GameStart), 324},      // Start: a mouse button only
    };
    OpenScreen([&](SystemSaveData& record) { record.KeyboardDataList = std::vector<KeyboardData>(std::begin(saved), std::end(saved)); });
    TouchTab(Tab::Keyboard);
    EXPECT_EQ(View().KeyboardWork().size(), 6u);  // the edited keys only
    Bind(Key::GameDown, C('K'));
    Bind(Key::GameStart, C('B'));  // its mouse record takes the key
    SaveTab(true);
    const std::vector<KeyboardData> merged{
        {I(Key::FullScreen), C('F')}, {I(Key::GameUp), C('W')},   {I(Key::GameUp), C('I')}, {I(Key::GameDown), C('K')},
        {I(Key::GameA), C('X')},      {I(Key::GameA), 323},       {I(Key::GameStart), 324},
        {I(Key::GameStart), C('B')},  // no saved place for it: appended
    };
    ASSERT_TRUE(Record().KeyboardDataList.has_value());
    EXPECT_EQ(*Record().KeyboardDataList, merged);
    EXPECT_FALSE(View().IsSaveButtonEnabled());
}

TEST_F(SteamTest, AControllerSaveReplacesBothListsAndOrderDoesNotCount)
{
    OpenScreen([](SystemSaveData& record) {
        auto buttons = GamePadInput::GetPadButtonPreset(SystemSave::KeyPreset::PresetA, nullptr);
        buttons.emplace_back(I(Key::FullScreen), 340);  // not edited here: not kept
        record.PadButtonDataList = buttons;
    });
    TouchTab(Tab::Controller);
    EXPECT_TRUE(View().IsSaveButtonEnabled());  // the working list lacks the full-screen key
    EXPECT_FALSE(View().IsResetButtonEnabled());
    // Away and back again by the appending rules: the same bindings in another order.
    BindPad(Key::GameA, {Key::ZL});
    BindPad(Key::GameA, {Key::Cancel});
    EXPECT_EQ(View().PadButtonWork().back(), PadButtonData(I(Key::GameA), 331));
    EXPECT_NE(View().PadButtonWork(), View().PadButtonResetTarget());
    EXPECT_FALSE(View().IsResetButtonEnabled());
    BindPad(Key::GameA, {Key::Select});
    EXPECT_TRUE(View().IsResetButtonEnabled());
    SaveTab(true);
    EXPECT_EQ(*Record().PadButtonDataList, View().PadButtonWork());
    EXPECT_EQ(*Record().PadAxisDataList, View().PadAxisWork());
    EXPECT_FALSE(View().IsSaveable(Tab::Controller));
    EXPECT_FALSE(View().IsSaveButtonEnabled());
    EXPECT_TRUE(View().IsResetButtonEnabled());
}

TEST_F(SteamTest, ResetRestoresOneTabAndTheButtonsFollowTheComparisons)
{
    OpenScreen();
    TouchTab(Tab::Keyboard);
    EXPECT_FALSE(View().IsResetButtonEnabled());
    EXPECT_FALSE(View().IsSaveButtonEnabled());
    // The commands ask while the buttons are shown disabled.
    Press({Key::X});
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_SAVE_CONFIRM));
    AnswerDialog(false);
    ASSERT_TRUE(Interactable());
    Press({Key::Y});
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_RESET_CONFIRM));
    AnswerDialog(false);
    ASSERT_TRUE(Interactable());
    // A change and its way back.
    Bind(Key::GameUp, C('S'));
    EXPECT_TRUE(View().IsResetButtonEnabled());
    EXPECT_TRUE(View().IsSaveButtonEnabled());
    Bind(Key::GameUp, C('W'));
    EXPECT_FALSE(View().IsResetButtonEnabled());
    EXPECT_FALSE(View().IsSaveButtonEnabled());

    // One change per tab; the switch asks to save first (No).
    Bind(Key::GameUp, C('I'));
    TouchTab(Tab::Controller);
    AnswerDialog(false);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(View().GetTab(), Tab::Controller);
    EXPECT_FALSE(View().IsSaveButtonEnabled());  // this tab's state, not the keyboard's
    TouchTab(Tab::VPad);  // likewise for the pad page
    EXPECT_FALSE(View().IsSaveButtonEnabled());
    EXPECT_FALSE(View().IsResetButtonEnabled());
    TouchTab(Tab::Controller);
    BindPad(Key::GameA, {Key::Select});
    EXPECT_TRUE(View().IsResetButtonEnabled());
    Press({Key::Y});
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(View().PadButtonWork(), View().PadButtonResetTarget());
    EXPECT_EQ(Glyph(O::Portrait, Tab::Controller, Key::GameA)->GetKeyCode(), 331);
    EXPECT_FALSE(View().IsResetButtonEnabled());
    EXPECT_EQ(View().GetKeyCode(Key::GameUp), C('I'));  // the other tab keeps its change
    // Again with nothing to reset: Reset stays off.
    Press({Key::Y});
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_FALSE(View().IsResetButtonEnabled());

    TouchTab(Tab::Keyboard);  // nothing to save on the controller tab: no question
    EXPECT_EQ(OpenCount("DialogScreen"), 0);
    Press({Key::Y});
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(View().GetKeyCode(Key::GameUp), C('W'));
    EXPECT_EQ(Glyph(O::Landscape, Tab::Keyboard, Key::GameUp)->GetKeyCode(), C('W'));
    EXPECT_FALSE(View().IsResetButtonEnabled());

    // The pad tab: reset takes a fresh default map.
    TouchTab(Tab::VPad);
    PickVPad(4, 6);
    PickVPad(5, 5);
    EXPECT_TRUE(View().IsResetButtonEnabled());
    Press({Key::Y});
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(*Screen()->WorkCopy()->VPad, *KeyConfigDefault::GetDefaultVPad(false));
    EXPECT_EQ(View().GetMenuTextVPad(4, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
    EXPECT_FALSE(View().IsResetButtonEnabled());
    EXPECT_FALSE(View().IsSaveButtonEnabled());
}

TEST_F(SteamTest, ACapturePendingAcrossATabSwitchIsDropped)
{
    OpenScreen();
    TouchTab(Tab::Keyboard);
    Listen(Key::GameA);
    // A tab button is there to touch while the panel is shown.
    TouchTab(Tab::Controller);
    EXPECT_EQ(View().GetTab(), Tab::Controller);
    EXPECT_EQ(StateNow(), State::Idle);
    EXPECT_EQ(Screen()->GetWaitInputKey(), Key::None);
    Press({Key::Select});
    Frames(20);
    EXPECT_EQ(View().KeyboardWork(), View().KeyboardResetTarget());
    EXPECT_EQ(View().GetControllerKeyCode(Key::GameA), 331);
    StepUntil([&] { return !PanelShown(); });
    EXPECT_FALSE(PanelShown());
}

TEST_F(SteamTest, TheCursorWrapsOnKeyboardPagesAndStopsOnThePadPageWhileHeld)
{
    OpenScreen({}, 540, 960);
    TouchTab(Tab::Keyboard);
    auto index = [&] { return View().GetSelectInfo(Tab::Keyboard).m_portraitinfo.m_selectIndex; };
    EXPECT_EQ(index(), 0);
    Press({Key::Down});
    EXPECT_EQ(index(), 1);
    // Held: down to row 0 at once, past it on the first repeat (0.5 s later).
    Press({Key::Up}, 33);
    EXPECT_EQ(index(), 9);
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_selectInputKey, Key::GameDispSize);
    EXPECT_TRUE(View().GetMenuItemCursor(O::Portrait, Tab::Keyboard, Key::GameDispSize)->GetBool("Select"));
    EXPECT_FALSE(View().GetMenuItemCursor(O::Portrait, Tab::Keyboard, Key::GameUp)->GetBool("Select"));
    // The landscape copy follows: Screen Size is the right column's last row.
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_landscapeInfo.m_selectColumn, 1);
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_landscapeInfo.m_selectRow, 4);

    TouchTab(Tab::VPad);
    Press({Key::Down});
    EXPECT_EQ(View().GetSelectIndexVPad(), 1);
    Press({Key::Up}, 33);
    EXPECT_EQ(View().GetSelectIndexVPad(), 0);
    Press({Key::Up});  // a fresh press wraps
    EXPECT_EQ(View().GetSelectIndexVPad(), 7);
    EXPECT_EQ(View().GetImageVPad(O::Portrait)->GetIconType(), SwitchButtonImage::Icon::Minus);
}

TEST_F(SteamTest, ARowSelectedInLandscapeKeepsItsKeyInPortrait)
{
    OpenScreen();
    TouchTab(Tab::Keyboard);
    Press({Key::Right});
    Press({Key::Down});
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_selectInputKey, Key::GameStart);
    EXPECT_TRUE(View().GetMenuItemCursor(O::Landscape, Tab::Keyboard, Key::GameStart)->GetBool("Select"));
    application->GetBackend().Resize(540, 960);
    StepUntil([] { return SystemManager::GetScreenOrientation() == O::Portrait; });
    Frames(2);
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_portraitinfo.m_selectIndex, 6);
    EXPECT_TRUE(View().GetMenuItemCursor(O::Portrait, Tab::Keyboard, Key::GameStart)->GetBool("Select"));
    EXPECT_FALSE(View().GetMenuItemCursor(O::Portrait, Tab::Keyboard, Key::GameUp)->GetBool("Select"));
    // And on from there in portrait.
    Press({Key::Down});
    EXPECT_EQ(View().GetSelectInfo(Tab::Keyboard).m_selectInputKey, Key::GameSelect);
}

}  // namespace
