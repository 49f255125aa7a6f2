/*
 * Pins down the binding tables that turn device readings into keys: pad buttons and axes, the
 * user's lists in the settings record, the pad's menu table and the keyboard lists. The preset
 * functions take a pointer to the record, which may be null, and the tests compare whole lists, so
 * the order of entries counts along with their content. The menu table is read through a scripted
 * device, and the keys it reports are gathered into one KeyState to be compared as bits.
 */
#include <gtest/gtest.h>

#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;
using SystemSave::KeyPreset;
using SystemSave::PadAxisData;
using SystemSave::PadButtonData;

namespace {

// The saved lists hold keys as 32-bit integers, and a scoped enum does not convert by itself.
constexpr std::int32_t K(Key k) { return static_cast<std::int32_t>(k); }

}  // namespace

TEST(GamePadInput, PresetButtonListsSwapAAndBAndShareTheRest)
{
    const GamePadInput::ButtonList a = GamePadInput::GetPadButtonPreset(KeyPreset::PresetA, nullptr);
    const GamePadInput::ButtonList b = GamePadInput::GetPadButtonPreset(KeyPreset::PresetB, nullptr);
    const GamePadInput::ButtonList expectedA{
        {K(Key::GameA), 331},      {K(Key::GameB), 330},  {K(Key::GameGameSpeed), 334},
        {K(Key::GameSelect), 333}, {K(Key::GameStart), 332}, {K(Key::GameDispSize), 335},
    };
    EXPECT_EQ(a, expectedA);
    // Only the first two entries differ: GameA goes from 331 to 330 and GameB from 330 to 331.
    // They are addressed by position, so expectedA must keep GameA and GameB in front.
    GamePadInput::ButtonList expectedB = expectedA;
    expectedB[0].ButtonCode = 330;
    expectedB[1].ButtonCode = 331;
    EXPECT_EQ(b, expectedB);

    // Two entries share an axis and are told apart by the last field: Axis7 with true is GameUp,
    // with false GameDown.
    const GamePadInput::AxisList axes{
        {"Axis7", K(Key::GameUp), true},
        {"Axis7", K(Key::GameDown), false},
        {"Axis6", K(Key::GameLeft), false},
        {"Axis6", K(Key::GameRight), true},
    };
    EXPECT_EQ(GamePadInput::GetPadAxisPreset(KeyPreset::PresetA, nullptr), axes);
    EXPECT_EQ(GamePadInput::GetPadAxisPreset(KeyPreset::PresetB, nullptr), axes);
}

TEST(GamePadInput, UserPresetCopiesTheRecordsListsAndAbsentListsReadEmpty)
{
    // A fresh record holds no lists. No record and a record without the list must both read as
    // empty, and for the keyboard that goes for PresetA too, as it has no built-in list to fall
    // back on here.
    SystemSaveData record;
    EXPECT_TRUE(GamePadInput::GetPadButtonPreset(KeyPreset::User, nullptr).empty());
    EXPECT_TRUE(GamePadInput::GetPadButtonPreset(KeyPreset::User, &record).empty());
    EXPECT_TRUE(GamePadInput::GetPadAxisPreset(KeyPreset::User, &record).empty());
    EXPECT_TRUE(GameKeyboardInput::GetKeyBoardPreset(KeyPreset::User, &record).empty());
    EXPECT_TRUE(GameKeyboardInput::GetKeyBoardPreset(KeyPreset::PresetA, nullptr).empty());
    // Nothing was created in the record.
    EXPECT_FALSE(record.PadButtonDataList || record.PadAxisDataList || record.KeyboardDataList);

    record.PadButtonDataList = GamePadInput::ButtonList{{K(Key::GameA), 340}};
    record.PadAxisDataList = GamePadInput::AxisList{{"Axis3", K(Key::GameUp), false}};
    record.KeyboardDataList = GameKeyboardInput::KeyboardList{{K(Key::GameB), LetterCode('K')}};
    GamePadInput::ButtonList buttons = GamePadInput::GetPadButtonPreset(KeyPreset::User, &record);
    EXPECT_EQ(buttons, *record.PadButtonDataList);
    buttons[0].ButtonCode = 1;  // a copy: the record keeps its own
    EXPECT_EQ((*record.PadButtonDataList)[0].ButtonCode, 340);
    EXPECT_EQ(GamePadInput::GetPadAxisPreset(KeyPreset::User, &record), *record.PadAxisDataList);
    // The keyboard copy ignores the preset.
    EXPECT_EQ(GameKeyboardInput::GetKeyBoardPreset(KeyPreset::PresetB, &record), *record.KeyboardDataList);
}

TEST(GamePadInput, PhoneProviderReportsNothingAndKeepsTheMenuTable)
{
    GamePadInput pad;
    pad.Initialize();
    pad.Update();
    EXPECT_FALSE(pad.GetKeyState().IsAnyKey());
    // Without saved lists the bindings in force are preset A's.
    EXPECT_EQ(GamePadInput::GetPadButtonPresetNow(nullptr), GamePadInput::GetPadButtonPreset(KeyPreset::PresetA, nullptr));
    EXPECT_EQ(GamePadInput::GetPadAxisPresetNow(nullptr), GamePadInput::GetPadAxisPreset(KeyPreset::PresetA, nullptr));
    EXPECT_TRUE(GamePadInput::InputEditDataList().empty());

    // The menu table, read through a scripted device: Decide is button 1,
    // Cancel button 0, Up the negative half of Axis6.
    struct Device : IDeviceQuery {
        // Takes -1 when no button is to be held.
        std::int32_t held = -1;
        std::string axis;
        float value = 0.0f;
        bool GetKey(std::int32_t code) override { return code == held; }
        float GetAxis(std::string_view name) override { return name == axis ? value : 0.0f; }
    } device;
    const auto& table = GamePadInput::InputDataList();
    ASSERT_EQ(table.size(), 24u);
    // Runs the whole table against the device and collects what it reports. Comparing the result
    // with a single bit therefore also shows that none of the other entries fired.
    auto heldKeys = [&] {
        GameInputManager::KeyState s;
        for (const auto& d : table)
            if (d->IsInput(device))
                s.Set(d->key);
        return s;
    };
    device.held = 331;
    EXPECT_EQ(heldKeys().m_state, GameInputManager::KeyState::Bit(Key::Decide));
    device.held = 330;
    EXPECT_EQ(heldKeys().m_state, GameInputManager::KeyState::Bit(Key::Cancel));
    device.held = -1;
    device.axis = "Axis6";
    // The sign picks the entry and the size decides whether it is held: -0.6 gives Up, 0.6 gives
    // Down, and exactly -0.5 gives nothing because the limit itself is excluded.
    device.value = -0.6f;
    EXPECT_EQ(heldKeys().m_state, GameInputManager::KeyState::Bit(Key::Up));
    device.value = -0.5f;  // half way is not held
    EXPECT_FALSE(heldKeys().IsAnyKey());
    device.value = 0.6f;
    EXPECT_EQ(heldKeys().m_state, GameInputManager::KeyState::Bit(Key::Down));
}

TEST(GameKeyboardInput, PresetFunctionsReturnFreshListsOfThirteen)
{
    using Fn = GameKeyboardInput::DataList (*)();
    const Fn presets[] = {
        &GameKeyboardInput::SteamQWERTInputA,  &GameKeyboardInput::SteamQWERTInputB,
        &GameKeyboardInput::SteamAZERTYInputA, &GameKeyboardInput::SteamAZERTYInputB,
        &GameKeyboardInput::SteamQWERTZInputA, &GameKeyboardInput::SteamQWERTZInputB,
    };
    // Overwriting the first entry and calling again shows that a caller's edits do not reach later
    // results; -5 serves as a code that no list starts with.
    for (Fn f : presets) {
        GameKeyboardInput::DataList first = f();
        ASSERT_EQ(first.size(), 13u);
        first[0].keyCode = -5;
        EXPECT_NE(f()[0].keyCode, -5);
    }
    EXPECT_EQ(GameKeyboardInput::SteamQWERTZInputB(), GameKeyboardInput::SteamQWERTInputB());
    // GameUp is entry 8 here but entry 0 in the next list, so entries have to be found by key and
    // not by a position taken from another layout.
    EXPECT_EQ(GameKeyboardInput::SteamAZERTYInputA()[8], GameKeyboardInput::InputData(Key::GameUp, 122));  // Z
    EXPECT_EQ(GameKeyboardInput::SteamQWERTInputA()[0], GameKeyboardInput::InputData(Key::GameUp, 119));   // W

    const GameKeyboardInput::DataList arrows{
        {Key::GameUp, 273}, {Key::GameDown, 274}, {Key::GameLeft, 276}, {Key::GameRight, 275}, {Key::GameA, 13},
    };
    EXPECT_EQ(GameKeyboardInput::InputDataList(), arrows);
}
