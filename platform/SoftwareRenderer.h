#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Renderer.h"

namespace platform {

// Draws into a picture in memory: eight-bit red, green, blue and alpha per
// pixel, rows from the top down. Used by the headless back end, so tests can
// look at what a frame showed.
//
// Integer arithmetic throughout (eight-bit channels with eight bits of
// fraction, sixteen-bit weights, twelve-bit filtering weights): a pixel comes
// out within 1 per channel of the exact, real-valued blend. Opaque fills are
// row copies.
class SoftwareRenderer : public Renderer {
public:
    void Resize(int width, int height);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTexture(const Texture2D& texture, const Rect& rect, const Rect& uv, Color tint) override;
    // Text shows as one filled box per visible character, placed by the
    // font engine's advances, so tests can see where text went.
    void DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color) override;
    void SetClip(const std::optional<Rect>& clip) override { m_clip = clip; }

    // The pixel at (x, y), counted from the bottom-left corner.
    Color Pixel(int x, int y) const;
    // Red, green, blue, alpha bytes of every pixel, rows from the top down.
    std::span<const std::uint8_t> Pixels() const
    {
        return {reinterpret_cast<const std::uint8_t*>(m_pixels.data()), m_pixels.size() * 4};
    }

private:
    // The pixel bounds [x0, x1) x [y0, y1) of a rectangle within the target and clip.
    bool Bounds(const Rect& rect, int& x0, int& y0, int& x1, int& y1) const;
    // The first pixel of the row `y` rows above the bottom.
    std::uint32_t* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width); }

    std::optional<Rect> m_clip;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;  // each one four bytes in memory: R, G, B, A
    // Per-draw scratch of DrawTexture: per column the texel(s) and weight,
    // one row's samples (kept from draw to draw).
    std::vector<std::int32_t> m_columns;
    std::vector<std::uint32_t> m_samples;
};

}  // namespace platform
