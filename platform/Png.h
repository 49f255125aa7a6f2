#pragma once

#include <string>

namespace platform {

// Writes `width` x `height` RGBA pixels (rows from the top, 4 bytes a pixel,
// no padding) to a PNG file; false when the file could not be written.
// Pictures are written with the encoder's fastest compression: a screenshot
// is taken to be looked at, not kept small.
bool WritePng(const std::string& path, int width, int height, const unsigned char* pixels);

}  // namespace platform
