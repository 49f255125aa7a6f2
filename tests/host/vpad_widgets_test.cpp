// The virtual pad widgets on the game view with the host running the demo
// cartridge, which stores the pad byte it read at C000 every frame: real
// touches on the parts reach the core as the pad bits of the same frame.
#include <cmath>
#include <string>
#include <vector>

#include "GameViewFixture.h"
#include "host/VPadBtn.h"
#include "host/VPadButton.h"
#include "host/VPadCursor.h"
#include "host/VPadUDRLGrp.h"

namespace {

// One bit per key of the byte the cartridge stores, so keys held together combine by or: Up | A is
// 4 + 16 = 20. The directions fill the low four bits, which is why a mask of 15 picks them out.
constexpr int Right = 1, Left = 2, Up = 4, Down = 8, A = 16, B = 32, Select = 64, Start = 128;

class VPadTest : public GameViewTest {
protected:
    // 960 x 540 shows the landscape canvas at half its reference size: the
    // cross is 150 pixels wide.
    void SetUp() override
    {
        GameViewTest::SetUp();
        Boot(960, 540);
        Open();
        Frames(10);  // the demo cartridge clears its RAM at its first start
        // A fatal failure in SetUp keeps the test body from running, so each test starts with a
        // pad known to read 0.
        ASSERT_EQ(DemoPad(), 0);
    }

    // The same index picks the matching part in either orientation's list. It must lie within the
    // list, as operator[] does no range check.
    platform::GameObject* Part(int index, O orientation = O::Landscape)
    {
        auto& parts = orientation == O::Landscape ? screen->pads.m_landscapeVPads : screen->pads.m_portraitVPads;
        return parts[static_cast<std::size_t>(index)].Get();
    }
    // Null when the part or its component is absent. CrossCentre, AtAngle and Highlights use the
    // result directly, so they need the cross to exist in that orientation.
    VPadUDRLGrp* Cross(O orientation = O::Landscape)
    {
        platform::GameObject* part = Part(GameMainPads::vpadBtnUDRL, orientation);
        return part ? part->GetComponent<VPadUDRLGrp>() : nullptr;
    }
    // The cross's centre on the screen.
    platform::Vector2 CrossCentre(O orientation = O::Landscape) { return Cross(orientation)->RectTransform()->TransformPoint({0, 0}); }
    // A point `distance` pixels from the cross's centre at `degrees` from
    // straight up, towards the right.
    platform::Vector2 AtAngle(double degrees, double distance, O orientation = O::Landscape)
    {
        const platform::Vector2 c = CrossCentre(orientation);
        const double r = degrees * 3.14159265358979323846 / 180.0;
        // Sine goes to x and cosine to y because the angle starts at straight up and not at the x
        // axis. At 90 degrees and 60 pixels the point lies 60 to the right; at 45 it lies about
        // 42.4 to the right and 42.4 up.
        return {static_cast<float>(c.x + distance * std::sin(r)), static_cast<float>(c.y + distance * std::cos(r))};
    }
    // The highlights shown, as direction bits.
    int Highlights(O orientation = O::Landscape)
    {
        // Uses the same bits as the pad byte, so a test can hold the picture and the core's input
        // against one expected value.
        const VPadUDRLGrp* cross = Cross(orientation);
        return (cross->m_upImg->IsEnabled() ? Up : 0) | (cross->m_downImg->IsEnabled() ? Down : 0) |
               (cross->m_rightImg->IsEnabled() ? Right : 0) | (cross->m_leftImg->IsEnabled() ? Left : 0);
    }

    // The finger number ties a later Move or Lift to its Press; different numbers are separate
    // touches that can be down together.
    void Press(int finger, platform::Vector2 p) { Touches().Down(finger, p); }
    void Move(int finger, platform::Vector2 p) { Touches().Move(finger, p); }
    void Lift(int finger, platform::Vector2 p) { Touches().Up(finger, p); }
};

TEST_F(VPadTest, TheCrossPressesTheDirectionsOfTheAngleFromItsCentre)
{
    // Angles on a border are taken a ten-thousandth of a degree on the side
    // the border belongs to, so that rounding of the touch position cannot
    // carry them over.
    constexpr double e = 1e-4;
    struct Case {
        double degrees;
        int bits;
    };
    // A straight direction covers 70 degrees and a diagonal the 20 between: Up alone to 35, Up and
    // Right between 35 and 55, Right alone from 55 to 125. The borders belong to the straight
    // directions, hence 35 - e and 55 + e. 180 and -180 are one point below the centre, reached
    // from either sign of the angle.
    const Case cases[] = {
        {0, Up},           {35 - e, Up},           {-35 + e, Up},   {36, Up | Right}, {-36, Up | Left},
        {55 + e, Right},   {-55 - e, Left},        {90, Right},     {-90, Left},      {125 - e, Right},
        {-125 + e, Left},  {126, Right | Down},    {-126, Left | Down}, {145 + e, Down}, {-145 - e, Down},
        {180, Down},       {-180, Down},           {45, Up | Right}, {135, Right | Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        // 60 pixels lies beyond the 24 of the dead zone and within the cross's half width of 75.
        const platform::Vector2 p = AtAngle(c.degrees, 60);
        Press(0, p);
        EXPECT_EQ(DemoPad(), c.bits);
        EXPECT_EQ(Highlights(), c.bits);
        Lift(0, p);
        EXPECT_EQ(DemoPad(), 0);
        EXPECT_EQ(Highlights(), 0);
    }
}

TEST_F(VPadTest, TwentyFourPixelsAroundTheCentrePressNothingAndSlidingOutPressesWithoutLifting)
{
    // Several directions, so that the dead zone is tested as a circle: its edge must be at the
    // same distance along an axis and on a slant.
    for (double degrees : {0.0, 90.0, 200.0, -45.0}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        Press(0, AtAngle(degrees, 24 - 1e-3));
        EXPECT_EQ(DemoPad(), 0);
        Lift(0, AtAngle(degrees, 24 - 1e-3));
    }
    // Pressing at 23.999 gives nothing and at 24.01 gives Up, which pins the edge between the two
    // without relying on how 24 itself is rounded.
    Press(0, AtAngle(0, 24.01));
    EXPECT_EQ(DemoPad(), Up);
    Lift(0, AtAngle(0, 24.01));

    // From the centre out to the right, the finger held down.
    Press(0, CrossCentre());
    EXPECT_EQ(DemoPad(), 0);
    // A press that began in the dead zone must stay tracked, or this move would have no effect
    // until the finger was lifted and put down again.
    Move(0, AtAngle(90, 50));
    EXPECT_EQ(DemoPad(), Right);
    EXPECT_EQ(Highlights(), Right);
    Move(0, AtAngle(90, 10));  // back into the dead zone
    EXPECT_EQ(DemoPad(), 0);
    Lift(0, AtAngle(90, 10));
}

TEST_F(VPadTest, ADragFromUpToRightHoldsADirectionInEveryFrame)
{
    Press(0, AtAngle(0, 60));
    ASSERT_EQ(DemoPad(), Up);
    std::vector<int> seen{Up};
    for (int degrees = 3; degrees <= 90; degrees += 3) {
        Move(0, AtAngle(degrees, 60));
        EXPECT_NE(DemoPad() & 15, 0) << degrees << " degrees";
        // Only changes are recorded. In steps of 3 degrees, 33 is still Up, 36 to 54 give Up and
        // Right, and 57 onwards gives Right, so three entries remain.
        if (seen.back() != DemoPad()) seen.push_back(DemoPad());
    }
    EXPECT_EQ(seen, (std::vector<int>{Up, Up | Right, Right}));
    Lift(0, AtAngle(90, 60));
    EXPECT_EQ(DemoPad(), 0);
}

TEST_F(VPadTest, ReleaseAndDisableLetGoOfAllFourDirections)
{
    Press(0, AtAngle(45, 60));
    ASSERT_EQ(DemoPad(), Up | Right);
    Lift(0, AtAngle(45, 60));
    EXPECT_EQ(DemoPad(), 0);
    EXPECT_EQ(Highlights(), 0);

    Press(0, AtAngle(-135, 60));
    ASSERT_EQ(DemoPad(), Down | Left);
    // The finger is still down here, so the directions must be let go by the disabling itself and
    // not by a touch event.
    Cross()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(DemoPad(), 0);
    EXPECT_EQ(Highlights(), 0);
    Lift(0, AtAngle(-135, 60));
}

TEST_F(VPadTest, TheStartButtonLetsGoOnlyOnReleaseOrDisableTheAButtonAlsoWhenTheFingerLeaves)
{
    platform::GameObject* start = Part(GameMainPads::vpadBtnStart);
    platform::GameObject* a = Part(GameMainPads::vpadBtnA);
    auto* picture = a->GetComponent<VPadButton>();
    // The centre lies in the cross's dead zone, so a finger brought here adds no direction bit to
    // the values compared below.
    const platform::Vector2 off = CrossCentre();  // somewhere else entirely

    Press(0, Centre(platform::ui::RectOf(start)));
    EXPECT_EQ(DemoPad(), Start);
    Move(0, off);
    EXPECT_EQ(DemoPad(), Start);  // left the button, still held
    Lift(0, off);
    EXPECT_EQ(DemoPad(), 0);

    Press(0, Centre(platform::ui::RectOf(a)));
    EXPECT_EQ(DemoPad(), A);
    EXPECT_EQ(picture->Image()->sprite, picture->m_downSprite);
    Move(0, off);
    EXPECT_EQ(DemoPad(), 0);  // let go as the finger left
    EXPECT_EQ(picture->Image()->sprite, picture->m_upSprite);
    Lift(0, off);

    for (platform::GameObject* button : {start, a}) {
        SCOPED_TRACE(button->GetName());
        Press(0, Centre(platform::ui::RectOf(button)));
        EXPECT_NE(DemoPad(), 0);
        // Hidden with the finger still on it: no release reaches the button before the pad is
        // read. It is shown again only after the lift, so the next round starts with nothing held.
        button->SetActive(false);
        Frames(1);
        EXPECT_EQ(DemoPad(), 0);
        Lift(0, Centre(platform::ui::RectOf(button)));
        button->SetActive(true);
    }
    EXPECT_EQ(picture->Image()->sprite, picture->m_upSprite);
}

TEST_F(VPadTest, ASecondPressOfAHeldButtonChangesNothingAndOneReleaseLetsGo)
{
    platform::GameObject* b = Part(GameMainPads::vpadBtnB);
    auto* picture = b->GetComponent<VPadButton>();
    const platform::Vector2 p = Centre(platform::ui::RectOf(b));
    Press(0, p);
    Press(1, {p.x + 20, p.y});
    EXPECT_EQ(DemoPad(), B);
    EXPECT_TRUE(picture->IsPress());
    EXPECT_EQ(picture->Image()->sprite, picture->m_downSprite);
    // Finger 0 is still on the button, yet the button lets go: presses are not counted. The later
    // lift of finger 0 then finds nothing to release.
    Lift(1, {p.x + 20, p.y});
    EXPECT_EQ(DemoPad(), 0);
    EXPECT_FALSE(picture->IsPress());
    EXPECT_EQ(picture->Image()->sprite, picture->m_upSprite);
    Lift(0, p);
    EXPECT_EQ(DemoPad(), 0);
}

TEST_F(VPadTest, TheCrossAndAHeldByTwoFingersReachTheCoreInTheSameFrame)
{
    const platform::Vector2 cross = AtAngle(0, 60), a = Centre(platform::ui::RectOf(Part(GameMainPads::vpadBtnA)));
    // Both touches go to the backend before a single frame is run, so neither can reach the core a
    // frame ahead of the other.
    Backend().TouchDown(0, cross.x, cross.y);
    Backend().TouchDown(1, a.x, a.y);
    Frames(1);
    EXPECT_EQ(DemoPad(), Up | A);
    Backend().TouchUp(1, a.x, a.y);
    Frames(1);
    EXPECT_EQ(DemoPad(), Up);
    Backend().TouchUp(0, cross.x, cross.y);
    Frames(1);
    EXPECT_EQ(DemoPad(), 0);
}

TEST_F(VPadTest, TurningTheDeviceWhileHoldingAPartLetsGoOfIt)
{
    const platform::Vector2 select = Centre(platform::ui::RectOf(Part(GameMainPads::vpadBtnSelect)));
    const platform::Vector2 cross = AtAngle(90, 60);
    Press(0, select);
    Press(1, cross);
    ASSERT_EQ(DemoPad(), Select | Right);
    // No lift follows, so the zero below has to come from hiding the parts. Highlights still reads
    // the landscape cross, whose images must be off when it is shown again.
    Rotate(540, 960);  // the landscape root and its parts are hidden
    EXPECT_EQ(DemoPad(), 0);
    EXPECT_EQ(Highlights(), 0);
    EXPECT_FALSE(Part(GameMainPads::vpadBtnSelect)->IsActiveInHierarchy());
    EXPECT_TRUE(Part(GameMainPads::vpadBtnSelect, O::Portrait)->IsActiveInHierarchy());
}

TEST_F(VPadTest, ThePortraitPartsSendTheSameBits)
{
    Rotate(540, 960);
    // Taken after the turn and from the portrait cross; -90 degrees puts the point 60 pixels to
    // the left of its centre.
    const platform::Vector2 cross = AtAngle(-90, 60, O::Portrait);
    Press(0, cross);
    EXPECT_EQ(DemoPad(), Left);
    Press(1, Centre(platform::ui::RectOf(Part(GameMainPads::vpadBtnStart, O::Portrait))));
    EXPECT_EQ(DemoPad(), Left | Start);
    Lift(1, Centre(platform::ui::RectOf(Part(GameMainPads::vpadBtnStart, O::Portrait))));
    Lift(0, cross);
    EXPECT_EQ(DemoPad(), 0);
}

TEST_F(VPadTest, TheCursorKeepsItsSizeWhileTheCrossIsScaled)
{
    Save().SetVPadPos(Save().KeyPresetVPad, SystemSave::VPadPosList::L1_Cross, {-690, -200}, 1.6f);
    // Applies the position and the scale of 1.6 just saved to the parts on screen.
    View().OnUpdateSaveDataCallback();
    Frames(1);
    platform::GameObject* cursor = Part(GameMainPads::vpadBtnUDRL)->FindChild("Cursor");
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->GetComponent<VPadCursor>(), nullptr);
    // Half size on this screen.
    EXPECT_FLOAT_EQ(platform::ui::RectOf(Part(GameMainPads::vpadBtnUDRL))->WorldRect().width, 150 * 1.6f);
    // The cursor sits under the cross, so with the parent's scale left in it would measure 24 *
    // 1.6 = 38.4.
    EXPECT_FLOAT_EQ(platform::ui::RectOf(cursor)->WorldRect().width, 24);
}

}  // namespace
