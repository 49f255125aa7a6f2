#pragma once

#include <optional>
#include <vector>

#include "input/GameInputManager.h"
#include "input/BindingCode.h"
#include "save/SystemSave.h"

class SystemSaveData;

// The keyboard provider. It is made, initialised and released with the input
// manager but never polled; it carries the keyboard binding data of the
// desktop edition.
class GameKeyboardInput : public GameInputManager::IInput {
public:
    using Key = GameInputManager::Key;

    struct InputData {
        Key keyInput;
        std::int32_t keyCode;
        InputData(Key key, std::int32_t code) : keyInput(key), keyCode(code) {}
        friend bool operator==(const InputData&, const InputData&) = default;
    };
    using DataList = std::vector<InputData>;

    // Builds the static tables.
    void Initialize() override;
    void Update() override {}
    void Release() override {}
    // The manager never asks; the answer is the empty state.
    GameInputManager::KeyState GetKeyState() override { return GameInputManager::KeyState::None; }

    static const DataList* InputEditDataList() { return nullptr; }
    // The arrows and Return for the emulated pad; built once.
    static const DataList& InputDataList();

    // The six keyboard presets (three layouts, two presets each); every call
    // makes a new list.
    static DataList SteamQWERTInputA();
    static DataList SteamQWERTInputB();
    static DataList SteamAZERTYInputA();
    static DataList SteamAZERTYInputB();
    static DataList SteamQWERTZInputA();
    static DataList SteamQWERTZInputB();

    using KeyboardList = std::vector<SystemSave::KeyboardData>;

    // The saved keyboard bindings are not kept on this build: loading and
    // saving do nothing and the list in force is none.
    static void LoadkeyboardData() {}
    static void SaveKeyboardData() {}
    static std::optional<KeyboardList> GetKeyboardData() { return std::nullopt; }
    static std::optional<KeyboardList> GetKeyBoardPresetNow() { return std::nullopt; }

    // A copy of the record's keyboard bindings; the preset is not consulted.
    // No record, or a record without that list, gives an empty list.
    static KeyboardList GetKeyBoardPreset(SystemSave::KeyPreset preset, const SystemSaveData* record);
    // The same over the live settings record.
    static KeyboardList GetKeyBoardPreset(SystemSave::KeyPreset preset);
};
