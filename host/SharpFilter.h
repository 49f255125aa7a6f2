#pragma once

#include <array>
#include <memory>

#include "platform/Serialization.h"
#include "platform/Texture.h"
#include "platform/ui/RectTransform.h"

// Feeds the picture's filter material with the inverse of the size the
// picture is shown at (screen pixels), every frame: "_SceenInvWidth" and
// "_SceenInvHeight". It takes its own rectangle and the material of the
// picture on its object once, when it wakes; without either it does nothing.
class SharpFilter : public platform::SerializedComponent {
public:
    static constexpr const char* InvWidthName = "_SceenInvWidth";
    static constexpr const char* InvHeightName = "_SceenInvHeight";

    platform::ui::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
    const std::shared_ptr<platform::Material>& Material() const { return m_sharpMat; }
    // The corners read last: bottom-left, top-left, top-right, bottom-right.
    const std::array<platform::Vector3, 4>& Corners() const { return m_corners; }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::ui::RectTransform> m_rectTransform;
    std::shared_ptr<platform::Material> m_sharpMat;
    std::array<platform::Vector3, 4> m_corners{};
};
