// The window's providers: a polled pad gives its menu keys and the game keys
// of the pad bindings in force, a polled keyboard its menu keys (the key
// guide's) and the game keys of the keyboard bindings in force; a saved list
// takes effect at once; keyboard keys stay out of the controller state.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "input/GameInputManager.h"
#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;
using KeyState = GameInputManager::KeyState;
using Layout = GameInputManager::eKeyboardLayout;

namespace {

// The saved lists and the device hold plain numbers, so keys are converted in both the bindings
// and the expected entries.
constexpr std::int32_t K(Key k) { return static_cast<std::int32_t>(k); }

// Keys held and axis values, as the window reports them.
struct Device : IDeviceQuery {
    // One set serves pad buttons and keyboard keys alike, as both are asked for by code through
    // GetKey.
    std::set<std::int32_t> held;
    // The transparent comparison lets find take the string_view as it is, without building a
    // string for each lookup.
    std::map<std::string, float, std::less<>> axes;
    bool GetKey(std::int32_t code) override { return held.count(code) > 0; }
    float GetAxis(std::string_view name) override
    {
        auto it = axes.find(name);
        // An axis the test has not set reads 0, like a stick at rest.
        return it == axes.end() ? 0.0f : it->second;
    }
};

// An empty list gives the state with no key, used for rows where nothing should be held.
KeyState Keys(std::initializer_list<Key> keys)
{
    KeyState s;
    for (Key k : keys) s.Set(k);
    return s;
}

// The live settings record for the test's life, or none.
class RecordScope {
public:
    // The folder member is built before this body runs, so the record is loaded from the fresh
    // folder. On the way out the destructor's body releases the manager first, and the folder goes
    // after it.
    RecordScope()
    {
        SaveDataManager::Create();
        SaveDataManager::LoadSystem();
        record = SaveDataManager::SystemSaveData();
    }
    ~RecordScope() { SaveDataManager::Release(); }
    platform::TempDataFolder folder;  // a fresh data folder: the defaults
    // Belongs to the manager, so it must not be used once the scope has ended.
    SystemSaveData* record = nullptr;
};

// The layout is shared by the whole process. The destructor puts back QWERTY and not the layout
// found before, so scopes with different layouts should not be nested.
class LayoutScope {
public:
    explicit LayoutScope(Layout layout) { GameInputManager::SetKeyboardLayout(layout); }
    ~LayoutScope() { GameInputManager::SetKeyboardLayout(Layout::QWERTY); }
};

}  // namespace

TEST(DesktopPolling, APolledPadGivesItsMenuKeysAndTheGameKeysOfPresetA)
{
    auto device = std::make_shared<Device>();
    GamePadInput pad(device);
    // Each row holds one button or one axis value. The expected state joins the menu key, which is
    // fixed, with the game key of the preset: button 330 gives Decide and GameB, while 336 has no
    // game key and gives Select alone.
    const struct {
        std::int32_t button;  // held pad button (0: none)
        const char* axis;     // or an axis
        float value;
        KeyState keys;
    } cases[] = {
        {330, nullptr, 0, Keys({Key::Decide, Key::GameB})},
        {331, nullptr, 0, Keys({Key::Cancel, Key::GameA})},
        {332, nullptr, 0, Keys({Key::X, Key::GameStart})},
        {333, nullptr, 0, Keys({Key::Y, Key::GameSelect})},
        {334, nullptr, 0, Keys({Key::L, Key::GameGameSpeed})},
        {335, nullptr, 0, Keys({Key::R, Key::GameDispSize})},
        {336, nullptr, 0, Keys({Key::Select})},
        {337, nullptr, 0, Keys({Key::Start})},
        {338, nullptr, 0, Keys({Key::L3})},
        {339, nullptr, 0, Keys({Key::R3})},
        {0, "Axis7", 0.6f, Keys({Key::Up, Key::GameUp})},
        {0, "Axis7", -0.6f, Keys({Key::Down, Key::GameDown})},
        {0, "Axis6", 1.0f, Keys({Key::Right, Key::GameRight})},
        {0, "Axis6", -1.0f, Keys({Key::Left, Key::GameLeft})},
        {0, "Axis6", -0.5f, Keys({})},  // half travel is not held
        {0, "Axis3", 0.8f, Keys({Key::ZL})},
        {0, "Axis3", -0.8f, Keys({Key::ZR})},
        {0, "Axis9", 1.0f, Keys({})},
    };
    for (const auto& c : cases) {
        // Cleared for each row, or the inputs of earlier rows would still be held and add their
        // keys.
        device->held.clear();
        device->axes.clear();
        if (c.button) device->held.insert(c.button);
        if (c.axis) device->axes[c.axis] = c.value;
        pad.Update();
        // The whole state is compared, so an extra key fails the row just as a missing one does.
        // The axis rows set the limit: 0.6 counts as held and exactly 0.5 does not.
        EXPECT_EQ(pad.GetKeyState().m_state, c.keys.m_state) << c.button << " " << (c.axis ? c.axis : "") << " " << c.value;
    }
    // The phone's provider polls nothing.
    GamePadInput phone;
    phone.Update();
    EXPECT_FALSE(phone.GetKeyState().IsAnyKey());
}

TEST(DesktopPolling, ASavedPadListTakesEffectAtTheNextFrame)
{
    RecordScope scope;
    ASSERT_NE(scope.record, nullptr);
    auto device = std::make_shared<Device>();
    GamePadInput pad(device);
    // Neither button 339 nor Axis10 has a game key in the preset, so the first poll gives only the
    // menu key R3.
    device->held = {339};
    device->axes["Axis10"] = 0.9f;
    pad.Update();
    EXPECT_EQ(pad.GetKeyState().m_state, Keys({Key::R3}).m_state);
    // The list replaces the preset's buttons, and the entry with key 99 is passed over without
    // spoiling the others. R3 stays because menu keys do not come from this list.
    scope.record->PadButtonDataList = GamePadInput::ButtonList{{K(Key::GameStart), 339}, {99, 339}};  // 99: no key
    scope.record->PadAxisDataList = GamePadInput::AxisList{{"Axis10", K(Key::GameA), true}};
    // The same provider is polled again with nothing told to it, so the bindings have to be looked
    // up on each update.
    pad.Update();
    EXPECT_EQ(pad.GetKeyState().m_state, Keys({Key::R3, Key::GameStart, Key::GameA}).m_state);
    EXPECT_EQ(GamePadInput::GetPadButtonPresetNow(), *scope.record->PadButtonDataList);
}

TEST(DesktopPolling, APolledKeyboardGivesTheKeyGuidesMenuKeysAndTheGameKeysOfItsLayout)
{
    auto device = std::make_shared<Device>();
    GameKeyboardInput keyboard(device);
    const std::int32_t shift = CodeOf(platform::KeyCode::LeftShift);
    const struct {
        Layout layout;
        std::int32_t code;
        KeyState keys;
    } cases[] = {
        {Layout::QWERTY, LetterCode('W'), Keys({Key::Up, Key::GameUp})},
        {Layout::QWERTY, LetterCode('A'), Keys({Key::Left, Key::GameLeft})},
        {Layout::QWERTY, LetterCode('Q'), Keys({Key::ChangeLanguage, Key::GameGameSpeed})},
        {Layout::QWERTY, LetterCode('X'), Keys({Key::Decide, Key::GameA})},
        {Layout::QWERTY, shift, Keys({Key::Cancel, Key::GameB})},
        {Layout::QWERTY, LetterCode('R'), Keys({Key::GameOptionMenu})},
        {Layout::QWERTY, LetterCode('V'), Keys({Key::GameStart})},
        {Layout::QWERTY, CodeOf(platform::KeyCode::Mouse0), Keys({Key::GameA})},
        {Layout::QWERTY, CodeOf(platform::KeyCode::Mouse1), Keys({Key::GameB})},
        {Layout::QWERTY, CodeOf(platform::KeyCode::UpArrow), Keys({Key::GameUp})},
        {Layout::QWERTY, CodeOf(platform::KeyCode::Return), Keys({Key::GameA})},
        {Layout::QWERTY, LetterCode('Z'), Keys({})},
        {Layout::AZERTY, LetterCode('Z'), Keys({Key::Up, Key::GameUp})},
        {Layout::AZERTY, LetterCode('Q'), Keys({Key::Left, Key::GameLeft})},
        {Layout::AZERTY, LetterCode('A'), Keys({Key::ChangeLanguage, Key::GameGameSpeed})},
        {Layout::AZERTY, LetterCode('W'), Keys({})},
        {Layout::QWERTZ, LetterCode('W'), Keys({Key::Up, Key::GameUp})},
        {Layout::QWERTZ, LetterCode('Q'), Keys({Key::ChangeLanguage, Key::GameGameSpeed})},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so the layout is in force for this row's update and is put back
        // before the next row.
        LayoutScope layout(c.layout);
        device->held = {c.code};
        keyboard.Update();
        EXPECT_EQ(keyboard.GetKeyState().m_state, c.keys.m_state)
            << "layout " << static_cast<int>(c.layout) << " code " << c.code;
    }
    GameKeyboardInput phone;
    phone.Update();
    EXPECT_FALSE(phone.GetKeyState().IsAnyKey());
}

TEST(DesktopPolling, TheKeyboardBindingsInForceAreTheSavedListOrPresetAOfTheLayout)
{
    EXPECT_EQ(GameKeyboardInput::GetKeyBoardPresetNow(nullptr, Layout::QWERTY), GameKeyboardInput::GetKeyBoardPresetA(Layout::QWERTY));
    const GameKeyboardInput::KeyboardList azerty = GameKeyboardInput::GetKeyBoardPresetA(Layout::AZERTY);
    // Fatal, because the next check reads entry 8.
    ASSERT_EQ(azerty.size(), 13u);
    // The position in the list is checked too: GameUp is entry 8 and GameLeft entry 0, whatever
    // the layout.
    EXPECT_EQ(azerty[8], SystemSave::KeyboardData(K(Key::GameUp), LetterCode('Z')));
    EXPECT_EQ(GameKeyboardInput::GetKeyBoardPresetA(Layout::QWERTZ)[0], SystemSave::KeyboardData(K(Key::GameLeft), LetterCode('A')));

    SystemSaveData record;
    // A record without a saved list counts the same as no record: the preset of the layout is
    // used.
    EXPECT_EQ(GameKeyboardInput::GetKeyBoardPresetNow(&record, Layout::AZERTY), azerty);
    // A saved list replaces the preset whole. This one has a single binding, which is not merged
    // with the preset's 13 and does not change with the layout.
    record.KeyboardDataList = GameKeyboardInput::KeyboardList{{K(Key::GameA), LetterCode('K')}};
    EXPECT_EQ(GameKeyboardInput::GetKeyBoardPresetNow(&record, Layout::AZERTY), *record.KeyboardDataList);

    // From here on the live record is used, since the provider's Update takes its bindings from
    // there and not from the local one above.
    RecordScope scope;
    auto device = std::make_shared<Device>();
    GameKeyboardInput keyboard(device);
    device->held = {LetterCode('K')};
    keyboard.Update();
    // K is not bound in the QWERTY preset, so the same held key changes its meaning only through
    // the list saved next.
    EXPECT_FALSE(keyboard.GetKeyState().Get(Key::GameA));
    scope.record->KeyboardDataList = GameKeyboardInput::KeyboardList{{K(Key::GameA), LetterCode('K')}};
    keyboard.Update();
    EXPECT_TRUE(keyboard.GetKeyState().Get(Key::GameA));
}

TEST(DesktopPolling, APolledKeyboardJoinsTheKeysButNotTheControllerState)
{
    // Returns whatever the test put in next, even if Update was never called; the count of updates
    // tells whether the manager asked.
    struct Scripted : GameInputManager::IInput {
        KeyState next;
        int updates = 0;
        void Initialize() override {}
        void Update() override { ++updates; }
        void Release() override {}
        KeyState GetKeyState() override { return next; }
    };
    auto padOwned = std::make_unique<Scripted>();
    auto keysOwned = std::make_unique<Scripted>();
    // Kept before ownership moves to the manager, so the test can still set keys and read counts.
    // These pointers are good only while the manager holds the providers.
    Scripted* pad = padOwned.get();
    Scripted* keys = keysOwned.get();
    GameInputManager manager(std::move(padOwned), nullptr, nullptr);
    manager.Initialize();
    EXPECT_FALSE(manager.IsKeyboardPolled());
    // The flag says whether the manager polls this provider; the provider alone is not enough, as
    // the second half shows.
    manager.SetKeyboardProvider(std::move(keysOwned), true);
    EXPECT_TRUE(manager.IsKeyboardPolled());
    pad->next = Keys({Key::Decide});
    keys->next = Keys({Key::GameUp, Key::Up});
    manager.Update();
    EXPECT_EQ(keys->updates, 1);
    EXPECT_EQ(manager.m_keyState.m_state, Keys({Key::Decide, Key::GameUp, Key::Up}).m_state);
    // The keyboard's keys join the common state but must not look like input from a controller.
    EXPECT_EQ(manager.m_keyStateController.m_state, Keys({Key::Decide}).m_state);
    // Up was not held in any earlier update, so it counts as newly pressed.
    EXPECT_TRUE(manager.GetKeyDown(Key::Up));

    // Not polled: the keyboard provider is never asked, as on the phone.
    auto quietOwned = std::make_unique<Scripted>();
    Scripted* quiet = quietOwned.get();
    quiet->next = Keys({Key::GameA});
    // Takes the place of the first keyboard provider, which may be gone after this, so keys is not
    // read again.
    manager.SetKeyboardProvider(std::move(quietOwned), false);
    manager.Update();
    EXPECT_EQ(quiet->updates, 0);
    // GameA of the new provider does not appear, and Up and GameUp of the replaced one are gone;
    // only the pad's Decide is left.
    EXPECT_EQ(manager.m_keyState.m_state, Keys({Key::Decide}).m_state);
    manager.ReleaseProviders();
}

TEST(DesktopPolling, HeadlessTheManagerKeepsThePhonesProviders)
{
    // Must exist before the manager is created, so that the manager finds a headless backend.
    // Being a local, the engine also outlives the Release at the end.
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
    ASSERT_EQ(platform::Engine::Current(), &engine);
    GameInputManager::Create();
    ASSERT_NE(GameInputManager::Instance(), nullptr);
    EXPECT_FALSE(GameInputManager::Instance()->IsKeyboardPolled());
    GameInputManager::Release();
}
