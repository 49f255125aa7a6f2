#pragma once

#include <optional>
#include <string_view>

namespace platform {

class Texture2D;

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
    friend bool operator==(const Rect&, const Rect&) = default;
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
    // Draws the part `uv` (0..1 from the texture's bottom-left corner) of the
    // texture into `rect`, multiplied by `tint`, filtered as the texture says.
    virtual void DrawTexture(const Texture2D& texture, const Rect& rect, const Rect& uv, Color tint)
    {
        (void)texture;
        (void)uv;
        FillRect(rect, tint);
    }
    // Draws one line of UTF-8 text with its left end at `x` and its baseline
    // at `baseline`, glyphs `pixelSize` pixels high.
    virtual void DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color)
    {
        (void)utf8;
        (void)x;
        (void)baseline;
        (void)pixelSize;
        (void)color;
    }
    // Limits drawing to a rectangle (none: the whole target).
    virtual void SetClip(const std::optional<Rect>& clip) { (void)clip; }
    // False when nothing drawn here shows anywhere: callers may then skip
    // the work of drawing (but not the work a frame needs besides).
    virtual bool Draws() const { return true; }
};

// The target of a frame nobody looks at: it has the frame's size and takes
// every call without doing anything.
class NullRenderer : public Renderer {
public:
    void Resize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Clear(Color) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawTexture(const Texture2D&, const Rect&, const Rect&, Color) override {}
    void DrawText(std::string_view, float, float, float, Color) override {}
    bool Draws() const override { return false; }

private:
    int m_width = 0;
    int m_height = 0;
};

}  // namespace platform
