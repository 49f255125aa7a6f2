/*
 * Resolves anchored rectangles into sizes, local positions and world transforms. Size,
 * GetLocalPosition and LocalToWorld each walk up the parents on every call and cache nothing, so a
 * changed anchor or parent shows in the next query, at a cost that grows with depth. The walk ends
 * at a root canvas, whose rectangle comes from the screen, or at an object with no parent
 * rectangle. Pointer tests run the same transform backwards.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

RectTransform* RectOf(const GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }
RectTransform* RectOf(const Component* component) { return component ? RectOf(component->GetGameObject()) : nullptr; }

// Looks one level up only: a parent object without a RectTransform ends the chain, even if a
// grandparent has one.
RectTransform* RectTransform::Parent() const
{
    const GameObject* o = GetGameObject();
    return o && o->GetParent() ? RectOf(o->GetParent()) : nullptr;
}

bool RectTransform::IsDrivenByCanvas() const
{
    const Canvas* canvas = GetGameObject() ? GetGameObject()->GetComponent<Canvas>() : nullptr;
    return canvas && canvas->IsRootCanvas();
}

namespace {
Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// Call only after IsDrivenByCanvas has returned true, since the Canvas is dereferenced unchecked.
// A factor of zero or less becomes 1, which keeps the division in Size defined.
float CanvasScale(const RectTransform& r)
{
    const float s = r.GetGameObject()->GetComponent<Canvas>()->ScaleFactor();
    return s > 0 ? s : 1.0f;
}
}  // namespace

Vector2 RectTransform::Size() const
{
    if (IsDrivenByCanvas()) return ScreenSize() * (1.0f / CanvasScale(*this));
    const RectTransform* parent = Parent();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    // Anchors 0.25 to 0.75 in a 400-wide parent with sizeDelta.x 20 give 200 + 20 = 220. Without a
    // parent the size is just sizeDelta.
    return Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Rect RectTransform::GetRect() const
{
    const Vector2 size = Size();
    const Vector2 p = IsDrivenByCanvas() ? Vector2{0.5f, 0.5f} : pivot;
    return Rect{-p.x * size.x, -p.y * size.y, size.x, size.y};
}

Vector2 RectTransform::GetLocalPosition() const
{
    const RectTransform* parent = Parent();
    if (!parent) return anchoredPosition;
    const Rect pr = parent->GetRect();
    const Vector2 prMin{pr.x, pr.y}, prSize{pr.width, pr.height};
    const Vector2 aMin = prMin + Scale(anchorMin, prSize);
    const Vector2 aMax = prMin + Scale(anchorMax, prSize);
    // For a 400-wide parent with a centred pivot, prMin.x is -200, so anchors 0.25 and 0.75 fall
    // at -100 and 100. With pivot.x 0 and anchoredPosition.x 10 the result is -90.
    return aMin + Scale(aMax - aMin, pivot) + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 position)
{
    // anchoredPosition enters the local position as a plain sum, so adding the remaining
    // difference lands exactly on the target, whatever the anchors.
    anchoredPosition += position - GetLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const RectTransform* parent = Parent();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

Affine RectTransform::LocalToWorld() const
{
    if (IsDrivenByCanvas()) {
        const float s = CanvasScale(*this);
        const Vector2 screen = ScreenSize();
        // The root's own space has its origin at the screen centre, matching the fixed 0.5 pivot
        // in GetRect. On a 1920-wide screen with scale 2 the left edge is -480, and 2 * -480 + 960
        // = 0.
        return Affine{{s, s}, screen * 0.5f};
    }
    const Affine local{localScale, GetLocalPosition()};
    const RectTransform* parent = Parent();
    return parent ? parent->LocalToWorld().Then(local) : local;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = GetRect();
    const Affine m = LocalToWorld();
    const Vector2 bl = m.Apply(Vector2{r.x, r.y}), tl = m.Apply(Vector2{r.x, r.y + r.height});
    const Vector2 tr = m.Apply(Vector2{r.x + r.width, r.y + r.height}), br = m.Apply(Vector2{r.x + r.width, r.y});
    return {Vector3{bl.x, bl.y, 0}, Vector3{tl.x, tl.y, 0}, Vector3{tr.x, tr.y, 0}, Vector3{br.x, br.y, 0}};
}

void RectTransform::Serialize(Archive& ar)
{
    ar.Field("anchorMin", anchorMin);
    ar.Field("anchorMax", anchorMax);
    ar.Field("pivot", pivot);
    ar.Field("anchoredPosition", anchoredPosition);
    ar.Field("sizeDelta", sizeDelta);
    ar.Field("localScale", localScale);
    // Shorthands for layouts: "stretch": true fills the parent.
    if (ar.IsReading()) {
        // Handled after the plain fields, so a true value overrides any anchors read above.
        // sizeDelta is zeroed unless the layout gives one, because its default of 100 would make
        // the rectangle larger than its parent.
        if (const Json* stretch = ar.Find("stretch")) {
            if (!stretch->is_boolean()) Archive::Fail(ar.Where() + ".stretch", "expected true or false");
            if (stretch->get<bool>()) {
                anchorMin = {0, 0};
                anchorMax = {1, 1};
                if (!ar.Find("sizeDelta")) sizeDelta = {0, 0};
            }
        }
    }
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const void* camera,
                                        Vector2& localPoint)
{
    (void)camera;
    const Affine m = rect.LocalToWorld();
    // A zero scale flattens an axis, so no single local point matches; localPoint is then left as
    // the caller had it.
    if (m.scale.x == 0 || m.scale.y == 0) return false;
    localPoint = m.Inverse(screenPoint);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local) && Contains(rect.GetRect(), local);
}

}  // namespace platform::ui
