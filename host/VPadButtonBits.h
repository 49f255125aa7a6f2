#pragma once

#include <cstdint>

// The four buttons of the virtual pad as the button widgets name them, and
// the touch bit of each (the Game Boy pad bits).
enum class VPadButtonType : std::int32_t { Button_A = 0, Button_B = 1, Button_Start = 2, Button_Select = 3 };

// A 16, B 32, Start 128, Select 64; a type outside the four sends nothing (0).
constexpr int VPadTouchBit(VPadButtonType type)
{
    switch (type) {
    case VPadButtonType::Button_A: return 16;
    case VPadButtonType::Button_B: return 32;
    case VPadButtonType::Button_Start: return 128;
    case VPadButtonType::Button_Select: return 64;
    }
    return 0;
}

#include "platform/Serialization.h"

GB_ENUM_NAMES(VPadButtonType, {"Button_A", VPadButtonType::Button_A}, {"Button_B", VPadButtonType::Button_B},
              {"Button_Start", VPadButtonType::Button_Start}, {"Button_Select", VPadButtonType::Button_Select});
