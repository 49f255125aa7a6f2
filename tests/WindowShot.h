#pragma once

// A program run in SDL's off-screen window, and the PNG pictures it writes:
// read back, their pixels looked at from the top-left corner, colours
// compared within a tolerance and counted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "tests/RunCommand.h"

// Runs `program` with `args` in the off-screen window (no sound device);
// `env` are more VAR=value words for its environment. SDL's video drivers keep
// allocations of the libraries they load until the process ends, so the
// program runs without the leak check of a sanitizer build.
inline CommandResult RunInWindow(const std::string& program, const std::string& args, const std::string& env = "")
{
    return RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                      (env.empty() ? std::string() : env + " ") + "'" + program + "' " + args);
}

// The picture in a PNG file, or none: a missing file or one that is no PNG.
inline std::shared_ptr<platform::Texture2D> TryReadPicture(const std::string& file, std::string* why = nullptr)
{
    const auto bytes = platform::DataFolder::ReadFile(file, 64 << 20);
    if (!bytes) {
        if (why) *why = "no file " + file;
        return nullptr;
    }
    std::string error;
    auto picture = platform::Texture2D::DecodePng(*bytes, error);
    if (!picture && why) *why = file + ": " + error;
    return picture;
}

// The picture in a PNG file, or none (with the reason in the test's failures).
inline std::shared_ptr<platform::Texture2D> ReadPicture(const std::string& file)
{
    std::string why;
    auto picture = TryReadPicture(file, &why);
    if (!picture) ADD_FAILURE() << why;
    return picture;
}

// A picture's pixel at (x, y) from the top-left corner (the rows are stored bottom up).
inline platform::Color32 PixelAt(const platform::Texture2D& picture, int x, int y)
{
    return picture.GetPixel(x, picture.Height() - 1 - y);
}

// A colour as 0xRRGGBB.
inline std::uint32_t Rgb(platform::Color32 c)
{
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}
// A drawn colour (0 to 1 a channel) as 0xRRGGBB, each channel rounded.
inline std::uint32_t Rgb(platform::Color c)
{
    auto channel = [](float v) { return static_cast<std::uint32_t>(static_cast<int>(v * 255 + 0.5f)) & 0xFF; };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// True when `c` is `rgb` within `tolerance` per channel.
inline ::testing::AssertionResult Near(platform::Color32 c, std::uint32_t rgb, int tolerance = 6)
{
    const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)};
    const int got[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") is not (" << want[0]
                                                 << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult Near(platform::Color32 c, platform::Color32 want, int tolerance)
{
    return Near(c, Rgb(want), tolerance);
}

// How many pixels of the picture are `want` within `tolerance` per channel;
// with `columns`, only those of the first `columns` columns.
inline int PixelsNear(const platform::Texture2D& picture, platform::Color32 want, int tolerance, int columns = -1)
{
    const int width = columns < 0 ? picture.Width() : columns;
    int n = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            const platform::Color32 c = picture.GetPixel(x, y);
            n += std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
                         std::abs(c.b - want.b) <= tolerance
                     ? 1
                     : 0;
        }
    return n;
}
