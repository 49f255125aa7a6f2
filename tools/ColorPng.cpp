/*
 * Turns the core's bottom-up float picture into top-down 8-bit RGB and writes it with libpng's
 * simplified API. The writer goes through the converter, so a PNG holds exactly the bytes a direct
 * caller of the converter gets.
 */
#include "tools/ColorPng.h"

#include <png.h>

#include <cmath>
#include <cstring>

#include "core/Gameboy.h"

namespace gbtools {
namespace {

std::uint8_t ToByte(float v)
{
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

std::vector<std::uint8_t> ColorBufferToRgb(std::span<const GBE::Color> buffer)
{
    constexpr int W = GBE::Gameboy::SCREEN_WIDTH;
    constexpr int H = GBE::Gameboy::SCREEN_HEIGHT;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(W) * H * 3, 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::size_t src = static_cast<std::size_t>(H - 1 - y) * W + x;
            if (src >= buffer.size()) continue;
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * W + x) * 3];
            out[0] = ToByte(buffer[src].r);
            out[1] = ToByte(buffer[src].g);
            out[2] = ToByte(buffer[src].b);
        }
    }
    return rgb;
}

bool WriteColorBufferPng(const std::string& path, std::span<const GBE::Color> buffer, std::string& error)
{
    const std::vector<std::uint8_t> rgb = ColorBufferToRgb(buffer);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = GBE::Gameboy::SCREEN_WIDTH;
    image.height = GBE::Gameboy::SCREEN_HEIGHT;
    image.format = PNG_FORMAT_RGB;
    // The first 0 skips 16-bit conversion, as the data is already 8-bit; the second lets libpng
    // derive the row length, 160 * 3 = 480 bytes.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
        error = image.message[0] != '\0' ? image.message : "write failed";
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace gbtools
