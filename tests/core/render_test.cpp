// The line renderer, through the scenes of video.gb: each scene's picture is
// compared pixel by pixel with one built here from the scene's description
// (the tile and map formulas in video.s, the registers and sprites it sets).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// Colour number and palette (0 BGP, 1 OBP0, 2 OBP1) of one pixel.
struct Px {
    int colour = 0;
    int pal = 0;
};
using Picture = std::vector<std::array<Px, 160>>;

// Tiles 0-3: ((px >> 1) + (py >> 2) + t) & 3; tiles 4-7: solid colour t - 4.
int TileColour(int t, int px, int py) { return t < 4 ? ((px >> 1) + (py >> 2) + t) & 3 : t - 4; }
int Bg(int X, int Y)
{
    X &= 255;
    Y &= 255;
    const int tx = X >> 3, ty = Y >> 3;
    return TileColour((tx + (tx >> 2) + 3 * ty) & 3, X & 7, Y & 7);
}
int Win(int X, int Y)
{
    const int tx = X >> 3, ty = Y >> 3;
    return TileColour((tx + 2 * ty + 1) & 3, X & 7, Y & 7);
}

Picture Fill(const std::function<int(int x, int y)>& colour)
{
    Picture p(144);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 160; ++x) p[y][x] = Px{colour(x, y), 0};
    return p;
}

struct Sprite {
    int y, x, tile, att;
};

// Paints one sprite (OAM Y and X) as the rules say a sprite drawn after the
// ones already painted looks, on lines first..last only.
void Paint(Picture& p, const Sprite& s, int height = 8, int first = 0, int last = 143)
{
    for (int row = 0; row < height; ++row) {
        const int y = s.y - 16 + row;
        if (y < 0 || y > 143 || y < first || y > last) continue;
        for (int col = 0; col < 8; ++col) {
            const int x = s.x - 8 + col;
            if (x < 0 || x > 159) continue;
            const int r = (s.att & 0x40) ? height - 1 - row : row;
            const int c = (s.att & 0x20) ? 7 - col : col;
            const int tile = height == 16 ? ((s.tile & 0xFE) | (r >> 3)) : s.tile;
            const int colour = TileColour(tile, c, r & 7);
            if (colour == 0) continue;
            if ((s.att & 0x80) && p[y][x].colour != 0) continue;
            p[y][x] = Px{colour, (s.att & 0x10) ? 2 : 1};
        }
    }
}

struct Scene {
    int number;
    const char* what;
    int bgp, obp0, obp1;
    std::function<Picture()> picture;
};

std::vector<Scene> Scenes()
{
    return {
        {0, "background scrolled across both wrap edges", 0xE4, 0xE4, 0xE4,
         [] { return Fill([](int x, int y) { return Bg(x + 237, y + 200); }); }},
        {1, "window at column 40, line 30", 0xE4, 0xE4, 0xE4,
         [] {
             return Fill([](int x, int y) { return (y >= 30 && x >= 40) ? Win(x - 40, y - 30) : Bg(x + 5, y + 3); });
         }},
        {2, "WX 3: window from column 0 with its column 4", 0xE4, 0xE4, 0xE4,
         [] { return Fill([](int x, int y) { return y >= 100 ? Win(x + 4, y - 100) : Bg(x, y); }); }},
        {3, "background off: colour 0, window drawn", 0x1B, 0xE4, 0xE4,
         [] { return Fill([](int x, int y) { return (y >= 50 && x >= 80) ? Win(x - 80, y - 50) : 0; }); }},
        {4, "WX 167 shows no window", 0xE4, 0xE4, 0xE4, [] { return Fill(Bg); }},
        {5, "8x8 sprites: priorities, equal X, flips, edges", 0xE4, 0xD2, 0x4B,
         [] {
             Picture p = Fill(Bg);
             // In drawing order: larger X first, equal X the higher index first.
             for (const Sprite& s : {Sprite{30, 20, 7, 0x00}, Sprite{30, 60, 0, 0x90}, Sprite{50, 100, 6, 0x10},
                                     Sprite{50, 100, 7, 0x00}, Sprite{70, 130, 5, 0x00}, Sprite{74, 126, 6, 0x10},
                                     Sprite{90, 144, 7, 0x00}, Sprite{90, 140, 5, 0x80}, Sprite{110, 70, 1, 0x60},
                                     Sprite{110, 50, 1, 0x40}, Sprite{110, 30, 1, 0x20}, Sprite{130, 165, 0, 0x00},
                                     Sprite{130, 4, 0, 0x00}})
                 Paint(p, s);
             return p;
         }},
        {6, "8x16 sprites and flips", 0x00, 0xE4, 0xE4,
         [] {
             Picture p = Fill([](int, int) { return 0; });
             for (const Sprite& s : {Sprite{40, 100, 3, 0x00}, Sprite{40, 80, 2, 0x60}, Sprite{40, 60, 2, 0x40},
                                     Sprite{40, 40, 2, 0x20}, Sprite{40, 20, 2, 0x00}, Sprite{80, 20, 0, 0x40}})
                 Paint(p, s, 16);
             return p;
         }},
        {7, "three palettes remapped", 0x6C, 0xD2, 0x4B,
         [] {
             Picture p = Fill(Bg);
             Paint(p, Sprite{60, 80, 0, 0x10});
             Paint(p, Sprite{60, 60, 0, 0x00});
             return p;
         }},
        {8, "ten sprites a line; X 0 and 168 do not count", 0x00, 0xE4, 0xE4,
         [] {
             Picture p = Fill([](int, int) { return 0; });
             for (int x = 150; x >= 60; x -= 10) Paint(p, Sprite{50, x, 6, 0});
             Paint(p, Sprite{54, 10, 7, 0}, 8, 42, 45);  // the eleventh on lines 38-41
             Paint(p, Sprite{90, 10, 7, 0});
             return p;
         }},
        {9, "window off for lines 60-79 keeps its rows at LY - WY", 0xE4, 0xE4, 0xE4,
         [] {
             return Fill([](int x, int y) { return (y >= 20 && (y < 60 || y >= 80)) ? Win(x, y - 20) : Bg(x, y); });
         }},
        {10, "sprite height 16 -> 8 after selection: row stays in the tile", 0x00, 0xE4, 0xE4,
         [] {
             Picture p = Fill([](int, int) { return 0; });
             Paint(p, Sprite{56, 50, 0, 0x40}, 16, 40, 49);
             // Line 50 is drawn 8 high: row (10 & 7) of the flipped tile 0, i.e. row 5.
             for (int col = 0; col < 8; ++col) p[50][42 + col] = Px{TileColour(0, col, 5), 1};
             return p;
         }},
        {13, "a sprite moved in OAM after line 59's selection shows at its new X from line 60", 0x00, 0xE4, 0xE4,
         [] {
             Picture p = Fill([](int, int) { return 0; });
             Paint(p, Sprite{72, 40, 0, 0x00}, 8, 56, 59);
             Paint(p, Sprite{72, 80, 0, 0x00}, 8, 60, 63);
             return p;
         }},
        {11, "signed tile numbers: 0-127 from 9000, 128-255 from 8800", 0xE4, 0xE4, 0xE4,
         [] {
             return Fill([](int x, int y) {
                 const int tx = x >> 3, ty = y >> 3;
                 const int rotation = ty < 16 ? 1 : 2;
                 return TileColour((((tx + (tx >> 2) + 3 * ty) & 3) + rotation) & 3, x & 7, y & 7);
             });
         }},
    };
}

GBE::Color ShadeColor(int shade)
{
    const std::uint32_t rgb = GameboyTestAccess::COLORS[shade];
    return GBE::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                      static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// "" when the buffer shows the picture, else the first differing pixel and
// the number of differing pixels.
std::string Compare(const std::vector<GBE::Color>& buffer, const Picture& p, int bgp, int obp0, int obp1)
{
    const int pals[3] = {bgp, obp0, obp1};
    int wrong = 0;
    char first[96] = "";
    for (int y = 0; y < 144; ++y) {
        for (int x = 0; x < 160; ++x) {
            const int shade = (pals[p[y][x].pal] >> (2 * p[y][x].colour)) & 3;
            if (buffer[(143 - y) * 160 + x] == ShadeColor(shade)) continue;
            if (wrong++ == 0) std::snprintf(first, sizeof first, "first at x=%d y=%d (expected shade %d)", x, y, shade);
        }
    }
    return wrong == 0 ? "" : std::to_string(wrong) + " pixels differ, " + first;
}

std::unique_ptr<GameboyTestAccess> RunScene(int scene, std::vector<GBE::Color>& buffer, int calls, int speed = 1)
{
    auto gb = MakeCore(ReadCartridge("video.gb"));
    buffer.assign(Gameboy::PIXEL_COUNT, GBE::Color{1.0f, 0.0f, 0.0f, 1.0f});
    for (int i = 0; i < calls; ++i) {
        gb->SetInputPad(0, static_cast<std::uint8_t>(scene));
        gb->run(buffer, speed);
    }
    return gb;
}

}  // namespace

TEST(Render, ScenesMatchTheirPictures)
{
    for (const Scene& s : Scenes()) {
        std::vector<GBE::Color> buffer;
        RunScene(s.number, buffer, 4);
        EXPECT_EQ(Compare(buffer, s.picture(), s.bgp, s.obp0, s.obp1), "") << "scene " << s.number << ": " << s.what;
    }
}

// Scene 12 scrolls one pixel per frame in its VBlank handler, so SCX after a
// call is one more than the drawn frame used. At speed 2 only the second frame
// of each call is drawn.
TEST(Render, OnlyTheLastFrameOfACallIsDrawn)
{
    for (const int speed : {1, 2}) {
        std::vector<GBE::Color> buffer;
        auto gb = RunScene(12, buffer, 4, speed);
        const int drawnScx = gb->m_memData[GameboyTestAccess::SCX_OFS] - 1;
        EXPECT_EQ(gb->m_memData[GameboyTestAccess::SCX_OFS], speed == 1 ? 2 : 6) << speed;  // scrolling began in frame 3
        EXPECT_EQ(Compare(buffer, Fill([&](int x, int y) { return Bg(x + drawnScx, y); }), 0xE4, 0xE4, 0xE4), "")
            << "speed " << speed;
    }
}

// The line buffer of the host may be shorter than a picture: lines that do not
// fit are not written, the others are.
TEST(Render, AShortBufferGetsOnlyTheLinesThatFit)
{
    auto gb = MakeCore(ReadCartridge("video.gb"));
    std::vector<GBE::Color> full(Gameboy::PIXEL_COUNT);
    std::vector<GBE::Color> part(160 * 10 + 80, GBE::Color{1.0f, 0.0f, 0.0f, 1.0f});
    gb->SetInputPad(0, 0);
    for (int i = 0; i < 3; ++i) gb->run(full, 1);
    gb->run(part, 1);
    // The first ten lines of the buffer are the bottom ten of the picture.
    const Picture p = Fill([](int x, int y) { return Bg(x + 237, y + 200); });
    for (int i = 0; i < 160 * 10; ++i)
        ASSERT_EQ(part[i], ShadeColor(p[143 - i / 160][i % 160].colour)) << i;
    for (int i = 160 * 10; i < static_cast<int>(part.size()); ++i) ASSERT_EQ(part[i].r, 1.0f) << i;
}

// The decoded LCDC fields come back from a restored state as stored; whatever
// they hold, drawing reads only video RAM (the sanitizer build checks the
// accesses) and every line is written.
TEST(Render, AnyDecodedLcdcFieldsStayInsideVideoRam)
{
    struct Fields {
        int bgMap, wndMap, tileDat, height;
        bool tileSigned;
    };
    for (const Fields f : {Fields{0xFFFF, 0x0000, 0x0000, 0, true}, Fields{0x7FFF, 0xFFF0, 0xFFFF, 1000, false},
                           Fields{0x9FFF, 0x9FFF, 0x9FF0, -3, true}, Fields{0x8000, 0x8000, 0x8FFF, 7, false}}) {
        std::vector<GBE::Color> buffer;
        auto gb = RunScene(5, buffer, 3);  // sprites and background
        gb->Mem_setByte(GameboyTestAccess::LCDC_ADR, 0xF3);
        gb->m_lcdcBgMapAdr = static_cast<std::uint16_t>(f.bgMap);
        gb->m_lcdcWndMapAdr = static_cast<std::uint16_t>(f.wndMap);
        gb->m_lcdcTileDat = static_cast<std::uint16_t>(f.tileDat);
        gb->m_lcdcSpriteHeight = f.height;
        gb->m_lcdcTileIdSigned = f.tileSigned;
        buffer.assign(Gameboy::PIXEL_COUNT, GBE::Color{1.0f, 0.0f, 0.0f, 1.0f});
        gb->run(buffer, 1);
        for (const GBE::Color& c : buffer) ASSERT_NE(c.g, 0.0f) << f.bgMap;  // no pixel left red
    }
}
