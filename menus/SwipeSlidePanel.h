#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {
class RectTransform;
}

// A carousel on a layout object: it shows one of an ordered list of content
// panels and slides to the next or the previous one, when told, when the
// user drags it, or (with its rest timer running) by itself after a rest.
// Two slot frames stand side by side, each holding at most one content;
// contents not in a slot are parked, hidden, under a third object. The list
// wraps around both ways.
//
// Positions are the slots' anchored positions, x to the right; at rest the
// left slot is at 0 (the visible place) and the right one at w, the width
// of the left slot, read again every frame. A drag's movement comes in
// screen pixels and is turned into the canvas's units before it moves the
// slots. While the groups above the carousel forbid interaction (its view
// is locked) drags leave it alone.
class SwipeSlidePanel : public platform::SerializedComponent,
                        public platform::ui::IBeginDragHandler,
                        public platform::ui::IDragHandler,
                        public platform::ui::IEndDragHandler {
public:
    enum class eState : std::int32_t { Wait = 0, MoveLeft = 1, MoveRight = 2, DragLeft = 3, DragRight = 4 };

    struct PanelInfo {
        platform::Ref<platform::GameObject> m_panel;
    };

    using MoveEndCallback = std::function<void(int panelNo, bool isOnclick)>;
    using MoveStartCallback = std::function<void(int panelNo)>;

    // ---- from the layout ----
    std::vector<platform::Ref<platform::GameObject>> m_imageList;  // the content panels, in order
    platform::Ref<platform::GameObject> m_panelHide;               // where contents not shown are parked
    platform::Ref<platform::GameObject> m_panelL;                  // the left slot frame
    platform::Ref<platform::GameObject> m_panelR;                  // the right slot frame
    float m_waitTimeSecond = 2.0f;  // rest before an automatic move left; below 0: never
    float m_moveTimeSecond = 0.5f;  // one move over the width; 0 or less: a move ends at once
    bool m_isAutoUpdate = true;     // the rest timer runs by itself every frame

    // ---- run-time state ----
    eState m_state = eState::Wait;
    std::vector<PanelInfo> m_panelList;
    int m_currentPanelNo = 0;
    platform::Ref<platform::GameObject> m_panelLObj, m_panelRObj;
    int m_panelLNo = -1, m_panelRNo = -1;
    float m_elapsedTime = 0.0f;
    MoveEndCallback m_moveEndCallback;
    MoveStartCallback m_moveStartCallback;
    bool m_isOnclick = false;

    int CurrentPanelNo() const { return m_currentPanelNo; }
    bool isOnclick() const { return m_isOnclick; }
    void isOnclick(bool value) { m_isOnclick = value; }
    eState State() const { return m_state; }
    int PanelCount() const { return static_cast<int>(m_panelList.size()); }

    // ---- setup ----
    // Every content of m_imageList into the panel list, in order.
    void EntryImageList();
    void AddPanel(platform::GameObject* panel);
    // Empties the list; both slots' contents are parked.
    void ClearPanelList();
    void SetMoveEndCallback(MoveEndCallback callback) { m_moveEndCallback = std::move(callback); }
    void SetMoveStartCallback(MoveStartCallback callback) { m_moveStartCallback = std::move(callback); }
    void SetAutoUpdate(bool autoUpdate) { m_isAutoUpdate = autoUpdate; }
    const std::vector<platform::Ref<platform::GameObject>>& GetImageList() const { return m_imageList; }

    // ---- moves and placement ----
    // At rest: the current panel in the left slot at 0, the right slot empty at w.
    void StartWait();
    // The next panel enters from the right and becomes current (fewer than
    // two panels: nothing).
    void StartMoveLeft();
    // The previous panel enters from the left and becomes current.
    void StartMoveRight();
    // Panel `no` in the left slot and current; the state and the slots'
    // places stay.
    void SetPanel(int no);
    // Back to panel 0 at rest.
    void ResetAnimation();
    // Advances the rest timer by the frame time when it does not run by itself.
    void ManualUpdate();
    void SetToLeftPanel(int leftPanelNo);
    void SetToRightPanel(int rightPanelNo);
    // The one place that fills the slots: both are emptied before either is
    // filled, and a number outside 0 .. n-1 leaves its slot empty.
    void SetPanelObject(int leftNo, int rightNo);

    // ---- pointer handling ----
    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;
    // The same steps with a horizontal movement in layout units.
    void BeginDrag();
    void Drag(float dx);
    void EndDrag();
    // Screen pixels to the units of the canvas the carousel is on (the
    // canvas's width over the screen's).
    float PixelsToUnits(float pixels) const;

    // One frame of `deltaTime` seconds (the engine's update calls it with the
    // frame's delta time).
    void Step(float deltaTime);

    void Serialize(platform::Archive& archive) override;

protected:
    void Update() override;

private:
    // `no` taken into 0 .. n-1 (n > 0).
    int Wrap(int no) const;
    float SlotWidth() const;
    platform::ui::RectTransform* Rect(const platform::Ref<platform::GameObject>& slot) const;
    float SlotX(const platform::Ref<platform::GameObject>& slot) const;
    void SetSlotX(const platform::Ref<platform::GameObject>& slot, float x);
    void Park(platform::Ref<platform::GameObject>& content, int& no);
    void EndMove();
    bool DragAllowed() const;

    bool m_dragging = false;  // a drag began while drags were allowed
};

GB_ENUM_NAMES(SwipeSlidePanel::eState, {"Wait", SwipeSlidePanel::eState::Wait},
              {"MoveLeft", SwipeSlidePanel::eState::MoveLeft}, {"MoveRight", SwipeSlidePanel::eState::MoveRight},
              {"DragLeft", SwipeSlidePanel::eState::DragLeft}, {"DragRight", SwipeSlidePanel::eState::DragRight});
