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

    // The pixel at (x, y), counted from the bottom-left corner.
    Color Pixel(int x, int y) const;
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace platform
