#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Color.h"

namespace gbtools {

// The core's colour buffer (160 x 144, the bottom line first) as 8-bit RGB
// rows from the top: PNG row y is buffer line 143 - y, each float rounded to
// the nearest 8-bit value. A buffer shorter than a picture gives black for the
// missing pixels.
std::vector<std::uint8_t> ColorBufferToRgb(std::span<const GBE::Color> buffer);

// Writes the colour buffer as an 8-bit RGB PNG of 160 x 144. On failure returns
// false with a reason in `error`.
bool WriteColorBufferPng(const std::string& path, std::span<const GBE::Color> buffer, std::string& error);

}  // namespace gbtools
