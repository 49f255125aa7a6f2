#pragma once

#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

// Automatic layout (size fitters, layout groups, layout elements), masks and
// scroll views.
namespace platform::ui {

// Something with a preferred size for layout groups and size fitters.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float LayoutPreferredWidth() = 0;
    virtual float LayoutPreferredHeight() = 0;
};

// Something that places or sizes rectangles in the layout pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

// Sizes for the layout of its object; a negative size means "not set".
class LayoutElement : public SerializedComponent {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;

    void Serialize(Archive& archive) override;
};

// The preferred size of a rectangle: its layout element's when set, else the
// largest of its graphics and layout groups; 0 when it has none of them.
float PreferredSize(RectTransform& rect, int axis);

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Serialize(Archive& archive);
};

// Lines its active children up from the top (vertical) or from the left
// (horizontal), with padding and spacing; controls their sizes on the axes
// asked for (their preferred size, or the whole inner width when forced to
// expand).
class HorizontalOrVerticalLayoutGroup : public SerializedComponent, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    float spacing = 0;
    int childAlignment = 0;  // a TextAnchor
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    float LayoutPreferredWidth() override;
    float LayoutPreferredHeight() override;
    void SetLayout() override;
    void Serialize(Archive& archive) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    std::vector<RectTransform*> Children() const;
    float ChildSize(RectTransform& child, int axis, float inner) const;
    bool m_vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Sets its rectangle's size to its preferred size on the axes asked for.
class ContentSizeFitter : public SerializedComponent, public ILayoutController {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout() override;
    void Serialize(Archive& archive) override;
};

// Lays out the tree below `rect` now (the layout pass runs every frame
// before drawing and before pointers are handled).
void ForceRebuildLayoutImmediate(RectTransform& rect);

// Clips what is below it to its rectangle; its own graphic is drawn only
// when showMaskGraphic.
class Mask : public SerializedComponent {
public:
    bool showMaskGraphic = true;
    void Serialize(Archive& archive) override;
};

// A view onto content larger than it: the content moves with drags and the
// mouse wheel, keeps moving by its velocity after a drag (slowing by
// decelerationRate each second) and is held within the viewport (Clamped),
// pulled back (Elastic) or not (Unrestricted). The normalised positions are
// 0..1 (vertical: 1 at the top, 0 at the bottom).
class ScrollRect : public SerializedComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : std::int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UiEvent<Vector2> onValueChanged;

    RectTransform* Viewport() const;
    Vector2 velocity;

    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Vector2 GetNormalizedPosition() const { return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()}; }
    void StopMovement() { velocity = Vector2{}; }
    bool IsDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Serialize(Archive& archive) override;
    void OnAfterDeserialize() override;

    ~ScrollRect() override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The content's rectangle in the viewport's space, and the viewport's.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to be back inside (0 when it is).
    Vector2 Offset(Vector2 delta) const;
    void MoveContent(Vector2 delta);
    void SetNormalized(float value, int axis);
    void UpdateScrollbars();
    void Notify();

    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    Vector2 m_lastNotified{-1, -1};
    std::uint64_t m_hListener = 0, m_vListener = 0;
};

}  // namespace platform::ui

GB_ENUM_NAMES(platform::ui::ContentSizeFitter::FitMode, {"Unconstrained", platform::ui::ContentSizeFitter::FitMode::Unconstrained},
              {"MinSize", platform::ui::ContentSizeFitter::FitMode::MinSize},
              {"PreferredSize", platform::ui::ContentSizeFitter::FitMode::PreferredSize});
GB_ENUM_NAMES(platform::ui::ScrollRect::MovementType, {"Unrestricted", platform::ui::ScrollRect::MovementType::Unrestricted},
              {"Elastic", platform::ui::ScrollRect::MovementType::Elastic},
              {"Clamped", platform::ui::ScrollRect::MovementType::Clamped});
