#include "platform/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Texture.h"
#include "platform/ui/Text.h"

namespace platform {

// Blending works on sixteen-bit numbers: a channel byte d is taken as d << 8,
// multiplied by a sixteen-bit weight keeping the high half (d * w / 256, eight
// bits of fraction), sums are rounded back to a byte with (x + 128) >> 8.
// Every step is exact to a small fraction of a level, so a pixel is within 1
// of the real-valued c * a + d * (1 - a). Machines with SSE2 blend eight
// channels at a time with the same arithmetic.

namespace {

// Where each channel sits in a pixel word whose bytes are R, G, B, A in memory.
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr unsigned kShift[4] = {kLittle ? 0u : 24u, kLittle ? 8u : 16u, kLittle ? 16u : 8u, kLittle ? 24u : 0u};

// Out-of-range and NaN inputs are held to 0..1.
float Unit(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }
std::uint32_t Scaled(float v, float scale) { return static_cast<std::uint32_t>(std::lround(Unit(v) * scale)); }
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Scaled(v, 255.0f)); }

std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    return r << kShift[0] | g << kShift[1] | b << kShift[2] | a << kShift[3];
}
std::uint32_t Channel(std::uint32_t pixel, int k) { return (pixel >> kShift[k]) & 0xFF; }
std::uint32_t MulHigh(std::uint32_t a, std::uint32_t b) { return (a * b) >> 16; }

// Pixels under one colour at one alpha: out = (s8 + (d << 8) * w16 / 65536
// + 128) >> 8 per channel, where s8 = c * a * 65280 and w16 = (1 - a) * 65536.
void BlendSpan(std::uint32_t* p, std::size_t n, const std::uint16_t s8[4], std::uint16_t w16)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(w16));
    const auto b = [&](int k) { return static_cast<short>(s8[k] + 128); };
    const __m128i bias = _mm_setr_epi16(b(0), b(1), b(2), b(3), b(0), b(1), b(2), b(3));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i lo = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(zero, d), weight), bias);
        const __m128i hi = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(zero, d), weight), bias);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t out = 0;
        for (int k = 0; k < 4; ++k) out |= ((s8[k] + MulHigh(Channel(p[i], k) << 8, w16) + 128) >> 8) << kShift[k];
        p[i] = out;
    }
}

// Texture samples, each multiplied by the tint (t16 = t * 65535), over the
// pixels. Per pixel the alpha A = s.a * t.a (in 1/65280) becomes a16 = A *
// 65536 / 65280 (at most 65535) and w16 = 65535 - a16; the colour channels
// come out as ((s << 8) * t16 / 65536 * a16 / 65536 + (d << 8) * w16 / 65536
// + 128) >> 8, alpha as (65280 * a16 / 65536 + ...) likewise.
void BlendSamples(std::uint32_t* p, const std::uint32_t* samples, std::size_t n, const std::uint16_t t16[4])
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_setr_epi16(static_cast<short>(t16[0]), static_cast<short>(t16[1]), static_cast<short>(t16[2]),
                                        static_cast<short>(t16[3]), static_cast<short>(t16[0]), static_cast<short>(t16[1]),
                                        static_cast<short>(t16[2]), static_cast<short>(t16[3]));
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i fullAlpha = _mm_setr_epi16(0, 0, 0, static_cast<short>(65280), 0, 0, 0, static_cast<short>(65280));
    const __m128i half = _mm_set1_epi16(128);
    const auto blend = [&](__m128i s, __m128i d) {
        const __m128i c = _mm_mulhi_epu16(s, tint);                                // tinted channels, A in the alpha lanes
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);  // A in every lane of its pixel
        const __m128i a16 = _mm_adds_epu16(alpha, _mm_srli_epi16(alpha, 8));
        const __m128i w16 = _mm_xor_si128(a16, _mm_set1_epi16(-1));             // 65535 - a16
        const __m128i src = _mm_or_si128(_mm_and_si128(c, colourLanes), fullAlpha);
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epu16(src, a16), _mm_mulhi_epu16(d, w16)), half);
        return _mm_srli_epi16(sum, 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(zero, s), _mm_unpacklo_epi8(zero, d));
        const __m128i hi = blend(_mm_unpackhi_epi8(zero, s), _mm_unpackhi_epi8(zero, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t s = samples[i], d = p[i];
        const std::uint32_t alpha = MulHigh(Channel(s, 3) << 8, t16[3]);
        const std::uint32_t a16 = std::min<std::uint32_t>(65535, alpha + (alpha >> 8)), w16 = 65535 - a16;
        std::uint32_t out = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint32_t c = k < 3 ? MulHigh(Channel(s, k) << 8, t16[k]) : 65280;
            out |= ((MulHigh(c, a16) + MulHigh(Channel(d, k) << 8, w16) + 128) >> 8) << kShift[k];
        }
        p[i] = out;
    }
}

// floor(f) as an int, for any f (far-off values are held first).
int FloorIndex(float f) { return static_cast<int>(std::floor(std::clamp(f, -1.0e6f, 1.0e6f))); }

}  // namespace

void SoftwareRenderer::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

void SoftwareRenderer::Clear(Color color)
{
    std::fill(m_pixels.begin(), m_pixels.end(), Pack(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)));
}

bool SoftwareRenderer::Bounds(const Rect& in, int& x0, int& y0, int& x1, int& y1) const
{
    Rect rect = in;
    if (m_clip) {
        const float cx0 = std::max(rect.x, m_clip->x), cy0 = std::max(rect.y, m_clip->y);
        const float cx1 = std::min(rect.x + rect.width, m_clip->x + m_clip->width);
        const float cy1 = std::min(rect.y + rect.height, m_clip->y + m_clip->height);
        rect = Rect{cx0, cy0, cx1 - cx0, cy1 - cy0};
    }
    if (!(rect.width > 0) || !(rect.height > 0)) return false;  // also NaN
    // A pixel is covered when its centre is inside. Far-off edges are held
    // to the target first, so the conversions stay in range.
    const auto edge = [](float v, int limit) {
        return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1.0f, static_cast<float>(limit) + 1.0f)));
    };
    x0 = std::max(0, edge(rect.x, m_width));
    y0 = std::max(0, edge(rect.y, m_height));
    x1 = std::min(m_width, edge(rect.x + rect.width, m_width));
    y1 = std::min(m_height, edge(rect.y + rect.height, m_height));
    return x0 < x1 && y0 < y1;
}

void SoftwareRenderer::FillRect(const Rect& rect, Color color)
{
    int x0, y0, x1, y1;
    if (!Bounds(rect, x0, y0, x1, y1)) return;
    const float a = Unit(color.a);
    const std::uint32_t a12 = Scaled(a, 4096.0f);  // alpha to 1/4096: none, some or all
    if (a12 == 0) return;
    const std::size_t n = static_cast<std::size_t>(x1 - x0);
    if (a12 == 4096) {
        const std::uint32_t px = Pack(ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
        for (int y = y0; y < y1; ++y) std::fill_n(Row(y) + x0, n, px);
        return;
    }
    const float scale = a * 65280.0f;
    const std::uint16_t s8[4] = {static_cast<std::uint16_t>(Scaled(color.r, scale)), static_cast<std::uint16_t>(Scaled(color.g, scale)),
                                 static_cast<std::uint16_t>(Scaled(color.b, scale)), static_cast<std::uint16_t>(Scaled(1.0f, scale))};
    const auto w16 = static_cast<std::uint16_t>(std::min(65535L, std::lround((1.0f - a) * 65536.0f)));
    for (int y = y0; y < y1; ++y) BlendSpan(Row(y) + x0, n, s8, w16);
}

void SoftwareRenderer::DrawTexture(const Texture2D& texture, const Rect& rect, const Rect& uv, Color tint)
{
    int x0, y0, x1, y1;
    const int tw = texture.Width(), th = texture.Height();
    if (tw == 0 || th == 0) return;  // samples nothing: fully transparent
    if (!(rect.width > 0) || !(rect.height > 0) || !Bounds(rect, x0, y0, x1, y1)) return;
    const bool bilinear = texture.filterMode != FilterMode::Point;
    const std::uint8_t* texels = texture.Pixels().data();
    const auto texel = [&](int x, int row) {
        std::uint32_t t;
        std::memcpy(&t, texels + (static_cast<std::size_t>(row) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)) * 4, 4);
        return t;
    };
    // Where a pixel centre falls in the texture along one axis: the texel
    // (point), or the lower of the two around it and the upper one's weight
    // in 1/4096 (bilinear, between texel centres).
    const auto locate = [&](float f, int size, std::int32_t& lower, std::int32_t& upper, std::int32_t& weight) {
        if (!bilinear) {
            lower = upper = std::clamp(FloorIndex(f), 0, size - 1);
            weight = 0;
            return;
        }
        const float s = std::clamp(f - 0.5f, -1.0e6f, 1.0e6f);
        const int i = FloorIndex(s);
        weight = static_cast<std::int32_t>(std::lround((s - static_cast<float>(i)) * 4096.0f));
        lower = std::clamp(i, 0, size - 1);
        upper = std::clamp(i + 1, 0, size - 1);
    };
    const std::size_t n = static_cast<std::size_t>(x1 - x0);
    m_columns.resize(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        const float u = uv.x + (static_cast<float>(x0 + static_cast<int>(i)) + 0.5f - rect.x) / rect.width * uv.width;
        locate(u * static_cast<float>(tw), tw, m_columns[i * 3], m_columns[i * 3 + 1], m_columns[i * 3 + 2]);
    }
    m_samples.resize(n);
    const std::uint16_t t16[4] = {static_cast<std::uint16_t>(Scaled(tint.r, 65535.0f)), static_cast<std::uint16_t>(Scaled(tint.g, 65535.0f)),
                                  static_cast<std::uint16_t>(Scaled(tint.b, 65535.0f)), static_cast<std::uint16_t>(Scaled(tint.a, 65535.0f))};
    for (int y = y0; y < y1; ++y) {
        const float v = uv.y + (static_cast<float>(y) + 0.5f - rect.y) / rect.height * uv.height;
        std::int32_t r0, r1, wy;
        locate(v * static_cast<float>(th), th, r0, r1, wy);
        if (!bilinear) {
            for (std::size_t i = 0; i < n; ++i) m_samples[i] = texel(m_columns[i * 3], r0);
        } else {
            const auto uy = static_cast<std::uint32_t>(wy);
            for (std::size_t i = 0; i < n; ++i) {
                const auto wx = static_cast<std::uint32_t>(m_columns[i * 3 + 2]);
                const std::uint32_t a = texel(m_columns[i * 3], r0), b = texel(m_columns[i * 3 + 1], r0);
                const std::uint32_t c = texel(m_columns[i * 3], r1), d = texel(m_columns[i * 3 + 1], r1);
                std::uint32_t out = 0;
                for (int k = 0; k < 4; ++k) {
                    const std::uint32_t low = Channel(a, k) * (4096 - wx) + Channel(b, k) * wx;
                    const std::uint32_t high = Channel(c, k) * (4096 - wx) + Channel(d, k) * wx;
                    out |= ((low * (4096 - uy) + high * uy + (1u << 23)) >> 24) << kShift[k];
                }
                m_samples[i] = out;
            }
        }
        BlendSamples(Row(y) + x0, m_samples.data(), n, t16);
    }
}

void SoftwareRenderer::DrawText(std::string_view utf8, float x, float baseline, float pixelSize, Color color)
{
    ui::FontEngine& engine = ui::FontEngine::Current();
    for (char32_t c : ui::DecodeUtf8(utf8)) {
        const float advance = engine.Advance(c, pixelSize);
        if (c != U' ' && c != 0x3000 && c != U'\t' && c != U'\r')
            FillRect(Rect{x + advance * 0.1f, baseline, advance * 0.8f, pixelSize * 0.7f}, color);
        x += advance;
    }
}

Color SoftwareRenderer::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color{0, 0, 0, 0};
    const std::uint32_t p = m_pixels[static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
    return Color{Channel(p, 0) / 255.0f, Channel(p, 1) / 255.0f, Channel(p, 2) / 255.0f, Channel(p, 3) / 255.0f};
}

}  // namespace platform
