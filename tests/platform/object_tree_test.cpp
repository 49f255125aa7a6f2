// The object tree's activity and its walks: the active-in-hierarchy state kept
// by SetActive and SetParent, the order of the notices the walks give, the
// canvases drawn on their own, and trees of any depth.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRender.h"

using namespace platform;

namespace {

// One list for all probes, so that the order of notices between different objects can be compared.
// An enable adds the tag with "+", a disable the tag with "-". It outlives the single test, which
// is why the fixture empties it at the start.
std::vector<std::string> g_trace;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : m_tag(std::move(tag)) {}
    // Called from inside the notice, while the walk that sent it is still under way, so a test can
    // change the tree in the middle of a walk.
    std::function<void()> onEnable;

protected:
    void OnEnable() override
    {
        g_trace.push_back(m_tag + "+");
        // Runs after the entry is written, so "a+" stands before anything the hook causes. The
        // check is needed because calling an empty std::function throws.
        if (onEnable) onEnable();
    }
    void OnDisable() override { g_trace.push_back(m_tag + "-"); }

private:
    std::string m_tag;
};

class ObjectTreeTest : public ::testing::Test {
protected:
    ObjectTreeTest()
    {
        g_trace.clear();
        engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(HeadlessBackend::Options{.width = 400, .height = 300}));
        engine->RegisterScene("S", [] {});
        engine->Boot("S");
    }
    // Hands out the notices since the last call and empties the list, so each expectation sees
    // only its own step.
    std::vector<std::string> Take()
    {
        auto t = g_trace;
        g_trace.clear();
        return t;
    }
    std::unique_ptr<Engine> engine;
};

// What active in the hierarchy means: active itself and every ancestor too.
bool ByDefinition(const GameObject* o)
{
    // Climbs to the root on every call and keeps nothing, which makes it an independent check of
    // the state the tree maintains. A null object gives true.
    for (; o; o = o->GetParent())
        if (!o->GetActiveSelf()) return false;
    return true;
}

TEST_F(ObjectTreeTest, ActivityInTheHierarchyFollowsEverySetActiveAndSetParent)
{
    std::vector<GameObject*> objects;
    std::vector<Probe*> probes;
    for (int i = 0; i < 24; ++i) {
        // The first four objects are roots. After that i / 3 is always less than i, so the parent
        // already exists: 4 goes under 1, 23 under 7.
        GameObject* parent = i < 4 ? nullptr : objects[static_cast<std::size_t>(i / 3)];
        objects.push_back(GameObject::Create(std::to_string(i), parent));
        probes.push_back(objects.back()->AddComponent<Probe>("p"));
    }
    // A fixed seed replays the same steps on every run. Plain remainders are used with it because
    // the results of the standard distributions differ between libraries.
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        GameObject* o = objects[random() % objects.size()];
        switch (random() % 3) {
        case 0:
            o->SetActive(random() % 2 == 0);
            break;
        case 1: {
            GameObject* parent = random() % 5 == 0 ? nullptr : objects[random() % objects.size()];
            bool cycle = false;
            // Climbs from the new parent; meeting o means that the parent is o itself or lies
            // below it. Such a move would close a ring, and ByDefinition would never reach a root.
            for (GameObject* p = parent; p; p = p->GetParent()) cycle = cycle || p == o;
            if (!cycle) o->SetParent(parent);
            break;
        }
        default:
            probes[random() % probes.size()]->SetEnabled(random() % 4 != 0);
            break;
        }
        // All objects are checked after each step, since one change can reach a whole subtree. The
        // first mismatch ends the test and names its step.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            ASSERT_EQ(objects[i]->IsActiveInHierarchy(), ByDefinition(objects[i])) << "step " << step << ", o" << i;
            ASSERT_EQ(probes[i]->IsActiveAndEnabled(), probes[i]->IsEnabled() && ByDefinition(objects[i]));
        }
    }
    g_trace.clear();
    // A destroyed object is active nowhere, nor is anything below it.
    GameObject* top = GameObject::Create("top");
    GameObject* below = GameObject::Create("below", top);
    // Both objects are still read below, so destroying must end them without freeing their memory
    // at once.
    engine->DestroyImmediate(top);
    EXPECT_FALSE(top->IsActiveInHierarchy());
    EXPECT_FALSE(below->IsActiveInHierarchy());
}

TEST_F(ObjectTreeTest, TheWalksNotifyParentsBeforeChildrenAndSkipWhatANoticeMovedAway)
{
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p);
    GameObject* a1 = GameObject::Create("A1", a);
    GameObject* b = GameObject::Create("B", p);
    GameObject* c = GameObject::Create("C", p);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->SetActive(false);
    // The first element spells out std::pair and so fixes the type of the list; the plain braces
    // after it convert to that type.
    for (auto [o, tag] : {std::pair{p, "p"}, {a, "a"}, {a1, "a1"}, {b, "b"}, {c, "c"}}) o->AddComponent<Probe>(tag);
    Take();
    p->SetActive(false);
    // Depth first: A1 comes before B, its parent's sibling. Going to sleep uses the same order as
    // waking, not the reverse.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p-", "a-", "a1-", "b-", "c-"}));
    p->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p+", "a+", "a1+", "b+", "c+"}));

    // While the tree wakes, A's notice moves B under an inactive object and
    // destroys C: neither is woken from here.
    p->SetActive(false);
    Take();
    // B and C come after A among P's children, so both are still waiting for their turn when this
    // runs. A1 stays where it is and is woken as usual.
    a->GetComponent<Probe>()->onEnable = [&] {
        b->SetParent(elsewhere);
        engine->DestroyImmediate(c);
    };
    p->SetActive(true);
    // There is no "b-" or "c-" either: both were asleep already, so leaving or being destroyed
    // gives no notice.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p+", "a+", "a1+"}));
    EXPECT_EQ(p->GetChildCount(), 1u);
    EXPECT_FALSE(b->IsActiveInHierarchy());
}

TEST_F(ObjectTreeTest, TheCanvasesDrawnOnTheirOwnAreRootsAndNestedOnesThatOverrideSorting)
{
    auto canvasOn = [](GameObject* o, bool overrideSorting, int order) {
        auto* c = o->AddComponent<ui::Canvas>();
        c->overrideSorting = overrideSorting;
        c->sortingOrder = order;
        return c;
    };
    GameObject* rootA = GameObject::Create("A");
    ui::Canvas* a = canvasOn(rootA, false, 5);
    GameObject* plain = GameObject::Create("Plain", rootA);
    // Plain has no canvas and stands between the two, so nesting has to be judged by any ancestor,
    // not just the direct parent.
    canvasOn(GameObject::Create("Nested", plain), false, 0);
    // Order 1 puts it ahead of Below with 2 and A with 5, although it stands inside A.
    ui::Canvas* sorted = canvasOn(GameObject::Create("Sorted", plain), true, 1);
    GameObject* rootB = GameObject::Create("B");  // no canvas: the one below is a root
    ui::Canvas* below = canvasOn(GameObject::Create("Below", GameObject::Create("Mid", rootB)), false, 2);
    GameObject* off = GameObject::Create("Off");
    // Only the component is off; the object stays active. UnderOff is missing from the expected
    // list too, so a canvas below a switched-off one is not taken for a root.
    canvasOn(off, false, 0)->SetEnabled(false);
    canvasOn(GameObject::Create("UnderOff", off), false, 0);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    canvasOn(GameObject::Create("UnderHidden", hidden), false, 0);

    // By sorting order: a nested canvas that overrides sorting by its own.
    EXPECT_EQ(ui::SortedCanvases(*engine), (std::vector<ui::Canvas*>{sorted, below, a}));
    for (ui::Canvas* c : ui::SortedCanvases(*engine)) EXPECT_EQ(c->IsSorted(), true);
}

TEST_F(ObjectTreeTest, WalksTakeTreesOfAnyDepth)
{
    // Deeper than any layout may be: trees are also made by code, and layouts
    // are placed under objects of other layouts.
    const int depth = 100000;
    GameObject* top = GameObject::Create("top");
    // Switched off before the chain grows, so the probe at the end is added asleep. Its first
    // notice then has to come from the SetActive below, 99,999 levels up. A walk that called
    // itself per level would need as many stack frames: at 100 bytes each, about 10 MB.
    top->SetActive(false);
    GameObject* o = top;
    for (int i = 1; i < depth; ++i) o = GameObject::Create("a", o);
    Probe* bottom = o->AddComponent<Probe>("bottom");
    EXPECT_FALSE(bottom->IsActiveAndEnabled());
    top->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bottom+"}));
    EXPECT_TRUE(bottom->IsActiveAndEnabled());
    EXPECT_EQ(top->GetComponentInChildren<Probe>(), bottom);
    ASSERT_TRUE(engine->RunFrame());

    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    // The chain's own flags do not change here; moving under an inactive object is enough to put
    // it to sleep.
    top->SetParent(other);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bottom-"}));
    // The plain search passes over inactive objects; the true in the next check includes them.
    EXPECT_EQ(top->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(top->GetComponentInChildren<Probe>(true), bottom);
    top->SetParent(nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bottom+"}));
    ASSERT_TRUE(engine->RunFrame());

    // Canvases every thousand levels, overriding the sorting: each is found.
    GameObject* level = top;
    // At the last object there is no child to step to, so level stays where it is instead of
    // asking a leaf for child 0.
    for (int i = 0; i < depth; ++i, level = level->GetChildCount() ? level->GetChild(0) : level)
        if (i % 1000 == 0) level->AddComponent<ui::Canvas>()->overrideSorting = i > 0;
    // Canvases sit at i = 0, 1000, up to 99,000, which makes 100. The one at 0 does not override
    // sorting but counts as the root.
    EXPECT_EQ(ui::SortedCanvases(*engine).size(), static_cast<std::size_t>(depth / 1000));

    engine->DestroyImmediate(top);
    EXPECT_EQ(Take(), (std::vector<std::string>{"bottom-"}));
    EXPECT_EQ(engine->FindRoot("top"), nullptr);
}

}  // namespace
