#pragma once

#include <memory>

// A sprite of the UI toolkit; the input layer only hands it on.
using GlyphSprite = std::shared_ptr<const void>;

// The image control a glyph widget shows its sprite on.
class IGlyphImage {
public:
    virtual ~IGlyphImage() = default;
    virtual void SetSprite(const GlyphSprite& sprite) = 0;
};

// The scene side of a glyph widget: its object and the widget itself.
class IGlyphObject {
public:
    virtual ~IGlyphObject() = default;
    // Shows or hides the widget's object.
    virtual void SetActive(bool active) = 0;
    // Turns the widget's own per-frame and drawing steps on or off.
    virtual void SetEnabled(bool enabled) = 0;
};
