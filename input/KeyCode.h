#pragma once

#include <cstdint>

// The host's key code numbers, as the desktop binding tables store them.
namespace KeyCode {

constexpr std::int32_t None = 0;
constexpr std::int32_t Return = 13;
// Letters: A is 97 .. Z is 122.
constexpr std::int32_t Letter(char c) { return 97 + (c - 'A'); }
constexpr std::int32_t A = Letter('A');
constexpr std::int32_t Z = Letter('Z');
constexpr std::int32_t UpArrow = 273;
constexpr std::int32_t DownArrow = 274;
constexpr std::int32_t RightArrow = 275;
constexpr std::int32_t LeftArrow = 276;
constexpr std::int32_t RightShift = 303;
constexpr std::int32_t LeftShift = 304;
constexpr std::int32_t Mouse0 = 323;
constexpr std::int32_t Mouse1 = 324;
// Pad buttons: JoystickButton0 is 330 .. JoystickButton11 is 341.
constexpr std::int32_t JoystickButton(int n) { return 330 + n; }

}  // namespace KeyCode
