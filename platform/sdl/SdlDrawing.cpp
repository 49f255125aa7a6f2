/*
 * Measures text through SDL_ttf and draws frames through SDL's renderer in two phases. Between
 * BeginFrame and EndFrame the drawing calls only append commands to a list and text to one shared
 * string; EndFrame compares the result with the frame shown last and, when it differs or is
 * forced, replays it into SDL. During the replay, SDL textures for pictures and text lines come
 * from two caches, whose unused entries are dropped as drawn frames go by. Incoming positions
 * count up from the bottom edge and SDL's count down from the top, so the replay flips y with the
 * frame height.
 */
#include "platform/sdl/SdlDrawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Texture.h"

namespace platform {

namespace {

// Clamps to 0..1 before scaling, so an overbright 1.5 gives 255 instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f)); }

const char* const kFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
};

// SDL_ttf opens fonts at whole sizes: 12.4 becomes 12, and 0.3 is raised to 1.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

// ---- fonts --------------------------------------------------------------------------

SdlFontEngine::SdlFontEngine()
{
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "error: no text in the window: %s\n", TTF_GetError());
        return;
    }
    std::string chosen;
    // A GB_FONT that is set and not empty wins outright: if its file is missing, the list is not
    // tried and the engine stays without a font.
    if (const char* env = std::getenv("GB_FONT"); env && *env) chosen = env;
    for (const char* f : kFonts)
        if (chosen.empty() && std::filesystem::exists(f)) chosen = f;
    if (chosen.empty() || !std::filesystem::exists(chosen)) {
        std::fprintf(stderr, "error: no text in the window: no font found (set GB_FONT)\n");
        return;
    }
    m_path = chosen;
}

SdlFontEngine::~SdlFontEngine()
{
    // Fonts have to be closed while SDL_ttf is still running; a null entry is a size that failed
    // to open.
    for (auto& [size, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* SdlFontEngine::Font(float size)
{
    if (m_path.empty()) return nullptr;
    const int px = PixelSize(size);
    auto it = m_fonts.find(px);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(m_path.c_str(), px, 0);
    if (!font) std::fprintf(stderr, "error: the font \"%s\" does not open: %s\n", m_path.c_str(), TTF_GetError());
    // A failed open is stored too, so the error is printed once per size and not on each
    // measurement.
    m_fonts[px] = font;
    return font;
}

float SdlFontEngine::Advance(char32_t c, float size)
{
    TTF_Font* font = Font(size);
    if (!font) return m_fallback.Advance(c, size);
    if (c == U'\r') return 0;
    const std::uint64_t key = (static_cast<std::uint64_t>(PixelSize(size)) << 32) | c;
    if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    // A glyph that cannot be measured takes no width, and that 0 is remembered like any other
    // advance.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    const float a = static_cast<float>(advance) * size / static_cast<float>(PixelSize(size));
    m_advances[key] = a;
    return a;
}

float SdlFontEngine::LineHeight(float size)
{
    TTF_Font* font = Font(size);
    if (!font) return m_fallback.LineHeight(size);
    // Scales the whole-pixel measure back to the size asked for: at 12.4 the font is opened at 12,
    // so a line skip of 18 becomes 18.6.
    return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(PixelSize(size));
}

float SdlFontEngine::Ascent(float size)
{
    TTF_Font* font = Font(size);
    if (!font) return m_fallback.Ascent(size);
    return static_cast<float>(TTF_FontAscent(font)) * size / static_cast<float>(PixelSize(size));
}

// ---- drawing --------------------------------------------------------------------------

SdlDrawing::SdlDrawing(SDL_Renderer* renderer, SdlFontEngine* fonts) : m_renderer(renderer), m_fonts(fonts)
{
    // Lets fills with an alpha below 1 mix with what is under them.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlDrawing::~SdlDrawing()
{
    // The renderer must still exist here, because destroying it frees its textures as well.
    for (auto& [id, c] : m_textures) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : m_texts) SDL_DestroyTexture(c.texture);
}

bool SdlDrawing::Command::SameAs(const Command& o) const
{
    // The texture pointer is left out on purpose: it is null in the shown frame, so the id and
    // version stand for the picture.
    return kind == o.kind && filter == o.filter && rect == o.rect && uv == o.uv && color == o.color && textureId == o.textureId &&
           textureVersion == o.textureVersion && textStart == o.textStart && textLength == o.textLength;
}

bool SdlDrawing::Frame::SameAs(const Frame& o) const
{
    // Comparing the whole text once lets the commands compare just their ranges; equal command
    // counts keep the indexing below in bounds.
    if (width != o.width || height != o.height || commands.size() != o.commands.size() || text != o.text) return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!commands[i].SameAs(o.commands[i])) return false;
    return true;
}

void SdlDrawing::BeginFrame(int width, int height)
{
    m_width = width;
    m_height = height;
    m_frame.width = width;
    m_frame.height = height;
    m_frame.commands.clear();
    m_frame.text.clear();
}

bool SdlDrawing::EndFrame(bool force)
{
    // The test on m_drawn makes the first frame go out even if it is empty and so equals the blank
    // m_shown.
    if (!force && m_drawn > 0 && m_frame.SameAs(m_shown)) {
        ++m_skipped;
        return false;
    }
    // Counted before the replay, so that cache entries used by this frame are stamped with its own
    // number.
    ++m_drawn;
    for (const Command& c : m_frame.commands) Execute(c, m_frame.text);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // The swap keeps this frame for the next comparison and hands the older buffers back for
    // recording; BeginFrame empties them.
    std::swap(m_shown, m_frame);
    // The textures of the frame on screen are never looked at again (only
    // their ids and versions are compared).
    for (Command& c : m_shown.commands) c.texture = nullptr;
    // Age counts drawn frames, not skipped ones, and is checked on every 60th: an entry last used
    // in frame 100 is 80 old at 180 and stays, then 140 old at 240 and goes.
    if (m_drawn % 60 == 0) Evict();
    return true;
}

void SdlDrawing::Evict()
{
    // Pictures and text lines not drawn in the last 120 drawn frames go.
    auto drop = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();)
            if (m_drawn - it->second.lastUsed > 120) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
    };
    drop(m_textures);
    drop(m_texts);
}

SdlDrawing::Command SdlDrawing::Command::Make(Kind kind, const Rect& rect, Color color)
{
    Command c;
    c.kind = kind;
    c.rect = rect;
    c.color = color;
    return c;
}

void SdlDrawing::Clear(Color c) { m_frame.commands.push_back(Command::Make(Command::Kind::Clear, {}, c)); }

void SdlDrawing::FillRect(const Rect& r, Color c) { m_frame.commands.push_back(Command::Make(Command::Kind::Fill, r, c)); }

void SdlDrawing::DrawTexture(const Texture2D& texture, const Rect& r, const Rect& uv, Color tint)
{
    // A picture without pixels records nothing. Otherwise only a pointer is kept, so the texture
    // must outlive the EndFrame call.
    if (texture.Width() == 0 || texture.Height() == 0) return;
    Command c = Command::Make(Command::Kind::Texture, r, tint);
    c.filter = texture.filterMode;
    c.uv = uv;
    c.texture = &texture;
    c.textureId = texture.Id();
    c.textureVersion = texture.Version();
    m_frame.commands.push_back(c);
}

void SdlDrawing::DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color)
{
    if (utf8.empty() || !m_fonts) return;
    // The rectangle is borrowed for x, baseline and pixel size. The bytes are copied into the
    // frame's text, so the caller's string may go away after the call.
    Command c = Command::Make(Command::Kind::Text, Rect{x, baseline, pixelSize, 0}, color);
    c.textStart = static_cast<std::uint32_t>(m_frame.text.size());
    c.textLength = static_cast<std::uint32_t>(utf8.size());
    m_frame.text.append(utf8);
    m_frame.commands.push_back(c);
}

void SdlDrawing::SetClip(const std::optional<Rect>& clip)
{
    if (clip)
        m_frame.commands.push_back(Command::Make(Command::Kind::Clip, *clip));
    else
        m_frame.commands.push_back(Command::Make(Command::Kind::NoClip));
}

void SdlDrawing::Execute(const Command& c, const std::string& text)
{
    switch (c.kind) {
    case Command::Kind::Clear:
        // A clear also ends the clip in force; later commands are unclipped until the next Clip.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
        SDL_RenderClear(m_renderer);
        break;
    case Command::Kind::Fill: {
        SDL_SetRenderDrawColor(m_renderer, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
        // SDL wants the top edge: in a frame 960 high, a rectangle at y 100 with height 50 starts
        // at 960 - 150 = 810.
        const SDL_FRect rect{c.rect.x, static_cast<float>(m_height) - (c.rect.y + c.rect.height), c.rect.width, c.rect.height};
        SDL_RenderFillRectF(m_renderer, &rect);
        break;
    }
    case Command::Kind::Texture:
        ExecuteTexture(c);
        break;
    case Command::Kind::Text:
        ExecuteText(c, std::string_view(text).substr(c.textStart, c.textLength));
        break;
    case Command::Kind::Clip: {
        const Rect& clip = c.rect;
        // Edges are rounded outward so that partly covered pixels still show: x 10.4 with width
        // 5.2 ends at 15.6 and clips from 10 to 16.
        const int x0 = static_cast<int>(std::floor(clip.x));
        const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
        const int top = static_cast<int>(std::floor(static_cast<float>(m_height) - (clip.y + clip.height)));
        const int bottom = static_cast<int>(std::ceil(static_cast<float>(m_height) - clip.y));
        const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
        if (r.w == 0 || r.h == 0) {
            // An empty clip: nothing may show (SDL treats an empty rectangle as none).
            const SDL_Rect off{-10, -10, 1, 1};
            SDL_RenderSetClipRect(m_renderer, &off);
        } else {
            SDL_RenderSetClipRect(m_renderer, &r);
        }
        break;
    }
    case Command::Kind::NoClip:
        SDL_RenderSetClipRect(m_renderer, nullptr);
        break;
    }
}

void SdlDrawing::ExecuteTexture(const Command& cmd)
{
    const Texture2D& texture = *cmd.texture;
    Cached& c = m_textures[texture.Id()];
    // An SDL texture cannot change its size, so a resized picture gets a new one.
    if (c.texture && (c.width != texture.Width() || c.height != texture.Height())) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        c.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                      texture.Height());
        if (!c.texture) return;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        c.width = texture.Width();
        c.height = texture.Height();
        // The new SDL texture holds none of the pixels yet; the old version number could match the
        // recorded one and skip the upload.
        c.version = 0;
    }
    if (c.version != cmd.textureVersion) {
        // Rows bottom up as they are; the copy below flips them.
        SDL_UpdateTexture(c.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
        c.version = cmd.textureVersion;
    }
    c.lastUsed = m_drawn;
    const Rect& r = cmd.rect;
    const Rect& uv = cmd.uv;
    const Color& tint = cmd.color;
    // Filter and tint are state of the cached SDL texture, which several commands may share, so
    // each draw sets them again.
    SDL_SetTextureScaleMode(c.texture, cmd.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(c.texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(c.texture, Byte(tint.a));
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    // Because row 0 is the picture's bottom row, uv.y maps to a row without flipping: with 200
    // rows, uv.y 0.25 and height 0.5 select rows 50 to 149. The vertical flip in the copy then
    // turns them upright.
    const SDL_Rect src{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                       static_cast<int>(std::lround(uv.width * w)), static_cast<int>(std::lround(uv.height * h))};
    const SDL_FRect dst{r.x, static_cast<float>(m_height) - (r.y + r.height), r.width, r.height};
    SDL_RenderCopyExF(m_renderer, c.texture, &src, &dst, 0, nullptr, SDL_FLIP_VERTICAL);
}

void SdlDrawing::ExecuteText(const Command& cmd, std::string_view utf8)
{
    const float pixelSize = cmd.rect.width;
    TTF_Font* font = m_fonts->Font(pixelSize);
    if (!font) return;
    m_textKey.clear();
    // The key is the rounded size, a colon and the text, such as "24:Score". Colour is not part of
    // it, since lines are rendered white and tinted when drawn, so one texture serves every
    // colour.
    m_textKey += std::to_string(PixelSize(pixelSize));
    m_textKey += ':';
    m_textKey += utf8;
    auto it = m_texts.find(m_textKey);
    if (it == m_texts.end()) {
        Cached made;
        // The view is a slice of the frame's text with no terminator of its own, hence the copy. A
        // line that fails to render is not cached and is tried again when next drawn.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return;
        made.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
        if (!made.texture) return;
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        it = m_texts.emplace(m_textKey, made).first;
    }
    Cached& c = it->second;
    c.lastUsed = m_drawn;
    const Color& color = cmd.color;
    SDL_SetTextureColorMod(c.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(c.texture, Byte(color.a));
    // Puts the baseline at the recorded y: with height 960, y 100 and an ascent of 20, the
    // texture's top is at 840.
    const float top = static_cast<float>(m_height) - cmd.rect.y - static_cast<float>(TTF_FontAscent(font));
    const SDL_FRect dst{cmd.rect.x, top, static_cast<float>(c.width), static_cast<float>(c.height)};
    SDL_RenderCopyF(m_renderer, c.texture, nullptr, &dst);
}

}  // namespace platform
