#include <gtest/gtest.h>

#include <initializer_list>

#include "input/InputComponents.h"
#include "input/PointerGestures.h"
#include "platform/Time.h"
#include "tests/platform/UiFixture.h"

using Dir = JudgeFlick::eFlickDir;

namespace {

// The flick of a drag through the positions, on a 1080 x 1920 screen.
Dir Flick(std::initializer_list<platform::Vector2> positions)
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
    return f.IsFlick(1080, 1920);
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
    EXPECT_EQ(Flick({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}), Dir::Left);
    EXPECT_EQ(Flick({{0, 0}, {0, 10}, {0, 20}, {0, 30}, {0, 40}}), Dir::Down);
}

TEST(JudgeFlick, NeedsFivePositionsAndATenthOfAPerMilleOfTheDiagonal)
{
    // Four positions are never a flick, however long the movement.
    EXPECT_EQ(Flick({{0, 0}, {100, 0}, {200, 0}, {300, 0}}), Dir::None);
    // 1080 x 1920 has a diagonal of about 2202.9 pixels: 2.2 is too short, 2.3 is enough.
    EXPECT_EQ(Flick({{2.2f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), Dir::None);
    EXPECT_EQ(Flick({{2.3f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), Dir::Right);
    // A finger that came back to where it was four samples ago made no flick.
    EXPECT_EQ(Flick({{5, 5}, {50, 0}, {90, 0}, {50, 0}, {5, 5}}), Dir::None);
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

// The detectors on controls of a layout, fed by the toolkit's pointer events
// on a 1080 x 1920 screen:
//   Logo  (100..500, 100..500): a button with a flick detector
//   Row   (600..900, 100..300), Row2 (600..900, 400..600): buttons with long-press detectors (Row2 at 0.25 s)
//   Panel (600..900, 1000..1300) with a pointer-over detector, and Badge (650..750, 1050..1150) inside it
class GestureEventsTest : public UiFixture {
protected:
    void SetUp() override
    {
        Boot(1080, 1920);
        RegisterInputComponents();
        root = Build(R"({"root": {"name": "Root", "components": [{"type": "Canvas"}], "children": [
          {"name": "Logo", "components": [)" + Box(100, 100, 400, 400) + R"(, {"type": "Image"}, {"type": "Button"}, {"type": "JudgeFlick"}]},
          {"name": "Row", "components": [)" + Box(600, 100, 300, 200) + R"(, {"type": "Image"}, {"type": "Button"}, {"type": "CheckPressTime"}]},
          {"name": "Row2", "components": [)" + Box(600, 400, 300, 200) + R"(, {"type": "Image"}, {"type": "Button"},
             {"type": "CheckPressTime", "m_longClickTime": 0.25}]},
          {"name": "Panel", "components": [)" + Box(600, 1000, 300, 300) + R"(, {"type": "Image"}, {"type": "OnMouseOver"}],
           "children": [{"name": "Badge", "components": [)" + Box(50, 50, 100, 100) + R"(, {"type": "Image"}]}]}]}})");
        Frames(1);
        flick = At<JudgeFlick>(root, "Logo");
        ASSERT_NE(flick, nullptr);
    }
    void TearDown() override
    {
        platform::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    static std::string Box(int x, int y, int w, int h)
    {
        return R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
               std::to_string(h) + "]}";
    }
    // A finger pressed on the logo at (300, 300), then moved through the
    // positions, one frame each.
    void DragOnLogo(std::initializer_list<platform::Vector2> moves)
    {
        backend->TouchDown(0, 300, 300);
        Frames(1);
        for (platform::Vector2 p : moves) {
            backend->TouchMove(0, p.x, p.y);
            Frames(1);
        }
    }

    platform::GameObject* root = nullptr;
    JudgeFlick* flick = nullptr;
};

TEST_F(GestureEventsTest, AFlickPointsAgainstTheFingerAndNeedsFiveSamplesAndATenthOfAPerMilleOfTheDiagonal)
{
    // The drag begins once the finger is 10 pixels from the press; that frame
    // records its position twice (drag begin and drag).
    const struct {
        const char* what;
        std::initializer_list<platform::Vector2> moves;
        Dir dir;
    } cases[] = {
        {"finger right", {{320, 300}, {340, 300}, {360, 300}, {380, 300}}, Dir::Left},
        {"finger left", {{280, 300}, {260, 302}, {240, 304}, {220, 306}}, Dir::Right},
        {"finger up", {{300, 320}, {300, 340}, {301, 360}, {302, 380}}, Dir::Down},
        {"finger down", {{300, 280}, {300, 260}, {300, 240}, {300, 220}}, Dir::Up},
        {"four samples", {{320, 300}, {340, 300}, {360, 300}}, Dir::None},
        // The diagonal of 1080 x 1920 is about 2202.9 pixels.
        {"2.2 pixels", {{312, 300}, {312.7f, 300}, {313.4f, 300}, {314.2f, 300}}, Dir::None},
        {"2.3 pixels", {{312, 300}, {312.7f, 300}, {313.4f, 300}, {314.3f, 300}}, Dir::Left},
    };
    for (const auto& c : cases) {
        DragOnLogo(c.moves);
        EXPECT_EQ(flick->IsFlick(), c.dir) << c.what;
        Frames(1);  // the finger rests: the answer stays
        EXPECT_EQ(flick->IsFlick(), c.dir) << c.what << ", resting";
        backend->TouchUp(0, 300, 300);
        Frames(1);
        EXPECT_EQ(flick->IsFlick(), Dir::None) << c.what << ", released";
    }
}

TEST_F(GestureEventsTest, ALongDragComparesTheNewestPositionWithTheOneFourSamplesBefore)
{
    DragOnLogo({{320, 300}, {360, 300}, {400, 300}, {440, 300}, {480, 300}, {480, 310}, {480, 320}, {480, 330},
                {480, 340}});
    EXPECT_EQ(flick->Positions().size(), static_cast<std::size_t>(JudgeFlick::ro_posMax));
    EXPECT_EQ(flick->IsFlick(), Dir::Down);  // against the drag's start it would be Left
}

TEST_F(GestureEventsTest, ALongPressIsReachedWhenTheScaledFrameTimesSumToTheHoldTime)
{
    engine->SetTargetFrameRate(16);  // frames of 0.0625 seconds, which sum exactly
    Frames(1);
    const struct {
        const char* row;
        float timeScale;
        int frames;  // counting the frame of the press
    } cases[] = {{"Row", 1, 8}, {"Row", 0.5f, 16}, {"Row2", 1, 4}};
    for (const auto& c : cases) {
        platform::Time::SetTimeScale(c.timeScale);
        CheckPressTime* press = At<CheckPressTime>(root, c.row);
        const float x = 700, y = c.row == std::string("Row") ? 200 : 500;
        backend->TouchDown(0, x, y);
        for (int frame = 1; frame <= c.frames; ++frame) {
            Frames(1);
            EXPECT_EQ(press->IsLongClick(), frame == c.frames) << c.row << " x" << c.timeScale << " frame " << frame;
        }
        backend->TouchUp(0, x, y);
        Frames(1);
        EXPECT_TRUE(press->IsLongClick()) << "kept after the release";
        backend->TouchDown(0, x, y);
        Frames(1);
        EXPECT_FALSE(press->IsLongClick()) << "cleared by the next press";
        backend->TouchUp(0, x, y);
        Frames(1);
    }
}

TEST_F(GestureEventsTest, ASecondFingerOrLeavingTheControlCancelsTheLongPress)
{
    engine->SetTargetFrameRate(16);
    CheckPressTime* press = At<CheckPressTime>(root, "Row");
    backend->TouchDown(0, 700, 200);
    Frames(3);
    backend->TouchDown(1, 800, 200);  // a second finger on the same control
    Frames(10);
    EXPECT_FALSE(press->IsLongClick());
    backend->TouchUp(1, 800, 200);
    backend->TouchUp(0, 700, 200);
    Frames(1);

    backend->TouchDown(0, 700, 200);
    Frames(3);
    backend->TouchMove(0, 700, 350);  // off the row, still down
    Frames(10);
    EXPECT_FALSE(press->IsLongClick());
    backend->TouchUp(0, 700, 350);
    Frames(1);
}

TEST_F(GestureEventsTest, PointerOverHoldsWhileThePointerIsOverTheControlOrOneInsideIt)
{
    OnMouseOver* over = At<OnMouseOver>(root, "Panel");
    const struct {
        float x, y;
        bool over;
    } path[] = {{50, 1500, false}, {620, 1020, true}, {700, 1100, true}, {880, 1280, true}, {1000, 1100, false}};
    for (const auto& p : path) {
        backend->MouseMove(p.x, p.y);
        Frames(1);
        EXPECT_EQ(over->IsMouseOver(), p.over) << p.x << "," << p.y;
    }
    // A touch is over the control from its press to its release.
    backend->TouchDown(0, 700, 1100);
    Frames(1);
    EXPECT_TRUE(over->IsMouseOver());
    backend->TouchUp(0, 700, 1100);
    Frames(1);
    EXPECT_FALSE(over->IsMouseOver());
}
