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

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f)); }

const char* const kFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
};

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
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    const float a = static_cast<float>(advance) * size / static_cast<float>(PixelSize(size));
    m_advances[key] = a;
    return a;
}

float SdlFontEngine::LineHeight(float size)
{
    TTF_Font* font = Font(size);
    if (!font) return m_fallback.LineHeight(size);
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
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlDrawing::~SdlDrawing()
{
    for (auto& [id, c] : m_textures) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : m_texts) SDL_DestroyTexture(c.texture);
}

void SdlDrawing::BeginFrame(int width, int height)
{
    m_width = width;
    m_height = height;
    ++m_frame;
    if (m_frame % 60 == 0) Evict();
}

void SdlDrawing::Evict()
{
    // Pictures and text lines not drawn for two seconds go.
    auto drop = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();)
            if (m_frame - it->second.lastUsed > 120) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
    };
    drop(m_textures);
    drop(m_texts);
}

void SdlDrawing::Clear(Color c)
{
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(m_renderer);
}

void SdlDrawing::FillRect(const Rect& r, Color c)
{
    SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    const SDL_FRect rect{r.x, static_cast<float>(m_height) - (r.y + r.height), r.width, r.height};
    SDL_RenderFillRectF(m_renderer, &rect);
}

void SdlDrawing::DrawTexture(const Texture2D& texture, const Rect& r, const Rect& uv, Color tint)
{
    if (texture.Width() == 0 || texture.Height() == 0) return;
    Cached& c = m_textures[texture.Id()];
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
        c.version = 0;
    }
    if (c.version != texture.Version()) {
        // Rows bottom up as they are; the copy below flips them.
        SDL_UpdateTexture(c.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
        c.version = texture.Version();
    }
    c.lastUsed = m_frame;
    SDL_SetTextureScaleMode(c.texture, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(c.texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(c.texture, Byte(tint.a));
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    const SDL_Rect src{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                       static_cast<int>(std::lround(uv.width * w)), static_cast<int>(std::lround(uv.height * h))};
    const SDL_FRect dst{r.x, static_cast<float>(m_height) - (r.y + r.height), r.width, r.height};
    SDL_RenderCopyExF(m_renderer, c.texture, &src, &dst, 0, nullptr, SDL_FLIP_VERTICAL);
}

void SdlDrawing::DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color)
{
    if (utf8.empty() || !m_fonts) return;
    TTF_Font* font = m_fonts->Font(pixelSize);
    if (!font) return;
    const std::string key = std::to_string(PixelSize(pixelSize)) + ":" + std::string(utf8);
    Cached& c = m_texts[key];
    if (!c.texture) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.c_str() + key.find(':') + 1, SDL_Color{255, 255, 255, 255});
        if (!surface) return;
        c.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        c.width = surface->w;
        c.height = surface->h;
        SDL_FreeSurface(surface);
        if (!c.texture) return;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    c.lastUsed = m_frame;
    SDL_SetTextureColorMod(c.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(c.texture, Byte(color.a));
    const float top = static_cast<float>(m_height) - baseline - static_cast<float>(TTF_FontAscent(font));
    const SDL_FRect dst{x, top, static_cast<float>(c.width), static_cast<float>(c.height)};
    SDL_RenderCopyF(m_renderer, c.texture, nullptr, &dst);
}

void SdlDrawing::SetClip(const std::optional<Rect>& clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    const int top = static_cast<int>(std::floor(static_cast<float>(m_height) - (clip->y + clip->height)));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(m_height) - clip->y));
    const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (r.w == 0 || r.h == 0) {
        // An empty clip: nothing may show (SDL treats an empty rectangle as none).
        const SDL_Rect off{-10, -10, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &off);
        return;
    }
    SDL_RenderSetClipRect(m_renderer, &r);
}

}  // namespace platform
