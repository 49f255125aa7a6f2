#pragma once

#include "platform/Serialization.h"
#include "platform/ui/RectTransform.h"

// Keeps its size while the pad part above it is scaled: every frame its own
// scale becomes the inverse of its parent's.
class VPadCursor : public platform::SerializedComponent {
protected:
    void Awake() override { m_trs = platform::ui::RectOf(this); }
    void Update() override;

private:
    platform::Ref<platform::ui::RectTransform> m_trs;
};
