#pragma once

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// A rectangle in screen pixels, origin at the bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The drawing operations components use in their render notice.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color color) = 0;
    // Fills the rectangle, blending by the colour's alpha.
    virtual void FillRect(const Rect& rect, Color color) = 0;
};

}  // namespace platform
