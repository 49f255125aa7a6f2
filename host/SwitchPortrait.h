#pragma once

#include "platform/Serialization.h"
#include "platform/ui/RectTransform.h"

// Keeps its rectangle the size of its parent's: every frame its size delta
// becomes the parent's width and height (which is the parent's size when
// its anchors meet in one point). It takes both rectangles once, when it
// wakes; without a parent rectangle it does nothing.
class SwitchPortrait : public platform::SerializedComponent {
public:
    // Does nothing.
    void UpdateScreen() {}
    platform::Vector2 SizeDelta() const { return m_sizeDelta; }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::ui::RectTransform> m_rectTrs;
    platform::Ref<platform::ui::RectTransform> m_parentRectTrs;
    platform::Vector2 m_sizeDelta{};
};
