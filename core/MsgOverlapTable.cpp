// The overlay table file: a header line, then one line per entry giving its
// first and last ROM offset, its mode and its replacement bytes, all in hex.
#include "core/MsgOverlapTable.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

namespace GBE {
namespace {

// Quoted in error texts only. The parser compares the header's two words separately, so any blanks
// may stand between them, and a changed header has to be changed there too.
constexpr std::string_view HEADER = "gb-overlays 1";

// What each title's table holds: its number of entries, and whether the first
// one is the only mode-1 entry (otherwise none is).
struct TableShape {
    std::string_view imageName;
    std::size_t entries;
    bool firstIsMode1;
};

// An image name not listed here skips the shape check, so its table passes with whatever count and
// modes it has.
constexpr TableShape kShapes[] = {
    {"Qrn1", 5, true}, {"Qrn2", 2, true}, {"Qrn3", 2, false},
    {"Wtb1", 21, true}, {"Wtb2", 21, true}, {"Wtb3", 5, false},
};

// Counting '\r' as a blank lets files with CRLF line ends parse; otherwise the last word of a line
// would keep it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words are views into the caller's text and must not outlive it. None is ever empty, and a
// blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const std::size_t from = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (i > from) words.push_back(line.substr(from, i - from));
    }
    return words;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The first-digit test turns away a minus sign, which std::from_chars would accept. The end test
// turns away trailing characters: "0x10" stops at the x after reading 0 and fails.
bool ParseHex(std::string_view word, long& out)
{
    if (word.empty() || word.size() > 6 || HexDigit(word[0]) < 0) return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, 16);
    return ec == std::errc{} && end == word.data() + word.size();
}

// Line number 0 marks a fault of the whole file. The result is a new one, so entries parsed before
// the fault are not handed out.
MsgOverlapTableResult Refuse(std::size_t lineNo, const std::string& why)
{
    MsgOverlapTableResult r;
    r.error = lineNo > 0 ? "line " + std::to_string(lineNo) + ": " + why : why;
    return r;
}

}  // namespace

MsgOverlapTableResult ParseMsgOverlapTable(std::span<const std::uint8_t> bytes, std::string_view imageName)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    MsgOverlapTableResult result;
    bool headerSeen = false;
    std::size_t lineNo = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // A last line without '\n' makes find return npos; the clamp to the text size then ends
        // the loop after that line.
        const std::size_t eol = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        // Blank and comment lines count too, so reported numbers match a text editor's.
        ++lineNo;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        if (!headerSeen) {
            if (words.size() != 2 || words[0] != "gb-overlays" || words[1] != "1")
                return Refuse(lineNo, "expected the header \"" + std::string(HEADER) + "\"");
            headerSeen = true;
            continue;
        }

        // <first offset> <last offset> <mode> <bytes>...
        long first = 0, last = 0;
        if (words.size() < 4) return Refuse(lineNo, "expected first offset, last offset, mode and bytes");
        if (!ParseHex(words[0], first) || !ParseHex(words[1], last))
            return Refuse(lineNo, "offsets must be hex numbers of at most 6 digits");
        if (words[2] != "0" && words[2] != "1") return Refuse(lineNo, "mode must be 0 or 1");
        if (first > last) return Refuse(lineNo, "the last offset lies before the first");
        auto data = std::make_shared<std::vector<std::uint8_t>>();
        // Digits may be grouped freely, but a pair cannot straddle two words: "3E01 C9" gives 3E,
        // 01, C9, while "3E0 1" is refused.
        for (std::size_t w = 3; w < words.size(); ++w) {
            const std::string_view hex = words[w];
            for (std::size_t i = 0; i < hex.size(); i += 2) {
                const int hi = HexDigit(hex[i]);
                const int lo = i + 1 < hex.size() ? HexDigit(hex[i + 1]) : -1;
                if (hi < 0 || lo < 0) return Refuse(lineNo, "bytes must be pairs of hex digits");
                data->push_back(static_cast<std::uint8_t>(hi * 16 + lo));
            }
        }
        // Both offsets are inclusive: 4000 to 4002 covers 3 bytes. The order check above keeps the
        // difference from going negative before the cast.
        const std::size_t covered = static_cast<std::size_t>(last - first) + 1;
        if (data->size() != covered)
            return Refuse(lineNo, "the entry covers " + std::to_string(covered) + " offsets but gives " +
                                      std::to_string(data->size()) + " bytes");
        Gameboy::MsgOverlap entry(static_cast<int>(first), static_cast<int>(last), std::move(data), words[2] == "1");
        if (!entry.IsWellFormed()) return Refuse(lineNo, "offsets beyond the largest cartridge");
        result.table.push_back(std::move(entry));
    }
    if (!headerSeen) return Refuse(0, "not an overlay table (no \"" + std::string(HEADER) + "\" line)");

    for (const TableShape& shape : kShapes) {
        if (shape.imageName != imageName) continue;
        if (result.table.size() != shape.entries)
            return Refuse(0, std::string(imageName) + " needs " + std::to_string(shape.entries) + " entries, the file has " +
                                 std::to_string(result.table.size()));
        // Position matters to a search like Gameboy::RestoreOverlays, which stops at the first
        // usable entry for a start: a mode-1 entry behind a mode-0 one with the same start would
        // never be picked.
        for (std::size_t i = 0; i < result.table.size(); ++i) {
            const int mode = shape.firstIsMode1 && i == 0 ? 1 : 0;
            if (result.table[i].m_mode != mode)
                return Refuse(0, std::string(imageName) + " entry " + std::to_string(i) + " must have mode " +
                                     std::to_string(mode));
        }
    }
    return result;
}

}  // namespace GBE
