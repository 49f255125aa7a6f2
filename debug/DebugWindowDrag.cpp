/*
 * Turns pointer drags on a handle into a move or a resize of the debug window. Awake finds the
 * window and the canvas among the parents; OnBeginDrag then sets the pivot that OnDrag relies on
 * for the rest of the gesture, and OnEndDrag centres it again.
 */
#include "debug/DebugWindowDrag.h"

#include <algorithm>

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"

namespace ui = platform::ui;
using platform::Vector2;

void DebugWindowDrag::Serialize(platform::Archive& ar) { ar.Field("dragType", dragType); }

void DebugWindowDrag::Awake()
{
    debugWindow = ui::GetComponentInParent<DebugWindow>(GetGameObject());
    windowRect = ui::RectOf(debugWindow.Get());
    ui::Canvas* canvas = ui::GetComponentInParent<ui::Canvas>(GetGameObject());
    canvasRect = ui::RectOf(canvas);
}

void DebugWindowDrag::SetPivot(Vector2 pivot)
{
    ui::RectTransform* r = windowRect.Get();
    if (!r) return;
    const Vector2 e = pivot - r->pivot;
    r->pivot = pivot;
    // With the anchors together sizeDelta is the size: on a 400 wide window, a pivot going from
    // 0.5 to 0 shifts the position by -200, to the left edge.
    r->anchoredPosition += Vector2{e.x * r->sizeDelta.x, e.y * r->sizeDelta.y};
}

void DebugWindowDrag::OnBeginDrag(ui::PointerEventData&)
{
    SetPivot(DragPivot[static_cast<std::size_t>(dragType)]);
}

void DebugWindowDrag::OnDrag(ui::PointerEventData& eventData)
{
    ui::RectTransform* r = windowRect.Get();
    ui::RectTransform* canvas = canvasRect.Get();
    const float screenW = static_cast<float>(platform::Screen::Width());
    const float screenH = static_cast<float>(platform::Screen::Height());
    if (!r || !canvas || screenW <= 0 || screenH <= 0) return;
    const Vector2 canvasSize = canvas->Size();
    // Screen pixels become canvas units: 30 pixels on a 1920 wide screen are 20 units of a 1280
    // wide canvas.
    const Vector2 d{eventData.delta.x * canvasSize.x / screenW, eventData.delta.y * canvasSize.y / screenH};
    if (dragType == DragType::Move) {
        r->anchoredPosition += d;
        return;
    }
    const Vector2 pivot = DragPivot[static_cast<std::size_t>(dragType)];
    // The factor is 1, -1 or 0 per axis. ResizeLeft has pivot x 1, so (1 - 0.5) * -2 = -1 and a
    // drag of -10 widens by 10; its pivot y 0.5 gives 0, leaving the height alone.
    const Vector2 grow{d.x * (pivot.x - 0.5f) * -2.0f, d.y * (pivot.y - 0.5f) * -2.0f};
    const Vector2 size = r->Size() + grow;
    const Vector2 s{std::max(size.x, DebugWindow::MinSize.x), std::max(size.y, DebugWindow::MinSize.y)};
    r->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, s.x);
    r->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, s.y);
    if (DebugWindow* window = debugWindow.Get()) window->ResizeWindow(s);
}

void DebugWindowDrag::OnEndDrag(ui::PointerEventData&) { SetPivot(Vector2{0.5f, 0.5f}); }
