// The layout format: reading, writing back, errors, and cloning live trees.
#include "platform/anim/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/platform/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// The tests build trees from layout text with the fixture's Build, look objects up by
// slash-separated path and compare their components. A path leaves out the root's own name:
// kDialog's root is Dialog, yet its button is found at Landscape/Panel/OK. One test takes a
// document through reading and writing, one feeds in documents that must be refused, and one
// clones part of a live tree.
class LayoutFormatTest : public UiFixture {};

// References come in two spellings: "#Fade" names an entry under assets, a plain path such as
// Landscape/Panel/Cancel names an object of the tree. OK points to Cancel, which is listed after
// it, so a reader that looked up each reference while making the objects in order would not find
// it.
const char* kDialog = R"({
  "assets": {
    "Fade": {"kind": "AnimationClip", "length": 0.5,
             "curves": [{"path": "Panel", "property": "CanvasGroup.alpha", "keys": [[0, 0], [0.5, 1]]}],
             "events": [{"time": 0.5, "function": "Shown", "argument": "in"}]},
    "Buttons": {"kind": "AnimatorController", "parameters": [{"name": "Select", "type": "Bool"}],
                "states": [{"name": "Idle"}, {"name": "Chosen", "clip": "#Fade"}],
                "transitions": [{"from": "Idle", "to": "Chosen", "conditions": [{"parameter": "Select", "mode": "If"}]}]}
  },
  "root": {"name": "Dialog", "children": [
    {"name": "Landscape", "components": [
       {"type": "Canvas", "sortingOrder": 5},
       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
     "children": [
       {"name": "Panel", "components": [{"type": "RectTransform", "stretch": true}, {"type": "CanvasGroup", "alpha": 0.5},
                                        {"type": "Animation", "clips": ["#Fade"]}],
        "children": [
          {"name": "OK", "components": [
             {"type": "RectTransform", "sizeDelta": [200, 80]},
             {"type": "Image", "color": "#ff000080"},
             {"type": "Button", "targetGraphic": "Landscape/Panel/OK", "transition": "None",
              "navigation": {"mode": "Explicit", "selectOnDown": "Landscape/Panel/Cancel"}},
             {"type": "Animator", "controller": "#Buttons"}]},
          {"name": "Cancel", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "Label", "components": [{"type": "Text", "text": "こんにちは", "alignment": "MiddleCenter", "enabled": false}]}
        ]}]}]}
})";

TEST_F(LayoutFormatTest, ReadsComponentsReferencesAndAssetsAndWritesThemBack)
{
    GameObject* root = Build(kDialog);
    auto* canvas = At<Canvas>(root, "Landscape");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 5);
    EXPECT_FLOAT_EQ(At<CanvasScaler>(root, "Landscape")->matchWidthOrHeight, 1);
    // The layout says only "stretch": true for Panel, so the far anchor at (1, 1) has to come from
    // that shorthand.
    EXPECT_EQ(At<RectTransform>(root, "Landscape/Panel")->anchorMax, (Vector2{1, 1}));
    auto* ok = At<Button>(root, "Landscape/Panel/OK");
    // The path names an object, but the field holds a component: targetGraphic ends up with the
    // Image on OK, and selectOnDown with the Button on Cancel.
    EXPECT_EQ(ok->targetGraphic.Get(), At<Image>(root, "Landscape/Panel/OK"));
    EXPECT_EQ(ok->navigation.selectOnDown.Get(), At<Button>(root, "Landscape/Panel/Cancel"));
    EXPECT_EQ(ok->transition, Selectable::Transition::None);
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, so 128/255, about 0.502.
    EXPECT_FLOAT_EQ(At<Image>(root, "Landscape/Panel/OK")->color.a, 128.0f / 255.0f);
    // The lookup itself matters too: FindByPath has to reach an object that is inactive.
    EXPECT_FALSE(FindByPath(root, "Landscape/Panel/Cancel")->GetActiveSelf());
    auto* label = At<Text>(root, "Landscape/Panel/Label");
    EXPECT_EQ(label->text, "こんにちは");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->IsEnabled());
    // One clip shared by the animator's state and the clip player.
    auto* animator = At<Animator>(root, "Landscape/Panel/OK");
    // Stops the test here on a missing controller, because the next check reads through it.
    ASSERT_TRUE(animator->controller);
    // States keep the order of the list, so index 1 is Chosen. Pointers are compared, not
    // contents: a second, equal copy of Fade would fail.
    EXPECT_EQ(animator->controller->states[1].clip.get(), At<Animation>(root, "Landscape/Panel")->GetClip("Fade"));

    // Written back, read again and written again: the same document.
    const Json written = WriteLayout(root);
    GameObject* again = BuildLayout(written, nullptr, "again");
    // The two written documents are compared with each other and not with kDialog, whose
    // shorthands, such as stretch and the colour string, need not come back in the same form.
    EXPECT_EQ(WriteLayout(again), written);
    // The first tree still exists, so a reference bound to its Cancel would be non-null and look
    // right. Only the Cancel of the new tree will do.
    EXPECT_EQ(At<Button>(again, "Landscape/Panel/OK")->navigation.selectOnDown.Get(),
              At<Button>(again, "Landscape/Panel/Cancel"));
}

TEST_F(LayoutFormatTest, ABadDocumentIsRefusedWithWhereAndWhyAndLeavesNothing)
{
    struct Case {
        const char* json;
        // Looked for as a part of the error text, so the wording around it is free to change.
        // "A:Text.fontSize: expected a number" shows the form of the place: object, component and
        // field, then the reason.
        const char* message;
    } cases[] = {
        {R"({"root": {"name": "A", "components": [{"type": "Sprocket"}]}})", "unknown component type \"Sprocket\""},
        {R"({"root": {"name": "A", "components": [{"type": "Image", "colr": [1, 1, 1, 1]}]}})", "unknown field \"colr\""},
        {R"({"root": {"name": "A", "components": [{"type": "Text", "fontSize": "big"}]}})", "A:Text.fontSize: expected a number"},
        {R"({"root": {"name": "A", "components": [{"type": "Text", "alignment": "Sideways"}]}})", "no member named \"Sideways\""},
        {R"({"root": {"name": "A", "components": [{"type": "Button", "targetGraphic": "Nowhere"}]}})", "no object at \"Nowhere\""},
        {R"({"root": {"name": "A", "children": [{"name": "B"}], "components": [{"type": "Button", "targetGraphic": "B"}]}})",
         "has nothing of the wanted kind"},
        {R"({"root": {"name": "A", "components": [{"type": "RectTransform"}, {"type": "RectTransform"}]}})", "two RectTransforms"},
        {R"({"root": {"components": []}})", "an object needs a name"},
        {R"({"root": {"name": "A/B"}})", "not a usable object name"},
        {R"({"root": {"name": "A", "components": [{"type": "Animator", "controller": "#Nope"}]}})", "no asset \"#Nope\""},
        {R"({"root": {"name": "A", "components": [{"type": "Image", "sprite": "UI/NoSuchSprite"}]}})", "NoSuchSprite"},
        {R"({"root": {"name": "A", "children": {}}})", "children is a list"},
        {R"({"root": {"name": "A"}, "extra": 1})", "unknown member \"extra\""},
        {R"({"assets": {"C": {"kind": "AnimationClip", "curves": [{"path": "", "property": "Spin"}]}},
             "root": {"name": "A", "components": [{"type": "Animation", "clip": "#C"}]}})", "no animatable property \"Spin\""},
        {R"({"assets": {"K": {"kind": "AnimatorController", "states": [{"name": "S"}],
             "transitions": [{"from": "S", "to": "T"}]}}, "root": {"name": "A", "components": [{"type": "Animator", "controller": "#K"}]}})",
         "unknown state \"T\""},
    };
    // Taken once before the first case and compared after each, so a tree left behind shows up at
    // the case that left it.
    const std::size_t roots = engine->GetRootCount();
    for (const Case& c : cases) {
        try {
            Build(c.json);
            // Records the failure without leaving the loop, so one run reports every case that was
            // wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SerializationError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // One frame passes before the count, so a half-built tree that is only removed by the end
        // of a frame still counts as gone.
        Frames(1);
        EXPECT_EQ(engine->GetRootCount(), roots) << c.json;
    }
}

// A component the registry does not know: cloning leaves it out.
class RunTimeOnly : public Component {};

TEST_F(LayoutFormatTest, CloningRemapsInnerReferencesAndKeepsOuterOnes)
{
    // Row carries one reference to itself, targetGraphic, and starts inactive so that the copy of
    // that flag can be checked as well.
    GameObject* root = Build(R"({"root": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "List", "children": [
          {"name": "Row", "active": false, "components": [{"type": "Image", "color": [0, 1, 0, 1]}, {"type": "Button", "targetGraphic": "List/Row"}]}]},
        {"name": "Outside", "components": [{"type": "Button"}]}]}})");
    GameObject* row = FindByPath(root, "List/Row");
    // Outside stands beside List and is not part of Row, so the clone has no copy of it to point
    // to and must keep this very button.
    row->GetComponent<Button>()->navigation.selectOnUp = At<Button>(root, "Outside");
    // Added from code, since a layout that named it would be refused for an unknown component
    // type.
    row->AddComponent<RunTimeOnly>();

    GameObject* copy = Instantiate(row, row->GetParent());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), row->GetParent());
    // Row was the only child of List, at index 0, so a clone put at the end gets index 1.
    EXPECT_EQ(copy->GetSiblingIndex(), 1);
    EXPECT_FALSE(copy->GetActiveSelf());
    auto* button = copy->GetComponent<Button>();
    // A reference copied unchanged would hold Row's Image, which has the same colour and is just
    // as valid; comparing with the clone's own Image tells them apart.
    EXPECT_EQ(button->targetGraphic.Get(), copy->GetComponent<Image>());
    EXPECT_EQ(button->navigation.selectOnUp.Get(), At<Button>(root, "Outside"));
    EXPECT_EQ(copy->GetComponent<Image>()->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(copy->GetComponent<RunTimeOnly>(), nullptr);
    // Listeners are run-time state, not copied.
    row->GetComponent<Button>()->onClick.AddListener([] {});
    // The first clone was made before the listener was added and proves nothing here, so a second
    // one is made.
    EXPECT_EQ(Instantiate(row, nullptr)->GetComponent<Button>()->onClick.ListenerCount(), 0u);

    // Moving the clone from 1 to 0 pushes Row from 0 to 1, so both indices are checked.
    copy->SetAsFirstSibling();
    EXPECT_EQ(copy->GetSiblingIndex(), 0);
    EXPECT_EQ(row->GetSiblingIndex(), 1);
}

}  // namespace
