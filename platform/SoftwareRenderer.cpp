#include "platform/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Texture.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void SoftwareRenderer::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void SoftwareRenderer::Clear(Color color)
{
    const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) std::copy(px, px + 4, m_pixels.begin() + static_cast<long>(i));
}

bool SoftwareRenderer::Bounds(const Rect& in, int& x0, int& y0, int& x1, int& y1) const
{
    Rect rect = in;
    if (m_clip) {
        const float cx0 = std::max(rect.x, m_clip->x), cy0 = std::max(rect.y, m_clip->y);
        const float cx1 = std::min(rect.x + rect.width, m_clip->x + m_clip->width);
        const float cy1 = std::min(rect.y + rect.height, m_clip->y + m_clip->height);
        rect = Rect{cx0, cy0, cx1 - cx0, cy1 - cy0};
    }
    // A pixel is covered when its centre is inside.
    x0 = std::max(0, static_cast<int>(std::ceil(rect.x - 0.5f)));
    y0 = std::max(0, static_cast<int>(std::ceil(rect.y - 0.5f)));
    x1 = std::min(m_width, static_cast<int>(std::ceil(rect.x + rect.width - 0.5f)));
    y1 = std::min(m_height, static_cast<int>(std::ceil(rect.y + rect.height - 0.5f)));
    return x0 < x1 && y0 < y1;
}

void SoftwareRenderer::Blend(int x, int y, Color color)
{
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    p[0] = ToByte(color.r * a + (p[0] / 255.0f) * (1 - a));
    p[1] = ToByte(color.g * a + (p[1] / 255.0f) * (1 - a));
    p[2] = ToByte(color.b * a + (p[2] / 255.0f) * (1 - a));
    p[3] = ToByte(a + (p[3] / 255.0f) * (1 - a));
}

void SoftwareRenderer::FillRect(const Rect& rect, Color color)
{
    int x0, y0, x1, y1;
    if (!Bounds(rect, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Blend(x, y, color);
}

void SoftwareRenderer::DrawTexture(const Texture2D& texture, const Rect& rect, const Rect& uv, Color tint)
{
    int x0, y0, x1, y1;
    if (rect.width <= 0 || rect.height <= 0 || !Bounds(rect, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y) {
        const float v = uv.y + (static_cast<float>(y) + 0.5f - rect.y) / rect.height * uv.height;
        for (int x = x0; x < x1; ++x) {
            const float u = uv.x + (static_cast<float>(x) + 0.5f - rect.x) / rect.width * uv.width;
            const Color c = texture.Sample(u, v);
            Blend(x, y, Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
    }
}

void SoftwareRenderer::DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color)
{
    ui::FontEngine& engine = ui::FontEngine::Current();
    for (char32_t c : ui::DecodeUtf8(utf8)) {
        const float advance = engine.Advance(c, pixelSize);
        if (c != U' ' && c != 0x3000 && c != U'\t' && c != U'\r')
            FillRect(Rect{x + advance * 0.1f, baseline, advance * 0.8f, pixelSize * 0.7f}, color);
        x += advance;
    }
}

Color SoftwareRenderer::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color{0, 0, 0, 0};
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace platform
