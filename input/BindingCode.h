#pragma once

#include <cstdint>

#include "platform/KeyCode.h"

// The numbers the binding records store for the host's key codes.
constexpr std::int32_t CodeOf(platform::KeyCode key) { return static_cast<std::int32_t>(key); }
// The letter key of 'A'..'Z' (97..122).
constexpr std::int32_t LetterCode(char c) { return CodeOf(platform::LetterKey(c)); }
// Pad button n (330 + n).
constexpr std::int32_t JoystickButtonCode(int n) { return CodeOf(platform::KeyCode::JoystickButton0) + n; }
