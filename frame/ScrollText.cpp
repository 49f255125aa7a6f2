/*
 * Builds a clipping child that holds a copy of the source text and moves that copy with a small
 * state machine. Start makes the child, Mirror carries the source's wording and look into the
 * copy, and LateUpdate measures box and text before it steps the state. In leads to NotScroll when
 * the text fits and to StartWait, then Scroll, when it does not; the end of Scroll calls
 * ResetScroll, which returns to In. Nothing moves until Start has made the copy.
 */
#include "frame/ScrollText.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;

namespace {

constexpr const char* kParentName = "ScrollTextParent";
// Large enough to finish an entry in one step: at 1/60 s a frame it covers about 16,667 units.
constexpr float kDirectSpeed = 1000000.0f;

RectTransform* AddRect(GameObject* object)
{
    RectTransform* rect = object->GetComponent<RectTransform>();
    return rect ? rect : object->AddComponent<RectTransform>();
}

// The left column of the same row.
TextAnchor LeftOf(TextAnchor a)
{
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
    default: return TextAnchor::MiddleLeft;
    }
}

template <class T>
void CopyWhenDifferent(T& to, const T& from)
{
    if (!(to == from)) to = from;
}

}  // namespace

Text* ScrollText::text()
{
    if (!m_text) m_text = GetGameObject()->GetComponent<Text>();
    return m_text.Get();
}

float ScrollText::GetInSpeed(bool first) const
{
    switch (m_inType) {
    case InType::Direct: return kDirectSpeed;
    case InType::HighSpeed: return InHighSpeed;
    case InType::NormalSpeed: return ScrollSpeed;
    case InType::HighSpeed_FirstDirect: return first ? kDirectSpeed : InHighSpeed;
    case InType::NormalSpeed_FirstDirect: return first ? kDirectSpeed : ScrollSpeed;
    }
    // Reached only when m_inType holds a value outside the enum.
    return 1.0f;
}

void ScrollText::Start()
{
    text();
    GameObject* self = GetGameObject();
    // Children are walked from last to first, so destroying one does not shift those still to be
    // checked. This must precede the new child, which has the same name.
    platform::Engine& engine = self->GetEngine();
    // A copy of an object that already had its marquee brings the old one along.
    for (std::size_t i = self->GetChildCount(); i-- > 0;)
        if (GameObject* child = self->GetChild(i); child->GetName() == kParentName) engine.DestroyImmediate(child);

    GameObject* parent = GameObject::Create(kParentName, self);
    RectTransform* pr = AddRect(parent);
    pr->anchorMin = {0, 0};
    pr->anchorMax = {1, 1};
    // The right edge stays on the box and the extra width grows leftward: box 200 and offset 10
    // give a clip from -10 to 200, and a copy at x = 10 starts at the box's left edge.
    pr->pivot = {1, 0.5f};
    pr->anchoredPosition = {0, 0};
    pr->sizeDelta = {m_textOffset, 0};
    m_scrollTextParent = parent;
    // SetMask only toggles a mask that m_mask already knows, so the reference is dropped to have
    // one built on the new child.
    m_mask.Reset();
    SetMask(m_enableMask);

    GameObject* copy = GameObject::Create("ScrollText", parent);
    RectTransform* cr = AddRect(copy);
    cr->anchorMin = {0, 0};
    cr->anchorMax = {1, 1};
    cr->anchoredPosition = {0, 0};
    cr->sizeDelta = {0, 0};
    Text* t = copy->AddComponent<Text>();
    // Lets the text run past the box instead of wrapping. Mirror leaves this field out, so the
    // source's own setting does not undo it.
    t->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    m_scrollText = t;
    m_scrollTextRect = cr;
    Mirror();
    ResetScroll(true);
}

void ScrollText::OnEnable()
{
    if (!text() || !m_scrollText) return;
    Mirror();
    ResetScroll(true);
}

void ScrollText::OnDestroy()
{
    if (GameObject* parent = m_scrollTextParent.Get()) parent->GetEngine().DestroyImmediate(parent);
}

void ScrollText::SetEnableMask(bool enable)
{
    if (enable == m_enableMask) return;
    m_enableMask = enable;
    SetMask(enable);
}

void ScrollText::SetMask(bool enable)
{
    GameObject* parent = m_scrollTextParent.Get();
    // Before Start only the flag in m_enableMask is kept; Start applies it.
    if (!parent) return;
    auto* graphic = parent->GetComponent<platform::ui::Image>();
    if (platform::ui::Mask* mask = m_mask.Get()) {
        mask->SetEnabled(enable);
        // The image goes off with its mask, since left on alone it would be drawn as a plain
        // rectangle.
        if (graphic) graphic->SetEnabled(enable);
        return;
    }
    if (!enable) return;
    graphic = parent->AddComponent<platform::ui::Image>();
    graphic->raycastTarget = false;
    auto* mask = parent->AddComponent<platform::ui::Mask>();
    mask->showMaskGraphic = false;
    m_mask = mask;
}

void ScrollText::Mirror()
{
    Text* source = text();
    Text* copy = m_scrollText.Get();
    if (!source || !copy) return;
    // Checked on each call, so a source that its owner enables again is hidden at the next
    // LateUpdate.
    if (source->IsEnabled()) source->SetEnabled(false);
    CopyWhenDifferent(copy->text, source->text);
    CopyWhenDifferent(copy->font, source->font);
    CopyWhenDifferent(copy->fontStyle, source->fontStyle);
    CopyWhenDifferent(copy->fontSize, source->fontSize);
    CopyWhenDifferent(copy->lineSpacing, source->lineSpacing);
    CopyWhenDifferent(copy->supportRichText, source->supportRichText);
    // Stops are reckoned from the text's left edge, so centred or right alignment would shift
    // them; only the vertical part is kept.
    CopyWhenDifferent(copy->alignment, LeftOf(source->alignment));
    CopyWhenDifferent(copy->alignByGeometry, source->alignByGeometry);
    CopyWhenDifferent(copy->verticalOverflow, source->verticalOverflow);
    CopyWhenDifferent(copy->resizeTextForBestFit, source->resizeTextForBestFit);
    CopyWhenDifferent(copy->color, source->color);
    CopyWhenDifferent(copy->material, source->material);
    CopyWhenDifferent(copy->raycastTarget, source->raycastTarget);
}

float ScrollText::BoxWidth()
{
    Text* source = text();
    const RectTransform* rect = source ? source->GetRectTransform() : nullptr;
    return rect ? rect->GetRect().width : 0.0f;
}

float ScrollText::TextWidth() const
{
    const Text* copy = m_scrollText.Get();
    return copy ? copy->PreferredWidth() : 0.0f;
}

float ScrollText::GetPosition() const
{
    const RectTransform* r = m_scrollTextRect.Get();
    return r ? r->anchoredPosition.x : 0.0f;
}

void ScrollText::SetPosition(float x)
{
    if (RectTransform* r = m_scrollTextRect.Get()) r->anchoredPosition = {x, 0};
}

void ScrollText::ResetScroll(bool firstIn)
{
    m_firstIn = firstIn;
    if (!text() || !m_scrollText) return;
    SetPosition(BoxWidth());
    m_state = State::In;
}

bool ScrollText::Scroll(float speed, float endPos)
{
    const float x = GetPosition() - platform::Time::DeltaTime() * speed;
    if (endPos >= x) {
        SetPosition(endPos);
        return true;
    }
    SetPosition(x);
    return false;
}

void ScrollText::LateUpdate()
{
    if (!m_scrollText) return;
    Mirror();
    const float box = BoxWidth(), width = TextWidth();
    switch (m_state) {
    case State::In:
        if (Scroll(GetInSpeed(m_firstIn), m_textOffset)) {
            m_firstIn = false;
            // With offset 0, box 200 and width 300 the copy enters from x = 200 to 0, waits, runs
            // to -300, where its right end leaves the clip, and jumps back to 200. A width of
            // exactly 200 ends in NotScroll.
            if (width > box) {
                m_state = State::StartWait;
                m_timer = m_inType == InType::NormalSpeed ? 0.0f : StartWait;
            } else {
                m_state = State::NotScroll;
            }
        }
        break;
    case State::NotScroll:
        // A text that has grown starts to scroll without the wait; otherwise a copy left of the
        // rest position is put back.
        if (width > box)
            m_state = State::Scroll;
        else if (GetPosition() < m_textOffset)
            SetPosition(m_textOffset);
        break;
    case State::StartWait:
        if (m_timer > 0) {
            m_timer -= platform::Time::DeltaTime();
            break;
        }
        if (width <= box) {
            m_state = State::NotScroll;
            break;
        }
        m_state = State::Scroll;
        [[fallthrough]];
    case State::Scroll:
        // The stop flag holds only this state; entry and wait still run. A text that shrinks here
        // finishes its way out and reaches NotScroll after the next entry.
        if (!m_forceScrollStop && Scroll(ScrollSpeed, -width)) ResetScroll(false);
        break;
    }
}

void ScrollText::Serialize(platform::Archive& archive)
{
    archive.Field("m_enableMask", m_enableMask);
    archive.Field("m_textOffset", m_textOffset);
    archive.Field("m_inType", m_inType);
}
