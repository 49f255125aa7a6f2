#pragma once

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// Neighbours for navigation. The toolkit never moves the selection by keys
// itself; views ask for the neighbour they want (FindSelectableOnUp ...).
struct Navigation {
    enum class Mode : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    void Serialize(Archive& archive);
};

// The tints of a colour-tint transition.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;

    void Serialize(Archive& archive);
};

// A control the user can press, select and (for some) drag. It is
// interactable when its own flag and every canvas group above it allow it;
// a control that is not interactable ignores pointers. A press selects it
// (unless its navigation mode is None).
class Selectable : public SerializedComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : std::int32_t { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;
    Navigation navigation;

    bool IsInteractable() const;
    // Makes this the current selection of the event system.
    void Select();
    bool IsSelected() const;
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }
    SelectionState CurrentState() const;

    // The neighbour in a direction: the explicit one, or for automatic (and
    // the matching axis mode) the nearest interactable selectable that way.
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;

    // Every active selectable, in the order they became active.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Serialize(Archive& archive) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateTransition();

private:
    Selectable* FindSelectable(Vector2 dir) const;

    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_hasSelection = false;
};

// Reports a click (a press and release on it without a drag).
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // As if clicked: the listeners run when it is interactable.
    void Press();
};

// An on/off switch: a click flips it; its graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void Serialize(Archive& archive) override;
    void OnAfterDeserialize() override { UpdateGraphic(); }

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool m_isOn = true;
};

// A value between a minimum and a maximum, set by pressing or dragging on it;
// the fill rectangle grows to the value and the handle rectangle sits at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void Serialize(Archive& archive) override;
    void OnAfterDeserialize() override { Set(m_value, false); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

// A scroll bar: value 0..1 along it, a handle `size` (0..1) of its length.
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::BottomToTop;
    UiEvent<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return m_size; }
    void SetSize(float size);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void Serialize(Archive& archive) override;
    void OnAfterDeserialize() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    float m_value = 0.0f;
    float m_size = 0.2f;
    Vector2 m_offset;
};

}  // namespace platform::ui

GB_ENUM_NAMES(platform::ui::Navigation::Mode, {"None", platform::ui::Navigation::Mode::None},
              {"Horizontal", platform::ui::Navigation::Mode::Horizontal}, {"Vertical", platform::ui::Navigation::Mode::Vertical},
              {"Automatic", platform::ui::Navigation::Mode::Automatic}, {"Explicit", platform::ui::Navigation::Mode::Explicit});
GB_ENUM_NAMES(platform::ui::Selectable::Transition, {"None", platform::ui::Selectable::Transition::None},
              {"ColorTint", platform::ui::Selectable::Transition::ColorTint});
GB_ENUM_NAMES(platform::ui::Slider::Direction, {"LeftToRight", platform::ui::Slider::Direction::LeftToRight},
              {"RightToLeft", platform::ui::Slider::Direction::RightToLeft},
              {"BottomToTop", platform::ui::Slider::Direction::BottomToTop},
              {"TopToBottom", platform::ui::Slider::Direction::TopToBottom});
GB_ENUM_NAMES(platform::ui::Scrollbar::Direction, {"LeftToRight", platform::ui::Scrollbar::Direction::LeftToRight},
              {"RightToLeft", platform::ui::Scrollbar::Direction::RightToLeft},
              {"BottomToTop", platform::ui::Scrollbar::Direction::BottomToTop},
              {"TopToBottom", platform::ui::Scrollbar::Direction::TopToBottom});
