#pragma once

#include <map>
#include <vector>

#include "platform/Serialization.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

class Graphic;
class Selectable;

// What a pointer hit: the graphic's object, the top-most first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct BaseEventData {
    GameObject* selectedObject = nullptr;
    bool used = false;
};

// One pointer: a touch (its finger id) or the mouse (id -1). Positions are
// screen pixels from the bottom-left corner; delta is the movement since the
// last event of this pointer.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<GameObject> pointerEnter;     // what the pointer is over
    Ref<GameObject> pointerPress;     // what took the press (and may be clicked)
    Ref<GameObject> rawPointerPress;  // what the press hit
    Ref<GameObject> pointerDrag;      // what takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool pressed = false;  // the pointer is down
};

// Handlers: a component that implements one gets the event when its object
// (or, for press, click and drag, a child of it without a handler of its own)
// is the target.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// Calls `call` on every live, enabled component of `object` implementing I.
// True when there was one.
template <class I, class F>
bool ExecuteEvent(GameObject* object, F&& call)
{
    if (!object || object->IsDestroyed() || !object->IsActiveInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        if (!c->IsDestroyed() && c->IsEnabled() && dynamic_cast<I*>(c)) targets.emplace_back(c);
    }
    for (auto& t : targets)
        if (Component* c = t.Get())
            if (c->IsActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    return !targets.empty();
}

// The object itself or its nearest ancestor with an enabled handler I.
template <class I>
GameObject* GetEventHandler(GameObject* object)
{
    for (GameObject* o = object; o; o = o->GetParent()) {
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c)) return o;
        }
    }
    return nullptr;
}

// The current selection and the pointers. Each frame (before every other
// component) it turns touches, or the mouse when there are no touches, into
// pointer events on what they hit: enter and exit; down, up and click
// (a click needs the release over the pressed control, and no drag in
// between); begin drag once a pointer has moved pixelDragThreshold pixels,
// then drag and end drag; scroll from the mouse wheel. A press selects the
// selectable it lands on and clears a selection it misses. There is no key
// navigation: views handle keys themselves.
class EventSystem : public SerializedComponent {
public:
    float pixelDragThreshold = 10.0f;

    // The one active event system, or none.
    static EventSystem* Current();

    GameObject* GetCurrentSelectedGameObject() const { return m_selected.Get(); }
    // The selectable of the selected object, or none.
    Selectable* GetCurrentSelectable() const;
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* selected);
    bool AlreadySelecting() const { return m_selecting; }

    // Every graphic hit at `screenPosition`, the top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of one pointer (none when it has not been seen).
    const PointerEventData* GetPointerData(int pointerId) const;

    int ExecutionOrder() const override { return -2000; }
    void Serialize(Archive& archive) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressedNow, bool releasedNow, bool isTouch,
                        Vector2 scroll);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* currentOver);

    Ref<GameObject> m_selected;
    bool m_selecting = false;
    std::map<int, PointerEventData> m_pointers;
};

}  // namespace platform::ui
