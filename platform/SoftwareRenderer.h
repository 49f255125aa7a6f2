#pragma once

#include <cstdint>
#include <vector>

#include "platform/Renderer.h"

namespace platform {

// Draws into a picture in memory: eight-bit red, green, blue and alpha per
// pixel, rows from the top down. Used by the headless back end, so tests can
// look at what a frame showed.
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
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

private:
    // The pixel bounds [x0, x1) x [y0, y1) of a rectangle within the target and clip.
    bool Bounds(const Rect& rect, int& x0, int& y0, int& x1, int& y1) const;
    void Blend(int x, int y, Color color);

    std::optional<Rect> m_clip;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace platform
