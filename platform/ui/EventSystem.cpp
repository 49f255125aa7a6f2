/*
 * Turns touches or the mouse into events on the objects under them, and keeps the current
 * selection. Each frame the most recently enabled system updates the layout and passes each
 * pointer to ProcessPointer, which finds the top-most hit and handles press, release, hover, drag
 * and scroll in that order. What a pointer pressed, hovers or drags stays in its m_pointers entry
 * from one frame to the next. Those objects are held as references and looked up again between
 * events, because a handler may destroy them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRender.h"

namespace platform::ui {

namespace {
// Holds plain pointers in the order of enabling; OnDisable must take a system out before it goes
// away.
std::vector<EventSystem*>& Systems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

bool Inside(const std::vector<Ref<GameObject>>& list, GameObject* o)
{
    return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}
}  // namespace

// The last one enabled wins. If A and then B are enabled, B is current; disabling B hands the role
// back to A.
EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }
void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::Serialize(Archive& ar) { ar.Field("pixelDragThreshold", pixelDragThreshold); }

Selectable* EventSystem::GetCurrentSelectable() const
{
    GameObject* o = m_selected.Get();
    return o ? o->GetComponent<Selectable>() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    // A handler that tries to change the selection during a change is ignored, not queued.
    if (m_selecting) return;
    if (selected == m_selected.Get()) return;
    m_selecting = true;
    BaseEventData data;
    if (GameObject* old = m_selected.Get()) {
        data.selectedObject = old;
        ExecuteEvent<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Switched between the two events: during OnDeselect the old object still counts as selected,
    // during OnSelect the new one does. Null only clears the selection.
    m_selected = selected;
    if (selected) {
        data.selectedObject = selected;
        ExecuteEvent<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
    m_selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const
{
    std::vector<RaycastResult> hits;
    Engine* engine = GetGameObject() ? &GetGameObject()->GetEngine() : Engine::Current();
    if (!engine) return hits;
    std::vector<Canvas*> canvases = SortedCanvases(*engine);
    // Canvases and their graphics come in drawing order, so both are walked backwards to put the
    // top-most hit first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<DrawnGraphic> graphics = CanvasGraphics(**it);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = g->graphic;
            if (!graphic->raycastTarget) continue;
            const RectTransform* rt = graphic->GetRectTransform();
            if (!rt) continue;
            // The graphic's own rectangle is converted before the test, since the point is in
            // screen pixels.
            if (!Contains(g->toWorld.Apply(rt->GetRect()), p)) continue;
            // A graphic with a clip area is hit only where it is not clipped away.
            if (g->clip && !Contains(*g->clip, p)) continue;
            if (!GroupsBlockRaycasts(graphic->GetGameObject())) continue;
            hits.push_back(RaycastResult{Ref<GameObject>(graphic->GetGameObject()), p});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    // The reference is empty when the pointer is over nothing, when that object is gone, or after
    // a touch has been lifted.
    return it != m_pointers.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

void EventSystem::Update()
{
    // Other enabled systems stay idle, so input is not delivered twice.
    if (Current() != this) return;
    // Must come before any hit test, so that pointers are compared with this frame's rectangles.
    RunLayout(GetGameObject()->GetEngine());
    const int touches = Input::TouchCount();
    for (int i = 0; i < touches; ++i) {
        const Touch t = Input::GetTouch(i);
        // Creates the entry when a finger id is first seen. References into a map stay valid while
        // other entries are added.
        PointerEventData& data = m_pointers[t.fingerId];
        data.pointerId = t.fingerId;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(data, t.position, t.phase == TouchPhase::Began, released, true, Vector2{});
    }
    // Touches that ended without a report: the device dropped them, or they
    // ended in frames without updates (while the application was paused),
    // also when no touch is left at all.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        // Id -1 is the mouse, which no touch will ever report; it is handled below.
        bool seen = it->first == -1;
        for (int i = 0; i < touches && !seen; ++i) seen = Input::GetTouch(i).fingerId == it->first;
        if (!seen && it->second.pressed) {
            // Releases the pointer at its last known position, so that pointer-up and end-drag
            // handlers still run and the press does not stay stuck.
            ProcessPointer(it->second, it->second.position, false, true, true, Vector2{});
        }
        ++it;
    }
    // The mouse is left alone in frames that have touches.
    if (touches > 0) return;
    PointerEventData& mouse = m_pointers[-1];
    mouse.pointerId = -1;
    ProcessPointer(mouse, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false,
                   Input::MouseScrollDelta());
}

// Compares the nearest select handler, not the object hit, so pressing a child of the selected
// control keeps the selection. It only clears; selecting the pressed control happens elsewhere.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver)
{
    GameObject* handler = GetEventHandler<ISelectHandler>(currentOver);
    if (handler != m_selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressedNow, bool releasedNow,
                                 bool isTouch, Vector2 scroll)
{
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    std::vector<RaycastResult> hits = RaycastAll(position);
    // Only the top-most hit gets events; whatever lies beneath it is covered.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    if (pressedNow && !data.pressed) {
        data.pressed = true;
        data.eligibleForClick = true;
        // The previous position may belong to an earlier touch with the same finger id, so the
        // jump to the new place must not count as movement.
        data.delta = Vector2{};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // The old selection goes before the pressed control hears of the press.
        DeselectIfSelectionChanged(current);
        // A finger does not hover before it lands, so its enter events are sent here, ahead of
        // pointer-down.
        if (isTouch) HandleEnterExit(data, current);

        GameObject* pressed = nullptr;
        // Climbs from the hit object until one takes the press, so a label inside a button presses
        // the button.
        for (GameObject* o = current; o && !pressed; o = o->GetParent())
            if (ExecuteEvent<IPointerDownHandler>(o, [&](IPointerDownHandler& h) { h.OnPointerDown(data); })) pressed = o;
        // A control that handles clicks but not pointer-down still becomes the pressed object and
        // can be clicked.
        if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(current);
        const double now = Time::UnscaledTime();
        if (pressed == data.pointerPress.Get() && now - data.clickTime < 0.3)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = pressed;
        data.rawPointerPress = current;
        // Looked up separately from the press: a button inside a scrolling view can take the press
        // while the view takes the drag.
        data.pointerDrag = GetEventHandler<IDragHandler>(current);
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvent<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }

    // Not an alternative to the block above: a tap that starts and ends within one frame goes
    // through both and gets down, up and click.
    if (releasedNow && data.pressed) {
        data.pressed = false;
        if (GameObject* press = data.pointerPress.Get())
            ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(current);
        // The release must resolve to the pressed object. Pressing a button's label and releasing
        // over its icon still counts, as both lead to the button.
        if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick && !data.dragging)
            ExecuteEvent<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // Sent only if the drag really began, and before the drag state is cleared.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteEvent<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag.Reset();
        // A lifted finger is over nothing, so everything it hovered gets an exit; the hover and
        // drag steps below are skipped.
        if (isTouch) {
            HandleEnterExit(data, nullptr);
            return;
        }
    }

    // The mouse hovers all the time, a touch only while it is down.
    if (!isTouch || data.pressed) HandleEnterExit(data, current);
    if (data.pressed) ProcessDrag(data);

    if (!isTouch && (scroll.x != 0 || scroll.y != 0)) {
        GameObject* handler = GetEventHandler<IScrollHandler>(current);
        if (handler) ExecuteEvent<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

// Keeps `hovered` equal to the object under the pointer plus its ancestors, sending events only
// for the difference. Moving from an icon to a label in the same button exits the icon and enters
// the label; the button and everything above it hear nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter)
{
    GameObject* oldEnter = data.pointerEnter.Get();
    // Also covers a hovered object that has been destroyed: what is left in the list gets its
    // exit, and the new chain is then entered from scratch.
    if (!newEnter || !oldEnter) {
        // Walks a copy, so changes to the list during a handler do not disturb the loop.
        for (auto& h : std::vector<Ref<GameObject>>(data.hovered))
            if (GameObject* o = h.Get()) ExecuteEvent<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    // The nearest object above both.
    GameObject* common = nullptr;
    for (GameObject* a = oldEnter; a && !common; a = a->GetParent())
        for (GameObject* b = newEnter; b; b = b->GetParent())
            if (a == b) {
                common = a;
                break;
            }
    for (GameObject* o = oldEnter; o && o != common; o = o->GetParent()) {
        ExecuteEvent<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        // Takes out references to destroyed objects as well.
        std::erase_if(data.hovered, [o](const Ref<GameObject>& r) { return r.Get() == o || !r; });
    }
    // Set before the enter events, so their handlers already see the new object.
    data.pointerEnter = newEnter;
    for (GameObject* o = newEnter; o && o != common; o = o->GetParent()) {
        ExecuteEvent<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        if (!Inside(data.hovered, o)) data.hovered.emplace_back(o);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    const bool moving = data.delta.x != 0 || data.delta.y != 0;
    if (moving && !data.dragging) {
        // Measured from the press position, not per frame: with a threshold of 10, three moves of
        // 4 pixels in one direction start the drag on the third, at 12. With useDragThreshold off,
        // the first movement starts it; OnInitializePotentialDrag can switch it off, as it runs
        // after the flag is set.
        const bool far = !data.useDragThreshold || Length(data.position - data.pressPosition) >= pixelDragThreshold;
        if (far) {
            ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            data.eligibleForClick = false;  // a drag never ends in a click
            // When the drag goes to another object, the pressed control is let go now and
            // forgotten, so the later release sends it no second pointer-up.
            if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
                ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.pointerPress.Reset();
                data.rawPointerPress.Reset();
            }
        }
    }
    // The first OnDrag follows OnBeginDrag in the same frame. The target is looked up again
    // because the begin handler may have destroyed or replaced it.
    if (data.dragging && moving)
        if (GameObject* d = data.pointerDrag.Get())
            ExecuteEvent<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

}  // namespace platform::ui
