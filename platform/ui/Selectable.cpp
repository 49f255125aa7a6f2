/*
 * Turns pointer, drag and selection events into state, tint and values for the UI controls. The
 * event handlers set flags, CurrentState ranks them, and UpdateTransition pushes the matching
 * color to the target graphic. Enabled controls share one list, which directional navigation
 * searches. Slider and Scrollbar funnel value changes through Set, which limits the value, moves
 * the anchors of the fill or handle and then notifies listeners; their drag code runs the same
 * mapping in reverse, from pointer position to value.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace platform::ui {

namespace {
// A function-local static is built on first use, so the list exists whichever control is enabled
// first.
std::vector<Selectable*>& All()
{
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

void Navigation::Serialize(Archive& ar)
{
    ar.Field("mode", mode);
    ar.Field("selectOnUp", selectOnUp);
    ar.Field("selectOnDown", selectOnDown);
    ar.Field("selectOnLeft", selectOnLeft);
    ar.Field("selectOnRight", selectOnRight);
}

void ColorBlock::Serialize(Archive& ar)
{
    ar.Field("normalColor", normalColor);
    ar.Field("highlightedColor", highlightedColor);
    ar.Field("pressedColor", pressedColor);
    ar.Field("selectedColor", selectedColor);
    ar.Field("disabledColor", disabledColor);
    ar.Field("colorMultiplier", colorMultiplier);
}

const std::vector<Selectable*>& Selectable::AllSelectables() { return All(); }

void Selectable::OnEnable()
{
    All().push_back(this);
    UpdateTransition();
}

void Selectable::OnDisable()
{
    // The list holds raw pointers and FindSelectable dereferences each one, so a control has to
    // leave it when disabled.
    std::erase(All(), this);
    // Cleared so that a control disabled in mid-press does not look pressed or hovered when it is
    // enabled again.
    m_pointerDown = m_pointerInside = false;
    if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color{1, 1, 1, 1});
}

// Re-evaluates the tint to pick up changes that arrive without a pointer or selection event, such
// as a change of interactability.
void Selectable::Update() { UpdateTransition(); }

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetGameObject()); }

bool Selectable::IsSelected() const
{
    EventSystem* es = EventSystem::Current();
    return es && es->GetCurrentSelectedGameObject() == GetGameObject();
}

void Selectable::Select()
{
    EventSystem* es = EventSystem::Current();
    // Does not start a new selection while the event system is still in the middle of one.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

// The order of the tests is the priority: a disabled control never shows as pressed, and a
// selected one stays Selected while the pointer hovers over it.
Selectable::SelectionState Selectable::CurrentState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTransition()
{
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        // White is the neutral tint, because the graphic multiplies it into its own color.
        g->CrossFadeColor(Color{1, 1, 1, 1});
        return;
    }
    Color c = colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    // Each channel, alpha included, is capped at 1 after the multiplier: with multiplier 2, 0.3
    // becomes 0.6 and 0.8 becomes 1.
    g->CrossFadeColor(Color{std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)});
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A control whose navigation mode is None still reacts to the press but does not take the
    // selection.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    m_pointerDown = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
    UpdateTransition();
}

void Selectable::OnSelect(BaseEventData&)
{
    m_hasSelection = true;
    UpdateTransition();
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_hasSelection = false;
    UpdateTransition();
}

// Picks the enabled control that best lies in direction `dir`, measured in world space from the
// middle of this rectangle's edge to the other's centre. The callers here pass unit vectors along
// one axis; null means nothing lies that way.
Selectable* Selectable::FindSelectable(Vector2 dir) const
{
    const RectTransform* rt = RectOf(this);
    if (!rt) return nullptr;
    const Rect me = rt->WorldRect();
    const Vector2 centre{me.x + me.width / 2, me.y + me.height / 2};
    // The edge of this rectangle in the direction asked.
    const Vector2 from{centre.x + dir.x * me.width / 2, centre.y + dir.y * me.height / 2};
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : All()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        const RectTransform* other = RectOf(s);
        if (!other) continue;
        const Rect r = other->WorldRect();
        const Vector2 to{r.x + r.width / 2, r.y + r.height / 2};
        const Vector2 v = to - from;
        const float along = v.x * dir.x + v.y * dir.y;
        // Drops controls beside or behind the edge. It also catches a zero `v`, which would make
        // the division below 0 / 0.
        if (along <= 0) continue;
        // This is the cosine of the angle divided by the distance, so near and straight ahead
        // wins. A centre 100 ahead scores 100 / 10000 = 0.01; one 60 ahead and 80 aside, equally
        // far, scores 0.006. On a tie the earlier entry in the list stays.
        const float score = along / (v.x * v.x + v.y * v.y);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnUp() const
{
    // Explicit mode returns the authored target even when it is empty; there is no fallback to the
    // search. Vertical searches only up and down, Horizontal only left and right.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Vertical)
        return FindSelectable(Vector2{0, 1});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Vertical)
        return FindSelectable(Vector2{0, -1});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Horizontal)
        return FindSelectable(Vector2{-1, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Horizontal)
        return FindSelectable(Vector2{1, 0});
    return nullptr;
}

void Selectable::Serialize(Archive& ar)
{
    ar.Field("interactable", interactable);
    ar.Field("transition", transition);
    ar.Field("colors", colors);
    ar.Field("targetGraphic", targetGraphic);
    ar.Field("navigation", navigation);
}

// ---- button, toggle -------------------------------------------------------

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press()
{
    // Checked here as well as being reached from a click, so a direct call to Press cannot fire a
    // disabled button.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify)
{
    // Setting the current value again does nothing, so listeners hear only real changes.
    if (m_isOn == value) return;
    m_isOn = value;
    // Updated before the event, so listeners already find the graphic matching the new value.
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::UpdateGraphic()
{
    if (Graphic* g = graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::Serialize(Archive& ar)
{
    Selectable::Serialize(ar);
    ar.Field("graphic", graphic);
    ar.Field("isOn", m_isOn);
}

// ---- slider -----------------------------------------------------------------

namespace {
// Axis 0 is x and axis 1 is y, the convention SetAlong and Along rely on.
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }

void SetAlong(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float Slider::Clamp(float value) const
{
    // The bounds are sorted first because std::clamp requires low <= high, while a slider may have
    // its minimum above its maximum.
    float v = std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v)
{
    m_minValue = v;
    // Passes the current value through Clamp against the new bound. With value 2 and a new minimum
    // of 5 the value becomes 5 and onValueChanged fires; a value still in range stays silent.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v)
{
    m_maxValue = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero, so it counts as 0. A descending range works: minimum
    // 10, maximum 0 and value 2.5 give -7.5 / -10 = 0.75.
    if (m_maxValue == m_minValue) return 0.0f;
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify)
{
    const float v = Clamp(value);
    // Compared after clamping, so asking for 12 on a slider already at its maximum of 10 raises no
    // event.
    const bool changed = v != m_value;
    m_value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals()
{
    const int axis = AxisOf(direction);
    const float n = NormalizedValue();
    // The fill spans from the starting end to the value: at n 0.3 its anchors are 0 to 0.3, or 0.7
    // to 1 when reversed. On the other axis it spans the whole parent.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        if (Reversed(direction))
            SetAlong(mn, axis, 1 - n);
        else
            SetAlong(mx, axis, n);
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        const float at = Reversed(direction) ? 1 - n : n;
        // Both anchors meet at the value, so the handle's length along the axis comes from its own
        // sizeDelta alone.
        SetAlong(mn, axis, at);
        SetAlong(mx, axis, at);
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the handle's parent, because the handle's anchors are fractions of that
    // rectangle; the fill's parent and then the slider's own rectangle stand in when there is no
    // handle.
    RectTransform* area = handleRect ? handleRect->Parent() : fillRect ? fillRect->Parent() : RectOf(this);
    if (!area) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*area, eventData.position, nullptr, local)) return;
    const Rect r = area->GetRect();
    const int axis = AxisOf(direction);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Subtracting the rectangle's low edge makes the result independent of its pivot. In a
    // 200-wide area starting at -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. Points past the ends are clamped by SetNormalizedValue.
    float n = (Along(local, axis) - (axis == 0 ? r.x : r.y)) / size;
    if (Reversed(direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // A press moves the value to the pointer at once, without waiting for a drag.
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::Serialize(Archive& ar)
{
    Selectable::Serialize(ar);
    ar.Field("fillRect", fillRect);
    ar.Field("handleRect", handleRect);
    ar.Field("direction", direction);
    ar.Field("minValue", m_minValue);
    ar.Field("maxValue", m_maxValue);
    ar.Field("wholeNumbers", m_wholeNumbers);
    ar.Field("value", m_value);
}

// ---- scrollbar --------------------------------------------------------------

namespace {
int AxisOf(Scrollbar::Direction d)
{
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Scrollbar::Direction d) { return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom; }
}  // namespace

void Scrollbar::SetSize(float size)
{
    // The size is the handle's share of the track. Changing it moves the handle but raises no
    // event, as the value stays the same.
    m_size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify)
{
    const float v = std::clamp(value, 0.0f, 1.0f);
    const bool changed = v != m_value;
    m_value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    const float v = Reversed(direction) ? 1 - m_value : m_value;
    // The value covers only the track the handle leaves free: value 0.5 with size 0.2 gives
    // anchors 0.4 to 0.6. At size 1 the handle fills the track for any value.
    const float start = v * (1 - m_size);
    Vector2 mn{0, 0}, mx{1, 1};
    SetAlong(mn, axis, start);
    SetAlong(mx, axis, start + m_size);
    handle->anchorMin = mn;
    handle->anchorMax = mx;
}

// Remembers how far from the handle's centre it was grabbed, so it does not jump when the drag
// starts. If the drag begins outside the handle the offset stays zero and OnDrag centres the
// handle on the pointer.
void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    m_offset = Vector2{};
    if (RectTransform* handle = handleRect.Get(); handle && RectangleContainsScreenPoint(*handle, eventData.position)) {
        Vector2 local;
        if (ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, local)) {
            const Rect r = handle->GetRect();
            m_offset = local - Vector2{r.x + r.width / 2, r.y + r.height / 2};
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    RectTransform* area = handle ? handle->Parent() : nullptr;
    if (!area) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*area, eventData.position, nullptr, local)) return;
    const Rect r = area->GetRect();
    const int axis = AxisOf(direction);
    // The distance the handle can travel. A full-size handle has none, and the check below then
    // avoids dividing by zero.
    const float length = (axis == 0 ? r.width : r.height) * (1 - m_size);
    if (length <= 0) return;
    // Takes the pointer back to the handle's centre, then to its low edge measured from the
    // track's start. On a 200-wide track starting at -100 with size 0.2, a pointer at 20 and no
    // offset gives 20 + 100 - 20 = 100, and 100 / 160 = 0.625. UpdateVisuals then spans 0.5 to
    // 0.7, centred on the pointer.
    const float handleStart = Along(local - m_offset, axis) - (axis == 0 ? r.x : r.y) - (axis == 0 ? r.width : r.height) * m_size / 2;
    float v = handleStart / length;
    // Mirrors the flip in UpdateVisuals; the two must agree or a reversed handle would run away
    // from the pointer.
    if (Reversed(direction)) v = 1 - v;
    SetValue(v);
}

void Scrollbar::Serialize(Archive& ar)
{
    Selectable::Serialize(ar);
    ar.Field("handleRect", handleRect);
    ar.Field("direction", direction);
    // The value is read straight into the member, not through Set, so loading raises no
    // onValueChanged.
    ar.Field("value", m_value);
    ar.Field("size", m_size);
}

}  // namespace platform::ui
