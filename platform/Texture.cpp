/*
 * Keeps pictures in memory as RGBA bytes, reads colours back by pixel or by texture coordinate,
 * and decodes PNG bytes into such pictures. Row 0 is the bottom row, so DecodePng turns the rows
 * over before it hands them to SetPixelData. Sample reads through Texel, which clamps to the
 * edges, and Texel through GetPixel. The writing methods change only the bytes and leave the
 * version alone. Sprites share ownership of a texture and turn a pixel rectangle into texture
 * coordinates; materials are lookups by name with a default.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <stb/stb_image.h>

namespace platform {

namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<std::uint64_t> g_nextTextureId{1};
}  // namespace

// Negative sizes become 0. m_pixels is declared after the sizes and so is initialised after them,
// which lets its length use the clamped values. A new picture is transparent black, alpha 0,
// unlike a default Color32.
Texture2D::Texture2D(int width, int height, FilterMode filter)
    : filterMode(filter), m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_id(g_nextTextureId++),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0)
{
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color32{0, 0, 0, 0};
    // Widened before multiplying so a large picture cannot overflow int. With width 4, pixel (1,
    // 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    return Color32{p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Texture2D::SetPixelData(std::span<const std::uint8_t> rgba)
{
    if (rgba.size() != m_pixels.size()) return false;
    std::copy(rgba.begin(), rgba.end(), m_pixels.begin());
    return true;
}

void Texture2D::Fill(Color32 c)
{
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = c.r;
        m_pixels[i + 1] = c.g;
        m_pixels[i + 2] = c.b;
        m_pixels[i + 3] = c.a;
    }
}

Color Texture2D::Texel(int x, int y) const
{
    // Needs a picture of at least one pixel, since clamp requires 0 <= size - 1; Sample returns
    // early for an empty one.
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const Color32 c = GetPixel(x, y);
    return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color Texture2D::Sample(float u, float v) const
{
    if (m_width == 0 || m_height == 0) return Color{0, 0, 0, 0};
    const float fx = u * static_cast<float>(m_width);
    const float fy = v * static_cast<float>(m_height);
    if (filterMode == FilterMode::Point)
        return Texel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
    // Bilinear between the four texel centres around the point.
    const float sx = fx - 0.5f, sy = fy - 0.5f;
    // floor, not a plain cast, because sx is negative near the left edge. With width 2, u = 0
    // gives sx = -0.5, x0 = -1, and both columns clamp to 0; u = 0.5 gives x0 = 0 and tx = 0.5, an
    // even mix of the two columns.
    const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
    const float tx = sx - static_cast<float>(x0), ty = sy - static_cast<float>(y0);
    const Color a = Texel(x0, y0), b = Texel(x0 + 1, y0), c = Texel(x0, y0 + 1), d = Texel(x0 + 1, y0 + 1);
    auto mix = [&](float p, float q, float r, float s) {
        return (p * (1 - tx) + q * tx) * (1 - ty) + (r * (1 - tx) + s * tx) * ty;
    };
    return Color{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const std::uint8_t> bytes, std::string& error)
{
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the row size below is
    // always width * 4.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a readable picture") + (reason ? std::string(" (") + reason + ")" : "");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(w, h);
    // The file's rows run top down; ours run bottom up.
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(h - 1 - y) * row], data + static_cast<std::size_t>(y) * row, row);
    // The buffer belongs to stb and is released only after its rows are copied.
    stbi_image_free(data);
    texture->SetPixelData(flipped);
    return texture;
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect) : m_texture(std::move(texture)), m_rect(rect) {}

Sprite::Sprite(std::shared_ptr<Texture2D> texture) : m_texture(std::move(texture))
{
    if (m_texture)
        m_rect = Rect{0, 0, static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
}

Rect Sprite::UvRect() const
{
    // Without a usable texture the whole unit square is returned, which also avoids dividing by
    // zero.
    if (!m_texture || m_texture->Width() == 0 || m_texture->Height() == 0) return Rect{0, 0, 1, 1};
    const float w = static_cast<float>(m_texture->Width()), h = static_cast<float>(m_texture->Height());
    // In a 200 x 100 texture the rectangle (50, 25, 100, 50) becomes (0.25, 0.25, 0.5, 0.5).
    return Rect{m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h};
}

float Material::GetFloat(const std::string& property) const
{
    // find rather than operator[], so asking for a missing number adds no entry that HasFloat
    // would then report.
    auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const
{
    auto it = m_colors.find(property);
    return it == m_colors.end() ? Color{1, 1, 1, 1} : it->second;
}

}  // namespace platform
