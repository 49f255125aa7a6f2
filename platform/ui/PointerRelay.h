#pragma once

#include "platform/ui/EventSystem.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// Hands the pointer events of its object to listeners, for code that binds
// to a control's events without a component of its own (gesture detectors,
// pointer-over checks). Press and hover events only: a relay does not take
// drags away from a scroll view above it.
class PointerEventRelay : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerClickHandler {
public:
    UiEvent<PointerEventData&> onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onPointerClick;

    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
};

// The drag events of its object, for listeners (flick detection). Its
// object takes the drags of everything below it.
class DragEventRelay : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    UiEvent<PointerEventData&> onBeginDrag, onDrag, onEndDrag;

    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
};

}  // namespace platform::ui
