/*
 * Rebinds keyboard and controller keys by capturing a live press, and on-screen pad buttons
 * through a pick-one list. A click on a row starts a capture that m_state and m_timer carry over
 * many Update calls: a wait, listening, a second wait, then applying, with a refused input going
 * back to the first wait. The captured input is kept in m_inputKeyCode or m_inputPadData until the
 * view is asked to accept it. Saving and changing tabs first check the pad map for missing keys,
 * leaving does so when save is enabled, and the view stores the data of its current tab.
 */
#include "config/KeyConfigSteamScreen.h"

#include "config/KeyConfigView.h"
#include "frame/SubMenu.h"
#include "frame/TextObject.h"
#include "input/GamePadInput.h"
#include "input/KeyConfigDefault.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "save/SaveDataManager.h"

using Msg = MenuMessage::Label;
using K = GameInputManager::Key;
using Tab = KeyConfigSteamView::eTab;
using State = KeyConfigSteamScreen::eState;

namespace {

// May be null; Start then makes its work copy from a null configuration.
SystemSaveData* Record() { return SaveDataManager::SystemSaveData(); }

}  // namespace

// The keys a capture accepts; a press of any other key is ignored and listening goes on. The order
// decides ties: the scan stops at the first key that went down, so if 1 and a go down in the same
// frame, 1 is taken.
const std::array<std::int32_t, 48> KeyConfigSteamScreen::ro_editableKeyboard{
    49,  50,  51,  52,  53,  54,  55,  56,  57,  48,                                        // 1 .. 9, 0
    97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109,                        // a .. m
    110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122,                        // n .. z
    9,   8,   32,                                                                           // Tab, Backspace, Space
    304, 303, 306, 305,                                                                     // Shift, Control
    323, 324,                                                                               // mouse buttons
    301,                                                                                    // Caps Lock
    308, 307,                                                                               // Alt
};

// Pairs a pad key with what gets bound: a key code, or an axis name with its direction when the
// code is 0. L gives code 334, while ZL gives the positive side of Axis3 and ZR its negative side.
// The table is built on the first call and shared afterwards.
const std::array<KeyConfigSteamScreen::EditablePadData, 16>& KeyConfigSteamScreen::ro_editablePad()
{
    static const std::array<EditablePadData, 16> table{{
        {K::Up, 0, "Axis7", true},   {K::Down, 0, "Axis7", false},  {K::Right, 0, "Axis6", true},
        {K::Left, 0, "Axis6", false}, {K::X, 332, "", true},         {K::Y, 333, "", true},
        {K::Decide, 330, "", true},  {K::Cancel, 331, "", true},    {K::L, 334, "", true},
        {K::R, 335, "", true},       {K::ZL, 0, "Axis3", true},     {K::ZR, 0, "Axis3", false},
        {K::L3, 338, "", true},      {K::R3, 339, "", true},        {K::Start, 337, "", true},
        {K::Select, 336, "", true},
    }};
    return table;
}

// None comes first, so a button can be left without a game key. Positions matter: the index chosen
// in the list is used directly on this vector.
const std::vector<K> KeyConfigSteamScreen::VirtualPadKeyDatas{K::None,  K::GameUp, K::GameDown,  K::GameRight,
                                                              K::GameLeft, K::GameA, K::GameB, K::GameStart,
                                                              K::GameSelect};
const std::vector<K> KeyConfigSteamScreen::RequiredKeys{K::GameUp, K::GameDown, K::GameLeft,  K::GameRight,
                                                        K::GameA,  K::GameB,    K::GameStart, K::GameSelect};

KeyConfigSteamScreen::KeyConfigSteamScreen(SystemSave::GameTitle title) : KeyConfigSteamScreen(title, eTab::_Count) {}

KeyConfigSteamScreen::KeyConfigSteamScreen(SystemSave::GameTitle title, eTab startTab) : m_title(title)
{
    (void)startTab;
}

// ---- life cycle --------------------------------------------------------------------------

void KeyConfigSteamScreen::Start()
{
    if (!OpenView(m_keyConfigSteamView, std::make_shared<MenuMessageTextObject>(Msg::KEYCONFIGSTEAM_HELP),
                  "the key configuration", "UI/KeyConfigSteam"))
        return;
    m_keyConfigSteamView->SetActive(true);
    const SystemSaveData* record = Record();
    // The copy has to exist before Setup, which hands it to the view.
    m_keyConfigWork = KeyConfigWork::CopyOf(record ? record->KeyConfig.get() : nullptr);
    m_keyConfigSteamView->Setup(m_startTab, m_title, m_keyConfigWork);
    FadeIn();
}

// Enters Idle once the base has made the view interactable and connected its clicks. TabFlow
// treats None and Idle alike as having no capture to drop.
void KeyConfigSteamScreen::UpdateFirst()
{
    if (!m_keyConfigSteamView) return;
    ConfigMenuScreen::UpdateFirst();  // interactable, clicks to OnClick
    m_keyConfigSteamView->UpdateFirst();
    m_state = State::Idle;
}

void KeyConfigSteamScreen::Release()
{
    if (m_keyConfigSteamView) m_keyConfigSteamView->Release();
}

// ---- capture -----------------------------------------------------------------------------

void KeyConfigSteamScreen::Update()
{
    if (!m_keyConfigSteamView) return;
    m_keyConfigSteamView->Update();
    // Both waits use the same timer, and the state decides which step follows. With 0.01 left and
    // a frame of 0.02 the timer falls to -0.01, is set back to 0 and the state moves on; the tests
    // below then run the new step in the same frame.
    if (m_state == State::WaitWaitInput || m_state == State::WaitUpdateKeyConfig) {
        m_timer -= platform::Time::DeltaTime();
        if (m_timer < 0.0f) {
            m_state = m_state == State::WaitWaitInput ? State::WaitInput : State::UpdateKeyConfig;
            m_timer = 0.0f;
        }
    }
    if (m_state == State::WaitInput)
        UpdateWaitInput();
    else if (m_state == State::UpdateKeyConfig)
        UpdateKeyConfig();
}

void KeyConfigSteamScreen::UpdateWaitInput()
{
    const Tab tab = m_keyConfigSteamView->GetTab();
    if (tab == Tab::Keyboard) {
        // Saves scanning the table in frames without a new press.
        if (!platform::Input::AnyKeyDown()) return;
        for (std::int32_t code : ro_editableKeyboard) {
            if (!platform::Input::GetKeyDown(static_cast<platform::KeyCode>(code))) continue;
            // A press on the panel's cancel button cancels; it is no binding.
            if (code == 323 && m_keyConfigSteamView->IsDialogButtonOnMouse()) continue;
            m_inputKeyCode = code;
            m_state = State::WaitUpdateKeyConfig;
            m_timer = m_waitTime;
            return;
        }
        return;
    }
    // The pad tab has no capture; its buttons are set through the list.
    if (tab != Tab::Controller) return;
    const GameInputManager* input = GameInputManager::Instance();
    // Without an input manager, or with no pad key down, the screen just keeps listening.
    if (!input || !input->m_keyStateController.IsAnyKey()) return;
    // Every entry is tested: of several pad keys going down together the
    // last one in the table wins.
    for (const EditablePadData& entry : ro_editablePad()) {
        // Counts a key only when it is down now and was not in the previous state, so one held
        // since before listening began is not captured until it is released and pressed again.
        if (!input->m_keyStateController.Get(entry.m_inputKey) || input->m_preKeyStateController.Get(entry.m_inputKey))
            continue;
        m_inputPadData = entry;
        m_state = State::WaitUpdateKeyConfig;
        m_timer = m_waitTime;
    }
}

// Offers the captured input to the view, which may refuse it. The tab picks the kind of binding,
// and on the controller tab the key code picks the overload: R with code 335 goes in as a code, Up
// with code 0 goes in as the positive side of Axis7.
void KeyConfigSteamScreen::UpdateKeyConfig()
{
    KeyConfigSteamView& view = *m_keyConfigSteamView;
    const Tab tab = view.GetTab();
    bool accepted = false;
    if (tab == Tab::Controller) {
        if (m_inputPadData.m_keyCode != 0)
            accepted = view.ChangeKeyConfigController(m_waitInputKey, m_inputPadData.m_keyCode);
        else if (!m_inputPadData.m_axisName.empty())
            accepted = view.ChangeKeyConfigController(m_waitInputKey, m_inputPadData.m_axisName, m_inputPadData.m_positive);
    } else if (tab == Tab::Keyboard) {
        accepted = view.ChangeKeyConfig(m_waitInputKey, m_inputKeyCode);
    } else {
        // Nothing is applied on a tab other than the one of the capture.
        CancelCapture();
        return;
    }
    // Accepted: the capture ends and the panel closes. A leftover keyboard code does no harm, as
    // StartCapture clears it before the next capture.
    if (accepted) {
        m_state = State::Idle;
        m_waitInputKey = K::None;
        m_inputPadData.Reset();
        view.SetVisibleDialog(false, true);
        return;
    }
    // Refused: no message; the panel stays and the screen listens again.
    m_inputKeyCode = 0;
    // m_waitInputKey is kept, so the next press is tried for the same row. The wait comes before
    // listening again, which keeps the refused press from being read at once a second time.
    m_state = State::WaitWaitInput;
    m_timer = m_waitTime;
    m_inputPadData.Reset();
}

void KeyConfigSteamScreen::StartCapture(Key key)
{
    // Starts with a wait, not with listening, so input that belongs to opening the panel is not
    // taken for the binding; mouse buttons are in the keyboard table too. A call during a running
    // capture starts over for the new key.
    m_state = State::WaitWaitInput;
    m_timer = m_waitTime;
    m_waitInputKey = key;
    m_inputKeyCode = 0;
    m_inputPadData.Reset();
    m_keyConfigSteamView->SelectMenuButton(key);
    m_keyConfigSteamView->SetVisibleDialog(true, true);
}

// Ends a capture without changing a binding. Everything captured so far is cleared, and the panel
// is closed only if it is showing.
void KeyConfigSteamScreen::CancelCapture()
{
    m_state = State::Idle;
    m_waitInputKey = K::None;
    m_inputKeyCode = 0;
    m_inputPadData.Reset();
    if (m_keyConfigSteamView->IsDialogVisible()) m_keyConfigSteamView->SetVisibleDialog(false, true);
}

// ---- clicks ------------------------------------------------------------------------------

void KeyConfigSteamScreen::OnClick(Label label, int index)
{
    if (!m_keyConfigSteamView) return;
    KeyConfigSteamView& view = *m_keyConfigSteamView;
    switch (label) {
    case Label::SaveButton:
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        view.SetInteractable(false);
        view.SelectSaveButton(true, Alive([this] { SaveFlow(); }));
        break;
    case Label::ResetButton:
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        view.SetInteractable(false);
        view.SelectResetButton(true, Alive([this] { ResetFlow(); }));
        break;
    case Label::MenuItemButton:
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        // The view is not disabled here, so the panel's cancel click can still arrive while the
        // capture runs.
        StartCapture(BoundKey(index));
        break;
    case Label::DialogButton:
        // Ignored during the first wait, when the panel has just opened or an input was just
        // refused, and when no capture is running.
        if (m_state == State::WaitInput || m_state == State::WaitUpdateKeyConfig) CancelCapture();
        break;
    case Label::MenuVPadButton:
        view.SetInteractable(false);
        view.SelectMenuButtonVPad(index, true, Alive([this, index] { PickListFlow(index); }));
        break;
    case Label::TabButton:
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        TabFlow(index);
        break;
    case Label::BackButton: {
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        // Taken at the click and passed along, so BackFlow decides by the state the user saw and
        // not by the one after the button's selection.
        const bool saveEnabled = view.IsSaveButtonEnabled();
        view.SetInteractable(false);
        view.SelectBackButton(true, Alive([this, saveEnabled] { BackFlow(saveEnabled); }));
        break;
    }
    default:
        break;
    }
}

// ---- flows -------------------------------------------------------------------------------

void KeyConfigSteamScreen::SaveFlow()
{
    // The pad map is checked whichever tab is being saved, so a key missing there also holds up a
    // keyboard or controller save.
    if (KeyCheckAndDialog()) return;
    AskYesNo(Msg::KEYCONFIG_SAVE_CONFIRM, [this](bool yes) {
        KeyConfigSteamView& view = *m_keyConfigSteamView;
        if (yes) view.SaveViewData(view.GetTab());
        view.SelectSaveButton(false);
        view.SetInteractable(true);
    });
}

void KeyConfigSteamScreen::ResetFlow()
{
    AskYesNo(Msg::KEYCONFIG_RESET_CONFIRM, [this](bool yes) {
        KeyConfigSteamView& view = *m_keyConfigSteamView;
        if (yes) {
            // The pad map is replaced in the work copy, so the view needs the work again and a
            // fresh set-up of the tab to show it. ResetKeyConfig then runs for all tabs, this one
            // included.
            if (view.GetTab() == Tab::VPad) {
                m_keyConfigWork->VPad = KeyConfigDefault::GetDefaultVPad(true).Own();
                view.SetKeyConfigWork(m_keyConfigWork);
                view.SetTab(Tab::VPad, true);
            }
            view.ResetKeyConfig(view.GetTab());
        }
        view.SelectResetButton(false);
        view.SetInteractable(true);
    });
}

void KeyConfigSteamScreen::TabFlow(int index)
{
    KeyConfigSteamView& view = *m_keyConfigSteamView;
    if (index < 0 || index >= static_cast<int>(Tab::_Count)) return;
    // A capture pending on the tab left behind is dropped: its input would
    // meet the rows of another tab.
    if (m_state != State::Idle && m_state != State::None) CancelCapture();
    // A missing key keeps the user on the present tab until the pad map is complete.
    if (KeyCheckAndDialog()) return;
    const Tab next = static_cast<Tab>(index);
    // With nothing to save there is no question, and the tab changes at once.
    if (!view.IsSaveButtonEnabled()) {
        view.SetTab(next, true);
        return;
    }
    view.SetInteractable(false);
    AskYesNo(Msg::KEYCONFIG_SAVE_CONFIRM, [this, next](bool yes) {
        KeyConfigSteamView& v = *m_keyConfigSteamView;
        // Must come before SetTab: GetTab still names the tab being left, and that is the one to
        // store. With no, the tab changes without storing.
        if (yes) v.SaveViewData(v.GetTab());
        v.SetTab(next, true);
        v.SelectResetButton(false);
        v.SetInteractable(true);
    });
}

void KeyConfigSteamScreen::BackFlow(bool saveEnabled)
{
    // With save disabled the screen closes without the missing-key check, so a user who changed
    // nothing is not held back.
    if (!saveEnabled) {
        CloseScreen();
        return;
    }
    if (KeyCheckAndDialog()) return;
    AskYesNo(Msg::KEYCONFIG_SAVE_CONFIRM, [this](bool yes) {
        KeyConfigSteamView& view = *m_keyConfigSteamView;
        // Only yes stores the current tab; the screen closes after either answer.
        if (yes) view.SaveViewData(view.GetTab());
        view.SelectBackButton(false);
        view.SetInteractable(true);
        CloseScreen();
    });
}

// Lets the user pick a game key for one on-screen pad button. The list opens on the present key:
// GameA is at index 5, and a button without an entry counts as None at index 0. The work object is
// shared with the list screen and read when that closes.
void KeyConfigSteamScreen::PickListFlow(int row)
{
    KeyConfigSteamView& view = *m_keyConfigSteamView;
    const SystemSave::ButtonId button = view.GetButtonId(row);
    std::shared_ptr<SubMenuWork> work =
        KeyConfigScreen::KeyListWork(VirtualPadKeyDatas, view.GetVPadConfig().get(), button, m_title);
    AddScreen(std::make_shared<SubMenuScreen>(work), Alive([this, row, button, work] {
                  KeyConfigSteamView& v = *m_keyConfigSteamView;
                  const int chosen = work->selectIndex;
                  if (work->isDecide && chosen >= 0 && chosen < static_cast<int>(VirtualPadKeyDatas.size())) {
                      // Only this button changes: a game key may sit on
                      // several buttons, and a button may hold None.
                      if (const auto& map = v.GetVPadConfig()) {
                          (*map)[button] = VirtualPadKeyDatas[static_cast<std::size_t>(chosen)];
                          v.UpdateButton(row);
                      }
                  }
                  v.SelectMenuButtonVPad(row, false);
                  v.SetInteractable(true);
              }));
}

// ---- missing keys ------------------------------------------------------------------------

std::optional<KeyConfigSteamScreen::KeyCheckWork> KeyConfigSteamScreen::KeyCheck() const
{
    // A button set to None sends no required key: if it was the only one with GameStart, GameStart
    // is reported as missing.
    return KeyConfigScreen::MissingKeys(m_keyConfigWork ? m_keyConfigWork->VPad.get() : nullptr, RequiredKeys);
}

bool KeyConfigSteamScreen::KeyCheckAndDialog()
{
    std::optional<KeyCheckWork> check = KeyCheck();
    if (!check) return false;
    // Save and back have already disabled the view, but a tab change gets here with it enabled, so
    // it is done for all callers. The closing callback enables it again.
    m_keyConfigSteamView->SetInteractable(false);
    AddScreen(KeyConfigScreen::LeakDialog(*check, m_title), Alive([this] {
                  // Save or back led here; neither goes on, so both looks are let go.
                  m_keyConfigSteamView->SelectSaveButton(false);
                  m_keyConfigSteamView->SelectBackButton(false);
                  m_keyConfigSteamView->SetInteractable(true);
              }));
    // Tells the caller to stop its flow, since the dialog is open and its callback will restore
    // the view.
    return true;
}
