#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace platform {

// Something the asset loader hands out or a layout refers to: a texture, a
// sprite, a material, an animation clip... `address` is where the loader
// found it (empty for one made at run time or defined inside a layout).
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
    std::string address;
};

enum class FilterMode : std::int32_t { Point = 0, Bilinear = 1 };

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// A picture of eight-bit red, green, blue and alpha pixels, rows from the
// bottom up. Changes to the pixels reach the window when Apply is called.
class Texture2D : public Asset {
public:
    Texture2D(int width, int height, FilterMode filter = FilterMode::Bilinear);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    FilterMode filterMode;

    // Unique for the run; with the version the window knows when to upload.
    std::uint64_t Id() const { return m_id; }
    std::uint64_t Version() const { return m_version; }
    void Apply() { ++m_version; }

    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Replaces every pixel: width x height RGBA quadruples, rows bottom up.
    // False (nothing changed) when the size does not match.
    bool SetPixelData(std::span<const std::uint8_t> rgba);
    void Fill(Color32 color);

    // The colour at (u, v), 0..1 from the bottom-left corner, clamped at the
    // edges, by the filter mode.
    Color Sample(float u, float v) const;

    // Decodes a PNG file; none (and `error` set) when it cannot.
    static std::shared_ptr<Texture2D> DecodePng(std::span<const std::uint8_t> bytes, std::string& error);

private:
    Color Texel(int x, int y) const;

    int m_width;
    int m_height;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    std::vector<std::uint8_t> m_pixels;
};

// A part of a texture shown by an image: `rect` in texture pixels from the
// bottom-left corner.
class Sprite : public Asset {
public:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect);
    // The whole texture.
    explicit Sprite(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    const Rect& GetRect() const { return m_rect; }
    // The rectangle as texture coordinates (0..1).
    Rect UvRect() const;

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
};

// Drawing parameters an image or raw image carries for its shader: named
// numbers and colours. The drawing here does not run shaders; the parameters
// are kept for the components that feed them.
class Material : public Asset {
public:
    std::string shader;

    void SetFloat(const std::string& property, float value) { m_floats[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasFloat(const std::string& property) const { return m_floats.count(property) != 0; }
    void SetColor(const std::string& property, Color value) { m_colors[property] = value; }
    Color GetColor(const std::string& property) const;
    const std::map<std::string, float>& Floats() const { return m_floats; }
    const std::map<std::string, Color>& Colors() const { return m_colors; }

private:
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
};

}  // namespace platform
