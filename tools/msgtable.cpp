// msgtable: turns the menu message source (assets/Message/MenuMessages.tsv)
// into the label list the code is built with and the two message tables the
// application loads. Run by the build.
//
//   msgtable SOURCE HEADER ENGLISH JAPANESE
//
// SOURCE has one message a line: name, number, English text, Japanese text,
// separated by tabs; blank lines and lines starting with "#" are skipped. In
// the texts, \n, \t and \\ stand for a line feed, a tab and a backslash.
// HEADER receives the X-macro GB_MENU_MESSAGE_LABELS(X) with X(name, number)
// in source order; ENGLISH and JAPANESE the tables, sorted by signed label.
// Anything wrong in the source (a missing field, a bad name or number, a
// name or number twice, an empty text) stops the build with the line.
// Files whose content would not change are left alone.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/MessageTable.h"

namespace {

struct Entry {
    std::string name;
    std::int32_t label = 0;
    std::string english;
    std::string japanese;
    int line = 0;
};

std::string g_source;

[[noreturn]] void Fail(int line, const std::string& what)
{
    if (line > 0)
        std::fprintf(stderr, "msgtable: %s:%d: %s\n", g_source.c_str(), line, what.c_str());
    else
        std::fprintf(stderr, "msgtable: %s\n", what.c_str());
    std::exit(1);
}

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(separator, start);
        fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return fields;
        start = at + 1;
    }
}

bool IsName(const std::string& s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool ParseLabel(const std::string& s, std::int32_t& out)
{
    if (s.empty() || s.size() > 11) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(const std::string& s)
{
    static const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size() + (n == 0 ? 1 : 0)) return false;
        std::uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1fu) : n == 2 ? (c & 0x0fu) : (c & 0x07u);
        for (int k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3fu);
        }
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

std::string Unescape(const std::string& s, int line)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (i + 1 >= s.size()) Fail(line, "a text ends in a lone backslash");
        const char c = s[++i];
        if (c == 'n')
            out += '\n';
        else if (c == 't')
            out += '\t';
        else if (c == '\\')
            out += '\\';
        else
            Fail(line, std::string("unknown escape \\") + c + " (\\n, \\t and \\\\ are known)");
    }
    return out;
}

std::vector<Entry> ReadSource()
{
    std::ifstream in(g_source, std::ios::binary);
    if (!in) Fail(0, "cannot open \"" + g_source + "\"");
    std::vector<Entry> entries;
    std::map<std::string, int> names;
    std::map<std::int32_t, int> labels;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!IsUtf8(line)) Fail(number, "the line is not UTF-8");
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 4) Fail(number, "expected 4 fields (name, number, English, Japanese), found " + std::to_string(f.size()));
        Entry e;
        e.line = number;
        e.name = f[0];
        if (!IsName(e.name)) Fail(number, "\"" + e.name + "\" is not a label name (A-Z, 0-9 and _)");
        if (!ParseLabel(f[1], e.label)) Fail(number, "\"" + f[1] + "\" is not a signed 32-bit number");
        if (e.label == 0) Fail(number, "0 is no label number");
        e.english = Unescape(f[2], number);
        e.japanese = Unescape(f[3], number);
        if (e.english.empty() || e.japanese.empty()) Fail(number, e.name + " needs a text in both languages");
        if (auto [it, fresh] = names.emplace(e.name, number); !fresh)
            Fail(number, e.name + " is already on line " + std::to_string(it->second));
        if (auto [it, fresh] = labels.emplace(e.label, number); !fresh)
            Fail(number, "the number " + std::to_string(e.label) + " is already on line " + std::to_string(it->second));
        entries.push_back(std::move(e));
    }
    if (entries.empty()) Fail(0, "\"" + g_source + "\" holds no messages");
    return entries;
}

void WriteIfChanged(const std::string& path, const std::string& content)
{
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            const std::string current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
            if (current == content) return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) Fail(0, "cannot write \"" + path + "\"");
}

std::string Header(const std::vector<Entry>& entries)
{
    std::ostringstream h;
    h << "// Made by tools/msgtable from assets/Message/MenuMessages.tsv; do not edit.\n"
      << "#pragma once\n\n"
      << "// X(name, label) for every menu message, in declaration order.\n"
      << "#define GB_MENU_MESSAGE_LABELS(X) \\\n";
    for (const Entry& e : entries) h << "  X(" << e.name << ", " << e.label << ") \\\n";
    h << "\n";
    return h.str();
}

std::string Table(const std::vector<Entry>& entries, bool japanese)
{
    std::vector<MessageData> messages;
    for (const Entry& e : entries) messages.push_back(MessageData{e.label, japanese ? e.japanese : e.english});
    std::sort(messages.begin(), messages.end(), [](const MessageData& a, const MessageData& b) { return a.Label < b.Label; });
    const std::vector<std::uint8_t> bytes = EncodeMessageList(MessageList{messages});
    // What the application will read must be what was meant: read it back.
    const MessageList back = DecodeMessageList(bytes);
    if (!back.Messages || *back.Messages != messages || !IsSortedTable(*back.Messages))
        Fail(0, "the written table does not read back sorted and unchanged");
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: msgtable SOURCE HEADER ENGLISH JAPANESE\n");
        return 2;
    }
    g_source = argv[1];
    const std::vector<Entry> entries = ReadSource();
    try {
        WriteIfChanged(argv[2], Header(entries));
        WriteIfChanged(argv[3], Table(entries, false));
        WriteIfChanged(argv[4], Table(entries, true));
    } catch (const std::exception& e) {
        Fail(0, e.what());
    }
    return 0;
}
