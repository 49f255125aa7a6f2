#pragma once

#include <array>

#include "platform/Serialization.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

// Where a UI object sits: a rectangle placed in its parent's rectangle.
//
// The anchors (0..1 of the parent's size, from its bottom-left corner) mark
// a reference rectangle in the parent; the object's size is that rectangle's
// size plus sizeDelta; its pivot (0..1 of its own size) sits at the point the
// pivot marks in the reference rectangle, moved by anchoredPosition. The
// local position is that pivot point in the parent's space (measured from the
// parent's pivot). localScale scales the object and its children about its
// pivot.
//
// The rectangle of a root canvas is the screen, divided by the canvas's scale
// factor; its scale is that factor, so world space is screen pixels.
class RectTransform : public SerializedComponent {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 localScale{1.0f, 1.0f};

    // The rectangle of the parent object, or none (no parent, or a parent
    // without a rectangle).
    RectTransform* Parent() const;
    // Whether a root canvas drives this rectangle (it is the screen).
    bool IsDrivenByCanvas() const;

    Vector2 Size() const;
    // The rectangle in its own space: its pivot is the origin.
    Rect GetRect() const;
    Vector2 GetLocalPosition() const;
    void SetLocalPosition(Vector2 position);
    // Changes sizeDelta so that the size along `axis` becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Own space to world space (screen pixels).
    Affine LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse(world); }
    // Bottom-left, top-left, top-right, bottom-right, in world space (z 0).
    std::array<Vector3, 4> GetWorldCorners() const;
    Rect WorldRect() const { return LocalToWorld().Apply(GetRect()); }

    void Serialize(Archive& archive) override;
};

// The rectangle of an object (none when it has none).
RectTransform* RectOf(const GameObject* object);
RectTransform* RectOf(const Component* component);

// Screen point to a point in the rectangle's own space; the camera is
// always none (overlay canvases). False when the rectangle has a zero scale.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const void* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

// The first live component of type T on the object or its nearest ancestor.
template <class T>
T* GetComponentInParent(const GameObject* object, bool includeInactive = true)
{
    for (const GameObject* o = object; o; o = o->GetParent())
        if (includeInactive || o->IsActiveInHierarchy())
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

// Every live component of type T on the object and below it, depth first.
template <class T>
void GetComponentsInChildren(const GameObject* object, std::vector<T*>& out, bool includeInactive = true)
{
    if (!object || object->IsDestroyed()) return;
    if (!includeInactive && !object->IsActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object->GetComponentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(object->GetComponentAt(i)))
            if (!object->GetComponentAt(i)->IsDestroyed()) out.push_back(t);
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        GetComponentsInChildren(object->GetChild(i), out, includeInactive);
}

}  // namespace platform::ui
