#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 and code points. Decoding turns a broken sequence into U+FFFD, one
// per bad byte; encoding skips values that are no code point.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
