#pragma once

#include <cstdint>

// The input manager: logical keys, the per-frame key state and the menu input
// flags derived from it. This header stays free of platform types so that the
// settings record can name `GameInputManager::Key` without pulling them in.
class GameInputManager {
public:
    // Logical keys. The bit of key k in a key state is 1 << k.
    enum class Key : std::int32_t {
        None = -1,
        // Menu keys.
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        L = 4,
        R = 5,
        Decide = 6,
        Cancel = 7,
        Start = 8,
        Select = 9,
        X = 10,
        Y = 11,
        ZL = 12,
        ZR = 13,
        L3 = 14,
        R3 = 15,
        // The emulated pad.
        GameUp = 16,
        GameDown = 17,
        GameLeft = 18,
        GameRight = 19,
        GameA = 20,
        GameB = 21,
        GameStart = 22,
        GameSelect = 23,
        // In-game hot keys.
        GameOptionMenu = 24,
        GameDispSize = 25,
        GameGameSpeed = 26,
        // Desktop hot keys.
        FullScreen = 27,
        ChangeLanguage = 28,
        _Count = 29,
    };

    // One frame's logical keys as a 32-bit set.
    struct KeyState {
        std::uint32_t m_state = 0;

        static const KeyState None;

        // The bit index is the key number masked to 0..31, so `Key::None` (-1)
        // lands on bit 31 instead of shifting by a negative count.
        static constexpr std::uint32_t Bit(Key key)
        {
            return 1u << (static_cast<std::uint32_t>(key) & 31u);
        }

        constexpr void Reset() { m_state = 0; }
        constexpr void Set(Key key) { m_state |= Bit(key); }
        constexpr bool Get(Key key) const { return (m_state & Bit(key)) != 0; }
        constexpr bool IsAnyKey() const { return m_state != 0; }

        friend constexpr bool operator==(KeyState, KeyState) = default;
    };

    enum class eKeyboardLayout : std::int32_t { QWERTY = 0, AZERTY = 1, QWERTZ = 2, _Count = 3 };
    enum class eLastInputType : std::int32_t { Keyboard = 0, Controller = 1 };
};

inline const GameInputManager::KeyState GameInputManager::KeyState::None{};
