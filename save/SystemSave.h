#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "input/GameInputManager.h"

// The small value types the settings record is built from. Every enumeration
// except ButtonId is a 32-bit signed number counting up from 0 and ending with
// `_Count`; the stored number is the value, in memory and in the save file. A
// number outside 0.._Count-1 can arrive from a file and is repaired when the
// record is validated.
namespace SystemSave {

enum class Language : std::int32_t { Japanese = 0, English = 1, _Count = 2 };

// Edition of the titles: Qrn is the Japanese edition, Wtb the English one.
enum class GameVersion : std::int32_t { Qrn = 0, Wtb = 1, _Count = 2 };

// Title without edition; the cartridge index is title + 3 x edition.
enum class GameTitle : std::int32_t { Zolt1 = 0, Zolt2 = 1, Zolt3 = 2, _Count = 3 };

// One or two emulated frames per displayed frame.
enum class GameSpeed : std::int32_t { x1 = 0, x2 = 1, _Count = 2 };

// Size of the game picture in landscape.
enum class GameViewSize : std::int32_t { x1 = 0, x2 = 1, _Count = 2 };

// Whether the on-screen pad is shown. Note that On is 0.
enum class VPadVisible : std::int32_t { On = 0, Off = 1, _Count = 2 };

enum class GameClear : std::int32_t { None = 0, Clear = 1, _Count = 2 };

// A switch that no field and no operation uses.
enum class NoFreeSize : std::int32_t { Off = 0, On = 1, _Count = 2 };

// Key of one saved pad part position: P1_* portrait, L1_* landscape with the
// picture at x1, L2_* landscape at x2; each for cross, A, B, Start, Select.
enum class VPadPosList : std::int32_t {
    P1_Cross = 0,
    P1_A = 1,
    P1_B = 2,
    P1_Start = 3,
    P1_Select = 4,
    L1_Cross = 5,
    L1_A = 6,
    L1_B = 7,
    L1_Start = 8,
    L1_Select = 9,
    L2_Cross = 10,
    L2_A = 11,
    L2_B = 12,
    L2_Start = 13,
    L2_Select = 14,
    _Count = 15,
};

// Type1 selects "Wallpaper/WallpaperP001" .. Type8 "Wallpaper/WallpaperP008".
enum class PortraitWallpaper : std::int32_t {
    Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4, Type6 = 5, Type7 = 6, Type8 = 7, _Count = 8,
};

// Type1 selects "Wallpaper/WallpaperL001" .. Type8 "Wallpaper/WallpaperL008".
enum class LandscapeWallpaper : std::int32_t {
    Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4, Type6 = 5, Type7 = 6, Type8 = 7, _Count = 8,
};

// Display mode: portrait only, landscape only or free rotation.
enum class GBMode : std::int32_t { Portrait = 0, Landscape = 1, AutoRotation = 2, _Count = 3 };

// Which key map and which pad layout is in force: the user's own or a preset.
enum class KeyPreset : std::int32_t { User = 0, PresetA = 1, PresetB = 2, _Count = 3 };

// Single-bit flags naming physical pad buttons and on-screen pad buttons. In a
// key map each key is exactly one flag. Bits 28-31 and 40-63 name nothing.
enum class ButtonId : std::int64_t {
    None = 0,
    A = 1ll << 0,
    B = 1ll << 1,
    X = 1ll << 2,
    Y = 1ll << 3,
    StickL = 1ll << 4,  // left stick pressed
    StickR = 1ll << 5,  // right stick pressed
    L = 1ll << 6,
    R = 1ll << 7,
    ZL = 1ll << 8,
    ZR = 1ll << 9,
    Plus = 1ll << 10,
    Minus = 1ll << 11,
    Left = 1ll << 12,  // direction pad
    Up = 1ll << 13,
    Right = 1ll << 14,
    Down = 1ll << 15,
    StickLLeft = 1ll << 16,
    StickLUp = 1ll << 17,
    StickLRight = 1ll << 18,
    StickLDown = 1ll << 19,
    StickRLeft = 1ll << 20,
    StickRUp = 1ll << 21,
    StickRRight = 1ll << 22,
    StickRDown = 1ll << 23,
    // The small side buttons of each half of a pad whose halves come apart.
    LeftSL = 1ll << 24,
    LeftSR = 1ll << 25,
    RightSL = 1ll << 26,
    RightSR = 1ll << 27,
    // The on-screen pad; its cross counts as four buttons.
    VPadA = 1ll << 32,
    VPadB = 1ll << 33,
    VPadStart = 1ll << 34,
    VPadSelect = 1ll << 35,
    VPadLeft = 1ll << 36,
    VPadUp = 1ll << 37,
    VPadRight = 1ll << 38,
    VPadDown = 1ll << 39,
};

// Two 32-bit floats, x then y.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// The saved placement of one pad part: its local position in the layout units
// of the pad's parent and its uniform scale. A new one is all zero.
struct VPadPos {
    Vector2 Position;
    float Scale = 0.0f;

    VPadPos() = default;
    VPadPos(Vector2 position, float scale) : Position(position), Scale(scale) {}
    friend bool operator==(const VPadPos&, const VPadPos&) = default;
};

// Pad part positions of one preset.
using VPadPosMap = std::map<VPadPosList, VPadPos>;

// A key map from buttons to logical keys; each button at most once, several
// buttons may share a key. Maps reached through the settings record or the
// built-in tables are shared and read-only: whoever needs a changed map builds
// a new one and stores it whole.
using KeyMap = std::map<ButtonId, GameInputManager::Key>;
using KeyMapPtr = std::shared_ptr<const KeyMap>;

// The user's own key maps, one per way of holding the pad; each may be absent.
class KeyConfigData {
public:
    KeyMapPtr Dual;    // the whole pad held in both hands
    KeyMapPtr Single;  // one half of the pad held sideways
    KeyMapPtr VPad;    // the on-screen pad

    KeyConfigData() = default;
    // Each map present in the source is copied into a new map; an absent one
    // stays absent.
    KeyConfigData(const KeyConfigData& other);
    KeyConfigData& operator=(const KeyConfigData& other);

    // A copy that shares no map with this one.
    std::shared_ptr<KeyConfigData> Clone() const;
};

// Maps compare by content; an absent map equals only an absent map.
bool SameKeyMap(const KeyMapPtr& a, const KeyMapPtr& b);
bool operator==(const KeyConfigData& a, const KeyConfigData& b);

// One desktop keyboard binding.
struct KeyboardData {
    std::int32_t InputKeyboard = 0;  // logical input code
    std::int32_t KeyboardCode = 0;   // keyboard key code

    KeyboardData(std::int32_t inputCode, std::int32_t keyCode) : InputKeyboard(inputCode), KeyboardCode(keyCode) {}
    friend bool operator==(const KeyboardData&, const KeyboardData&) = default;
};

// One game pad button binding.
struct PadButtonData {
    std::int32_t InputButton = 0;  // logical input code
    std::int32_t ButtonCode = 0;   // pad button code

    PadButtonData(std::int32_t inputCode, std::int32_t keyCode) : InputButton(inputCode), ButtonCode(keyCode) {}
    friend bool operator==(const PadButtonData&, const PadButtonData&) = default;
};

// One game pad axis binding.
struct PadAxisData {
    std::int32_t AxisCode = 0;
    bool IsPositive = false;  // the axis' positive direction
    std::string AxixName;

    PadAxisData(std::string name, std::int32_t keyCode, bool isPositive)
        : AxisCode(keyCode), IsPositive(isPositive), AxixName(std::move(name))
    {
    }
    friend bool operator==(const PadAxisData&, const PadAxisData&) = default;
};

}  // namespace SystemSave
