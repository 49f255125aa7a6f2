#pragma once

namespace GBE {

// One display colour: four floats in 0..1, the layout the host uploads into
// its textures and the suspend image stores (red, green, blue, alpha).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace GBE
