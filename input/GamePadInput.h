#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/GameInputManager.h"
#include "input/BindingCode.h"
#include "save/SystemSave.h"

class SystemSaveData;

// What a pad or keyboard binding asks of the platform when a build polls it.
class IDeviceQuery {
public:
    virtual ~IDeviceQuery() = default;
    // The key code is held.
    virtual bool GetKey(std::int32_t keyCode) = 0;
    // The smoothed value of the named axis, -1..1.
    virtual float GetAxis(std::string_view axisName) = 0;
};

// The main key provider. On the phone it polls no device and reports no key;
// it carries the pad binding data of the desktop edition. Given a device (the
// window's), it polls it every frame: the menu keys from PolledMenuDataList
// and the game keys from the pad bindings in force.
class GamePadInput : public GameInputManager::IInput {
public:
    using Key = GameInputManager::Key;

    // No device: the phone's provider.
    explicit GamePadInput(std::shared_ptr<IDeviceQuery> device = nullptr) : m_device(std::move(device)) {}

    // One binding of a pad source to a logical key.
    class InputData {
    public:
        explicit InputData(Key k) : key(k) {}
        virtual ~InputData() = default;
        virtual bool IsInput(IDeviceQuery& device) const = 0;
        Key key;
    };

    // A button or key code; held while the host reports it held.
    class KeyCodeData : public InputData {
    public:
        KeyCodeData(Key k, std::int32_t code) : InputData(k), keyCode(code) {}
        bool IsInput(IDeviceQuery& device) const override { return device.GetKey(keyCode); }
        std::int32_t keyCode;
    };

    // One direction of an axis; held beyond half way.
    class AxisData : public InputData {
    public:
        AxisData(Key k, std::string name, bool positive) : InputData(k), axisName(std::move(name)), isPositive(positive) {}
        bool IsInput(IDeviceQuery& device) const override { return IsAxisHeld(device.GetAxis(axisName), isPositive); }
        std::string axisName;
        bool isPositive;
    };

    using DataList = std::vector<std::shared_ptr<const InputData>>;

    static constexpr std::int32_t KeyCodeA = 330;
    static constexpr std::int32_t KeyCodeB = 331;
    static constexpr std::int32_t KeyCodeX = 332;
    static constexpr std::int32_t KeyCodeY = 333;
    static constexpr std::int32_t KeyCodeL = 334;
    static constexpr std::int32_t KeyCodeR = 335;
    static constexpr std::int32_t KeyCodeSelect = 336;
    static constexpr std::int32_t KeyCodeStart = 337;
    static constexpr std::int32_t KeyCodeZL = 338;
    static constexpr std::int32_t KeyCodeZR = 339;

    // "Axis1" .. "Axis28".
    static std::string Axis(int n) { return "Axis" + std::to_string(n); }

    void Initialize() override {}
    // With a device: this frame's keys from it.
    void Update() override;
    void Release() override {}
    // The keys of the last Update (the phone's provider: none).
    GameInputManager::KeyState GetKeyState() override { return m_state; }

    // Built once, on first use.
    static const DataList& InputEditDataList();  // empty
    static const DataList& InputDataList();      // the menu keys
    // The menu keys a polled pad produces: the d-pad and left stick on
    // "Axis6" (right positive) and "Axis7" (up positive) give the cross,
    // buttons 0 to 9 give Decide, Cancel, X, Y, L, R, Select, Start, L3, R3,
    // "Axis3" (left trigger positive) gives ZL and ZR. The extended key
    // configuration captures pad keys by the same sources.
    static const DataList& PolledMenuDataList();
    // The game keys of the two built-in pad presets.
    static const std::vector<KeyCodeData>& steamButtonPresetA();
    static const std::vector<KeyCodeData>& steamButtonPresetB();
    static const std::vector<AxisData>& steamAxisPresetA();
    static const std::vector<AxisData>& steamAxisPresetB();

    using ButtonList = std::vector<SystemSave::PadButtonData>;
    using AxisList = std::vector<SystemSave::PadAxisData>;

    // The saved pad bindings are not kept in a file of their own: loading and
    // saving do nothing and the stored lists are none.
    static void SavePadDataList() {}
    static void LoadPadDataList() {}
    static std::optional<ButtonList> GetPadButtonDataList() { return std::nullopt; }
    static std::optional<AxisList> GetPadAxisDataList() { return std::nullopt; }
    // The pad bindings in force: a copy of the record's list, or the built-in
    // list of PresetA while the record has none (or there is no record).
    static ButtonList GetPadButtonPresetNow(const SystemSaveData* record);
    static AxisList GetPadAxisPresetNow(const SystemSaveData* record);
    // The same over the live settings record.
    static ButtonList GetPadButtonPresetNow();
    static AxisList GetPadAxisPresetNow();

    // A new list of the built-in button bindings of PresetA or PresetB (input
    // code = key, button code = key code, in table order); for any other preset
    // a copy of the record's own list. No record, or a record without that
    // list, gives an empty list.
    static ButtonList GetPadButtonPreset(SystemSave::KeyPreset preset, const SystemSaveData* record);
    // The same over the live settings record.
    static ButtonList GetPadButtonPreset(SystemSave::KeyPreset preset);
    // The same for the axis bindings.
    static AxisList GetPadAxisPreset(SystemSave::KeyPreset preset, const SystemSaveData* record);
    static AxisList GetPadAxisPreset(SystemSave::KeyPreset preset);

    // Whether an axis binding is held: its axis beyond half travel in its
    // direction.
    static bool IsAxisHeld(float value, bool positive) { return positive ? value > 0.5f : value < -0.5f; }

private:
    std::shared_ptr<IDeviceQuery> m_device;
    GameInputManager::KeyState m_state;
};

// The logical key a binding record names, or None for a number that is none.
inline GameInputManager::Key BoundKey(std::int32_t input)
{
    return input >= 0 && input < static_cast<std::int32_t>(GameInputManager::Key::_Count)
               ? static_cast<GameInputManager::Key>(input)
               : GameInputManager::Key::None;
}
