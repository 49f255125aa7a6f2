// The headless rasterizer against a real-valued reference: every pixel of
// every fill and texture draw within 1 per channel of the exact blend, opaque
// fills exact, odd rectangles harmless; and the headless back end draws only
// the frames asked for.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Layout.h"
#include "platform/SoftwareRenderer.h"
#include "platform/Texture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/UiFixture.h"

using namespace platform;

namespace {

// The blend worked out in floats: rows top down, RGBA bytes, a pixel covered
// when its centre is inside; out = round(255 * (c * a + d / 255 * (1 - a))).
class Reference {
public:
    Reference(int w, int h, std::span<const std::uint8_t> pixels) : m_w(w), m_h(h), m_px(pixels.begin(), pixels.end()) {}
    std::optional<Rect> clip;

    void Fill(const Rect& r, Color c)
    {
        Each(r, [&](int, int, std::uint8_t* p) { Blend(p, c); });
    }
    void Texture(const Texture2D& t, const Rect& r, const Rect& uv, Color tint)
    {
        if (!(r.width > 0 && r.height > 0)) return;
        Each(r, [&](int x, int y, std::uint8_t* p) {
            const float u = uv.x + (static_cast<float>(x) + 0.5f - r.x) / r.width * uv.width;
            const float v = uv.y + (static_cast<float>(y) + 0.5f - r.y) / r.height * uv.height;
            const Color s = Sample(t, u, v);
            Blend(p, Color{s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a});
        });
    }
    const std::vector<std::uint8_t>& Pixels() const { return m_px; }

private:
    template <class F>
    void Each(Rect r, F&& f)
    {
        if (clip) {
            const float x0 = std::max(r.x, clip->x), y0 = std::max(r.y, clip->y);
            const float x1 = std::min(r.x + r.width, clip->x + clip->width), y1 = std::min(r.y + r.height, clip->y + clip->height);
            r = Rect{x0, y0, x1 - x0, y1 - y0};
        }
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                if (cx >= r.x && cx < r.x + r.width && cy >= r.y && cy < r.y + r.height)
                    f(x, y, &m_px[(static_cast<std::size_t>(m_h - 1 - y) * static_cast<std::size_t>(m_w) + static_cast<std::size_t>(x)) * 4]);
            }
    }
    static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    static void Blend(std::uint8_t* p, Color c)
    {
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        p[0] = Byte(c.r * a + p[0] / 255.0f * (1 - a));
        p[1] = Byte(c.g * a + p[1] / 255.0f * (1 - a));
        p[2] = Byte(c.b * a + p[2] / 255.0f * (1 - a));
        p[3] = Byte(a + p[3] / 255.0f * (1 - a));
    }
    static Color Texel(const Texture2D& t, int x, int y)
    {
        const Color32 c = t.GetPixel(std::clamp(x, 0, t.Width() - 1), std::clamp(y, 0, t.Height() - 1));
        return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    static Color Sample(const Texture2D& t, float u, float v)
    {
        const float fx = u * static_cast<float>(t.Width()), fy = v * static_cast<float>(t.Height());
        if (t.filterMode == FilterMode::Point) return Texel(t, static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
        const float sx = fx - 0.5f, sy = fy - 0.5f;
        const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        const float tx = sx - static_cast<float>(x0), ty = sy - static_cast<float>(y0);
        const Color a = Texel(t, x0, y0), b = Texel(t, x0 + 1, y0), c = Texel(t, x0, y0 + 1), d = Texel(t, x0 + 1, y0 + 1);
        auto mix = [&](float p, float q, float r, float s) { return (p * (1 - tx) + q * tx) * (1 - ty) + (r * (1 - tx) + s * tx) * ty; };
        return Color{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
    }

    int m_w, m_h;
    std::vector<std::uint8_t> m_px;
};

// The largest difference of any channel of any pixel.
int MaxDifference(std::span<const std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    int worst = a.size() == b.size() ? 0 : 256;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    static constexpr int kW = 37, kH = 23;  // odd sizes: spans that are not multiples of four
    void SetUp() override
    {
        target.Resize(kW, kH);
        target.Clear(Color{0, 0, 0, 0});
    }
    float Unit() { return std::uniform_real_distribution<float>(0, 1)(rng); }
    float Coord(float limit) { return std::uniform_real_distribution<float>(-8, limit + 8)(rng); }
    Color RandomColor(bool opaque = false) { return Color{Unit(), Unit(), Unit(), opaque ? 1.0f : Unit()}; }
    // A background of opaque and translucent blocks, so the destination varies.
    void Background()
    {
        target.SetClip(std::nullopt);
        target.Clear(RandomColor(true));
        for (int i = 0; i < 12; ++i) {
            Color c = RandomColor();
            c.a = i % 2 ? 1.0f : c.a;
            target.FillRect(Rect{Coord(kW), Coord(kH), Unit() * kW, Unit() * kH}, c);
        }
    }

    SoftwareRenderer target;
    std::mt19937 rng{20240611};
};

TEST_F(SoftwareRendererTest, FillsAreWithinOneOfTheExactBlendAndOpaqueOnesAreExact)
{
    for (int i = 0; i < 400; ++i) {
        Background();
        Reference ref(kW, kH, target.Pixels());
        const Rect r{Coord(kW), Coord(kH), Unit() * kW, Unit() * kH};
        // Every kind of alpha: none, nearly none, some, nearly all, all, beyond.
        const float alphas[] = {0.0f, 0.0001f, Unit(), 0.9999f, 1.0f, 1.5f, -0.5f};
        Color c = RandomColor();
        c.a = alphas[i % 7];
        if (i % 3 == 0) {
            const Rect clip{Coord(kW), Coord(kH), Unit() * kW, Unit() * kH};
            target.SetClip(clip);
            ref.clip = clip;
        }
        target.FillRect(r, c);
        ref.Fill(r, c);
        const int limit = (c.a >= 1.0f || c.a <= 0.0f) ? 0 : 1;
        ASSERT_LE(MaxDifference(target.Pixels(), ref.Pixels()), limit) << "case " << i << " alpha " << c.a;
    }
}

TEST_F(SoftwareRendererTest, TextureDrawsAreWithinOneOfTheExactBlend)
{
    for (int i = 0; i < 300; ++i) {
        const int tw = 1 + static_cast<int>(Unit() * 9), th = 1 + static_cast<int>(Unit() * 9);
        Texture2D texture(tw, th, i % 2 ? FilterMode::Bilinear : FilterMode::Point);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const Color c = RandomColor(i % 4 < 2);  // opaque textures and translucent ones
                texture.SetPixel(x, y, Color32{static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                                               static_cast<std::uint8_t>(c.b * 255), static_cast<std::uint8_t>(c.a * 255)});
            }
        Background();
        Reference ref(kW, kH, target.Pixels());
        const Rect r{Coord(kW), Coord(kH), 1 + Unit() * kW, 1 + Unit() * kH};
        // The whole texture, a part of it, and beyond its edges (clamped).
        const Rect uvs[] = {{0, 0, 1, 1}, {Unit() * 0.5f, Unit() * 0.5f, Unit() * 0.5f, Unit() * 0.5f}, {-0.3f, -0.2f, 1.6f, 1.5f}};
        const Rect uv = uvs[i % 3];
        const Color tints[] = {{1, 1, 1, 1}, RandomColor(), {1, 1, 1, Unit()}};
        const Color tint = tints[(i / 3) % 3];
        if (i % 5 == 0) {
            const Rect clip{Coord(kW), Coord(kH), Unit() * kW, Unit() * kH};
            target.SetClip(clip);
            ref.clip = clip;
        }
        target.DrawTexture(texture, r, uv, tint);
        ref.Texture(texture, r, uv, tint);
        ASSERT_LE(MaxDifference(target.Pixels(), ref.Pixels()), 1) << "case " << i << (i % 2 ? " bilinear" : " point");
    }
}

TEST_F(SoftwareRendererTest, OddRectanglesDrawNothingOrStayInside)
{
    Background();
    const std::vector<std::uint8_t> before(target.Pixels().begin(), target.Pixels().end());
    const float nan = std::nanf("");
    Texture2D texture(2, 2);
    texture.Fill(Color32{255, 0, 0, 255});
    Texture2D empty(0, 0);
    for (const Rect& r : {Rect{nan, 0, 10, 10}, Rect{0, 0, nan, 10}, Rect{5, 5, -3, 4}, Rect{5, 5, 0, 4},
                          Rect{1e30f, 1e30f, 1e30f, 1e30f}, Rect{-1e30f, -1e30f, 10, 10}}) {
        target.FillRect(r, Color{1, 0, 0, 1});
        target.DrawTexture(texture, r, Rect{0, 0, 1, 1}, Color{1, 1, 1, 1});
    }
    target.DrawTexture(empty, Rect{0, 0, kW, kH}, Rect{0, 0, 1, 1}, Color{1, 1, 1, 1});
    target.SetClip(Rect{3, 3, 0, 0});
    target.FillRect(Rect{0, 0, kW, kH}, Color{1, 1, 1, 1});  // an empty clip shows nothing
    EXPECT_EQ(MaxDifference(target.Pixels(), before), 0);
    // Coordinates that are no numbers sample some texel, and nothing breaks.
    target.SetClip(std::nullopt);
    target.DrawTexture(texture, Rect{0, 0, kW, kH}, Rect{nan, 0, 1e30f, 1}, Color{1, 1, 1, 1});
    EXPECT_EQ(target.Pixel(5, 5), (Color{1, 0, 0, 1}));
    // A huge rectangle covers exactly the target.
    target.SetClip(std::nullopt);
    target.FillRect(Rect{-1e30f, -1e30f, 2e30f, 2e30f}, Color{0, 1, 0, 1});
    for (int y : {0, kH - 1})
        for (int x : {0, kW - 1}) EXPECT_EQ(target.Pixel(x, y), (Color{0, 1, 0, 1})) << x << "," << y;
}

// The headless back end draws a frame only when asked; the layout runs in
// every frame, so touches land where the controls are.
class HeadlessPictureTest : public UiFixture {
protected:
    void SetUp() override { Boot(100, 50); }
};

TEST_F(HeadlessPictureTest, OnlyTheFramesAskedForAreDrawnAndTheLayoutRunsInEveryFrame)
{
    GameObject* root = Build(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": [1, 0, 0, 1]}]},
      {"name": "Column", "components": [{"type": "RectTransform", "stretch": true}, {"type": "VerticalLayoutGroup"}], "children": [
        {"name": "Top", "components": [{"type": "LayoutElement", "preferredHeight": 25}, {"type": "Image", "color": [0, 0, 1, 1]}]},
        {"name": "Bottom", "components": [{"type": "LayoutElement", "preferredHeight": 25}, {"type": "Image", "color": [0, 0, 1, 1]},
           {"type": "Button"}]}]}]}})");
    Frames(3);
    EXPECT_EQ(backend->PictureCount(), 0);
    EXPECT_EQ(backend->LastFrame().Width(), 0);  // nothing was ever drawn
    EXPECT_EQ(backend->PresentCount(), 4);       // but every frame was shown
    // The group put the button in the lower half: a tap there clicks it.
    int clicks = 0;
    At<ui::Button>(root, "Column/Bottom")->onClick.AddListener([&] { ++clicks; });
    Tap(50, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backend->PictureCount(), 0);

    FindByPath(root, "Column")->SetActive(false);
    backend->RequestPicture();
    Frames(2);  // the first of them is drawn
    EXPECT_EQ(backend->PictureCount(), 1);
    EXPECT_EQ(backend->LastFrame().Width(), 100);
    EXPECT_EQ(backend->LastFrame().Pixel(50, 10), (Color{1, 0, 0, 1}));
    // The picture stays as it was until the next one is asked for.
    At<ui::Image>(root, "Back")->color = Color{0, 1, 0, 1};
    Frames(1);
    EXPECT_EQ(backend->LastFrame().Pixel(50, 10), (Color{1, 0, 0, 1}));
    backend->RequestPicture();
    Frames(1);
    EXPECT_EQ(backend->LastFrame().Pixel(50, 10), (Color{0, 1, 0, 1}));
    EXPECT_EQ(backend->PictureCount(), 2);
}

}  // namespace
