/*
 * Moves and scales one pad part in response to pointer events. Relays on the body and the corner
 * handles forward presses and drags with a kind number, and the part decides what the gesture
 * means. A press runs the selection callbacks, then records a pointer offset and, for a corner,
 * the point that must stay fixed; later drags rely on both. Positions are written through
 * SetLocal, and the two screen checks pull the result back into the editing area.
 */
#include "config/VPadEdit.h"

#include <algorithm>
#include <cmath>

using platform::Vector2;
using platform::ui::RectTransform;

// ---- VPadEditDrag ----

void VPadEditDrag::SetParam(VPadEdit* part, int param)
{
    m_vpadEdit = part;
    m_param = param;
}

void VPadEditDrag::Start()
{
    if (!m_vpadEdit) m_vpadEdit = platform::ui::GetComponentInParent<VPadEdit>(GetGameObject());
}

void VPadEditDrag::OnPointerDown(platform::ui::PointerEventData& eventData)
{
    if (VPadEdit* part = m_vpadEdit.Get()) part->OnPointerDown(eventData.position, m_param);
}

void VPadEditDrag::OnDrag(platform::ui::PointerEventData& eventData)
{
    if (VPadEdit* part = m_vpadEdit.Get()) part->OnDrag(eventData.position, m_param);
}

void VPadEditDrag::LateUpdate()
{
    // The body must grow and shrink with the part, so only the corner handles are counter-scaled.
    if (m_param == VPadEdit::c_kind_select) return;
    VPadEdit* part = m_vpadEdit.Get();
    RectTransform* own = platform::ui::RectOf(this);
    RectTransform* partRect = part ? part->RectTrs() : nullptr;
    if (!own || !partRect) return;
    const Vector2 s = partRect->localScale;
    // A part without a size on screen has no handle size to keep.
    if (s.x == 0 || s.y == 0 || !std::isfinite(s.x) || !std::isfinite(s.y)) return;
    own->localScale = {1.0f / s.x, 1.0f / s.y};
}

void VPadEditDrag::Serialize(platform::Archive& ar)
{
    ar.Field("m_vpadEdit", m_vpadEdit);
    ar.Field("m_param", m_param);
}

// ---- VPadEdit ----

float VPadEdit::ClampScale(float scale)
{
    return GameMainPads::PlacedScale(scale);
}

void VPadEdit::SetLocal(RectTransform& rect, Vector2 position)
{
    // The part of the local position that does not come from
    // anchoredPosition (0 for a rectangle anchored at its parent's pivot, so
    // the stored numbers read back exactly).
    const Vector2 local = rect.GetLocalPosition();
    const Vector2 offset{local.x - rect.anchoredPosition.x, local.y - rect.anchoredPosition.y};
    // With local (30, 10) and anchored (20, 10) the offset is (10, 0); a target of (50, 0) stores
    // anchored (40, 0), which reads back as local (50, 0).
    rect.anchoredPosition = {position.x - offset.x, position.y - offset.y};
}

RectTransform* VPadEdit::RectTrs()
{
    // Looked up on first use too, so a part just made can be placed without relying on Start
    // having run.
    if (!m_rectTrs) m_rectTrs = platform::ui::RectOf(this);
    return m_rectTrs.Get();
}

RectTransform* VPadEdit::ButtonRectTrs()
{
    if (!m_buttonRectTrs && m_select) m_buttonRectTrs = platform::ui::RectOf(m_select.Get());
    return m_buttonRectTrs.Get();
}

platform::ui::Button* VPadEdit::Handle(int kind) const
{
    switch (kind) {
    case c_kind_scaleLD: return m_scaleLD.Get();
    case c_kind_scaleRD: return m_scaleRD.Get();
    case c_kind_scaleLU: return m_scaleLU.Get();
    case c_kind_scaleRU: return m_scaleRU.Get();
    default: return nullptr;
    }
}

void VPadEdit::Start()
{
    m_rectTrs = platform::ui::RectOf(this);
    m_buttonRectTrs = m_select ? platform::ui::RectOf(m_select.Get()) : nullptr;
    for (int kind = c_kind_select; kind <= c_kind_scaleRU; ++kind) {
        platform::Component* control = kind == c_kind_select ? static_cast<platform::Component*>(m_select.Get()) : Handle(kind);
        if (!control) continue;
        platform::GameObject* object = control->GetGameObject();
        VPadEditDrag* relay = object->GetComponent<VPadEditDrag>();
        // An existing relay is reused: a second one on the same object would report each event
        // twice.
        if (!relay) relay = object->AddComponent<VPadEditDrag>();
        relay->SetParam(this, kind);
    }
    RectTransform* body = m_buttonRectTrs.Get();
    if (!body) return;
    const Vector2 half{body->Size().x * 0.5f, body->Size().y * 0.5f};
    // Listed in the order of the kind numbers, hence the index kind - 1. A 200 x 100 body puts the
    // lower-left handle at (-100, -50).
    const Vector2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    for (int kind = c_kind_scaleLD; kind <= c_kind_scaleRU; ++kind)
        if (platform::ui::Button* handle = Handle(kind))
            if (RectTransform* r = platform::ui::RectOf(handle)) SetLocal(*r, corners[kind - 1]);
}

void VPadEdit::AddOnButtonSelectCallback(ButtonCallback callback, int param)
{
    m_onButtonSelect.push_back(std::move(callback));
    m_onButtonSelectParam = param;
}

void VPadEdit::SetButtonActive(bool flag)
{
    auto set = [flag](platform::GameObject* object) {
        if (object && object->GetActiveSelf() != flag) object->SetActive(flag);
    };
    for (int kind = c_kind_scaleLD; kind <= c_kind_scaleRU; ++kind)
        if (platform::ui::Button* handle = Handle(kind)) set(handle->GetGameObject());
    set(m_cursor.Get());
    if (m_backImage) set(m_backImage->GetGameObject());
    m_isActive = flag;
}

Vector2 VPadEdit::GetSize()
{
    RectTransform* own = RectTrs();
    RectTransform* body = ButtonRectTrs();
    if (!own || !body) return {};
    const Vector2 size = body->Size();
    return {size.x * own->localScale.x * 0.5f, size.y * own->localScale.y * 0.5f};
}

void VPadEdit::SetWorldPosition(Vector2 world)
{
    RectTransform* own = RectTrs();
    if (!own) return;
    const RectTransform* parent = own->Parent();
    SetLocal(*own, parent ? parent->InverseTransformPoint(world) : world);
}

void VPadEdit::OnPointerDown(Vector2 pointerPos, int kind)
{
    // Selected or not: the editor selects this part at once.
    const std::vector<ButtonCallback> callbacks = m_onButtonSelect;
    // Runs over a copy, so a callback that adds another one cannot invalidate the loop.
    for (const ButtonCallback& callback : callbacks)
        if (callback) callback(m_onButtonSelectParam);
    // Tested only after the callbacks: they may just have activated this part through
    // SetButtonActive, and the same press must then start the drag.
    if (!m_isActive) return;
    m_activeKind = kind;
    RectTransform* own = RectTrs();
    if (!own) return;
    Vector2 reference;
    if (kind == c_kind_select) {
        reference = own->TransformPoint({0, 0});
    } else if (platform::ui::Button* handle = Handle(kind)) {
        // The fixed point is the corner opposite the handle. With centre (100, 50) and half size
        // (40, 20), the lower-left handle fixes the upper-right corner (140, 70).
        const Vector2 h = GetSize(), c = own->GetLocalPosition();
        switch (kind) {
        case c_kind_scaleLD: m_scaleIndexPoint = {c.x + h.x, c.y + h.y}; break;
        case c_kind_scaleRD: m_scaleIndexPoint = {c.x - h.x, c.y + h.y}; break;
        case c_kind_scaleLU: m_scaleIndexPoint = {c.x + h.x, c.y - h.y}; break;
        default: m_scaleIndexPoint = {c.x - h.x, c.y - h.y}; break;
        }
        RectTransform* handleRect = platform::ui::RectOf(handle);
        if (!handleRect) return;
        reference = handleRect->TransformPoint({0, 0});
    } else {
        return;
    }
    // Keeps the distance between the grabbed point and the pointer, so the part or corner does not
    // jump to the pointer on the first drag.
    m_pointerOfs = {reference.x - pointerPos.x, reference.y - pointerPos.y};
}

void VPadEdit::OnDrag(Vector2 pointerPos, int kind)
{
    // The offset and the fixed point belong to the kind that was pressed, so a drag of another
    // kind is ignored.
    if (!m_isActive || kind != m_activeKind) return;
    if (kind < c_kind_select || kind > c_kind_scaleRU) return;
    RectTransform* own = RectTrs();
    if (!own) return;
    // For a corner this position is only temporary: the part's own transform converts the pointer
    // to local coordinates, and the last line of the method sets the real centre.
    SetWorldPosition({pointerPos.x + m_pointerOfs.x, pointerPos.y + m_pointerOfs.y});
    if (kind == c_kind_select) {
        ScreenInCheck();
        return;
    }
    // The centre stands where the dragged corner is to go.
    ScreenInCheck2();
    RectTransform* body = ButtonRectTrs();
    if (!body) return;
    const Vector2 d = own->GetLocalPosition(), f = m_scaleIndexPoint, size = body->Size();
    if (size.x <= 0 || size.y <= 0) return;  // no size to scale
    const bool left = kind == c_kind_scaleLD || kind == c_kind_scaleLU;
    const bool down = kind == c_kind_scaleLD || kind == c_kind_scaleRD;
    const float sx = ClampScale((left ? f.x - d.x : d.x - f.x) / size.x);
    const float sy = ClampScale((down ? f.y - d.y : d.y - f.y) / size.y);
    // The smaller factor keeps the scale uniform. With the fixed corner at (140, 70), the dragged
    // one at (20, 30) and an 80 x 40 body, the factors are 120 / 80 = 1.5 and 40 / 40 = 1, so s is
    // 1 and the centre becomes (100, 50). A corner dragged past the fixed one gives a negative
    // factor, which is raised to MinScale.
    const float s = std::min(sx, sy);
    own->localScale = {s, s};
    const float hx = size.x * s / 2, hy = size.y * s / 2;
    SetLocal(*own, {left ? f.x - hx : f.x + hx, down ? f.y - hy : f.y + hy});
}

void VPadEdit::ScreenInCheck()
{
    RectTransform* own = RectTrs();
    RectTransform* area = m_maskRectTrs.Get();
    if (!own || !area) return;
    const Vector2 a{area->Size().x * 0.5f, area->Size().y * 0.5f}, h = GetSize();
    Vector2 c = own->GetLocalPosition();
    // Each overhang is added back to the centre: with a.x = 500, h.x = 50 and c.x = -480 the left
    // edge is at -530, so the centre moves by 30 to -450.
    if (-a.x > c.x - h.x) c.x += -a.x - (c.x - h.x);
    if (-a.y > c.y - h.y) c.y += -a.y - (c.y - h.y);
    if (a.x < c.x + h.x) c.x -= c.x + h.x - a.x;
    if (a.y < c.y + h.y) c.y -= c.y + h.y - a.y;
    SetLocal(*own, c);
}

void VPadEdit::ScreenInCheck2()
{
    RectTransform* own = RectTrs();
    RectTransform* area = m_maskRectTrs.Get();
    if (!own || !area) return;
    const Vector2 a{area->Size().x * 0.5f, area->Size().y * 0.5f};
    Vector2 c = own->GetLocalPosition();
    c.x = std::min(std::max(c.x, -a.x), a.x);
    c.y = std::min(std::max(c.y, -a.y), a.y);
    SetLocal(*own, c);
}

void VPadEdit::OnMove(Vector2 speed)
{
    RectTransform* own = RectTrs();
    if (!m_isActive || !own) return;
    const Vector2 c = own->GetLocalPosition();
    SetLocal(*own, {c.x + speed.x, c.y + speed.y});
    ScreenInCheck();
}

void VPadEdit::OnScale(float addScale)
{
    RectTransform* own = RectTrs();
    if (!m_isActive || !own) return;
    // Reading x alone is enough because both axes are given the same scale. Growth is about the
    // centre and can push an edge out, hence the check afterwards.
    const float s = ClampScale(own->localScale.x + addScale);
    own->localScale = {s, s};
    ScreenInCheck();
}

void VPadEdit::Serialize(platform::Archive& ar)
{
    // The editing area, the callbacks and the selection state are not stored; they are set at run
    // time.
    ar.Field("m_select", m_select);
    ar.Field("m_scaleLD", m_scaleLD);
    ar.Field("m_scaleRD", m_scaleRD);
    ar.Field("m_scaleLU", m_scaleLU);
    ar.Field("m_scaleRU", m_scaleRU);
    ar.Field("m_cursor", m_cursor);
    ar.Field("m_backImage", m_backImage);
}
