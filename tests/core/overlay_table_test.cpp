// The overlay table file: what it parses into, what it refuses and why, and
// the tables shipped in assets/Rom.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/MsgOverlapTable.h"

using GBE::ParseMsgOverlapTable;

namespace {

// Takes a std::string, not a C string, so that text with zero bytes reaches the parser whole; the
// binary case below starts with one. The default image name has no required entry count, so those
// cases test the format alone.
GBE::MsgOverlapTableResult Parse(const std::string& text, const char* image = "Test")
{
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return ParseMsgOverlapTable(bytes, image);
}

// A file with `count` entries of 12 bytes; entry 0 has mode `firstMode`.
std::string TableText(int count, int firstMode, int laterMode = 0)
{
    std::string text = "gb-overlays 1\n";
    char line[80];
    for (int i = 0; i < count; ++i) {
        // Entries start 0x20 apart but cover only 12 offsets, so they do not overlap: 14000 to
        // 1400B, then 14020 to 1402B. The last offset is inclusive, hence first + 11.
        const int first = 0x14000 + 0x20 * i;
        std::snprintf(line, sizeof line, "%X %X %d 000102030405 060708090A0B\n", first, first + 11,
                      i == 0 ? firstMode : laterMode);
        text += line;
    }
    return text;
}

}  // namespace

TEST(OverlayTable, ParsesEntriesInFileOrder)
{
    // The text mixes what the format tolerates: CRLF and LF endings, comments, a blank line, an
    // indented header, a tab as separator, lower-case hex and a last line without a newline.
    const auto r = Parse("# Test's overlays\r\n"
                         "\n"
                         "  gb-overlays 1  \r\n"
                         "14F69 14F6B 1 41 42 43\r\n"
                         "# the same place, the long text\n"
                         "14f69\t14F6E 0 4445464748 49\n"
                         "B62F B62F 0 ff");
    ASSERT_TRUE(r.ok()) << r.error;
    // Must hold before the entries are indexed below.
    ASSERT_EQ(r.table.size(), 3u);
    EXPECT_EQ(r.table[0].m_dataAdr, 0x14F69);
    EXPECT_EQ(r.table[0].m_dataAdrE, 0x14F6B);
    EXPECT_EQ(r.table[0].m_mode, 1);
    EXPECT_EQ(*r.table[0].m_msgAdr, (std::vector<std::uint8_t>{0x41, 0x42, 0x43}));
    // Entry 1 starts at the same offset as entry 0 and both are kept. 14F69 to 14F6E covers six
    // offsets, matched by the six bytes written as two groups; blanks may fall between bytes but
    // not inside one.
    EXPECT_EQ(r.table[1].m_dataAdrE, 0x14F6E);
    EXPECT_EQ(*r.table[1].m_msgAdr, (std::vector<std::uint8_t>{0x44, 0x45, 0x46, 0x47, 0x48, 0x49}));
    EXPECT_EQ(r.table[1].m_mode, 0);
    EXPECT_EQ(*r.table[2].m_msgAdr, std::vector<std::uint8_t>{0xFF});
    EXPECT_TRUE(Parse("gb-overlays 1\n").ok()) << "an empty table";
}

TEST(OverlayTable, RefusesMalformedFiles)
{
    struct Bad {
        const char* what;
        std::string text;
        const char* error;  // a part of the message
    };
    const Bad cases[] = {
        {"empty", "", "not an overlay table"},
        {"comments only", "# nothing\n", "not an overlay table"},
        {"another header", "gb-overlays 2\n", "line 1: expected the header"},
        {"an entry before the header", "14000 14000 0 00\ngb-overlays 1\n", "line 1"},
        {"binary", std::string("\x00\x01\xFF\x80", 4), "line 1"},
        {"missing bytes", "gb-overlays 1\n14000 14001 0\n", "line 2: expected"},
        {"too few bytes", "gb-overlays 1\n14000 14002 0 0001\n", "covers 3 offsets but gives 2 bytes"},
        {"too many bytes", "gb-overlays 1\n14000 14000 0 0001\n", "covers 1 offsets but gives 2 bytes"},
        {"odd hex digits", "gb-overlays 1\n14000 14001 0 000\n", "pairs of hex digits"},
        {"a split byte", "gb-overlays 1\n14000 14001 0 0 00 0\n", "pairs of hex digits"},
        {"not hex", "gb-overlays 1\n14000 14001 0 00zz\n", "pairs of hex digits"},
        {"offset not hex", "gb-overlays 1\n14G00 14001 0 00\n", "hex numbers"},
        {"negative offset", "gb-overlays 1\n-1 0 0 0000\n", "hex numbers"},
        {"offset too long", "gb-overlays 1\n1000000 1000000 0 00\n", "hex numbers"},
        {"offset beyond a cartridge", "gb-overlays 1\n800000 800000 0 00\n", "beyond the largest cartridge"},
        {"mode 2", "gb-overlays 1\n14000 14000 2 00\n", "mode must be 0 or 1"},
        {"reversed offsets", "gb-overlays 1\n14001 14000 0 00\n", "before the first"},
        {"error on a later line", "gb-overlays 1\n\n14000 14000 0 00\n14000 14000 0\n", "line 4"},
    };
    for (const Bad& c : cases) {
        const auto r = Parse(c.text);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.table.empty()) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(OverlayTable, TitleImagesNeedTheirEntryCountsAndModes)
{
    struct Shape {
        const char* image;
        int entries;
        int firstMode;
    };
    // For these names the entry count must match exactly, entry 0 must have the listed mode, and
    // later entries must have mode 0.
    const Shape shapes[] = {{"Qrn1", 5, 1}, {"Qrn2", 2, 1}, {"Qrn3", 2, 0},
                            {"Wtb1", 21, 1}, {"Wtb2", 21, 1}, {"Wtb3", 5, 0}};
    for (const Shape& s : shapes) {
        EXPECT_TRUE(Parse(TableText(s.entries, s.firstMode), s.image).ok()) << s.image;
        EXPECT_FALSE(Parse(TableText(s.entries - 1, s.firstMode), s.image).ok()) << s.image;
        EXPECT_FALSE(Parse(TableText(s.entries + 1, s.firstMode), s.image).ok()) << s.image;
        // 1 - firstMode swaps 0 and 1. The count is right here, so the error must come from the
        // mode check, which the message text confirms.
        const auto wrongFirst = Parse(TableText(s.entries, 1 - s.firstMode), s.image);
        EXPECT_NE(wrongFirst.error.find("entry 0 must have mode"), std::string::npos) << s.image;
        EXPECT_FALSE(Parse(TableText(s.entries, s.firstMode, 1), s.image).ok()) << s.image << ": a later mode-1 entry";
    }
    // Other images: any number of entries, any modes.
    EXPECT_TRUE(Parse(TableText(3, 1, 1), "Wtb4").ok());
    // Names are compared with case: "qrn1" is not "Qrn1", so 21 entries are accepted where "Qrn1"
    // would need 5.
    EXPECT_TRUE(Parse(TableText(21, 1), "qrn1").ok());
}

TEST(OverlayTable, ShippedTablesParseForTheirImages)
{
    for (const char* image : {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"}) {
        // Binary mode hands the parser the bytes as they are on disk, without newline conversion.
        std::ifstream in(std::string(GB_SOURCE_DIR) + "/assets/Rom/" + image + ".overlay", std::ios::binary);
        ASSERT_TRUE(in) << image;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Passing the image name applies its count and mode rules to the shipped file as well as
        // the format rules.
        const auto r = ParseMsgOverlapTable(bytes, image);
        EXPECT_TRUE(r.ok()) << image << ": " << r.error;
    }
}
