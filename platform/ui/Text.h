#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Utf8.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// Measures text. Sizes are in the units of the rectangle the text sits in
// (pixels at scale 1). The headless engine is fixed and exact: half the font
// size for code points below U+1100 (Latin, digits, punctuation), the whole
// font size for every other (kana, kanji), a line height of 1.2 times the
// font size with the baseline at 0.9 of it. The window installs an engine
// that measures its font.
class FontEngine {
public:
    virtual ~FontEngine() = default;
    virtual float Advance(char32_t codePoint, float fontSize) = 0;
    // From one baseline to the next.
    virtual float LineHeight(float fontSize) = 0;
    // From the top of a line to its baseline.
    virtual float Ascent(float fontSize) = 0;

    // The engine in use (the headless one unless another was installed).
    static FontEngine& Current();
    // Installs an engine (none: back to the headless one); the caller keeps it.
    static void SetCurrent(FontEngine* engine);
};

class HeadlessFontEngine : public FontEngine {
public:
    float Advance(char32_t codePoint, float fontSize) override;
    float LineHeight(float fontSize) override { return fontSize * 1.2f; }
    float Ascent(float fontSize) override { return fontSize * 0.9f; }
};

using platform::DecodeUtf8;
using platform::EncodeUtf8;

enum class TextAnchor : std::int32_t {
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode : std::int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : std::int32_t { Truncate = 0, Overflow = 1 };

struct TextLine {
    std::u32string text;
    float width = 0;
};

// Splits `text` into lines at line feeds and, when `wrapWidth` is positive,
// where a line would grow wider than it: after spaces, between characters of
// wide scripts, or inside a word that is wider than the whole width.
std::vector<TextLine> LayoutLines(std::string_view text, float fontSize, float wrapWidth, FontEngine& engine);

// A label. Its preferred width is that of its longest line without
// wrapping; its preferred height that of its lines wrapped at its width.
// The font, style, rich-text, geometry-alignment and best-fit settings are
// kept and copied with the label for the drawing to honour; measuring does
// not depend on them.
class Text : public Graphic {
public:
    std::string text;
    // The font by address; empty: the font engine's own.
    std::string font;
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 14;
    float lineSpacing = 1.0f;
    // Markup in the text (<b>, <i>, <color=...>, <size=...>) styles it
    // instead of being shown.
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Lines placed by the extent of their drawn glyphs, not their advances.
    bool alignByGeometry = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The font size is lowered until the text fits its rectangle.
    bool resizeTextForBestFit = false;

    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The height `str` takes in this label wrapped at `width` (no wrapping
    // for 0 or less), in the label's units.
    float GetPreferredHeight(std::string_view str, float width) const;
    // The canvas scale: how many pixels one unit of the label covers.
    float PixelsPerUnit() const;
    // The lines as drawn now.
    std::vector<TextLine> Lines() const;

    void Draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    void Serialize(Archive& archive) override;
};

}  // namespace platform::ui

GB_ENUM_NAMES(platform::ui::TextAnchor, {"UpperLeft", platform::ui::TextAnchor::UpperLeft},
              {"UpperCenter", platform::ui::TextAnchor::UpperCenter}, {"UpperRight", platform::ui::TextAnchor::UpperRight},
              {"MiddleLeft", platform::ui::TextAnchor::MiddleLeft}, {"MiddleCenter", platform::ui::TextAnchor::MiddleCenter},
              {"MiddleRight", platform::ui::TextAnchor::MiddleRight}, {"LowerLeft", platform::ui::TextAnchor::LowerLeft},
              {"LowerCenter", platform::ui::TextAnchor::LowerCenter}, {"LowerRight", platform::ui::TextAnchor::LowerRight});
GB_ENUM_NAMES(platform::ui::FontStyle, {"Normal", platform::ui::FontStyle::Normal},
              {"Bold", platform::ui::FontStyle::Bold}, {"Italic", platform::ui::FontStyle::Italic},
              {"BoldAndItalic", platform::ui::FontStyle::BoldAndItalic});
GB_ENUM_NAMES(platform::ui::HorizontalWrapMode, {"Wrap", platform::ui::HorizontalWrapMode::Wrap},
              {"Overflow", platform::ui::HorizontalWrapMode::Overflow});
GB_ENUM_NAMES(platform::ui::VerticalWrapMode, {"Truncate", platform::ui::VerticalWrapMode::Truncate},
              {"Overflow", platform::ui::VerticalWrapMode::Overflow});
