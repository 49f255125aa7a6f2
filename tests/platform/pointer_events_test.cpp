// Pointer events, selection and the gates of canvas groups and sorting.
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerRelay.h"
#include "platform/ui/Selectable.h"
#include "tests/platform/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Writes every pointer event it gets as "<name>.<event><pointer>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    Recorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(&log) {}
    void OnPointerEnter(PointerEventData& e) override { Log("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("begin", e); }
    void OnDrag(PointerEventData& e) override
    {
        // Has to come first: the movement is appended to the entry that this call has just put at
        // the end of the log.
        Log("drag", e);
        std::string& last = m_log->back();
        last += '(';
        // The cast drops any fraction, so entries hold whole numbers, as in "A.drag0(15,-10)".
        last += std::to_string(static_cast<int>(e.delta.x));
        last += ',';
        last += std::to_string(static_cast<int>(e.delta.y));
        last += ')';
    }
    void OnEndDrag(PointerEventData& e) override { Log("end", e); }

private:
    void Log(const char* what, const PointerEventData& e)
    {
        std::string entry = m_name;
        entry += '.';
        entry += what;
        // The mouse's id of -1 brings its own sign: "A.enter-1" is enter by pointer -1, with no
        // separator between them.
        entry += std::to_string(e.pointerId);
        m_log->push_back(std::move(entry));
    }
    std::string m_name;
    // Not owned. The recorders of a test share the fixture's log, so the order of events between
    // objects shows.
    std::vector<std::string>* m_log;
};

// Two boxes side by side on one canvas and a third on a canvas sorted above:
//   A: (100..300, 100..200)   B: (400..600, 100..200)   Top: (500..700, 150..250)
class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // With anchors and pivot at 0, anchoredPosition is the box's lower left corner measured
        // from that of the canvas. For A, 100 plus a size of 200 gives 100..300 across, and 100
        // plus 100 gives 100..200 up.
        root = Build(R"({"root": {"name": "Root", "children": [
          {"name": "Base", "components": [{"type": "Canvas"}], "children": [
            {"name": "A", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
               "anchoredPosition": [100, 100], "sizeDelta": [200, 100]}, {"type": "Image"}]},
            {"name": "B", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
               "anchoredPosition": [400, 100], "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "CanvasGroup"}]}]},
          {"name": "Over", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
            {"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
               "anchoredPosition": [500, 150], "sizeDelta": [200, 100]}, {"type": "Image"}]}]}]}})");
        FindByPath(root, "Base/A")->AddComponent<Recorder>("A", log);
        FindByPath(root, "Base/B")->AddComponent<Recorder>("B", log);
        FindByPath(root, "Over/Top")->AddComponent<Recorder>("Top", log);
        // Lets the new tree go through one frame before the first pointer event arrives.
        Frames(1);
    }
    GameObject* root = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PointerEventsTest, ATapEntersPressesReleasesClicksAndLeaves)
{
    // The finger id 3 returns in each entry, which shows that the events carry the id of the touch
    // behind them.
    Tap(150, 150, 3);
    EXPECT_EQ(log, (Log{"A.enter3", "A.down3", "A.up3", "A.click3", "A.exit3"}));
}

TEST_F(PointerEventsTest, MovingPastTheThresholdDragsWithPixelMovementAndNeverClicks)
{
    backend->TouchDown(0, 150, 150);
    Frames(1);
    backend->TouchMove(0, 155, 150);  // 5 pixels: still a press
    Frames(1);
    // Starts the drag. Its first movement is measured from the last position, (155, 150), and not
    // from the press: (15, -10) rather than (20, -10).
    backend->TouchMove(0, 170, 140);
    Frames(1);
    backend->TouchMove(0, 180, 140);
    Frames(1);
    backend->TouchUp(0, 180, 140);
    Frames(1);
    // The release still reaches A as an up, before the end of the drag, but no click follows.
    EXPECT_EQ(log, (Log{"A.enter0", "A.down0", "A.begin0", "A.drag0(15,-10)", "A.drag0(10,0)", "A.up0", "A.end0", "A.exit0"}));
}

TEST_F(PointerEventsTest, ReleasingElsewhereClicksNothingAndTheOldTargetHearsTheExit)
{
    backend->TouchDown(0, 150, 150);
    Frames(1);
    // A small step that stays a press. It moves the last position to 152, which is why the drag
    // below reports 450 - 152 = 298.
    backend->TouchMove(0, 152, 150);
    Frames(1);
    backend->TouchMove(0, 450, 150);  // onto B, still within a drag of A
    Frames(1);
    backend->TouchUp(0, 450, 150);
    Frames(1);
    // Enter and exit follow the finger, while drag, up and end stay with A, where the press began.
    // B hears no up and no click, only the exit when the finger is gone.
    const Log expected{"A.enter0", "A.down0", "A.exit0", "B.enter0", "A.begin0", "A.drag0(298,0)", "A.up0", "A.end0", "B.exit0"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerEventsTest, TheMouseHoversAsPointerMinusOneAndClicksWithoutTouches)
{
    backend->MouseMove(150, 150);
    Frames(1);
    // Moving on inside A adds no entry: the pointer is already there and no button is held for a
    // drag.
    backend->MouseMove(160, 150);
    Frames(1);
    backend->MouseDown(0, 160, 150);
    Frames(1);
    backend->MouseUp(0, 160, 150);
    Frames(1);
    // A point outside all three boxes. Unlike a finger, the mouse is still there after its
    // release, so the exit comes only with this move.
    backend->MouseMove(900, 400);
    Frames(1);
    EXPECT_EQ(log, (Log{"A.enter-1", "A.down-1", "A.up-1", "A.click-1", "A.exit-1"}));
}

TEST_F(PointerEventsTest, TwoFingersAreTwoPointers)
{
    backend->TouchDown(1, 150, 150);
    backend->TouchDown(2, 450, 150);
    Frames(1);
    backend->TouchUp(1, 150, 150);
    backend->TouchUp(2, 450, 150);
    Frames(1);
    // Both fingers act within the same frames, yet the entries are not mixed: each frame finishes
    // finger 1 before it turns to finger 2.
    EXPECT_EQ(log, (Log{"A.enter1", "A.down1", "B.enter2", "B.down2", "A.up1", "A.click1", "A.exit1", "B.up2", "B.click2", "B.exit2"}));
}

TEST_F(PointerEventsTest, ATouchThatEndedWhilePausedIsLetGoOnResume)
{
    // The release comes while paused (no update runs); by the next update
    // the touch is gone from the input, and no other touch is down. It was
    // released where it was pressed: a click.
    backend->TouchDown(0, 150, 150);
    Frames(1);
    backend->TouchUp(0, 150, 150);
    backend->Pause();
    // A frame during the pause. It must not lose the release, which is only worked off after
    // Resume.
    Frames(1);
    backend->Resume();
    Frames(1);
    EXPECT_EQ(log, (Log{"A.enter0", "A.down0", "A.up0", "A.click0", "A.exit0"}));
    // The next touch is pressed and released as usual.
    log.clear();
    // Uses id 0 again on purpose: anything left over from the old press would disturb this one.
    Tap(150, 150, 0);
    EXPECT_EQ(log, (Log{"A.enter0", "A.down0", "A.up0", "A.click0", "A.exit0"}));
}

TEST_F(PointerEventsTest, TheHigherCanvasTakesThePointerAndGroupsCanLetItThrough)
{
    Tap(550, 175);  // B and Top overlap; Top's canvas is sorted above
    EXPECT_EQ(log, (Log{"Top.enter0", "Top.down0", "Top.up0", "Top.click0", "Top.exit0"}));
    log.clear();
    // Takes Top out of the pointer's way without hiding it, so the next tap at the same point
    // falls to B.
    At<Image>(root, "Over/Top")->raycastTarget = false;
    Tap(550, 175);
    // The click is the fourth entry after enter, down and up. With at(), a shorter log throws
    // instead of being read past its end.
    EXPECT_EQ(log.at(3), "B.click0");
    log.clear();
    // Top still ignores the pointer from the step before, so once B's group lets it through as
    // well, nothing is left at this point to hit.
    At<CanvasGroup>(root, "Base/B")->blocksRaycasts = false;
    Tap(550, 175);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, APressSelectsItsSelectableAndAMissClearsTheSelection)
{
    // Put on A beside its Image, which is what the pointer hits, and beside the Recorder, which
    // goes on logging.
    auto* button = FindByPath(root, "Base/A")->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(150, 150);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->GetCurrentSelectable(), button);
    // No box lies at (900, 400), so the press hits nothing and takes the selection from the
    // button.
    Tap(900, 400);
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr);
    // A group that is not interactable keeps the button from clicking.
    auto* group = FindByPath(root, "Base")->AddComponent<CanvasGroup>();
    // The group sits on Base, the parent of A, so the button is blocked from above while its own
    // settings stay as they were. Switching the group back is enough to let the next tap click.
    group->interactable = false;
    Tap(150, 150);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    group->interactable = true;
    Tap(150, 150);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, RelaysHandPointerEventsToListeners)
{
    // Two relays on one object write into the same list, so the order between presses and drags is
    // checked too.
    auto* press = FindByPath(root, "Base/B")->AddComponent<PointerEventRelay>();
    auto* drag = FindByPath(root, "Base/B")->AddComponent<DragEventRelay>();
    std::vector<std::string> heard;
    press->onPointerDown.AddListener([&](PointerEventData& e) { heard.push_back("down" + std::to_string(e.pointerId)); });
    press->onPointerClick.AddListener([&](PointerEventData&) { heard.push_back("click"); });
    drag->onDrag.AddListener([&](PointerEventData& e) { heard.push_back("drag" + std::to_string(static_cast<int>(e.delta.x))); });
    drag->onEndDrag.AddListener([&](PointerEventData&) { heard.push_back("end"); });
    Tap(450, 150, 4);
    backend->TouchDown(5, 450, 150);
    Frames(1);
    // 20 pixels are past the threshold, so this touch becomes a drag: "drag20" and "end" are
    // heard, and no second "click".
    backend->TouchMove(5, 470, 150);
    Frames(1);
    backend->TouchUp(5, 470, 150);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"down4", "click", "down5", "drag20", "end"}));
}

}  // namespace
