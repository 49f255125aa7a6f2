// The swipe carousel on a small layout of its own in the running
// application: moves by code, by the rest timer and by drags of a finger
// (through the UI toolkit's drag notices), the slots' places and contents,
// the callbacks, and the faults it keeps away from: pixels taken for layout
// units, negative panel numbers, moves without time, drags while locked.
#include <string>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "menus/SwipeSlidePanel.h"
#include "platform/Layout.h"
#include "platform/ui/Canvas.h"

namespace {

using State = SwipeSlidePanel::eState;

// The settings Make writes into the layout's JSON. A test names just those it changes, as in
// {.autoUpdate = false}, and keeps the rest. The times and panel numbers expected below are worked
// out from these defaults.
struct Carousel {
    double waitTime = 2;
    double moveTime = 0.5;
    bool autoUpdate = true;
    float canvasScale = 1;
    int panels = 3;
};

class SwipeSlidePanelTest : public MenusFixture {
protected:
    // 100 x 50 units in the middle of the screen, above everything else.
    void Make(const Carousel& c)
    {
        Boot();
        ASSERT_TRUE(Frames(1));
        std::string images, panels;
        // Builds two comma-separated lists side by side: the paths for m_imageList and the panel
        // objects under Hide. Their order is the same, so entry i of the list is the object Pi;
        // Panel(i) and the expected panel numbers rest on that.
        for (int i = 0; i < c.panels; ++i) {
            images += std::string(i ? "," : "") + "\"Carousel/Hide/P" + std::to_string(i) + "\"";
            panels += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                      R"(", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "#ffffffff"}]})";
        }
        // Carousel is 100 units wide and masked; SlotL rests at 0 and SlotR at 100, so a panel in
        // the right slot lies one full width outside the picture. Hide is inactive, which hides
        // whatever is parented under it, and the panels stretch to the slot they are put in.
        const std::string json = R"({"root": {"name": "CarouselTest", "components": [
              {"type": "Canvas", "sortingOrder": 30000, "scaleFactor": )" + std::to_string(c.canvasScale) + R"(},
              {"type": "CanvasGroup"}],
            "children": [{"name": "Carousel", "components": [
                {"type": "RectTransform", "sizeDelta": [100, 50]},
                {"type": "Image", "color": "#000000ff"}, {"type": "Mask"},
                {"type": "SwipeSlidePanel", "m_imageList": [)" + images + R"(],
                 "m_panelHide": "Carousel/Hide", "m_panelL": "Carousel/SlotL", "m_panelR": "Carousel/SlotR",
                 "m_waitTimeSecond": )" + std::to_string(c.waitTime) + R"(, "m_moveTimeSecond": )" +
                                 std::to_string(c.moveTime) + R"(, "m_isAutoUpdate": )" +
                                 (c.autoUpdate ? "true" : "false") + R"(}],
              "children": [
                {"name": "SlotL", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
                {"name": "SlotR", "components": [{"type": "RectTransform", "anchoredPosition": [100, 0], "sizeDelta": [100, 50]}]},
                {"name": "Hide", "active": false, "children": [)" + panels + R"(]}]}]}})";
        root = platform::BuildLayout(platform::Json::parse(json), SystemManager::UIRoot(), "carousel");
        ASSERT_NE(root, nullptr);
        carousel = root->FindChild("Carousel")->GetComponent<SwipeSlidePanel>();
        ASSERT_NE(carousel, nullptr);
        carousel->EntryImageList();
        // The callbacks are in place before StartWait, so a move begun by the rest timer is
        // recorded too. Make doesn't empty the two lists, which is why the tests that loop over
        // cases clear them after each one.
        carousel->SetMoveStartCallback([this](int no) { starts.push_back(no); });
        carousel->SetMoveEndCallback([this](int no, bool isOnclick) { ends.emplace_back(no, isOnclick); });
        carousel->StartWait();
    }

    platform::GameObject* Panel(int i) const { return carousel->m_imageList[static_cast<std::size_t>(i)].Get(); }
    float X(const platform::Ref<platform::GameObject>& slot) const
    {
        return slot.Get()->GetComponent<platform::ui::RectTransform>()->anchoredPosition.x;
    }
    float LeftX() const { return X(carousel->m_panelL); }
    float RightX() const { return X(carousel->m_panelR); }
    // The panel in a slot (-1 for none), checked against the object there.
    int In(const platform::Ref<platform::GameObject>& slot) const
    {
        platform::GameObject* s = slot.Get();
        int found = -1;
        for (int i = 0; i < carousel->PanelCount(); ++i)
            if (Panel(i)->GetParent() == s) {
                // An EXPECT doesn't leave the loop: with two panels under one slot the test fails,
                // the search goes on and the higher number is returned.
                EXPECT_EQ(found, -1) << "two panels in one slot";
                EXPECT_TRUE(Panel(i)->GetActiveSelf());
                found = i;
            }
        return found;
    }
    int Left() const { return In(carousel->m_panelL); }
    int Right() const { return In(carousel->m_panelR); }
    // Every panel not in a slot is parked, hidden.
    void ExpectParked() const
    {
        for (int i = 0; i < carousel->PanelCount(); ++i) {
            platform::GameObject* parent = Panel(i)->GetParent();
            if (parent == carousel->m_panelL.Get() || parent == carousel->m_panelR.Get()) continue;
            EXPECT_EQ(parent, carousel->m_panelHide.Get()) << i;
            // Asks about the whole hierarchy and not the panel's own flag, because the inactive
            // Hide object is enough to hide a child whose own flag is still set.
            EXPECT_FALSE(Panel(i)->IsActiveInHierarchy()) << i;
        }
    }

    // A finger from (x, 54) moving by `dx` pixels in `steps` equal steps, one
    // a frame, then lifted (when `lift`).
    void DragFinger(float x, float dx, int steps, bool lift = true)
    {
        auto& b = application->GetBackend();
        b.TouchDown(0, x, 54);
        ASSERT_TRUE(Frames(1));
        for (int i = 1; i <= steps; ++i) {
            // Reckoned from the start point and not added up, so rounding doesn't pile up and the
            // last step lands on x + dx. With dx = -130 and 13 steps the finger moves 10 pixels a
            // frame, from 140 down to 10.
            b.TouchMove(0, x + dx * static_cast<float>(i) / static_cast<float>(steps), 54);
            ASSERT_TRUE(Frames(1));
        }
        if (!lift) return;
        b.TouchUp(0, x + dx, 54);
        ASSERT_TRUE(Frames(1));
    }

    platform::GameObject* root = nullptr;
    SwipeSlidePanel* carousel = nullptr;
    std::vector<int> starts;
    std::vector<std::pair<int, bool>> ends;
};

TEST_F(SwipeSlidePanelTest, MovesByCodeBringTheNextOrPreviousPanelInAndReportStartAndEnd)
{
    struct Case {
        const char* what;
        int from;
        bool left;
        int to;
        int leftAtStart, rightAtStart;
        float leftX, rightX;  // at the start of the move (w = 100)
    };
    // At rest the current panel is in the left slot. Moving left from 2 gives (2 + 1) % 3 = 0,
    // which enters in the right slot at 100 while panel 2 keeps the left one at 0. Moving right
    // from 0 gives 2, which needs the left slot at -100, so panel 0 changes to the right slot,
    // placed at 0 so that it doesn't jump.
    const Case cases[] = {
        {"from the last panel to the left: the first enters from the right", 2, true, 0, 2, 0, 0, 100},
        {"from the first panel to the right: the last enters from the left", 0, false, 2, 2, 0, -100, 0},
        {"from the middle to the left", 1, true, 2, 1, 2, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({.autoUpdate = false});
        carousel->SetPanel(c.from);
        EXPECT_EQ(Left(), c.from);
        EXPECT_EQ(Right(), -1);
        ExpectParked();
        carousel->isOnclick(true);
        if (c.left)
            carousel->StartMoveLeft();
        else
            carousel->StartMoveRight();
        EXPECT_EQ(starts, std::vector<int>{c.to});  // at once, with the new current panel
        EXPECT_EQ(carousel->CurrentPanelNo(), c.to);
        EXPECT_EQ(carousel->State(), c.left ? State::MoveLeft : State::MoveRight);
        EXPECT_EQ(Left(), c.leftAtStart);
        EXPECT_EQ(Right(), c.rightAtStart);
        EXPECT_FLOAT_EQ(LeftX(), c.leftX);
        EXPECT_FLOAT_EQ(RightX(), c.rightX);
        ExpectParked();
        // Steps up to 120 frames and returns how many it took, negative when the callback didn't
        // come. One frame either way is allowed because a 0.5 s move needn't end exactly on a
        // frame.
        const int frames = StepUntil([&] { return !ends.empty(); }, 120);
        EXPECT_GE(frames, FramesOf(0.5) - 1);
        EXPECT_LE(frames, FramesOf(0.5) + 1);
        EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{c.to, true}}));
        // At rest again: the new panel in the left slot at 0, the right slot empty at w.
        EXPECT_EQ(carousel->State(), State::Wait);
        EXPECT_EQ(Left(), c.to);
        EXPECT_EQ(Right(), -1);
        EXPECT_FLOAT_EQ(LeftX(), 0);
        EXPECT_FLOAT_EQ(RightX(), 100);
        ExpectParked();
        starts.clear();
        ends.clear();
        application.reset();
    }
}

TEST_F(SwipeSlidePanelTest, TheRestTimerMovesLeftEveryTwoSecondsOfRestOnlyWhenItRunsAndIsNotNegative)
{
    struct Case {
        const char* what;
        Carousel carousel;
        std::vector<int> after5s;  // panels reached
    };
    // A negative rest time switches the timer off, just as autoUpdate = false does; it doesn't
    // mean moves that follow each other without a pause. The empty lists expect no move at all.
    const Case cases[] = {
        {"defaults", {}, {1, 2}},
        {"negative rest", {.waitTime = -1}, {}},
        {"timer off", {.autoUpdate = false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.carousel);
        // 2 s rest, 0.5 s move, 2 s rest, 0.5 s move.
        ASSERT_TRUE(Seconds(2.4));
        // With the defaults the first move runs from 2.0 s to 2.5 s, so at 2.4 s nothing has
        // ended. The second runs from 4.5 s to 5.0 s and is over at 5.1 s; a third wouldn't start
        // before 7.0 s, so starts and ends hold the same two numbers.
        EXPECT_TRUE(ends.empty());
        ASSERT_TRUE(Seconds(2.7));
        std::vector<int> reached;
        for (const auto& e : ends) reached.push_back(e.first);
        EXPECT_EQ(reached, c.after5s);
        EXPECT_EQ(starts, c.after5s);
        ends.clear();
        starts.clear();
        application.reset();
    }
}

TEST_F(SwipeSlidePanelTest, ManualUpdateAdvancesTheStoppedTimer)
{
    Make({.autoUpdate = false});
    // Frames alone don't advance a stopped timer, so each one gets a ManualUpdate. 2.1 s is a
    // little past the 2 s rest and well short of the 4.5 s at which a second move would start,
    // hence exactly one number.
    for (int i = 0; i < FramesOf(2.1); ++i) {
        carousel->ManualUpdate();
        ASSERT_TRUE(Frames(1));
    }
    EXPECT_EQ(starts, std::vector<int>{1});
}

TEST_F(SwipeSlidePanelTest, ADragEndsWithACompletedMoveInTheDirectionOfItsLastMovement)
{
    struct Case {
        const char* what;
        float dx;  // pixels, canvas scale 1: units
        int steps;
        int reached;
        State during;
    };
    // 30 units are less than a third of the width and still carry the move through on release. At
    // -130 the first 100 units bring in panel 1 and the other 30 already head for panel 2. To the
    // right from panel 0 the number wraps to 2.
    const Case cases[] = {
        {"a short drag to the left: the next panel", -30, 3, 1, State::DragLeft},
        {"a short drag to the right: the previous panel", 30, 3, 2, State::DragRight},
        {"past one panel width to the left: one further", -130, 13, 2, State::DragLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({.autoUpdate = false});
        carousel->isOnclick(true);  // a drag clears it
        const float from = c.dx < 0 ? 140.0f : 52.0f;  // inside the carousel (46 .. 146)
        DragFinger(from, c.dx, c.steps, false);
        EXPECT_EQ(carousel->State(), c.during);
        EXPECT_FALSE(carousel->isOnclick());
        if (c.dx < -100) {
            // The slots swapped during the drag: the left slot shows panel 1.
            EXPECT_EQ(Left(), 1);
            EXPECT_EQ(Right(), 2);
            EXPECT_NEAR(LeftX(), c.dx + 100, 0.01);
            EXPECT_NEAR(RightX(), c.dx + 200, 0.01);
        } else {
            EXPECT_NEAR(LeftX(), c.dx < 0 ? c.dx : c.dx - 100, 0.01);
        }
        ExpectParked();
        application->GetBackend().TouchUp(0, from + c.dx, 54);
        ASSERT_GE(StepUntil([&] { return !ends.empty(); }, 120), 0);
        EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{c.reached, false}}));
        EXPECT_EQ(Left(), c.reached);
        EXPECT_FLOAT_EQ(LeftX(), 0);
        ends.clear();
        starts.clear();
        application.reset();
    }
}

TEST_F(SwipeSlidePanelTest, ADragInPixelsMovesTheSlotsInTheCanvasUnits)
{
    // A canvas scaled by 2 is half the screen's pixels wide: 100 pixels are 50 units.
    Make({.autoUpdate = false, .canvasScale = 2});
    // The finger crosses 100 pixels in one step, from 146 to 46. Taken as units that would be a
    // full panel width; at scale 2 it is half of one, so the left slot is at -50 and the right at
    // -50 + 100 = 50.
    DragFinger(146, -100, 1, false);
    EXPECT_EQ(carousel->State(), State::DragLeft);
    EXPECT_NEAR(LeftX(), -50, 0.01);
    EXPECT_NEAR(RightX(), 50, 0.01);
    EXPECT_NEAR(carousel->PixelsToUnits(100), 50, 0.01);
}

TEST_F(SwipeSlidePanelTest, NegativePanelNumbersWrap)
{
    Make({.autoUpdate = false});
    carousel->SetPanel(-2);  // nothing shown
    EXPECT_EQ(Left(), -1);
    // A left move adds 1, so -2 becomes -1. In C++ -1 % 3 is -1 and not 2, so a plain remainder
    // wouldn't give a valid index; the number has to be brought into 0 to 2.
    carousel->StartMoveLeft();
    EXPECT_EQ(carousel->CurrentPanelNo(), 2);  // -1 wrapped
    EXPECT_EQ(starts, std::vector<int>{2});
    EXPECT_EQ(Right(), 2);
    ASSERT_GE(StepUntil([&] { return !ends.empty(); }, 120), 0);
    EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{2, false}}));
    carousel->SetToRightPanel(-1);
    EXPECT_EQ(carousel->CurrentPanelNo(), 1);
}

TEST_F(SwipeSlidePanelTest, AMoveWithoutTimeEndsInItsFirstFrame)
{
    for (const double moveTime : {0.0, -0.5}) {  // a negative time would move the slots the wrong way for ever
        SCOPED_TRACE(moveTime);
        Make({.moveTime = moveTime, .autoUpdate = false});
        carousel->StartMoveLeft();
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{1, false}}));
        EXPECT_EQ(carousel->State(), State::Wait);
        EXPECT_FLOAT_EQ(LeftX(), 0);
        EXPECT_FLOAT_EQ(RightX(), 100);
        ends.clear();
        starts.clear();
        application.reset();
    }
}

TEST_F(SwipeSlidePanelTest, WithOnePanelNothingMovesAndWhileInteractionIsForbiddenDragsDoNothing)
{
    Make({.autoUpdate = false, .panels = 1});
    carousel->StartMoveLeft();
    carousel->StartMoveRight();
    DragFinger(120, -50, 5);
    // A full second outlasts the 0.5 s a move takes, so one begun by the calls or the drag would
    // have shown in both lists by now.
    ASSERT_TRUE(Seconds(1));
    EXPECT_EQ(carousel->State(), State::Wait);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(Left(), 0);
    application.reset();

    Make({.autoUpdate = false});
    root->GetComponent<platform::ui::CanvasGroup>()->interactable = false;
    DragFinger(120, -50, 5);
    ASSERT_TRUE(Seconds(1));
    EXPECT_EQ(carousel->State(), State::Wait);
    EXPECT_TRUE(starts.empty());
    EXPECT_FLOAT_EQ(LeftX(), 0);
}

}  // namespace
