/*
 * Breaks UTF-8 text into measured lines and draws them aligned in a rectangle. LayoutLines does
 * the line breaking: the size queries and Draw (through Lines) go through it, using whichever font
 * engine is current at the time of the call. It keeps no result, so a changed text, size or engine
 * shows at the next call, and each call pays for decoding and measuring again.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/Canvas.h"

namespace platform::ui {

namespace {
HeadlessFontEngine g_headless;
// Not owned; null stands for g_headless. An installed engine has to outlive its use, or be
// replaced through SetCurrent before it is destroyed.
FontEngine* g_current = nullptr;

bool IsWide(char32_t c) { return c >= 0x1100; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
}  // namespace

FontEngine& FontEngine::Current() { return g_current ? *g_current : g_headless; }
void FontEngine::SetCurrent(FontEngine* engine) { g_current = engine; }

float HeadlessFontEngine::Advance(char32_t c, float fontSize)
{
    // A carriage return takes no width, so text with CR LF line ends measures the same as text
    // with LF alone.
    if (c == U'\r') return 0;
    return IsWide(c) ? fontSize : fontSize * 0.5f;
}

// Breaks each paragraph greedily. Empty input gives no lines, but "a\n" gives two, the second
// empty. At font size 10 with the headless engine and a wrap width of 22, "ab cd" reaches 20 after
// "c"; "d" would make 25, so "ab" is emitted and "c" moves down to be joined by "d".
std::vector<TextLine> LayoutLines(std::string_view utf8, float fontSize, float wrapWidth, FontEngine& engine)
{
    std::vector<TextLine> lines;
    if (utf8.empty()) return lines;
    const std::u32string text = DecodeUtf8(utf8);
    auto width = [&](const std::u32string& s) {
        float w = 0;
        for (char32_t c : s) w += engine.Advance(c, fontSize);
        return w;
    };
    auto trimmed = [&](std::u32string s) {
        while (!s.empty() && IsSpace(s.back())) s.pop_back();
        return TextLine{s, width(s)};
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        const std::u32string paragraph = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        // Without wrapping the paragraph keeps its trailing spaces and their width; wrapped lines
        // lose both in trimmed.
        if (wrapWidth <= 0) {
            lines.push_back(TextLine{paragraph, width(paragraph)});
        } else {
            std::u32string line;
            float lineWidth = 0;
            std::size_t lastBreak = std::u32string::npos;  // length of `line` at the last break opportunity
            for (char32_t c : paragraph) {
                const float advance = engine.Advance(c, fontSize);
                // A space never starts a new line: it may hang past the edge and is trimmed off
                // later. The check for an empty line puts at least one character on each line,
                // however narrow the width.
                if (!line.empty() && !IsSpace(c) && lineWidth + advance > wrapWidth) {
                    if (lastBreak != std::u32string::npos && lastBreak > 0) {
                        std::u32string rest = line.substr(lastBreak);
                        lines.push_back(trimmed(line.substr(0, lastBreak)));
                        line = rest;
                    } else {
                        // A word with no break opportunity is cut before the character that does
                        // not fit: "abcdef" at size 10 and width 22 becomes "abcd" and "ef".
                        lines.push_back(trimmed(line));
                        line.clear();
                    }
                    while (!line.empty() && IsSpace(line.front())) line.erase(line.begin());
                    // The carried-over rest is measured afresh, and the old break position is
                    // dropped because it indexed the line just emitted.
                    lineWidth = width(line);
                    lastBreak = std::u32string::npos;
                }
                if (IsWide(c) && !line.empty()) lastBreak = line.size();
                line.push_back(c);
                lineWidth += advance;
                if (IsSpace(c) || IsWide(c)) lastBreak = line.size();
            }
            lines.push_back(trimmed(line));
        }
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

float Text::PixelsPerUnit() const
{
    const Canvas* canvas = GetComponentInParent<Canvas>(GetGameObject());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

float Text::PreferredWidth() const
{
    float w = 0;
    for (const TextLine& l : LayoutLines(text, fontSize, 0, FontEngine::Current())) w = std::max(w, l.width);
    return w;
}

float Text::GetPreferredHeight(std::string_view str, float width) const
{
    FontEngine& engine = FontEngine::Current();
    const std::size_t n = LayoutLines(str, fontSize, width, engine).size();
    return static_cast<float>(n) * engine.LineHeight(fontSize) * lineSpacing;
}

float Text::PreferredHeight() const
{
    const RectTransform* rt = GetRectTransform();
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->GetRect().width : 0;
    return GetPreferredHeight(text, width);
}

std::vector<TextLine> Text::Lines() const
{
    const RectTransform* rt = GetRectTransform();
    // LayoutLines reads a width of 0 as "do not wrap", so the small floor keeps wrapping on in a
    // collapsed rectangle, where each line then holds a single visible character.
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? std::max(rt->GetRect().width, 0.001f) : 0;
    return LayoutLines(text, fontSize, width, FontEngine::Current());
}

void Text::Draw(Renderer& renderer, const Affine& toWorld, float alpha)
{
    const RectTransform* rt = GetRectTransform();
    if (!rt || text.empty()) return;
    const Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    FontEngine& engine = FontEngine::Current();
    const Rect r = rt->GetRect();
    std::vector<TextLine> lines = Lines();
    const float lineHeight = engine.LineHeight(fontSize) * lineSpacing;
    if (verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        // The 0.001 absorbs rounding: with a line height of 12, a rectangle 35.999 high still fits
        // 3 lines. The lower bound of 0 keeps a negative height from being cast to an unsigned
        // count.
        const auto fit = static_cast<std::size_t>(std::max(0.0f, std::floor(r.height / lineHeight + 0.001f)));
        if (lines.size() > fit) lines.resize(fit);
    }
    // Taken after truncation, so the lines that remain are the ones aligned.
    const float total = static_cast<float>(lines.size()) * lineHeight;
    // TextAnchor counts row by row, three to a row: MiddleRight is 5, giving row 1 and column 2.
    // Reordering the enum would break this.
    const int row = static_cast<int>(alignment) / 3, column = static_cast<int>(alignment) % 3;
    float top = r.y + r.height;  // upper
    // Y grows upwards. With r.y 0, height 100 and two lines of 12, the block starts at 100 - 38 =
    // 62; at size 10 the headless ascent of 9 puts the baselines at 53 and 41.
    if (row == 1) top = r.y + r.height - (r.height - total) / 2;
    if (row == 2) top = r.y + total;
    // The absolute value keeps the font size positive under a mirroring scale.
    const float pixelSize = fontSize * std::abs(toWorld.scale.y);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = r.x;
        if (column == 1) x = r.x + (r.width - lines[i].width) / 2;
        if (column == 2) x = r.x + r.width - lines[i].width;
        const float baseline = top - static_cast<float>(i) * lineHeight - engine.Ascent(fontSize);
        const Vector2 at = toWorld.Apply(Vector2{x, baseline});
        renderer.DrawText(EncodeUtf8(lines[i].text), at.x, at.y, pixelSize, c);
    }
}

void Text::Serialize(Archive& ar)
{
    Graphic::Serialize(ar);
    ar.Field("text", text);
    ar.Field("font", font);
    ar.Field("fontStyle", fontStyle);
    ar.Field("fontSize", fontSize);
    ar.Field("lineSpacing", lineSpacing);
    ar.Field("supportRichText", supportRichText);
    ar.Field("alignment", alignment);
    ar.Field("alignByGeometry", alignByGeometry);
    ar.Field("horizontalOverflow", horizontalOverflow);
    ar.Field("verticalOverflow", verticalOverflow);
    ar.Field("resizeTextForBestFit", resizeTextForBestFit);
}

}  // namespace platform::ui
