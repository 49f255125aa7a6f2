// Sliders, toggles, drop-downs, input fields, scroll views and layout groups.
#include "platform/KeyCode.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// These tests send touches and keys through the backend in canvas pixels. Input takes effect in
// the next frame, so a frame runs between an input and its check.
class ControlsTest : public UiFixture {};

// A box at (x, y) of w x h pixels from the canvas's bottom-left corner.
std::string Box(float x, float y, float w, float h)
{
    // With anchors and pivot at the bottom-left corner, the anchored position is the box's own
    // corner and sizeDelta its full size. The text is one complete component, spliced into a
    // component list, so the layout strings go on with a comma after it.
    return R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + "," + std::to_string(h) + "]}";
}

TEST_F(ControlsTest, SlidersClampRoundAndFollowThePointer)
{
    GameObject* root = Build(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Slider", "components": [)" + Box(100, 100, 200, 20) + R"(, {"type": "Image"},
           {"type": "Slider", "fillRect": "Slider/Fill", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3}],
         "children": [{"name": "Fill", "components": [{"type": "Image"}]}]}]}})");
    auto* slider = At<Slider>(root, "Slider");
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // The fill shows the value through its right anchor: (3 - 0) / (10 - 0) = 0.3 of the slider's
    // width.
    EXPECT_FLOAT_EQ(At<RectTransform>(root, "Slider/Fill")->anchorMax.x, 0.3f);
    // Whole numbers round 4.6 to 5, and 42 is clamped to the maximum 10. Listeners get the
    // corrected values, and the silent change to 2 is missing from the list below.
    slider->SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(changes, (std::vector<float>{5, 10}));
    // A press at 70 % of its width, then a drag to 20 %.
    backend->TouchDown(0, 240, 110);
    // The slider spans x 100 to 300, so 240 is (240 - 100) / 200 = 0.7, value 7. The move to 140
    // gives 0.2, value 2.
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    backend->TouchMove(0, 140, 110);
    Frames(1);
    backend->TouchUp(0, 140, 110);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_EQ(changes.back(), 2);
}

TEST_F(ControlsTest, TogglesFlipOnClickAndShowTheirMark)
{
    GameObject* root = Build(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Toggle", "components": [)" + Box(0, 0, 50, 50) + R"(, {"type": "Image"},
           {"type": "Toggle", "graphic": "Toggle/Mark", "isOn": false}],
         "children": [{"name": "Mark", "components": [{"type": "Image"}]}]}]}})");
    auto* toggle = At<Toggle>(root, "Toggle");
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool v) { changes.push_back(v); });
    // The mark's image is switched off as soon as the layout is built, since isOn is false, with
    // no click needed.
    EXPECT_FALSE(At<Image>(root, "Toggle/Mark")->IsEnabled());
    Tap(25, 25);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(At<Image>(root, "Toggle/Mark")->IsEnabled());
    // The silent change flips the state but adds nothing to the list, which keeps the one entry
    // from the tap.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, ADropDownListsItsOptionsAndClosesOnAChoiceOrOutside)
{
    // The template is anchored to the drop-down's bottom edge with its pivot at its own top, so
    // the list opens downwards. Its Item is the pattern for the rows, one for each option.
    GameObject* root = Build(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Drop", "components": [)" + Box(100, 300, 200, 40) + R"(, {"type": "Image"},
           {"type": "Dropdown", "template": "Drop/Template", "captionText": "Drop/Caption", "itemText": "Drop/Template/Item/Label",
            "options": [{"text": "Red"}, {"text": "Green"}, {"text": "Blue"}], "value": 1}],
         "children": [
           {"name": "Caption", "components": [{"type": "Text"}]},
           {"name": "Template", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
               "sizeDelta": [0, 150]}, {"type": "VerticalLayoutGroup"}],
            "children": [{"name": "Item", "components": [{"type": "LayoutElement", "preferredHeight": 40}, {"type": "Image"},
                           {"type": "Toggle"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]}]}})");
    auto* drop = At<Dropdown>(root, "Drop");
    std::vector<int> changes;
    drop->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    // The caption shows option 1 before any input, and the template itself is kept inactive.
    EXPECT_EQ(At<Text>(root, "Drop/Caption")->text, "Green");
    EXPECT_FALSE(FindByPath(root, "Drop/Template")->GetActiveSelf());

    Tap(200, 320);
    ASSERT_TRUE(drop->IsExpanded());
    // Each row is a toggle, and the one for the current value is on and selected, so keys start
    // from there. Up and down link neighbouring rows and stop at the end: below the last there is
    // nothing.
    std::vector<Toggle*> items = drop->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(FindByPath(items[2]->GetGameObject(), "Label")->GetComponent<Text>()->text, "Blue");
    EXPECT_TRUE(items[1]->IsOn());
    EXPECT_EQ(events->GetCurrentSelectable(), items[1]);
    EXPECT_EQ(items[1]->FindSelectableOnUp(), items[0]);
    EXPECT_EQ(items[1]->FindSelectableOnDown(), items[2]);
    EXPECT_EQ(items[2]->FindSelectableOnDown(), nullptr);
    // The list hangs below the drop-down: 3 rows of 40 from y 300 down.
    Frames(1);
    const Rect third = RectOf(items[2])->WorldRect();
    // Two rows of 40 lie above the third, so its top is at 300 - 80 = 220 and its middle, tapped
    // next, at 200.
    EXPECT_FLOAT_EQ(third.y + third.height, 300 - 80);
    Tap(200, third.y + 20);
    // One tap on a row closes the list, sets the value and the caption, and notifies once.
    EXPECT_FALSE(drop->IsExpanded());
    EXPECT_EQ(drop->Value(), 2);
    EXPECT_EQ(At<Text>(root, "Drop/Caption")->text, "Blue");
    EXPECT_EQ(changes, (std::vector<int>{2}));

    Tap(200, 320);
    ASSERT_TRUE(drop->IsExpanded());
    Tap(900, 450);  // the blocker
    EXPECT_FALSE(drop->IsExpanded());
    // Closing from outside is no choice, so the list of changes still has its single entry.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ControlsTest, InputFieldsEditWhileSelectedByTheirContentType)
{
    GameObject* root = Build(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Field", "components": [)" + Box(0, 0, 200, 40) + R"(, {"type": "Image"},
           {"type": "InputField", "textComponent": "Field/Text", "placeholder": "Field/Hint", "contentType": "IntegerNumber",
            "characterLimit": 4}],
         "children": [{"name": "Text", "components": [{"type": "Text"}]}, {"name": "Hint", "components": [{"type": "Text", "text": "0"}]}]}]}})");
    auto* field = At<InputField>(root, "Field");
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    // Text typed while the field is not being edited is dropped, not kept for later: the 12 does
    // not turn up after the tap either.
    backend->TypeText("12");
    Frames(1);
    EXPECT_EQ(field->GetText(), "");  // not editing yet
    Tap(100, 20);
    EXPECT_TRUE(field->IsFocused());
    // Characters are tested one by one: the minus is allowed in front, the letter is skipped, and
    // after "-123" the limit of 4 drops the 4 and the 5.
    backend->TypeText("-1a2345");
    Frames(1);
    EXPECT_EQ(field->GetText(), "-123");  // no letters, four at most
    EXPECT_EQ(At<Text>(root, "Field/Text")->text, "-123");
    // The placeholder is hidden as long as the field holds text.
    EXPECT_FALSE(At<Text>(root, "Field/Hint")->IsEnabled());
    backend->KeyDown(KeyCode::Backspace);
    Frames(1);
    // Each key is released after the frame that saw it go down, so it does not count as held
    // during the next steps.
    backend->KeyUp(KeyCode::Backspace);
    backend->KeyDown(KeyCode::Return);
    Frames(1);
    backend->KeyUp(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    // Return ends the edit and reports the text once, after Backspace has taken off the 3.
    EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));
    // Escape ends the edit with the text it began with.
    events->SetSelectedGameObject(nullptr);
    // Selecting the field from code starts an edit just as a tap does. The text at this moment,
    // "-12", is what Escape puts back.
    field->Select();
    backend->TypeText("9");
    Frames(1);
    backend->KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(field->GetText(), "-12");
    EXPECT_EQ(ended.back(), "-12");
    // There is one call for each accepted character, even when several arrive in one frame.
    // Backspace counts as a change, and so does the step back from "-129" that Escape makes.
    EXPECT_EQ(changed, (std::vector<std::string>{"-", "-1", "-12", "-123", "-12", "-129", "-12"}));
}

// A vertical list in a 300 x 200 window whose top is at y 300. The content hangs from the window's
// top edge, the layout group places its rows and the fitter sets its height, so the numbers below
// follow from the row heights.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        root = Build(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
          {"name": "View", "components": [)" + Box(100, 100, 300, 200) + R"(, {"type": "Image"}, {"type": "Mask"},
             {"type": "ScrollRect", "content": "View/Content", "horizontal": false, "movementType": "Clamped"}],
           "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
               "pivot": [0.5, 1], "sizeDelta": [0, 0]}, {"type": "VerticalLayoutGroup", "spacing": 10,
               "padding": {"top": 5, "bottom": 5, "left": 20}}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
             "children": [
               {"name": "Row0", "components": [{"type": "LayoutElement", "preferredHeight": 100}, {"type": "Image"}]},
               {"name": "Row1", "components": [{"type": "LayoutElement", "preferredHeight": 100}, {"type": "Image"}]},
               {"name": "Row2", "components": [{"type": "LayoutElement", "preferredHeight": 100}, {"type": "Image"}]},
               {"name": "Row3", "components": [{"type": "LayoutElement", "preferredHeight": 100}, {"type": "Image"}]},
               {"name": "Row4", "components": [{"type": "LayoutElement", "preferredHeight": 100}, {"type": "Image"}]}]}]}]}})");
        scroll = At<ScrollRect>(root, "View");
        content = At<RectTransform>(root, "View/Content");
        // The layout needs a frame before sizes and positions can be read.
        Frames(1);
    }
    GameObject* root = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, TheLayoutGroupStacksRowsAndTheFitterSizesTheContent)
{
    // 5 rows of 100, 4 gaps of 10, padding 5 + 5.
    EXPECT_FLOAT_EQ(content->Size().y, 550);
    // Left is 100 + 20 padding, and the width is 300 - 20 = 280. The top is 300 - 5 = 295, so the
    // 100 high row starts at y 195, and the next at 195 - 10 - 100 = 85.
    EXPECT_EQ(At<RectTransform>(root, "View/Content/Row0")->WorldRect(), (Rect{120, 195, 280, 100}));
    EXPECT_EQ(At<RectTransform>(root, "View/Content/Row1")->WorldRect(), (Rect{120, 85, 280, 100}));
    // Hiding a row closes the gap.
    FindByPath(root, "View/Content/Row0")->SetActive(false);
    Frames(1);
    // Four rows, three gaps and the padding: 400 + 30 + 10 = 440. The next row moves up to where
    // the hidden one was.
    EXPECT_FLOAT_EQ(content->Size().y, 440);
    EXPECT_FLOAT_EQ(At<RectTransform>(root, "View/Content/Row1")->WorldRect().y, 195);
}

TEST_F(ScrollTest, TheNormalisedPositionRunsFromTopToBottomAndStaysInRange)
{
    // 1 is the top and 0 the bottom. The content's y is (1 - position) x 350, so 0.5 gives 175.
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 350);  // 550 - 200 hidden
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 175);
    // A velocity carries the content on, slowing, and the clamp holds it.
    scroll->velocity = Vector2{0, 600};
    // At 60 frames a second this is half a second, up to 300 pixels at full speed, enough for the
    // remaining 175 even while slowing. Reaching the limit also sets the velocity to 0.
    Frames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 350);
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollTest, DraggingMovesTheContentAndPressesOnRowsDoNotClick)
{
    // Row0 covers y 195 to 295, so the press at 250 lands on its button. The drag still has to
    // reach the scroll view around it.
    auto* row = FindByPath(root, "View/Content/Row0")->AddComponent<Button>();
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    backend->TouchDown(0, 200, 250);
    Frames(1);
    // This move of 30 pixels passes the drag threshold and becomes the starting point. The next
    // one, from 280 to 330, moves the content by 50.
    backend->TouchMove(0, 200, 280);
    Frames(1);
    backend->TouchMove(0, 200, 330);
    Frames(1);
    // The drag starts where it passed the threshold: 50 of the 80 pixels.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 50);
    backend->TouchUp(0, 200, 330);
    Frames(1);
    // Once a press has turned into a drag, letting go no longer clicks the button it began on.
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll->velocity.y, 0);  // thrown upwards
    // The throw has to be stopped first, or the content would drift on and the tap might miss the
    // row. Position 1 then brings Row0 back under y 250.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    Tap(200, 250);  // a still press on the row clicks
    EXPECT_EQ(clicks, 1);
}

}  // namespace
