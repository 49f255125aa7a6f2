#include "platform/Png.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

namespace platform {

namespace {

// libpng reports errors by a long jump back into WritePng; warnings are
// dropped.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Everything the long jump may leave behind, closed here.
struct PngFile {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngFile()
    {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

// The body of WritePng, apart so that no object with a destructor lives in
// the frame libpng jumps into.
bool Write(PngFile& out, int width, int height, const unsigned char* pixels)
{
    if (setjmp(png_jmpbuf(out.png))) return false;
    png_init_io(out.png, out.file);
    // The fastest compression with one cheap filter: a screenshot is taken
    // to be looked at, not kept small.
    png_set_compression_level(out.png, 1);
    png_set_filter(out.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(out.png, out.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(out.png, out.info);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) png_write_row(out.png, pixels + static_cast<std::size_t>(y) * stride);
    png_write_end(out.png, nullptr);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const unsigned char* pixels)
{
    if (width <= 0 || height <= 0 || !pixels) return false;
    PngFile out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) return false;
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
    if (!out.png) return false;
    out.info = png_create_info_struct(out.png);
    if (!out.info) return false;
    if (!Write(out, width, height, pixels)) return false;
    const bool flushed = std::fflush(out.file) == 0 && !std::ferror(out.file);
    const bool closed = std::fclose(out.file) == 0;
    out.file = nullptr;
    return flushed && closed;
}

}  // namespace platform
