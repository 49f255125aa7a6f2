#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/BindMenuMessage.h"
#include "frame/DialogViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

// The volume panel's view (layout "UI/Volume"), a dialog view with its
// "DialogIn" / "DialogOut" clips: two sliders (music, sound effects) with a
// cursor and an L/R hint each, a back button and a reset button, once per
// orientation. Both copies of a slider move together. Touch drives the
// sliders and buttons; keys move the cursor between the two items (Up,
// Down), slide the selected value (L, R held: a speed that builds up and
// then coasts out), and report back (cancel or back key) and reset (Select).
class VolumeView : public DialogViewBase {
public:
    using Label = Define::ViewLabel::Volume;

    enum class SelectItem : std::int32_t { BGM = 0, SE = 1, _Count = 2 };
    using OnVolumeChangeDelegate = std::function<void(SelectItem item, float volume)>;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    // Put on the sound-effect slider of each orientation: a click or the end
    // of a drag calls `callback`, at most once a frame.
    class ChangeSeEnd : public platform::Component,
                        public platform::ui::IPointerClickHandler,
                        public platform::ui::IEndDragHandler {
    public:
        std::function<void()> callback;
        std::int32_t clickFrame = -1;  // the frame it last fired in

        void OnPointerClick(platform::ui::PointerEventData& eventData) override;
        void OnEndDrag(platform::ui::PointerEventData& eventData) override;

    private:
        void Fire();
    };

    // Per frame, L and R add this much to the slide speed; below SnapSpeed
    // the speed stops; the selected effect sample plays once the speed is
    // below SampleSpeed again; the speed keeps Decay of itself a second.
    static constexpr float SpeedStep = 0.1f;
    static constexpr float SnapSpeed = 0.01f;
    static constexpr float SampleSpeed = 0.1f;
    static constexpr float Decay = 0.0003f;

    void LoadEnd() override;
    std::string ResourceName() const override { return "UI/Volume"; }
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnSelect(int label, int index) override;

    // The two volumes into both copies of their sliders without events, the
    // music item selected.
    void Setup(float volBGM, float volSE, OnVolumeChangeDelegate volumeChangeDelegate);
    // A value into both copies of an item's slider (landscape first); with
    // `notify` the sliders raise their events and so reach the delegate.
    void SetVolume(SelectItem select, float volume, bool notify);
    SelectItem GetSelect() const { return m_selectIndex; }
    float GetVolume(SelectItem select);

    void AddListener(OnClickListenerDelegate onClickListener);
    void RemoveAllListeners() override;
    // After a key, the button's bool "Decide" on every copy (endCallback
    // once the new state has played, at most 3 s); after a touch,
    // endCallback at once.
    void SelectCloseButton(bool select, EndCallback endCallback = {});
    void SelectResetButton(bool select, EndCallback endCallback = {});
    // The sample of the effect volume: the Decision menu sound.
    void PlaySampleSe();

    bool IsControllerInput() const { return m_isControllerInput; }
    float GetVolumeChangeSpeed() const { return m_volumeChangeSpeed; }
    bool IsMoveSlider() const { return m_moveSlider; }

    // Controls: every copy, one orientation's, the current orientation's.
    platform::ui::Slider* GetSlider(SelectItem item, SystemManager::ScreenOrientation o);
    platform::ui::Slider* GetSlider(SelectItem item) { return GetSlider(item, SystemManager::GetScreenOrientation()); }
    const std::vector<platform::ui::Slider*>& Slider() { return m_slider.All(); }
    platform::Animator* GetCursor(SelectItem item, SystemManager::ScreenOrientation o);
    const std::vector<platform::Animator*>& Cursor() { return m_cursor.All(); }
    platform::ui::RectTransform* GetLR(SelectItem item, SystemManager::ScreenOrientation o);
    const std::vector<platform::ui::RectTransform*>& LR() { return m_lr.All(); }
    const std::vector<platform::ui::Button*>& BackButton() { return m_backButton.All(); }
    platform::ui::Button* GetBackButton(SystemManager::ScreenOrientation o) { return m_backButton.Get(o); }
    platform::ui::Button* GetBackButton() { return m_backButton.Get(); }
    const std::vector<platform::ui::Button*>& ResetButton() { return m_resetButton.All(); }
    platform::ui::Button* GetResetButton(SystemManager::ScreenOrientation o) { return m_resetButton.Get(o); }
    platform::ui::Button* GetResetButton() { return m_resetButton.Get(); }
    const std::vector<platform::ui::RectTransform*>& ResetButtonDisable() { return m_resetButtonDisable.All(); }
    const std::vector<BindMenuMessage*>& TitleText() { return m_titleText.All(); }

private:
    // The per-frame key sliding; always false (stays registered).
    bool Update();
    void Report(Label label, int index);
    void SelectSlider(SelectItem item);

    SelectItem m_selectIndex = SelectItem::BGM;
    OnVolumeChangeDelegate m_volumeChangeDelegate;
    float m_volumeChangeSpeed = 0;
    bool m_moveSlider = false;
    bool m_isControllerInput = false;
    DialogListeners<Label> m_onClickListener;
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::Button> m_resetButton{this, Label::ResetButton};
    CachedControl<platform::ui::RectTransform> m_resetButtonDisable{this, Label::ResetButtonDisable};
    CachedControl<platform::ui::RectTransform> m_lr{this, Label::LR};
    CachedControl<platform::ui::Slider> m_slider{this, Label::Slider};
    CachedControl<platform::Animator> m_cursor{this, Label::Cursor};
    CachedControl<BindMenuMessage> m_titleText{this, Label::TitleText};
};
