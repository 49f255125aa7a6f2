/*
 * Sizes and places UI rectangles, and moves scrolling content inside a viewport.
 * ForceRebuildLayoutImmediate walks an object tree from the top down, running size fitters and
 * then layout groups; both ask PreferredSize, which in turn asks nested groups, so wishes travel
 * up the tree while final sizes travel down. Scrolling is separate from that walk: pointer
 * handlers and LateUpdate change the content's anchoredPosition, Offset tells how far it lies
 * outside, and scrollbars and listeners follow from the resulting normalised position. An axis
 * argument is 0 for x or width and 1 for y or height.
 */
#include "platform/ui/AutoLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Time.h"

namespace platform::ui {

void LayoutElement::Serialize(Archive& ar)
{
    ar.Field("ignoreLayout", ignoreLayout);
    ar.Field("minWidth", minWidth);
    ar.Field("minHeight", minHeight);
    ar.Field("preferredWidth", preferredWidth);
    ar.Field("preferredHeight", preferredHeight);
}

void RectOffset::Serialize(Archive& ar)
{
    ar.Field("left", left);
    ar.Field("right", right);
    ar.Field("top", top);
    ar.Field("bottom", bottom);
}

float PreferredSize(RectTransform& rect, int axis)
{
    GameObject* o = rect.GetGameObject();
    if (const LayoutElement* e = o->GetComponent<LayoutElement>(); e && e->IsEnabled()) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // Zero counts as set, so a preferred size of 0 hides whatever the graphics ask for.
        if (v >= 0) return v;
    }
    float best = 0;
    for (std::size_t i = 0; i < o->GetComponentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (c->IsDestroyed() || !c->IsEnabled()) continue;
        // A layout group answers by calling PreferredSize on its own children, so this recurses
        // down the tree. A component that is both a layout element and a graphic is asked as a
        // layout element.
        if (auto* le = dynamic_cast<ILayoutElement*>(c))
            best = std::max(best, axis == 0 ? le->LayoutPreferredWidth() : le->LayoutPreferredHeight());
        else if (auto* g = dynamic_cast<Graphic*>(c))
            best = std::max(best, axis == 0 ? g->PreferredWidth() : g->PreferredHeight());
    }
    return best;
}

namespace {
// The minimum comes from an enabled LayoutElement alone; graphics and groups have no say in it,
// and without one it is 0.
float MinSize(RectTransform& rect, int axis)
{
    if (const LayoutElement* e = rect.GetGameObject()->GetComponent<LayoutElement>(); e && e->IsEnabled()) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    return 0;
}
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// Collects the children that take part, in sibling order. The list is built anew on each call, so
// the measuring methods and SetLayout follow the same rules.
std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const
{
    std::vector<RectTransform*> out;
    const GameObject* o = GetGameObject();
    for (std::size_t i = 0; i < o->GetChildCount(); ++i) {
        GameObject* child = o->GetChild(i);
        if (child->IsDestroyed() || !child->GetActiveSelf()) continue;
        RectTransform* rt = RectOf(child);
        if (!rt) continue;
        // A disabled LayoutElement cannot take its object out of the layout.
        if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->IsEnabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// The size a child should get on one axis, with `inner` the room inside the padding. Along the
// line it is the preferred size, even if that exceeds the room; SetLayout shares out what is left
// over. Across the line, with 200 inside and 80 preferred, it is 200 when expanding and 80 when
// not; 300 preferred is cut to 200, but a minimum of 250 still wins.
float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis, float inner) const
{
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    if (!control) return Along(child.Size(), axis);
    const int layoutAxis = m_vertical ? 1 : 0;
    const float preferred = std::max(PreferredSize(child, axis), MinSize(child, axis));
    if (axis == layoutAxis) return preferred;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    return std::max(MinSize(child, axis), expand ? inner : std::min(preferred, inner));
}

// Sums the children's widths in a row and takes the widest in a column. Three children of 50 with
// spacing 10 and padding 5 on both sides need 150 + 20 + 10 = 180 in a row, 60 in a column.
// Children whose width is not controlled count with the size they have now.
float HorizontalOrVerticalLayoutGroup::LayoutPreferredWidth()
{
    const std::vector<RectTransform*> children = Children();
    const float inner = RectOf(this) ? RectOf(this)->Size().x - static_cast<float>(padding.left + padding.right) : 0;
    float size = 0;
    for (RectTransform* c : children) {
        const float w = childControlWidth ? std::max(PreferredSize(*c, 0), MinSize(*c, 0)) : c->Size().x;
        size = m_vertical ? std::max(size, w) : size + w;
    }
    if (!m_vertical && children.size() > 1) size += spacing * static_cast<float>(children.size() - 1);
    (void)inner;
    return size + static_cast<float>(padding.left + padding.right);
}

// Mirrors LayoutPreferredWidth with the axes swapped: a column adds up its heights, a row takes
// the tallest.
float HorizontalOrVerticalLayoutGroup::LayoutPreferredHeight()
{
    const std::vector<RectTransform*> children = Children();
    float size = 0;
    for (RectTransform* c : children) {
        const float h = childControlHeight ? std::max(PreferredSize(*c, 1), MinSize(*c, 1)) : c->Size().y;
        size = m_vertical ? size + h : std::max(size, h);
    }
    if (m_vertical && children.size() > 1) size += spacing * static_cast<float>(children.size() - 1);
    return size + static_cast<float>(padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    RectTransform* self = RectOf(this);
    if (!self) return;
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const Vector2 size = self->Size();
    const float innerW = size.x - static_cast<float>(padding.left + padding.right);
    const float innerH = size.y - static_cast<float>(padding.top + padding.bottom);
    const int layoutAxis = m_vertical ? 1 : 0, crossAxis = 1 - layoutAxis;
    const float innerAlong = m_vertical ? innerH : innerW, innerCross = m_vertical ? innerW : innerH;
    // Alignment counts through a 3 by 3 grid, row by row from the top left. For example 5 is row
    // 1, column 2: the factors become 0.5 down and 1.0 across, which is middle right.
    const int row = childAlignment / 3, column = childAlignment % 3;
    const float crossFactor = m_vertical ? column * 0.5f : row * 0.5f;
    const float alongFactor = m_vertical ? row * 0.5f : column * 0.5f;

    // Sizes across first (a text's height depends on its width), then along.
    std::vector<float> cross(children.size()), along(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        cross[i] = ChildSize(*children[i], crossAxis, innerCross);
        if (crossAxis == 0 ? childControlWidth : childControlHeight)
            children[i]->SetSizeWithCurrentAnchors(crossAxis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, cross[i]);
    }
    float total = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Measured once the cross sizes are applied, and kept in `along` until the placing loop
        // writes it.
        along[i] = ChildSize(*children[i], layoutAxis, innerAlong);
        total += along[i];
    }
    // The early return for an empty list keeps this unsigned subtraction from wrapping.
    total += spacing * static_cast<float>(children.size() - 1);
    const bool controlAlong = layoutAxis == 0 ? childControlWidth : childControlHeight;
    const bool expandAlong = layoutAxis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Room left over is split evenly, on top of the preferred sizes: 300 inside and a total of 240
    // give three children 20 more each. Without control of the axis the sizes are not ours to
    // change, so the spare room goes to the alignment instead.
    if (controlAlong && expandAlong && total < innerAlong) {
        const float extra = (innerAlong - total) / static_cast<float>(children.size());
        for (float& a : along) a += extra;
        total = innerAlong;
    }
    // When the children need more than the room, the line starts at the padding edge and runs over
    // the far end, whatever the alignment.
    float cursor = std::max(0.0f, innerAlong - total) * alongFactor;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const float w = m_vertical ? cross[i] : along[i];
        const float h = m_vertical ? along[i] : cross[i];
        // Both anchors go to the parent's top-left corner, which makes sizeDelta the size itself
        // and anchoredPosition an offset from that corner. The assignments below depend on this
        // being done first.
        c.anchorMin = Vector2{0, 1};
        c.anchorMax = Vector2{0, 1};
        if (childControlWidth) c.sizeDelta.x = w;
        if (childControlHeight) c.sizeDelta.y = h;
        // Read back after the anchors changed, because a child whose size is not controlled keeps
        // its sizeDelta, and its size may differ from the one measured above if it was stretched
        // before.
        const float cw = c.Size().x, ch = c.Size().y;
        float left, top;
        if (m_vertical) {
            left = static_cast<float>(padding.left) + (innerW - cw) * crossFactor;
            top = static_cast<float>(padding.top) + cursor;
        } else {
            left = static_cast<float>(padding.left) + cursor;
            top = static_cast<float>(padding.top) + (innerH - ch) * crossFactor;
        }
        // Turns a top-left position counted downwards into the pivot's position with y upwards.
        // With left 10, top 20, size 100 by 40 and a centred pivot this gives (60, -40).
        c.anchoredPosition = Vector2{left + cw * c.pivot.x, -(top + ch * (1 - c.pivot.y))};
        cursor += (m_vertical ? ch : cw) + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Serialize(Archive& ar)
{
    ar.Field("padding", padding);
    ar.Field("spacing", spacing);
    ar.Field("childAlignment", childAlignment);
    // SetLayout splits this number into a row and a column of 0 to 2, so a value outside the range
    // is refused while loading.
    if (ar.IsReading() && (childAlignment < 0 || childAlignment > 8)) Archive::Fail(ar.Where(), "childAlignment is 0 to 8");
    ar.Field("childControlWidth", childControlWidth);
    ar.Field("childControlHeight", childControlHeight);
    ar.Field("childForceExpandWidth", childForceExpandWidth);
    ar.Field("childForceExpandHeight", childForceExpandHeight);
}

// Width is set before height, since a text's preferred height can depend on the width it has just
// been given.
void ContentSizeFitter::SetLayout()
{
    RectTransform* self = RectOf(this);
    if (!self) return;
    if (horizontalFit != FitMode::Unconstrained)
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                        horizontalFit == FitMode::MinSize ? MinSize(*self, 0) : PreferredSize(*self, 0));
    if (verticalFit != FitMode::Unconstrained)
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                        verticalFit == FitMode::MinSize ? MinSize(*self, 1) : PreferredSize(*self, 1));
}

void ContentSizeFitter::Serialize(Archive& ar)
{
    ar.Field("horizontalFit", horizontalFit);
    ar.Field("verticalFit", verticalFit);
}

// Each object is finished before its children are visited, so a nested group divides the size its
// parent has just given it. An inactive object ends the walk for its whole subtree.
void ForceRebuildLayoutImmediate(RectTransform& rect)
{
    // The lambda receives itself as a parameter because it has no name to recurse by.
    auto pass = [](GameObject* o, auto& self) -> void {
        if (o->IsDestroyed() || !o->IsActiveInHierarchy()) return;
        // Fitters run ahead of the other controllers on the same object, whatever the component
        // order, so that a group lays out its children within the fitted size.
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i)
            if (auto* f = dynamic_cast<ContentSizeFitter*>(o->GetComponentAt(i)); f && f->IsEnabled() && !f->IsDestroyed()) f->SetLayout();
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (dynamic_cast<ContentSizeFitter*>(c) || c->IsDestroyed() || !c->IsEnabled()) continue;
            if (auto* l = dynamic_cast<ILayoutController*>(c)) l->SetLayout();
        }
        for (std::size_t i = 0; i < o->GetChildCount(); ++i) self(o->GetChild(i), self);
    };
    // Twice: sizes found in the first pass settle the second.
    pass(rect.GetGameObject(), pass);
    pass(rect.GetGameObject(), pass);
}

void Mask::Serialize(Archive& ar) { ar.Field("showMaskGraphic", showMaskGraphic); }

// ---- scroll view --------------------------------------------------------------

namespace {
// How far content may appear past the edge when it was dragged `overStretching` past it. The
// result keeps the sign and approaches viewSize without reaching it: 100 over a view of 200 shows
// as about 43. A view without size yields 0 and avoids the division.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize == 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Moves towards the target like a critically damped spring and updates `speed`, which the caller
// must keep between frames. From 0 to 100 with smoothTime 0.1 and dt 0.02, starting at rest, the
// first step reaches about 6.2 and leaves a speed of about 536.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step has passed the target; it then lands exactly there, at rest, instead of
    // swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

// Null when no viewport is set and the object has no rectangle of its own, which is why callers
// test the result.
RectTransform* ScrollRect::Viewport() const { return viewport ? viewport.Get() : RectOf(this); }

Rect ScrollRect::ViewBounds() const
{
    RectTransform* vp = Viewport();
    return vp ? vp->GetRect() : Rect{};
}

// Two opposite world corners are brought into the viewport's space, where min and abs restore a
// positive size if a negative scale swapped them.
Rect ScrollRect::ContentBounds() const
{
    RectTransform* vp = Viewport();
    RectTransform* c = content.Get();
    if (!vp || !c) return Rect{};
    const Rect world = c->WorldRect();
    const Vector2 a = vp->InverseTransformPoint(Vector2{world.x, world.y});
    const Vector2 b = vp->InverseTransformPoint(Vector2{world.x + world.width, world.y + world.height});
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // Content smaller than the view is taken as large as the view, placed
    // around the content's pivot.
    const Rect view = ViewBounds();
    // With a height of 50 in a view of 200 and pivot y 1, the bottom drops by 150 and the top edge
    // stays put. Offset then holds small content by its pivot side.
    if (r.width < view.width) {
        r.x -= (view.width - r.width) * c->pivot.x;
        r.width = view.width;
    }
    if (r.height < view.height) {
        r.y -= (view.height - r.height) * c->pivot.y;
        r.height = view.height;
    }
    return r;
}

// Pass a delta to ask about a move before making it. With the view at 0 to 200 and the content at
// 30 to 330, the answer is -30. ContentBounds is never smaller than the view, so a gap can be open
// at one end of an axis but not at both. Axes that do not scroll give 0.
Vector2 ScrollRect::Offset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    Rect c = ContentBounds();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        if (c.x > view.x)
            offset.x = view.x - c.x;
        else if (c.x + c.width < view.x + view.width)
            offset.x = view.x + view.width - (c.x + c.width);
    }
    if (vertical) {
        if (c.y > view.y)
            offset.y = view.y - c.y;
        else if (c.y + c.height < view.y + view.height)
            offset.y = view.y + view.height - (c.y + c.height);
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 delta)
{
    RectTransform* c = content.Get();
    RectTransform* vp = Viewport();
    if (!c || !vp) return;
    // From the viewport's units to those of the content's parent.
    const Affine v = vp->LocalToWorld();
    const RectTransform* parent = c->Parent();
    const Affine p = parent ? parent->LocalToWorld() : Affine{};
    // With a viewport scale of 2 and a parent scale of 1, a move of 10 becomes 20. An axis whose
    // parent scale is 0 is left alone rather than divided by zero.
    const Vector2 d{p.scale.x != 0 ? delta.x * v.scale.x / p.scale.x : 0, p.scale.y != 0 ? delta.y * v.scale.y / p.scale.y : 0};
    c->anchoredPosition += d;
}

// The share of the hidden height that lies below the view. Content 500 high in a view of 200 hides
// 300: all of it below gives 1, none gives 0. While elastic content is pulled past an edge the
// value leaves 0..1.
float ScrollRect::GetVerticalNormalizedPosition() const
{
    const Rect c = ContentBounds(), v = ViewBounds();
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (c.height <= v.height) return v.y > c.y ? 1.0f : 0.0f;
    return (v.y - c.y) / (c.height - v.height);
}

float ScrollRect::GetHorizontalNormalizedPosition() const
{
    const Rect c = ContentBounds(), v = ViewBounds();
    if (c.width <= v.width) return v.x > c.x ? 1.0f : 0.0f;
    return (v.x - c.x) / (c.width - v.width);
}

// Places the content's lower or left edge so that `value` of the hidden length lies before the
// view: with 300 hidden, 0.25 puts that edge 75 before the view's. Listeners of onValueChanged
// hear of it from the next Notify, not from here.
void ScrollRect::SetNormalized(float value, int axis)
{
    if (!content) return;
    const Rect c = ContentBounds(), v = ViewBounds();
    const float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    const float wantedMin = (axis == 0 ? v.x : v.y) - value * hidden;
    const float d = wantedMin - (axis == 0 ? c.x : c.y);
    // Differences this small are ignored, so setting the current position again does not stop a
    // glide.
    if (std::abs(d) > 0.01f) {
        MoveContent(axis == 0 ? Vector2{d, 0} : Vector2{0, d});
        (axis == 0 ? velocity.x : velocity.y) = 0;
    }
    UpdateScrollbars();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }

// Stops a running glide before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity = Vector2{};
}

// Remembers where pointer and content were; OnDrag measures from these two and does nothing until
// m_dragging is set.
void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* vp = Viewport();
    if (!vp) return;
    m_pointerStart = vp->InverseTransformPoint(eventData.position);
    m_contentStart = content->anchoredPosition;
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_dragging || !content) return;
    RectTransform* vp = Viewport();
    if (!vp) return;
    const Vector2 local = vp->InverseTransformPoint(eventData.position);
    Vector2 delta = local - m_pointerStart;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Back to the start, then the whole drag, then held or pulled in.
    const Vector2 now = content->anchoredPosition;
    // Starting over from m_contentStart on each event keeps the clamping or rubber effect of
    // earlier events from adding up. Offset must be read after the full move, since it looks at
    // the content's present place.
    content->anchoredPosition = m_contentStart;
    MoveContent(delta);
    Vector2 offset = Offset(Vector2{});
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        // Leaves part of the overshoot standing: 100 past the edge of a view of 200 gives an
        // offset of -100, which is reduced to about -57, so the content stays about 43 out.
        if (offset.x != 0) offset.x = offset.x - RubberDelta(offset.x, view.width);
        if (offset.y != 0) offset.y = offset.y - RubberDelta(offset.y, view.height);
    }
    MoveContent(offset);
    (void)now;
    UpdateScrollbars();
    Notify();
}

// The velocity is kept, and LateUpdate carries on with it as a glide or a pull back.
void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical && !horizontal) {
        // A view that scrolls along one axis follows whichever wheel direction is stronger, so a
        // sideways wheel also moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    delta = delta * scrollSensitivity;
    MoveContent(delta);
    // Clamped content is put back at once; elastic content may overshoot here and is drawn back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) MoveContent(Offset(Vector2{}));
    UpdateScrollbars();
    Notify();
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time keeps scrolling at its usual pace when game time is slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = Offset(Vector2{});
    if (!m_dragging && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0) && dt > 0) {
        Vector2 move;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity.x : velocity.y;
            const float off = axis == 0 ? offset.x : offset.y;
            float& m = axis == 0 ? move.x : move.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // Measured from the present place, so the target is the offset itself and the
                // result is this frame's step. Outside the edge this spring takes the place of
                // inertia.
                m = SmoothDamp(0, off, v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowing independent of the frame rate. At 0.135 and dt
                // 0.02 a speed of 1000 drops to about 961 and moves the content about 19; below 1
                // it is taken as rest.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                m = v * dt;
            } else {
                v = 0;
            }
        }
        if (!horizontal) move.x = 0;
        if (!vertical) move.y = 0;
        // Velocities are in the content's own position units.
        c->anchoredPosition += move;
        if (movementType == MovementType::Clamped) {
            // Held at the edge: the movement along that axis stops there.
            const Vector2 back = Offset(Vector2{});
            if (back.x != 0) velocity.x = 0;
            if (back.y != 0) velocity.y = 0;
            MoveContent(back);
        }
    }
    // Builds the release velocity while the drag goes on. Blending evens out single jumpy frames:
    // at dt 0.02 the new speed counts for 20 percent, from 0.1 upwards it replaces the old one.
    if (m_dragging && inertia && dt > 0) {
        const Vector2 fresh = (c->anchoredPosition - m_previousPosition) * (1.0f / dt);
        velocity = Lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    // Stored on frames without a drag too, so that the first frame of a drag has a recent position
    // to compare with.
    m_previousPosition = c->anchoredPosition;
    UpdateScrollbars();
    Notify();
}

// The handle's size is the visible share, 0.4 for a view of 200 on content of 500, and full when
// there is no content. Values are set without notifying because the bars' listeners lead to
// SetNormalized, which calls this method again.
void ScrollRect::UpdateScrollbars()
{
    const Rect c = ContentBounds(), v = ViewBounds();
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        h->SetSize(c.width > 0 ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1.0f);
        h->SetValueWithoutNotify(GetHorizontalNormalizedPosition());
    }
    if (Scrollbar* s = verticalScrollbar.Get()) {
        s->SetSize(c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f);
        s->SetValueWithoutNotify(GetVerticalNormalizedPosition());
    }
}

void ScrollRect::Notify()
{
    const Vector2 n = GetNormalizedPosition();
    if (n == m_lastNotified) return;
    // Stored before the call, so a listener that leads back here with the position unchanged does
    // not set off another round. The initial (-1, -1) lies outside the normal range, which lets
    // the first real position be reported.
    m_lastNotified = n;
    onValueChanged.Invoke(n);
}

// The listeners capture `this`, so their ids are kept for OnDestroy to remove them before the
// object goes away.
void ScrollRect::OnAfterDeserialize()
{
    if (Scrollbar* h = horizontalScrollbar.Get())
        m_hListener = h->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    if (Scrollbar* s = verticalScrollbar.Get())
        m_vListener = s->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

void ScrollRect::OnDestroy()
{
    if (Scrollbar* h = horizontalScrollbar.Get()) h->onValueChanged.RemoveListener(m_hListener);
    if (Scrollbar* s = verticalScrollbar.Get()) s->onValueChanged.RemoveListener(m_vListener);
    m_hListener = m_vListener = 0;
}

// Covers an object deleted without OnDestroy having run; within a destructor the call resolves to
// ScrollRect's own version.
ScrollRect::~ScrollRect() { OnDestroy(); }

void ScrollRect::Serialize(Archive& ar)
{
    ar.Field("content", content);
    ar.Field("viewport", viewport);
    ar.Field("horizontal", horizontal);
    ar.Field("vertical", vertical);
    ar.Field("movementType", movementType);
    ar.Field("elasticity", elasticity);
    ar.Field("inertia", inertia);
    ar.Field("decelerationRate", decelerationRate);
    ar.Field("scrollSensitivity", scrollSensitivity);
    ar.Field("horizontalScrollbar", horizontalScrollbar);
    ar.Field("verticalScrollbar", verticalScrollbar);
}

}  // namespace platform::ui
