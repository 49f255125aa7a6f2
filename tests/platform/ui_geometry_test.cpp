// Rectangles, canvases, scalers and text measurement.
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// The expected numbers in these tests rest on a 1000 x 500 screen with its origin at the bottom
// left and y growing upwards; another screen size would change most of them.
class RectGeometryTest : public UiFixture {};

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;
};

// The size is the anchors' span of the parent plus sizeDelta, and the pivot lies at the anchor
// point plus anchoredPosition. For the top band the anchors span 1000 x 0, so the size is 1000 x
// 40; the pivot is on the top edge at 500 - 10 = 490, which puts the bottom at 450.
TEST_F(RectGeometryTest, AnchorsPivotAndSizeGiveTheWorldRectangle)
{
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 430, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -50}, {50, 25, 900, 450}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {0, 450, 1000, 40}},
        {"pivot moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {500, 200, 100, 50}},
    };
    // Box lists no components, yet a RectTransform is fetched from it below, so the build has to
    // supply one.
    GameObject* root = Build(R"({"root": {"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Box"}]}})");
    auto* box = At<RectTransform>(root, "Box");
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All five fields are set in each case, so nothing carries over from the one before. No
        // frame runs before the read: WorldRect has to follow the fields at once.
        box->anchorMin = c.anchorMin;
        box->anchorMax = c.anchorMax;
        box->pivot = c.pivot;
        box->anchoredPosition = c.anchoredPosition;
        box->sizeDelta = c.sizeDelta;
        EXPECT_EQ(box->WorldRect(), c.world);
        // One coordinate is checked per corner: left, top, right, bottom for indices 0 to 3, which
        // fits an order that starts at the bottom left and goes up first.
        const auto corners = box->GetWorldCorners();
        EXPECT_FLOAT_EQ(corners[0].x, c.world.x);
        EXPECT_FLOAT_EQ(corners[1].y, c.world.y + c.world.height);
        EXPECT_FLOAT_EQ(corners[2].x, c.world.x + c.world.width);
        EXPECT_FLOAT_EQ(corners[3].y, c.world.y);
    }
}

TEST_F(RectGeometryTest, ScaledCanvasAndNestedScaleMapPointsBothWays)
{
    GameObject* root = Build(R"({"root": {"name": "Canvas",
        "components": [{"type": "Canvas", "scaleFactor": 2}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [10, 10], "sizeDelta": [100, 100], "localScale": [0.5, 0.5]}],
          "children": [{"name": "Item", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [20, 40], "sizeDelta": [10, 10]}]}]}]}})");
    // The canvas measures itself in its own units: 1000 x 500 pixels divided by the scale of 2.
    EXPECT_EQ(At<RectTransform>(root, ".")->Size(), (Vector2{500, 250}));
    auto* item = At<RectTransform>(root, "Panel/Item");
    // Panel at canvas (10, 10) = screen (20, 20), scale 2 x 0.5 = 1 for the item.
    EXPECT_EQ(item->WorldRect(), (Rect{40, 60, 10, 10}));
    Vector2 local;
    // The local point is measured from the item's pivot, here its lower left corner at (40, 60).
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*item, Vector2{45, 61}, nullptr, local));
    EXPECT_EQ(local, (Vector2{5, 1}));
    EXPECT_TRUE(RectangleContainsScreenPoint(*item, Vector2{49, 69}));
    EXPECT_FALSE(RectangleContainsScreenPoint(*item, Vector2{51, 69}));
    // Setting the local position keeps the anchors and moves the pivot there.
    auto* panel = At<RectTransform>(root, "Panel");
    panel->pivot = {0.5f, 0.5f};  // the panel's rectangle now runs -50..50
    // The item's anchor is the panel's lower left corner, now at (-50, -50) from the pivot; adding
    // (20, 40) gives (-30, -10).
    EXPECT_EQ(item->GetLocalPosition(), (Vector2{-30, -10}));
    item->SetLocalPosition(Vector2{0, 0});
    EXPECT_EQ(item->anchoredPosition, (Vector2{50, 50}));
}

TEST(CanvasScalerTest, MatchesWidthOrHeightOnALogarithmicScale)
{
    struct Case {
        float w, h, match, factor;
    } cases[] = {
        {1080, 1920, 0, 1}, {540, 960, 0.5f, 0.5f}, {2160, 1920, 1, 1}, {2160, 1920, 0, 2},
        {2160, 1920, 0.5f, std::sqrt(2.0f)}, {1080, 0, 0.5f, 1}, {0, 0, 1, 1},
    };
    CanvasScaler s;
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScaleFactor(c.w, c.h), c.factor, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    }
}

// At size 10 a narrow character is 5 wide and a wide one 10. A line may fill the width exactly
// (55), the space at a break is dropped, and a width of 0 turns wrapping off. Empty text gives no
// lines, but an empty line between two breaks is kept.
TEST(TextLayoutTest, WrapsAtSpacesBetweenWideCharactersAndInsideLongWords)
{
    HeadlessFontEngine engine;
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"hello world", 0, {U"hello world"}},
        {"hello world", 30, {U"hello", U"world"}},
        {"hello world", 55, {U"hello world"}},
        {"abcdefgh", 20, {U"abcd", U"efgh"}},
        {"あいう", 25, {U"あい", U"う"}},
        {"aあいう", 24, {U"aあ", U"いう"}},
        {"a\n\nb", 0, {U"a", U"", U"b"}},
        {"", 10, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::u32string> got;
        for (const TextLine& l : LayoutLines(c.text, 10, c.width, engine)) got.push_back(l.text);
        EXPECT_EQ(got, c.lines) << c.text << " at " << c.width;
    }
}

// The preferred width ignores the box and measures the unwrapped text, 11 x 5 = 55, while the
// preferred height wraps at the box's width of 30. GetPreferredHeight uses the text and width
// passed to it instead.
TEST_F(RectGeometryTest, TextPreferredSizesComeFromTheFontEngine)
{
    GameObject* root = Build(R"({"root": {"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "sizeDelta": [30, 100]},
            {"type": "Text", "text": "hello world", "fontSize": 10}]}]}})");
    auto* label = At<Text>(root, "Label");
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 55);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 24);  // two lines of 1.2 x 10
    EXPECT_FLOAT_EQ(label->GetPreferredHeight("A", 30), 12);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight("A\nA", 30), 24);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight("hello world", 0), 12);
    EXPECT_FLOAT_EQ(label->PixelsPerUnit(), 1);
}

}  // namespace
