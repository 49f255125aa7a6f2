// What the canvases draw into the headless frame: order, sorting, masks,
// group alpha, textures and text.
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/platform/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

class UiRenderTest : public UiFixture {
protected:
    void SetUp() override { Boot(100, 50); }
    Color Pixel(int x, int y) const { return backend->LastFrame().Pixel(x, y); }
    // The rasterizer is within 1 of 255 of the exact blend per channel.
    static bool Near(Color a, Color b) { return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f; }
};

std::string Box(int x, int y, int w, int h)
{
    return R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + "," + std::to_string(h) + "]}";
}

TEST_F(UiRenderTest, ALayoutDrawsInTreeOrderWithinCanvasesAndCanvasesBySortingOrder)
{
    const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    Build(R"({"root": {"name": "Layout", "children": [
      {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 10}], "children": [
        {"name": "Red", "components": [)" + Box(10, 10, 20, 10) + R"(, {"type": "Image", "color": [1, 0, 0, 1]}]}]},
      {"name": "Base", "components": [{"type": "Canvas"}], "children": [
        {"name": "Back", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": [0, 0, 1, 1]}]},
        {"name": "Hidden", "active": false, "components": [)" + Box(0, 0, 100, 50) + R"(, {"type": "Image"}]},
        {"name": "UnderRed", "components": [)" + Box(15, 5, 10, 30) + R"(, {"type": "Image", "color": [1, 1, 0, 1]}]},
        {"name": "Window", "components": [)" + Box(60, 10, 20, 20) + R"(, {"type": "Image", "color": [0, 0, 0, 1]},
            {"type": "Mask", "showMaskGraphic": false}],
         "children": [{"name": "Wide", "components": [)" + Box(-10, 5, 40, 10) + R"(, {"type": "Image", "color": [0, 1, 0, 1]}]}]},
        {"name": "Faded", "components": [)" + Box(40, 40, 10, 10) + R"(, {"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image"}]},
        {"name": "Picture", "components": [)" + Box(85, 0, 10, 10) + R"(, {"type": "RawImage"}]},
        {"name": "Label", "components": [)" + Box(0, 38, 40, 12) + R"(, {"type": "Text", "text": "ab", "fontSize": 10, "color": [1, 1, 1, 1]}]}
      ]}]}})");
    auto texture = std::make_shared<Texture2D>(2, 1, FilterMode::Point);
    texture->SetPixel(0, 0, Color32{0, 0, 0, 255});
    texture->SetPixel(1, 0, Color32{255, 255, 255, 255});
    GameObject* picture = nullptr;
    for (std::size_t i = 0; i < engine->GetRootCount() && !picture; ++i)
        picture = FindByPath(engine->GetRootAt(i), "Base/Picture");
    ASSERT_NE(picture, nullptr);
    picture->GetComponent<RawImage>()->texture = texture;
    backend->RequestPicture();
    Frames(1);

    EXPECT_TRUE(Near(Pixel(5, 5), blue));       // the back fills the screen
    EXPECT_TRUE(Near(Pixel(12, 15), red));      // the higher canvas covers...
    EXPECT_TRUE(Near(Pixel(20, 25), Color{1, 1, 0, 1}));  // ...the lower one where it is
    EXPECT_TRUE(Near(Pixel(55, 20), blue));     // the wide child is clipped by the window
    EXPECT_TRUE(Near(Pixel(65, 20), green));
    EXPECT_TRUE(Near(Pixel(65, 12), blue));     // the hidden mask graphic shows nothing
    EXPECT_TRUE(Near(Pixel(82, 20), blue));
    EXPECT_TRUE(Near(Pixel(45, 45), Color{0.5f, 0.5f, 1, 1}));  // half white over blue
    EXPECT_TRUE(Near(Pixel(87, 5), black));     // point-filtered texture: left half
    EXPECT_TRUE(Near(Pixel(92, 5), white));
    // Text boxes: "a" at x 0..5 and "b" at 5..10, above the baseline at 50 - 9
    // (a line is 12 high: a box 10 high would show none).
    EXPECT_TRUE(Near(Pixel(2, 43), white));
    EXPECT_TRUE(Near(Pixel(7, 43), white));
    EXPECT_TRUE(Near(Pixel(12, 43), blue));
}

}  // namespace
