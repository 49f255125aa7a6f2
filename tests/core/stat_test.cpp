// The STAT interrupt sources at their line steps, through stat.gb: each
// handler logs LY and the STAT mode and coincidence bits it sees, and the
// VBlank handler logs a marker, so one frame is the log between two markers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

using Entry = std::pair<int, int>;  // LY, STAT bits 0-2 (first F0 for VBlank)

// The program keeps its log cursor in HL.
std::vector<Entry> Log(const GameboyTestAccess& gb)
{
    std::vector<Entry> log;
    const int end = ((gb.m_regH << 8) | gb.m_regL) - 0xC000;
    for (int i = 0; i + 1 < end; i += 2) log.emplace_back(gb.m_ram0[i], gb.m_ram0[i + 1]);
    return log;
}

}  // namespace

TEST(LcdStat, InterruptsAtTheirLineSteps)
{
    struct Scenario {
        const char* what;
        std::vector<Entry> frame;  // the log from one VBlank to the next
    };
    std::vector<Entry> hblank, oam;
    for (int ly = 0; ly < 144; ++ly) {
        hblank.emplace_back(ly, 0);
        oam.emplace_back(ly, 2);
    }
    const std::vector<Scenario> scenarios = {
        {"HBlank: every visible line, in mode 0", hblank},
        {"OAM search: every visible line, in mode 2", oam},
        {"VBlank: once, at LY 144 in mode 1", {{144, 1}}},
        {"LYC 100: at the start of line 100, in mode 2 with the coincidence bit", {{100, 6}}},
        {"LYC 153: at line 153, in mode 1", {{153, 5}}},
        {"LYC 0: in the frame tail, LY 0 still in mode 1", {{0, 5}}},
    };
    for (std::size_t n = 0; n < scenarios.size(); ++n) {
        auto gb = MakeCore(ReadCartridge("stat.gb"));
        gb->m_memData[0x180] = static_cast<std::uint8_t>(n);
        std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
        for (int f = 0; f < 3; ++f) gb->run(picture, 1);
        // Split the log at the VBlank markers; check the two whole frames.
        std::vector<std::vector<Entry>> frames(1);
        for (const Entry& e : Log(*gb)) {
            if (e.first == 0xF0) {
                EXPECT_EQ(e.second, 144) << scenarios[n].what;
                frames.emplace_back();
            } else {
                frames.back().push_back(e);
            }
        }
        ASSERT_GE(frames.size(), 4u) << scenarios[n].what;
        EXPECT_EQ(frames[1], scenarios[n].frame) << scenarios[n].what;
        EXPECT_EQ(frames[2], scenarios[n].frame) << scenarios[n].what;
    }
}
