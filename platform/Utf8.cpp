/*
 * Converts between UTF-8 bytes and code points. Decoding reads the sequence length from the lead
 * byte and goes on one byte later when the sequence is broken.
 */
#include "platform/Utf8.h"

namespace platform {

std::u32string DecodeUtf8(std::string_view s)
{
    std::u32string out;
    // A code point takes at least one byte, so this is enough room.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
        }
        if (len > 1) {
            if (i + len > s.size()) {
                // Cut off by the end of the text: cp is still U+FFFD and only the lead byte is
                // used up.
                len = 1;
            } else {
                // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3, 4.
                // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
                cp = b & (0x7F >> len);
                bool ok = true;
                for (std::size_t k = 1; k < len; ++k) {
                    const auto c = static_cast<unsigned char>(s[i + k]);
                    if ((c & 0xC0) != 0x80) ok = false;
                    cp = (cp << 6) | (c & 0x3F);
                }
                if (!ok) {
                    cp = 0xFFFD;
                    // Reading resumes right after the lead byte, so C3 41 gives U+FFFD and then
                    // "A".
                    len = 1;
                }
            }
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Surrogate halves and values past the last code point append nothing.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace platform
