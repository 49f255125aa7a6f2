/*
 * Runs the carousel as a state machine over two slot frames and a wrapping list of contents.
 * Update feeds Step, which counts the rest timer or, during a move, shifts both slots until the
 * entering one reaches 0; EndMove then puts the slots back at their rest places with the current
 * panel in the left one. Pointer events shift the same slots through the drag states, and EndDrag
 * hands the unfinished slide back to Step. During a slide m_currentPanelNo already names the panel
 * being moved to, not the one being left.
 */
#include "menus/SwipeSlidePanel.h"

#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ui = platform::ui;
using platform::GameObject;
using platform::Ref;

void SwipeSlidePanel::Serialize(platform::Archive& ar)
{
    ar.Field("m_imageList", m_imageList);
    ar.Field("m_panelHide", m_panelHide);
    ar.Field("m_panelL", m_panelL);
    ar.Field("m_panelR", m_panelR);
    ar.Field("m_waitTimeSecond", m_waitTimeSecond);
    ar.Field("m_moveTimeSecond", m_moveTimeSecond);
    ar.Field("m_isAutoUpdate", m_isAutoUpdate);
}

// ---- helpers ------------------------------------------------------------------------

int SwipeSlidePanel::Wrap(int no) const
{
    // Both callers return early for fewer than two panels, so n is not 0 here. The % operator
    // keeps the sign of `no`: with 3 panels, -1 % 3 is -1, which becomes 2.
    const int n = PanelCount();
    const int r = no % n;
    return r < 0 ? r + n : r;
}

ui::RectTransform* SwipeSlidePanel::Rect(const Ref<GameObject>& slot) const
{
    GameObject* o = slot.Get();
    return o ? o->GetComponent<ui::RectTransform>() : nullptr;
}

float SwipeSlidePanel::SlotWidth() const
{
    // Without a left slot the width is 0, so a timed move ends on its first step.
    const ui::RectTransform* r = Rect(m_panelL);
    return r ? r->Size().x : 0.0f;
}

float SwipeSlidePanel::SlotX(const Ref<GameObject>& slot) const
{
    const ui::RectTransform* r = Rect(slot);
    return r ? r->anchoredPosition.x : 0.0f;
}

void SwipeSlidePanel::SetSlotX(const Ref<GameObject>& slot, float x)
{
    if (ui::RectTransform* r = Rect(slot)) r->anchoredPosition = platform::Vector2{x, 0.0f};
}

void SwipeSlidePanel::Park(Ref<GameObject>& content, int& no)
{
    if (GameObject* o = content.Get()) {
        o->SetParent(m_panelHide.Get());
        o->SetActive(false);
    }
    content.Reset();
    no = -1;
}

// ---- setup --------------------------------------------------------------------------

void SwipeSlidePanel::EntryImageList()
{
    // Appends to what the list already holds; a second call without ClearPanelList enters each
    // content again.
    for (const Ref<GameObject>& image : m_imageList) AddPanel(image.Get());
}

void SwipeSlidePanel::AddPanel(GameObject* panel) { m_panelList.push_back(PanelInfo{Ref<GameObject>(panel)}); }

void SwipeSlidePanel::ClearPanelList()
{
    m_panelList.clear();
    Park(m_panelLObj, m_panelLNo);
    Park(m_panelRObj, m_panelRNo);
}

// ---- placement ----------------------------------------------------------------------

void SwipeSlidePanel::SetPanelObject(int leftNo, int rightNo)
{
    const int n = PanelCount();
    // A slot that already holds the wanted number is left alone, so Drag can ask for the same pair
    // on every movement without reparenting the contents. A number past the list always counts as
    // a change, which empties the slot.
    const bool changeLeft = leftNo >= n || leftNo != m_panelLNo;
    const bool changeRight = rightNo >= n || rightNo != m_panelRNo;
    // Both are emptied first, so a content can pass from one slot to the other.
    if (changeLeft) Park(m_panelLObj, m_panelLNo);
    if (changeRight) Park(m_panelRObj, m_panelRNo);
    auto fill = [&](bool change, int no, const Ref<GameObject>& slot, Ref<GameObject>& content, int& contentNo) {
        if (!change || no < 0 || no >= n) return;
        GameObject* panel = m_panelList[static_cast<std::size_t>(no)].m_panel.Get();
        if (!panel) return;  // a panel the layout lost: the slot stays empty
        panel->SetParent(slot.Get());
        if (ui::RectTransform* r = panel->GetComponent<ui::RectTransform>()) r->anchoredPosition = platform::Vector2{};
        panel->SetActive(true);
        content = panel;
        // Set only once a content is in place. For a lost panel the number stays -1, so the next
        // request for it tries again.
        contentNo = no;
    };
    fill(changeLeft, leftNo, m_panelL, m_panelLObj, m_panelLNo);
    fill(changeRight, rightNo, m_panelR, m_panelRObj, m_panelRNo);
}

void SwipeSlidePanel::StartWait()
{
    m_state = eState::Wait;
    SetSlotX(m_panelL, 0.0f);
    SetSlotX(m_panelR, SlotWidth());
    // After a move left from panel 0 to 1, panel 1 sits in the right slot near 0. Asking for (1,
    // -1) passes it to the left slot, now at 0, so the picture stays while any overshoot of the
    // last frame disappears.
    SetPanelObject(m_currentPanelNo, -1);
}

void SwipeSlidePanel::SetToLeftPanel(int leftPanelNo)
{
    if (PanelCount() <= 1) return;
    // With 3 panels, 2 on the left puts Wrap(3) = 0 on the right. The right panel is the current
    // one, as it is the one entering.
    m_currentPanelNo = Wrap(leftPanelNo + 1);
    SetPanelObject(leftPanelNo, m_currentPanelNo);
}

void SwipeSlidePanel::SetToRightPanel(int rightPanelNo)
{
    if (PanelCount() <= 1) return;
    // The mirror case: with 3 panels, 0 on the right puts Wrap(0 + 3 - 1) = 2 on the left, and the
    // left panel becomes current.
    m_currentPanelNo = Wrap(rightPanelNo + PanelCount() - 1);
    SetPanelObject(m_currentPanelNo, rightPanelNo);
}

void SwipeSlidePanel::StartMoveLeft()
{
    if (PanelCount() < 2) return;
    m_state = eState::MoveLeft;
    SetSlotX(m_panelL, 0.0f);
    SetSlotX(m_panelR, SlotWidth());
    SetToLeftPanel(m_currentPanelNo);
    // Called through a copy, so the callback may replace m_moveStartCallback while it runs. It
    // receives the entering panel's number, which SetToLeftPanel has just stored.
    if (MoveStartCallback cb = m_moveStartCallback) cb(m_currentPanelNo);
}

void SwipeSlidePanel::StartMoveRight()
{
    if (PanelCount() < 2) return;
    m_state = eState::MoveRight;
    SetSlotX(m_panelL, -SlotWidth());
    SetSlotX(m_panelR, 0.0f);
    SetToRightPanel(m_currentPanelNo);
    if (MoveStartCallback cb = m_moveStartCallback) cb(m_currentPanelNo);
}

void SwipeSlidePanel::SetPanel(int no)
{
    SetPanelObject(no, -1);
    m_currentPanelNo = no;
}

void SwipeSlidePanel::ResetAnimation()
{
    m_currentPanelNo = 0;
    m_panelLNo = m_panelRNo = -1;
    StartWait();
}

void SwipeSlidePanel::ManualUpdate()
{
    // Adds time only when Step does not, so a frame is not counted twice.
    if (!m_isAutoUpdate) m_elapsedTime += platform::Time::DeltaTime();
}

// ---- the frame step ---------------------------------------------------------------------

void SwipeSlidePanel::Update() { Step(platform::Time::DeltaTime()); }

void SwipeSlidePanel::Step(float deltaTime)
{
    if (m_isAutoUpdate) m_elapsedTime += deltaTime;
    const float w = SlotWidth();
    bool ended = false;
    switch (m_state) {
    case eState::MoveRight:
    case eState::MoveLeft: {
        if (m_moveTimeSecond <= 0.0f) {
            ended = true;  // no time to take: the move is over
            break;
        }
        // With w = 100, a move time of 0.5 s and a frame of 0.02 s, the slots shift by 4 units.
        // The speed is fixed, so a slide released halfway through a drag needs only the remaining
        // part of the time.
        const float dx = (m_state == eState::MoveRight ? 1.0f : -1.0f) * w / m_moveTimeSecond * deltaTime;
        SetSlotX(m_panelL, SlotX(m_panelL) + dx);
        SetSlotX(m_panelR, SlotX(m_panelR) + dx);
        ended = m_state == eState::MoveRight ? SlotX(m_panelL) >= 0.0f : SlotX(m_panelR) <= 0.0f;
        break;
    }
    case eState::Wait:
        if (m_waitTimeSecond >= 0.0f && m_elapsedTime >= m_waitTimeSecond) {
            // Cleared before the move is tried: with fewer than two panels StartMoveLeft does
            // nothing, and the rest simply begins again.
            m_elapsedTime = 0.0f;
            StartMoveLeft();
        }
        break;
    case eState::DragLeft:
    case eState::DragRight: break;  // the drag moves the slots
    }
    if (ended) EndMove();
}

void SwipeSlidePanel::EndMove()
{
    m_elapsedTime = 0.0f;
    // The carousel is at rest before the callback runs, so the callback can start the next move
    // without EndMove undoing it.
    StartWait();
    if (MoveEndCallback cb = m_moveEndCallback) cb(m_currentPanelNo, m_isOnclick);
}

// ---- dragging ---------------------------------------------------------------------------

bool SwipeSlidePanel::DragAllowed() const { return ui::GroupsAllowInteraction(GetGameObject()); }

float SwipeSlidePanel::PixelsToUnits(float pixels) const
{
    // On a canvas 1920 units wide and a screen of 960 pixels, a movement of 10 pixels gives 20
    // units. Without a canvas or a screen width the pixels are used unchanged.
    const float screenWidth = static_cast<float>(platform::Screen::Width());
    const ui::Canvas* canvas = ui::GetComponentInParent<ui::Canvas>(GetGameObject());
    const ui::RectTransform* canvasRect = canvas ? ui::RectOf(canvas) : nullptr;
    if (!canvasRect || screenWidth <= 0) return pixels;
    return pixels * canvasRect->Size().x / screenWidth;
}

void SwipeSlidePanel::OnBeginDrag(ui::PointerEventData&)
{
    // Decided once per drag: one that begins while interaction is forbidden stays ignored even if
    // the lock is lifted before it ends.
    m_dragging = DragAllowed();
    if (m_dragging) BeginDrag();
}

void SwipeSlidePanel::OnDrag(ui::PointerEventData& eventData)
{
    if (m_dragging && DragAllowed()) Drag(PixelsToUnits(eventData.delta.x));
}

// Does not ask DragAllowed again. If a lock came during the drag, the state would otherwise stay a
// drag state, in which Step moves nothing, and the slots would stop between two panels.
void SwipeSlidePanel::OnEndDrag(ui::PointerEventData&)
{
    // A drag that moved the slots always finishes its slide.
    if (m_dragging) EndDrag();
    m_dragging = false;
}

void SwipeSlidePanel::BeginDrag() { m_isOnclick = false; }

void SwipeSlidePanel::Drag(float dx)
{
    if (PanelCount() < 2) return;
    // Changing a move state to its drag state stops Step from shifting the slots as well. From
    // rest, the neighbour must first be placed beside the current panel, which the StartMove
    // methods do.
    switch (m_state) {
    case eState::MoveLeft:
    case eState::DragLeft: m_state = eState::DragLeft; break;
    case eState::MoveRight:
    case eState::DragRight: m_state = eState::DragRight; break;
    case eState::Wait:
        if (dx < 0) {
            StartMoveLeft();
            m_state = eState::DragLeft;
        } else {
            StartMoveRight();
            m_state = eState::DragRight;
        }
        break;
    }
    SetSlotX(m_panelL, SlotX(m_panelL) + dx);
    SetSlotX(m_panelR, SlotX(m_panelR) + dx);
    const float w = SlotWidth();
    if (dx < 0) {
        m_state = eState::DragLeft;
        if (SlotX(m_panelR) < 0.0f) {
            // Dragged past a whole panel: the right one is now the left one.
            SetSlotX(m_panelL, SlotX(m_panelR));
            // Uses the left position just set. With w = 100 and slots at -105 and -5, they become
            // -5 and 95; panels 0 and 1 of 3 become 1 and 2, so the drag continues without a jump.
            SetSlotX(m_panelR, SlotX(m_panelL) + w);
            SetToLeftPanel(m_panelRNo);
        } else {
            // The same pair stays in the slots, but the right panel becomes current. This matters
            // when a drag to the right turns back: the release then slides to the right panel.
            SetToLeftPanel(m_panelLNo);
        }
    } else if (dx > 0) {
        m_state = eState::DragRight;
        if (SlotX(m_panelL) > 0.0f) {
            SetSlotX(m_panelR, SlotX(m_panelL));
            // The left slot is read before it is overwritten: with w = 100, slots at 5 and 105
            // become -95 and 5.
            SetSlotX(m_panelL, SlotX(m_panelR) - w);
            SetToRightPanel(m_panelLNo);
        } else {
            SetToRightPanel(m_panelRNo);
        }
    }
}

// Only the state changes; Step continues from the slots' present places in the direction of the
// last movement, however short the drag was.
void SwipeSlidePanel::EndDrag()
{
    if (m_state == eState::DragLeft)
        m_state = eState::MoveLeft;
    else if (m_state == eState::DragRight)
        m_state = eState::MoveRight;
}
