#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "input/GameInputManager.h"
#include "input/BindingCode.h"
#include "save/SystemSave.h"

class SystemSaveData;

class IDeviceQuery;

// The keyboard provider. It is made, initialised and released with the input
// manager; on the phone it is never polled and carries the keyboard binding
// data of the desktop edition. Given a device (the window's), the input
// manager polls it every frame: the game keys of the bindings in force and of
// InputDataList, and the menu keys of MenuDataList.
class GameKeyboardInput : public GameInputManager::IInput {
public:
    using Key = GameInputManager::Key;
    using Layout = GameInputManager::eKeyboardLayout;

    // No device: the phone's provider.
    explicit GameKeyboardInput(std::shared_ptr<IDeviceQuery> device = nullptr);
    ~GameKeyboardInput() override;

    struct InputData {
        Key keyInput;
        std::int32_t keyCode;
        InputData(Key key, std::int32_t code) : keyInput(key), keyCode(code) {}
        friend bool operator==(const InputData&, const InputData&) = default;
    };
    using DataList = std::vector<InputData>;

    // Builds the static tables.
    void Initialize() override;
    // With a device: this frame's keys from it.
    void Update() override;
    void Release() override {}
    // The keys of the last Update (the phone's provider: none).
    GameInputManager::KeyState GetKeyState() override { return m_state; }

    static const DataList* InputEditDataList() { return nullptr; }
    // The arrows and Return for the emulated pad; built once.
    static const DataList& InputDataList();
    // The menu keys of a polled keyboard for a layout, the keys the key guide
    // names: the cursor on W S A D (Z S Q D on AZERTY), decide X, cancel left
    // Shift, the language Q (A on AZERTY), the option menu R.
    static const DataList& MenuDataList(Layout layout);

    // The six keyboard presets (three layouts, two presets each); every call
    // makes a new list.
    static DataList SteamQWERTInputA();
    static DataList SteamQWERTInputB();
    static DataList SteamAZERTYInputA();
    static DataList SteamAZERTYInputB();
    static DataList SteamQWERTZInputA();
    static DataList SteamQWERTZInputB();

    using KeyboardList = std::vector<SystemSave::KeyboardData>;

    // The saved keyboard bindings are not kept in a file of their own: loading
    // and saving do nothing and the stored list is none.
    static void LoadkeyboardData() {}
    static void SaveKeyboardData() {}
    static std::optional<KeyboardList> GetKeyboardData() { return std::nullopt; }
    // Preset A of a layout as binding records (SteamQWERTInputA,
    // SteamAZERTYInputA or SteamQWERTZInputA; QWERTY's for any other value).
    static KeyboardList GetKeyBoardPresetA(Layout layout);
    // The keyboard bindings in force: a copy of the record's list, or preset A
    // of the layout while the record has none (or there is no record).
    static KeyboardList GetKeyBoardPresetNow(const SystemSaveData* record, Layout layout);
    // The same over the live settings record and the reported layout.
    static KeyboardList GetKeyBoardPresetNow();

    // A copy of the record's keyboard bindings; the preset is not consulted.
    // No record, or a record without that list, gives an empty list.
    static KeyboardList GetKeyBoardPreset(SystemSave::KeyPreset preset, const SystemSaveData* record);
    // The same over the live settings record.
    static KeyboardList GetKeyBoardPreset(SystemSave::KeyPreset preset);

private:
    std::shared_ptr<IDeviceQuery> m_device;
    GameInputManager::KeyState m_state;
};
