// Animator operations of views (setters, waits and their cap) and scrolling
// an item into view.
#include <cmath>

#include "ViewFixture.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/Layout.h"
#include "platform/ui/AutoLayout.h"

namespace {

using platform::GameObject;
constexpr int kAnim = static_cast<int>(Define::ViewLabel::Transition::Anim);

// Two copies of an animated control: states Idle (1 s), Short (0.1 s, moves
// on to Long by itself) and Long (0.5 s). "Go" leads to Long, "Hop" to Short;
// "Stay" changes nothing.
const char* kLayout = R"({
  "assets": {"M": {"kind": "AnimatorController",
    "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Hop", "type": "Trigger"}, {"name": "Stay", "type": "Bool"},
                   {"name": "Index", "type": "Int"}],
    "states": [{"name": "Idle", "length": 1}, {"name": "Short", "length": 0.1}, {"name": "Long", "length": 0.5}],
    "transitions": [{"from": "Idle", "to": "Long", "conditions": [{"parameter": "Go", "mode": "If"}]},
                    {"from": "Idle", "to": "Long", "conditions": [{"parameter": "Index", "mode": "Equals", "threshold": 3}]},
                    {"from": "Idle", "to": "Short", "conditions": [{"parameter": "Hop", "mode": "If"}]},
                    {"from": "Short", "to": "Long", "hasExitTime": true, "exitTime": 0.5}]}},
  "root": {"name": "Anim", "components": [{"type": "ViewComponentCollection", "components": {
      "shared": [{"enum": "Transition", "label": "Anim", "components": ["L:Animator", "P:Animator"]}],
      "landscape": [{"enum": "Transition", "label": "Anim", "components": ["L:Animator"]}],
      "portrait": [{"enum": "Transition", "label": "Anim", "components": ["P:Animator"]}]}}],
   "children": [{"name": "L", "components": [{"type": "Animator", "controller": "#M"}]},
                {"name": "P", "components": [{"type": "Animator", "controller": "#M"}]}]}})";

class AnimView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Anim"; }
};

class ViewAnimatorTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        WriteLayout("UI/Anim", kLayout);
        view = ViewManager::Bind<AnimView>();
        view->Load(SystemManager::UIRoot());
        Frames(1);
        view->SetActive(true);
        Frames(1);
    }
    void TearDown() override
    {
        view.reset();
        ViewFixture::TearDown();
    }
    platform::Animator* Copy(const char* path)
    {
        return platform::FindByPath(view->RootObject(), path)->GetComponent<platform::Animator>();
    }
    // Frames until `done` is set (at most `limit`); the seconds they took.
    float SecondsUntil(const bool& done, int limit = 400)
    {
        for (int i = 0; i < limit && !done; ++i) Frames(1);
        return static_cast<float>(platform::Time::TimeSinceStart() - start);
    }
    void Start() { start = platform::Time::TimeSinceStart(); }

    std::shared_ptr<AnimView> view;
    double start = 0;
};

TEST_F(ViewAnimatorTest, AChangeWithoutATransitionEndsItsWaitOnlyAtTheCap)
{
    bool done = false;
    Start();
    view->PlayAnimator_SetBool(kAnim, -1, "Stay", true, [&] { done = true; });
    EXPECT_TRUE(Copy("L")->GetBool("Stay"));
    EXPECT_TRUE(Copy("P")->GetBool("Stay"));
    const float took = SecondsUntil(done);
    ASSERT_TRUE(done);
    EXPECT_NEAR(took, 3.0f, 1.5f / 60);
}

TEST_F(ViewAnimatorTest, TheWaitEndsWhenTheNewStateHasPlayedThroughOnTheFirstCopy)
{
    bool done = false;
    int calls = 0;
    Start();
    view->PlayAnimator_SetTrigger(kAnim, -1, "Hop", [&] {
        done = true;
        ++calls;
    });
    // Short moves on to Long after 0.05 s, before it has played through: the
    // second change ends the wait.
    const float took = SecondsUntil(done);
    EXPECT_LT(took, 0.1f);
    EXPECT_EQ(Copy("L")->GetCurrentAnimatorStateInfo(0).fullPathHash, platform::Animator::StringToHash("Base Layer.Long"));
    Frames(10);
    EXPECT_EQ(calls, 1);

    // The integer setter: Idle is left for Long, which plays 0.5 s.
    view->SetActive(false);
    view->SetActive(true);  // the animators start over in Idle
    done = false;
    Frames(1);
    Start();
    view->PlayAnimator_SetInteger(kAnim, -1, "Index", 3, [&] { done = true; });
    EXPECT_NEAR(SecondsUntil(done), 0.5f, 2.5f / 60);
}

TEST_F(ViewAnimatorTest, NoAnimatorCallsBackAtOnceAndTheCapCanBeZero)
{
    bool done = false;
    Copy("L")->SetEnabled(false);
    platform::FindByPath(view->RootObject(), "P")->SetActive(false);
    view->PlayAnimator_SetBool(kAnim, -1, "Go", true, [&] { done = true; });
    EXPECT_TRUE(done);  // before the setter returned
    EXPECT_FALSE(Copy("L")->GetBool("Go"));  // a disabled animator is left alone

    Copy("L")->SetEnabled(true);
    done = false;
    view->PlayAnimator_SetBool(kAnim, 0, "Stay", true, [&] { done = true; }, 0.0f);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);  // the first run of the wait
    EXPECT_EQ(ViewBase::GetAnimatorHash("Go"), platform::Animator::StringToHash("Go"));
}

TEST_F(ViewAnimatorTest, ADisposedViewNeverCallsBack)
{
    bool done = false;
    view->PlayAnimator_SetBool(kAnim, -1, "Stay", true, [&] { done = true; });
    ViewManager::Unbind<AnimView>();
    Frames(200);
    EXPECT_FALSE(done);
}

// A viewport 200 high (pivot at its top) over content 1000 high with ten rows
// of 100; rows are centred at -(50 + 100 k) in the content.
class ScrollView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Scroll"; }
};

class ScrollIntoViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        std::string rows;
        for (int k = 0; k < 10; ++k)
            rows += std::string(k ? "," : "") + R"({"name": "Row)" + std::to_string(k) +
                    R"(", "components": [{"type": "LayoutElement", "preferredHeight": 100}, {"type": "Image"}],
                        "children": [{"name": "Half", "components": [{"type": "RectTransform", "sizeDelta": [50, 50],
                          "anchoredPosition": [0, 10], "localScale": [1, 0.5]}], "children": [{"name": "Inner",
                          "components": [{"type": "RectTransform", "sizeDelta": [20, 40], "anchoredPosition": [0, 20]}]}]}]})";
        WriteLayout("UI/Scroll", R"({"root": {"name": "S", "components": [{"type": "ViewComponentCollection"}], "children": [
          {"name": "C", "components": [{"type": "Canvas"}], "children": [
            {"name": "View", "components": [{"type": "RectTransform", "pivot": [0.5, 1], "sizeDelta": [300, 200]},
               {"type": "ScrollRect", "content": "C/View/Content", "horizontal": false, "movementType": "Clamped"}],
             "children": [{"name": "Content", "components": [
               {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1000]},
               {"type": "VerticalLayoutGroup"}], "children": [)" + rows + "]}]}]}]}}");
        view = ViewManager::Bind<ScrollView>();
        view->Load(SystemManager::UIRoot());
        Frames(1);
        view->SetActive(true);
        Frames(1);
        scroll = platform::FindByPath(view->RootObject(), "C/View")->GetComponent<platform::ui::ScrollRect>();
    }
    void TearDown() override
    {
        view.reset();
        ViewFixture::TearDown();
    }
    platform::ui::RectTransform* Row(int k, const char* below = "")
    {
        return platform::ui::RectOf(platform::FindByPath(view->RootObject(), "C/View/Content/Row" + std::to_string(k) + below));
    }
    std::shared_ptr<ScrollView> view;
    platform::ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollIntoViewTest, AnItemOutsideTheViewportIsBroughtToItsNearerEdge)
{
    struct Case {
        float from;  // normalised position before
        int row;
        float expected;
    } cases[] = {
        {1, 0, 1},         // fully visible: unchanged
        {1, 1, 1},         // 100..200: still fully visible
        {1, 3, 0.75f},     // below: its bottom to the viewport's bottom (300..400 shows)
        {0.375f, 2, 0.75f},  // above (scrolled 500): its top to the viewport's top
        {0.5f, 9, 0},       // the last row: the bottom end
        {0, 0, 1},          // the first row from the bottom end
    };
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.from);
        view->SetScrollItemVisiblePos(Row(c.row), false);
        EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), c.expected, 1e-4f) << "row " << c.row << " from " << c.from;
    }
}

TEST_F(ScrollIntoViewTest, AnItemInsideARowIsMeasuredThroughItsParentsAndTheStepRepeats)
{
    // Row 4's inner item: y = (20 x 0.5 + 10) - 450 = -430 in the content,
    // h = 40 x 0.5 = 20, so it spans 420..440 from the top.
    scroll->SetVerticalNormalizedPosition(1);
    view->SetScrollItemVisiblePos(Row(4, "/Half/Inner"), false);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1 - 240.0f / 800, 1e-4f);

    // With nextFrame the step runs again on the next two passes (on the row
    // the walk stopped at), so a later jump is undone.
    scroll->SetVerticalNormalizedPosition(1);
    view->SetScrollItemVisiblePos(Row(7), true);
    const float first = scroll->GetVerticalNormalizedPosition();
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), first, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), first, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 1e-4f);  // done after two
    EXPECT_FALSE(view->HasUpdateFuncs());
}

TEST_F(ScrollIntoViewTest, ContentNoTallerThanTheViewportNeverScrolls)
{
    platform::ui::RectOf(platform::FindByPath(view->RootObject(), "C/View/Content"))->sizeDelta.y = 150;
    for (int k = 2; k < 10; ++k) platform::FindByPath(view->RootObject(), "C/View/Content/Row" + std::to_string(k))->SetActive(false);
    Frames(1);
    const float before = scroll->GetVerticalNormalizedPosition();
    view->SetScrollItemVisiblePos(Row(1), false);
    EXPECT_EQ(scroll->GetVerticalNormalizedPosition(), before);
}

}  // namespace
