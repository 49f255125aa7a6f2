#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Text measured with a TrueType font through SDL_ttf, at whole pixel sizes.
// The font is the first of the known Japanese-capable fonts that exists (the
// environment variable GB_FONT names another); without one the headless
// measures stay in force.
class SdlFontEngine : public ui::FontEngine {
public:
    SdlFontEngine();
    ~SdlFontEngine() override;
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;

    bool IsReady() const { return !m_path.empty(); }
    const std::string& FontPath() const { return m_path; }
    // The font at a pixel size (opened once per size), or none.
    TTF_Font* Font(float size);

    float Advance(char32_t codePoint, float fontSize) override;
    float LineHeight(float fontSize) override;
    float Ascent(float fontSize) override;

private:
    std::string m_path;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<std::uint64_t, float> m_advances;  // size << 32 | code point
    ui::HeadlessFontEngine m_fallback;
};

// Draws with SDL's renderer: rectangles, textures (uploaded once per version
// and kept while they are drawn), text lines (one texture per size and text,
// tinted when drawn), clips. Positions are pixels from the bottom-left
// corner. A frame's calls are recorded and sent to SDL at its end, and only
// when they differ from the frame on screen: an unchanged frame costs SDL and
// its driver nothing.
class SdlDrawing : public Renderer {
public:
    SdlDrawing(SDL_Renderer* renderer, SdlFontEngine* fonts);
    ~SdlDrawing() override;
    SdlDrawing(const SdlDrawing&) = delete;
    SdlDrawing& operator=(const SdlDrawing&) = delete;

    // A new frame of that size.
    void BeginFrame(int width, int height);
    // Draws the frame's calls into SDL's renderer, unless they are the same
    // as those of the frame drawn last and `force` is false; true when it
    // drew (the frame is then to be presented). Textures and text lines not
    // drawn for a while are dropped.
    bool EndFrame(bool force);
    // Frames drawn and frames left as they were, so far.
    std::uint64_t DrawnFrames() const { return m_drawn; }
    std::uint64_t SkippedFrames() const { return m_skipped; }

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTexture(const Texture2D& texture, const Rect& rect, const Rect& uv, Color tint) override;
    void DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color) override;
    void SetClip(const std::optional<Rect>& clip) override;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    // One recorded call. Textures are compared by id, version and filter,
    // text by its bytes (a range of m_text).
    struct Command {
        enum class Kind : std::uint8_t { Clear, Fill, Texture, Text, Clip, NoClip };
        static Command Make(Kind kind, const Rect& rect = {}, Color color = {});
        Kind kind = Kind::Clear;
        FilterMode filter = FilterMode::Point;
        Rect rect;  // text: x, baseline and pixel size
        Rect uv;
        Color color;
        const Texture2D* texture = nullptr;  // valid until the frame ends
        std::uint64_t textureId = 0, textureVersion = 0;
        std::uint32_t textStart = 0, textLength = 0;
        bool SameAs(const Command& o) const;
    };
    struct Frame {
        int width = 0, height = 0;
        std::vector<Command> commands;
        std::string text;
        bool SameAs(const Frame& o) const;
    };
    void Execute(const Command& c, const std::string& text);
    void ExecuteTexture(const Command& c);
    void ExecuteText(const Command& c, std::string_view utf8);
    void Evict();

    SDL_Renderer* m_renderer;
    SdlFontEngine* m_fonts;
    int m_width = 0;
    int m_height = 0;
    Frame m_frame;  // being recorded
    Frame m_shown;  // drawn last
    std::uint64_t m_drawn = 0;
    std::uint64_t m_skipped = 0;
    std::unordered_map<std::uint64_t, Cached> m_textures;  // by texture id
    std::unordered_map<std::string, Cached> m_texts;       // by size and text
    std::string m_textKey;
};

}  // namespace platform
