#pragma once

#include <array>
#include <cstdint>

#include "debug/DebugWindow.h"
#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

// A drag handle of the debug window: moves the window or resizes it from one
// edge or corner while the opposite edge or corner stays where it is. During
// a drag the window rectangle's pivot sits at that opposite point; it goes
// back to the centre when the drag ends, without the window moving.
class DebugWindowDrag : public platform::SerializedComponent,
                        public platform::ui::IBeginDragHandler,
                        public platform::ui::IDragHandler,
                        public platform::ui::IEndDragHandler {
public:
    enum class DragType : std::int32_t {
        Move = 0,
        ResizeTop = 1,
        ResizeBottom = 2,
        ResizeLeft = 3,
        ResizeRight = 4,
        ResizeTopLeft = 5,
        ResizeTopRight = 6,
        ResizeBottomLeft = 7,
        ResizeBottomRight = 8,
    };

    // The pivot of each drag type: the point that stays in place.
    static constexpr std::array<platform::Vector2, 9> DragPivot{{
        {0.5f, 0.5f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.5f},
        {1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f},
    }};

    DragType dragType = DragType::Move;  // set in the layout

    DebugWindow* GetDebugWindow() const { return debugWindow.Get(); }
    // Moves the window rectangle's pivot to `pivot` without moving the window.
    void SetPivot(platform::Vector2 pivot);

    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;
    void Serialize(platform::Archive& archive) override;

protected:
    void Awake() override;

private:
    platform::Ref<DebugWindow> debugWindow;
    platform::Ref<platform::ui::RectTransform> windowRect;
    platform::Ref<platform::ui::RectTransform> canvasRect;
};

GB_ENUM_NAMES(DebugWindowDrag::DragType, {"Move", DebugWindowDrag::DragType::Move},
              {"ResizeTop", DebugWindowDrag::DragType::ResizeTop}, {"ResizeBottom", DebugWindowDrag::DragType::ResizeBottom},
              {"ResizeLeft", DebugWindowDrag::DragType::ResizeLeft}, {"ResizeRight", DebugWindowDrag::DragType::ResizeRight},
              {"ResizeTopLeft", DebugWindowDrag::DragType::ResizeTopLeft},
              {"ResizeTopRight", DebugWindowDrag::DragType::ResizeTopRight},
              {"ResizeBottomLeft", DebugWindowDrag::DragType::ResizeBottomLeft},
              {"ResizeBottomRight", DebugWindowDrag::DragType::ResizeBottomRight});
