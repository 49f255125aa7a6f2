#pragma once

#include <functional>
#include <vector>

#include "host/GameMainPads.h"
#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

class VPadEdit;

// The pointer relay of an editable pad part: put by the part on its body
// (kind 0) and on each corner handle (kinds 1 to 4), it hands the pointer's
// down and drag events with the pointer's screen position to the part. A
// handle's relay also keeps the handle at its size on screen: late in every
// frame its scale becomes the inverse of the part's.
class VPadEditDrag : public platform::SerializedComponent,
                     public platform::ui::IPointerDownHandler,
                     public platform::ui::IDragHandler {
public:
    void SetParam(VPadEdit* part, int param);
    VPadEdit* Part() const { return m_vpadEdit.Get(); }
    int Param() const { return m_param; }

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;

    void Serialize(platform::Archive& archive) override;

protected:
    // Without a part set, the part on its own object or the nearest parent.
    void Start() override;
    void LateUpdate() override;

private:
    platform::Ref<VPadEdit> m_vpadEdit;
    int m_param = 0;
};

// One editable part of the virtual pad in the pad editor (the cross, A, B,
// Start or Select): a body that is dragged to move the part and four corner
// handles that are dragged to scale it uniformly between MinScale and
// MaxScale of its template size while the opposite corner stays put. A
// cursor and a back image mark the selected part; only the selected part
// shows its handles and can be dragged. Every pointer-down, on the body or a
// handle, selected or not, calls the selection callback first (the editor
// then selects this part), so one gesture selects and moves a part.
//
// The part's local position is its centre in the editing area (whose centre
// is the origin), its local scale (s, s) its scale. A body drag keeps the
// part inside the area; a corner drag keeps the dragged corner inside it.
class VPadEdit : public platform::SerializedComponent {
public:
    static constexpr int c_kind_select = 0;
    static constexpr int c_kind_scaleLD = 1;
    static constexpr int c_kind_scaleRD = 2;
    static constexpr int c_kind_scaleLU = 3;
    static constexpr int c_kind_scaleRU = 4;
    static constexpr float MinScale = GameMainPads::MinScale;  // the game's limits
    static constexpr float MaxScale = GameMainPads::MaxScale;

    using ButtonCallback = std::function<void(int)>;

    // ---- set in the template ----
    platform::Ref<platform::ui::Button> m_select;   // the body
    platform::Ref<platform::ui::Button> m_scaleLD;  // lower-left handle
    platform::Ref<platform::ui::Button> m_scaleRD;  // lower-right
    platform::Ref<platform::ui::Button> m_scaleLU;  // upper-left
    platform::Ref<platform::ui::Button> m_scaleRU;  // upper-right
    platform::Ref<platform::GameObject> m_cursor;
    platform::Ref<platform::ui::Image> m_backImage;  // may be none

    // The editing area that bounds the part (none: no bound); the editor
    // sets it.
    platform::Ref<platform::ui::RectTransform> m_maskRectTrs;

    // Adds `callback` to the selection callbacks; `param` is what they are
    // called with (the last call's value stands).
    void AddOnButtonSelectCallback(ButtonCallback callback, int param);
    void SetMaskRectTransform(platform::ui::RectTransform* area) { m_maskRectTrs = area; }
    // The same as SetButtonActive.
    void OnSelect(bool flag) { SetButtonActive(flag); }
    // Selected: handles, cursor and back image shown, the part draggable.
    void SetButtonActive(bool flag);
    bool IsActive() const { return m_isActive; }
    int ActiveKind() const { return m_activeKind; }

    // From the relays, with the pointer's screen position.
    void OnPointerDown(platform::Vector2 pointerPos, int kind);
    void OnDrag(platform::Vector2 pointerPos, int kind);
    // Keyboard-style steps (nothing calls them): move by `speed`, or scale
    // by `addScale` within MinScale..MaxScale; both keep the part inside.
    void OnMove(platform::Vector2 speed);
    void OnScale(float addScale);

    // Half the part's current size: body size x part scale x 0.5.
    platform::Vector2 GetSize();
    platform::ui::RectTransform* RectTrs();
    platform::ui::RectTransform* ButtonRectTrs();

    // Places a scale between MinScale and MaxScale (a value that is not a
    // number gives 1).
    static float ClampScale(float scale);
    // Sets a rectangle's local position so that it reads back exactly.
    static void SetLocal(platform::ui::RectTransform& rect, platform::Vector2 position);

    void Serialize(platform::Archive& archive) override;

protected:
    // Puts a relay on the body and on each handle and places the handles on
    // the body's corners.
    void Start() override;

private:
    platform::ui::Button* Handle(int kind) const;
    // Keeps the body inside the area: a part larger than the area ends flush
    // with its right (top) edge.
    void ScreenInCheck();
    // Keeps the part's centre inside the area.
    void ScreenInCheck2();
    void SetWorldPosition(platform::Vector2 world);

    std::vector<ButtonCallback> m_onButtonSelect;
    int m_onButtonSelectParam = 0;
    // Declared for a press report; nothing sets or calls them.
    std::vector<ButtonCallback> m_onButtonDown;
    int m_onButtonDownParam = 0;
    bool m_isActive = false;
    platform::Ref<platform::ui::RectTransform> m_rectTrs;
    platform::Ref<platform::ui::RectTransform> m_buttonRectTrs;
    platform::Vector2 m_pointerOfs{};
    int m_activeKind = -1;
    platform::Vector2 m_scaleIndexPoint{};
};
