#pragma once

#include <cstdint>

// The menu input flags of one frame. Menus never read keys; they get these
// flags, derived once a frame by the input manager.
enum class InputFlags : std::uint32_t {
    None = 0,
    Decide = 1,                  // the Decide key went down
    Cancel = 2,                  // the Cancel key went down
    BackButton = 4,              // the platform's back key went down
    CancelOrBackButtonMask = 6,
    Start = 8,                   // the Start key went down
    Select = 16,                 // the Select key went down
    Up = 32,                     // held directions (with auto-repeat)
    Down = 64,
    Left = 128,
    Right = 256,
    CrossVerticalMask = 96,
    CrossHorizontalMask = 384,
    CrossMask = 480,
    CrossFirst = 512,            // first frame of a direction press
    L = 1024,                    // held shoulders (with auto-repeat)
    R = 2048,
    LRMask = 3072,
    LRFirst = 4096,              // first frame of an L or R press, or of a change between them
    LPress = 8192,               // the L key went down
    RPress = 16384,              // the R key went down
    X = 32768,                   // the key of the same name went down
    Y = 65536,
    ZL = 131072,
    ZR = 262144,
    GameOptionMenu = 524288,
    L3 = 1048576,
    R3 = 2097152,
};

constexpr InputFlags operator|(InputFlags a, InputFlags b)
{
    return static_cast<InputFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr InputFlags operator&(InputFlags a, InputFlags b)
{
    return static_cast<InputFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr InputFlags operator~(InputFlags a)
{
    return static_cast<InputFlags>(~static_cast<std::uint32_t>(a));
}
constexpr InputFlags& operator|=(InputFlags& a, InputFlags b) { return a = a | b; }
constexpr InputFlags& operator&=(InputFlags& a, InputFlags b) { return a = a & b; }

// Any bit of `mask` is set in `flags`.
constexpr bool HasAny(InputFlags flags, InputFlags mask) { return (flags & mask) != InputFlags::None; }

// What every view's input handler receives: one frame's flags and questions on them.
struct InputState {
    InputFlags flags = InputFlags::None;

    constexpr InputState() = default;
    constexpr explicit InputState(InputFlags f) : flags(f) {}

    constexpr bool Is(InputFlags flag) const { return HasAny(flags, flag); }
    constexpr bool IsAnyKey() const { return flags != InputFlags::None; }
    constexpr bool IsDecide() const { return Is(InputFlags::Decide); }
    constexpr bool IsBackButton() const { return Is(InputFlags::BackButton); }
    constexpr bool IsCancelOrBackButton() const { return Is(InputFlags::CancelOrBackButtonMask); }
    constexpr bool IsStart() const { return Is(InputFlags::Start); }
    constexpr bool IsSelect() const { return Is(InputFlags::Select); }
    constexpr bool IsUp() const { return Is(InputFlags::Up); }
    constexpr bool IsDown() const { return Is(InputFlags::Down); }
    constexpr bool IsLeft() const { return Is(InputFlags::Left); }
    constexpr bool IsRight() const { return Is(InputFlags::Right); }
    constexpr bool IsCrossVertical() const { return Is(InputFlags::CrossVerticalMask); }
    constexpr bool IsCrossHorizontal() const { return Is(InputFlags::CrossHorizontalMask); }
    constexpr bool IsCross() const { return Is(InputFlags::CrossMask); }
    constexpr bool IsCrossFirst() const { return Is(InputFlags::CrossFirst); }
    constexpr bool IsL() const { return Is(InputFlags::L); }
    constexpr bool IsR() const { return Is(InputFlags::R); }
    constexpr bool IsLR() const { return Is(InputFlags::LRMask); }
    constexpr bool IsLRFirst() const { return Is(InputFlags::LRFirst); }
    constexpr bool IsLPress() const { return Is(InputFlags::LPress); }
    constexpr bool IsRPress() const { return Is(InputFlags::RPress); }
    constexpr bool IsX() const { return Is(InputFlags::X); }
    constexpr bool IsY() const { return Is(InputFlags::Y); }
    constexpr bool IsZL() const { return Is(InputFlags::ZL); }
    constexpr bool IsZR() const { return Is(InputFlags::ZR); }
    constexpr bool IsGameOptionMenu() const { return Is(InputFlags::GameOptionMenu); }
    constexpr bool IsL3() const { return Is(InputFlags::L3); }
    constexpr bool IsR3() const { return Is(InputFlags::R3); }
};
