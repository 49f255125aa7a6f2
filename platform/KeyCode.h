#pragma once

#include <cstdint>

namespace platform {

// Key numbers of the host, the numbering the key-binding records store.
// Letters and digits are their lower-case ASCII codes.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // also the platform's back key
    Space = 32,
    Alpha0 = 48,  // digits 48..57
    Alpha9 = 57,
    A = 97,       // letters 97..122
    Z = 122,
    Delete = 127,
    Keypad0 = 256,  // keypad digits 256..265
    Keypad9 = 265,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,       // function keys 282..296
    F15 = 296,
    CapsLock = 301,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    AltGr = 313,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
    JoystickButton0 = 330,  // game pad button n is 330 + n
    JoystickButton19 = 349,
};

// Key numbers run below this bound.
inline constexpr int kKeyCodeLimit = 512;

// The letter key of 'a'..'z' / 'A'..'Z', the digit key of '0'..'9'.
constexpr KeyCode LetterKey(char c)
{
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return static_cast<KeyCode>(c);
}

}  // namespace platform
