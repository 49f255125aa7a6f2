/*
 * Checks the two bit sets that carry input: the key state, where a key's number gives the position
 * of its bit, and InputState, whose query methods test the flags against a mask. Both tests run a
 * table through a loop, so covering another key or query takes one more row. The first sets, reads
 * and resets a state, the second feeds the queries one flag at a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "input/GameInputManager.h"
#include "input/InputState.h"

using Key = GameInputManager::Key;
using KeyState = GameInputManager::KeyState;

TEST(KeyState, EachKeyOwnsTheBitOfItsNumberAndNoneFallsOnBit31)
{
    const struct {
        Key key;
        std::uint32_t bit;
    } cases[] = {
        {Key::Up, 1u << 0},          {Key::R3, 1u << 15},
        {Key::GameUp, 1u << 16},     {Key::GameSelect, 1u << 23},
        {Key::GameOptionMenu, 1u << 24}, {Key::ChangeLanguage, 1u << 28},
        {Key::None, 1u << 31},
    };
    // Key::None sets a bit too, the top one, so a state that was given None answers true to
    // IsAnyKey.
    for (const auto& c : cases) {
        KeyState s;
        EXPECT_FALSE(s.IsAnyKey());
        s.Set(c.key);
        EXPECT_EQ(s.m_state, c.bit) << static_cast<int>(c.key);
        EXPECT_TRUE(s.Get(c.key));
        EXPECT_TRUE(s.IsAnyKey());
        s.Reset();
        EXPECT_EQ(s, KeyState::None);
    }
    // One past ChangeLanguage's number, 28.
    EXPECT_EQ(static_cast<int>(Key::_Count), 29);
}

TEST(InputState, MasksAndTestsCoverExactlyTheirFlags)
{
    using F = InputFlags;
    EXPECT_EQ(F::CancelOrBackButtonMask, F::Cancel | F::BackButton);
    EXPECT_EQ(F::CrossVerticalMask, F::Up | F::Down);
    EXPECT_EQ(F::CrossHorizontalMask, F::Left | F::Right);
    EXPECT_EQ(F::CrossMask, F::CrossVerticalMask | F::CrossHorizontalMask);
    EXPECT_EQ(F::LRMask, F::L | F::R);

    using Test = std::function<bool(const InputState&)>;
    const struct {
        const char* name;
        Test test;
        F yes;  // every flag in here makes the test true
    } cases[] = {
        {"IsCancelOrBackButton", &InputState::IsCancelOrBackButton, F::Cancel | F::BackButton},
        {"IsBackButton", &InputState::IsBackButton, F::BackButton},
        {"IsCrossVertical", &InputState::IsCrossVertical, F::Up | F::Down},
        {"IsCrossHorizontal", &InputState::IsCrossHorizontal, F::Left | F::Right},
        {"IsCross", &InputState::IsCross, F::CrossMask},
        {"IsLR", &InputState::IsLR, F::L | F::R},
        {"IsLRFirst", &InputState::IsLRFirst, F::LRFirst},
        {"IsGameOptionMenu", &InputState::IsGameOptionMenu, F::GameOptionMenu},
        {"IsR3", &InputState::IsR3, F::R3},
    };
    for (const auto& c : cases) {
        // Bits 0 to 21 go in singly, so a query that answers to a foreign flag fails just like one
        // that misses its own: IsLR may be true in two of the 22 rounds.
        for (int bit = 0; bit < 22; ++bit) {
            const F flag = static_cast<F>(1u << bit);
            EXPECT_EQ(c.test(InputState(flag)), HasAny(c.yes, flag)) << c.name << " bit " << bit;
        }
    }
    EXPECT_FALSE(InputState().IsAnyKey());
    EXPECT_TRUE(InputState(F::R3).IsAnyKey());
}
