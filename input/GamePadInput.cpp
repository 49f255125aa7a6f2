/*
 * Turns pad input into logical keys, and supplies the binding tables and lists this needs. Update
 * rebuilds the key state each time: fixed menu bindings come from a table, game bindings from the
 * lists the settings record holds, with preset A standing in for a list it lacks. The tables are
 * function-local statics, built on first use and shared by reference, while the preset getters
 * return fresh lists the caller may change. The getters without a record argument fetch the live
 * record and pass it on, so a null record is dealt with in one place.
 */
#include "input/GamePadInput.h"

#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;

namespace {

std::shared_ptr<const GamePadInput::InputData> MakeButton(Key key, int joystickButton)
{
    return std::make_shared<GamePadInput::KeyCodeData>(key, JoystickButtonCode(joystickButton));
}

// The sign picks which half of the axis counts: MakeAxis(Key::ZL, 3, true) is held while "Axis3"
// reads above 0.5, and exactly 0.5 is not enough.
std::shared_ptr<const GamePadInput::InputData> MakeAxis(Key key, int axis, bool positive)
{
    return std::make_shared<GamePadInput::AxisData>(key, GamePadInput::Axis(axis), positive);
}

}  // namespace

const GamePadInput::DataList& GamePadInput::InputEditDataList()
{
    static const DataList list;
    return list;
}

// Each direction has three entries, one per axis that can produce it. The numbering and signs
// differ from PolledMenuDataList, so entries can't be moved between the two: Up is the negative
// side of axis 6 here, but the positive side of axis 7 there.
const GamePadInput::DataList& GamePadInput::InputDataList()
{
    static const DataList list{
        MakeAxis(Key::Up, 6, false),    MakeAxis(Key::Up, 2, false),     MakeAxis(Key::Up, 4, false),
        MakeAxis(Key::Down, 6, true),   MakeAxis(Key::Down, 2, true),    MakeAxis(Key::Down, 4, true),
        MakeAxis(Key::Left, 5, true),   MakeAxis(Key::Left, 1, false),   MakeAxis(Key::Left, 3, false),
        MakeAxis(Key::Right, 5, false), MakeAxis(Key::Right, 1, true),   MakeAxis(Key::Right, 3, true),
        MakeButton(Key::L3, 8),         MakeButton(Key::R3, 9),          MakeButton(Key::Decide, 1),
        MakeButton(Key::Cancel, 0),     MakeButton(Key::X, 3),           MakeButton(Key::Y, 2),
        MakeButton(Key::L, 4),          MakeButton(Key::ZL, 6),          MakeButton(Key::R, 5),
        MakeButton(Key::ZR, 7),         MakeButton(Key::Start, 10),      MakeButton(Key::Select, 11),
    };
    return list;
}

const GamePadInput::DataList& GamePadInput::PolledMenuDataList()
{
    // ZL and ZR share axis 3 with opposite signs, so one reading never gives both: 0.8 sets ZL,
    // -0.8 sets ZR, and 0.3 neither.
    static const DataList list{
        MakeAxis(Key::Up, 7, true),     MakeAxis(Key::Down, 7, false), MakeAxis(Key::Right, 6, true),
        MakeAxis(Key::Left, 6, false),  MakeButton(Key::X, 2),         MakeButton(Key::Y, 3),
        MakeButton(Key::Decide, 0),     MakeButton(Key::Cancel, 1),    MakeButton(Key::L, 4),
        MakeButton(Key::R, 5),          MakeAxis(Key::ZL, 3, true),    MakeAxis(Key::ZR, 3, false),
        MakeButton(Key::L3, 8),         MakeButton(Key::R3, 9),        MakeButton(Key::Start, 7),
        MakeButton(Key::Select, 6),
    };
    return list;
}

void GamePadInput::Update()
{
    // Cleared before the device check, so a released key doesn't linger and a provider without a
    // device reports an empty state.
    m_state.Reset();
    if (!m_device)
        return;
    for (const auto& d : PolledMenuDataList())
        if (d->IsInput(*m_device))
            m_state.Set(d->key);
    // The game keys of the bindings in force, read again every frame so that
    // a saved change plays at once.
    for (const SystemSave::PadButtonData& b : GetPadButtonPresetNow()) {
        // The record stores the key as a plain number; BoundKey turns one outside the key range
        // into None, which is skipped here, so it never reaches the state.
        const Key key = BoundKey(b.InputButton);
        if (key != Key::None && m_device->GetKey(b.ButtonCode))
            m_state.Set(key);
    }
    // Several bindings may name the same key; one held source is enough, since this pass only sets
    // keys and never clears them.
    for (const SystemSave::PadAxisData& a : GetPadAxisPresetNow()) {
        const Key key = BoundKey(a.AxisCode);
        if (key != Key::None && IsAxisHeld(m_device->GetAxis(a.AxixName), a.IsPositive))
            m_state.Set(key);
    }
}

const std::vector<GamePadInput::KeyCodeData>& GamePadInput::steamButtonPresetA()
{
    static const std::vector<KeyCodeData> list{
        {Key::GameA, JoystickButtonCode(1)},         {Key::GameB, JoystickButtonCode(0)},
        {Key::GameGameSpeed, JoystickButtonCode(4)}, {Key::GameSelect, JoystickButtonCode(3)},
        {Key::GameStart, JoystickButtonCode(2)},     {Key::GameDispSize, JoystickButtonCode(5)},
    };
    return list;
}

// Differs from preset A only in GameA and GameB, which trade buttons 0 and 1.
const std::vector<GamePadInput::KeyCodeData>& GamePadInput::steamButtonPresetB()
{
    static const std::vector<KeyCodeData> list{
        {Key::GameA, JoystickButtonCode(0)},         {Key::GameB, JoystickButtonCode(1)},
        {Key::GameGameSpeed, JoystickButtonCode(4)}, {Key::GameSelect, JoystickButtonCode(3)},
        {Key::GameStart, JoystickButtonCode(2)},     {Key::GameDispSize, JoystickButtonCode(5)},
    };
    return list;
}

const std::vector<GamePadInput::AxisData>& GamePadInput::steamAxisPresetA()
{
    static const std::vector<AxisData> list{
        {Key::GameUp, Axis(7), true},
        {Key::GameDown, Axis(7), false},
        {Key::GameLeft, Axis(6), false},
        {Key::GameRight, Axis(6), true},
    };
    return list;
}

const std::vector<GamePadInput::AxisData>& GamePadInput::steamAxisPresetB()
{
    // A copy taken on the first call, so both presets have the same directions but each has its
    // own vector.
    static const std::vector<AxisData> list = steamAxisPresetA();
    return list;
}

GamePadInput::ButtonList GamePadInput::GetPadButtonPreset(SystemSave::KeyPreset preset, const SystemSaveData* record)
{
    // A null table means a preset other than A or B, the only case in which the record is read.
    const std::vector<KeyCodeData>* table = preset == SystemSave::KeyPreset::PresetA   ? &steamButtonPresetA()
                                            : preset == SystemSave::KeyPreset::PresetB ? &steamButtonPresetB()
                                                                                       : nullptr;
    ButtonList list;
    if (table) {
        for (const KeyCodeData& d : *table)
            list.emplace_back(static_cast<std::int32_t>(d.key), d.keyCode);
    } else if (record && record->PadButtonDataList) {
        list = *record->PadButtonDataList;
    }
    return list;
}

GamePadInput::AxisList GamePadInput::GetPadAxisPreset(SystemSave::KeyPreset preset, const SystemSaveData* record)
{
    const std::vector<AxisData>* table = preset == SystemSave::KeyPreset::PresetA   ? &steamAxisPresetA()
                                         : preset == SystemSave::KeyPreset::PresetB ? &steamAxisPresetB()
                                                                                    : nullptr;
    AxisList list;
    if (table) {
        // The record type takes the axis name before the key, the reverse of AxisData's order.
        for (const AxisData& d : *table)
            list.emplace_back(d.axisName, static_cast<std::int32_t>(d.key), d.isPositive);
    } else if (record && record->PadAxisDataList) {
        list = *record->PadAxisDataList;
    }
    return list;
}

GamePadInput::ButtonList GamePadInput::GetPadButtonPreset(SystemSave::KeyPreset preset)
{
    return GetPadButtonPreset(preset, SaveDataManager::SystemSaveData());
}

GamePadInput::AxisList GamePadInput::GetPadAxisPreset(SystemSave::KeyPreset preset)
{
    return GetPadAxisPreset(preset, SaveDataManager::SystemSaveData());
}

GamePadInput::ButtonList GamePadInput::GetPadButtonPresetNow(const SystemSaveData* record)
{
    // A list that is present but empty is returned as it is; only a missing one falls back to
    // preset A.
    if (record && record->PadButtonDataList)
        return *record->PadButtonDataList;
    return GetPadButtonPreset(SystemSave::KeyPreset::PresetA, record);
}

GamePadInput::AxisList GamePadInput::GetPadAxisPresetNow(const SystemSaveData* record)
{
    // Decided apart from the buttons, so a record with only a button list still gets the preset A
    // axes.
    if (record && record->PadAxisDataList)
        return *record->PadAxisDataList;
    return GetPadAxisPreset(SystemSave::KeyPreset::PresetA, record);
}

GamePadInput::ButtonList GamePadInput::GetPadButtonPresetNow()
{
    return GetPadButtonPresetNow(SaveDataManager::SystemSaveData());
}

GamePadInput::AxisList GamePadInput::GetPadAxisPresetNow()
{
    return GetPadAxisPresetNow(SaveDataManager::SystemSaveData());
}
