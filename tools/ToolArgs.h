#pragma once

// Small number parsers shared by the windowed developer tools' option lines.

#include <cstddef>
#include <string>

namespace tools {

// A whole number of at most six characters (digits, and a leading minus when
// allowed).
inline bool ParseNumber(const std::string& s, int& out, bool allowNegative = false)
{
    const std::size_t start = allowNegative && !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() <= start || s.size() > 6) return false;
    for (std::size_t i = start; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    out = std::stoi(s);
    return true;
}

// Two non-negative whole numbers with a separator between them ("960x540", "10,20").
inline bool ParsePair(const std::string& s, char separator, int& a, int& b)
{
    const auto at = s.find(separator);
    return at != std::string::npos && ParseNumber(s.substr(0, at), a) && ParseNumber(s.substr(at + 1), b);
}

}  // namespace tools
