#include <gtest/gtest.h>

#include <initializer_list>

#include "input/PointerGestures.h"

using Dir = JudgeFlick::eFlickDir;

namespace {

JudgeFlick Drag(std::initializer_list<platform::Vector2> positions)
{
    JudgeFlick f;
    bool first = true;
    for (platform::Vector2 p : positions) {
        if (first)
            f.OnBeginDrag(p);
        else
            f.OnDrag(p);
        first = false;
    }
    return f;
}

}  // namespace

TEST(JudgeFlick, DirectionPointsAgainstTheFingerAndTiesAreHorizontal)
{
    const struct {
        platform::Vector2 v;
        Dir dir;
    } cases[] = {
        {{3, -3}, Dir::Right}, {{-3, 3}, Dir::Left}, {{0, -5}, Dir::Down}, {{0, 5}, Dir::Up},
        {{-4, 1}, Dir::Left},  {{1, -4}, Dir::Down}, {{0, 0}, Dir::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeFlick::GetFlickDir(c.v), c.dir) << c.v.x << "," << c.v.y;

    // A finger moving right reads as Left, one moving up as Down.
    EXPECT_EQ(Drag({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}).IsFlick(1080, 1920), Dir::Left);
    EXPECT_EQ(Drag({{0, 0}, {0, 10}, {0, 20}, {0, 30}, {0, 40}}).IsFlick(1080, 1920), Dir::Down);
}

TEST(JudgeFlick, NeedsFivePositionsAndATenthOfAPerMilleOfTheDiagonal)
{
    // Four positions are never a flick, however long the movement.
    EXPECT_EQ(Drag({{0, 0}, {100, 0}, {200, 0}, {300, 0}}).IsFlick(1080, 1920), Dir::None);
    // 1080 x 1920 has a diagonal of about 2202.9 pixels: 2.2 is too short, 2.3 is enough.
    EXPECT_EQ(Drag({{2.2f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}).IsFlick(1080, 1920), Dir::None);
    EXPECT_EQ(Drag({{2.3f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}).IsFlick(1080, 1920), Dir::Right);
    // A finger that came back to where it was four samples ago made no flick.
    EXPECT_EQ(Drag({{5, 5}, {50, 0}, {90, 0}, {50, 0}, {5, 5}}).IsFlick(1080, 1920), Dir::None);
}

TEST(JudgeFlick, LongDragsKeepTenPositionsAndCompareTheNewestWithFourBefore)
{
    JudgeFlick f;
    f.OnBeginDrag({0, 0});
    // Moving right for a while, then up for the last four samples.
    for (int i = 1; i <= 10; ++i)
        f.OnDrag({static_cast<float>(i * 50), 0});
    for (int i = 1; i <= 4; ++i)
        f.OnDrag({500, static_cast<float>(i * 20)});
    EXPECT_EQ(f.Positions().size(), 10u);
    EXPECT_EQ(f.Positions().front().x, 250.0f);  // the oldest ones were dropped
    // Against the start the movement is mostly rightwards; four back it is upwards.
    EXPECT_EQ(f.IsFlick(1080, 1920), Dir::Down);

    f.OnEndDrag();
    EXPECT_EQ(f.IsFlick(1080, 1920), Dir::None);
    // A new drag starts from scratch.
    f.OnBeginDrag({0, 0});
    EXPECT_EQ(f.Positions().size(), 1u);
}

TEST(CheckPressTime, LongPressWhenTheFrameTimesReachTheHoldTime)
{
    CheckPressTime p;
    p.OnPointerDown();
    // Binary fractions, so the sum reaches exactly 0.5.
    for (int frame = 1; frame <= 8; ++frame) {
        p.Update(0.0625f);
        EXPECT_EQ(p.IsLongClick(), frame == 8) << frame;
    }
    p.OnPointerUp();
    EXPECT_TRUE(p.IsLongClick());  // kept after the release...
    p.OnPointerDown();
    EXPECT_FALSE(p.IsLongClick());  // ...until the next press
}

TEST(CheckPressTime, ASecondPointerOrLeavingCancelsThePress)
{
    CheckPressTime p;
    p.OnPointerDown();
    p.Update(0.25f);
    p.OnPointerDown();  // a second finger on the same control
    p.Update(0.5f);
    EXPECT_FALSE(p.IsLongClick());

    p.OnPointerDown();
    p.Update(0.25f);
    p.OnPointerExit();
    p.Update(0.5f);
    EXPECT_FALSE(p.IsLongClick());
    // A fresh press starts counting from zero.
    p.OnPointerDown();
    p.Update(0.25f);
    EXPECT_FALSE(p.IsLongClick());
    p.Update(0.25f);
    EXPECT_TRUE(p.IsLongClick());
}
