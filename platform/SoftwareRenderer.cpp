#include "platform/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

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

void SoftwareRenderer::FillRect(const Rect& rect, Color color)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(rect.x + rect.width)));
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(rect.y + rect.height)));
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = &m_pixels[static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) * 4];
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            p[0] = ToByte(color.r * a + (p[0] / 255.0f) * (1 - a));
            p[1] = ToByte(color.g * a + (p[1] / 255.0f) * (1 - a));
            p[2] = ToByte(color.b * a + (p[2] / 255.0f) * (1 - a));
            p[3] = ToByte(a + (p[3] / 255.0f) * (1 - a));
        }
    }
}

Color SoftwareRenderer::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color{0, 0, 0, 0};
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace platform
