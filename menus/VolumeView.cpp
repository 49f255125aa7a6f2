/*
 * Drives two volume sliders, BGM and SE, each with a copy per screen orientation that is kept at
 * the same value. A drag, the L and R keys or a notifying SetVolume all end in the slider's change
 * listener, which updates the twin and calls the delegate given to Setup. The selected slider, its
 * speed and the pending sample sound are shared by OnSelect, OnInput and Update. Buttons and keys
 * report through one listener list, with a flag that tells key reports apart while the listeners
 * run.
 */
#include "menus/VolumeView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "frame/DescriptionView.h"
#include "frame/TextObject.h"
#include "input/GameInputManager.h"
#include "platform/Time.h"

using O = SystemManager::ScreenOrientation;
using Item = VolumeView::SelectItem;
using platform::ui::Button;

namespace {

constexpr O kOrientations[] = {O::Landscape, O::Portrait};
constexpr Item kItems[] = {Item::BGM, Item::SE};

constexpr int L(VolumeView::Label label) { return static_cast<int>(label); }
// The item's number is also its place in the slider, cursor and hint lists, so the layout must
// list BGM and SE in the order of the enum.
constexpr int I(Item item) { return static_cast<int>(item); }

// Null for an index outside the list, so a control the layout lacks is skipped by the callers'
// null tests.
template <class T>
T* At(const std::vector<T*>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

O Other(O o) { return o == O::Landscape ? O::Portrait : O::Landscape; }

}  // namespace

// ---- ChangeSeEnd ----------------------------------------------------------------------

void VolumeView::ChangeSeEnd::OnPointerClick(platform::ui::PointerEventData&) { Fire(); }
void VolumeView::ChangeSeEnd::OnEndDrag(platform::ui::PointerEventData&) { Fire(); }

void VolumeView::ChangeSeEnd::Fire()
{
    // A tap and the end of a drag in one frame sound once.
    const int frame = platform::Time::FrameCount();
    if (clickFrame == frame) return;
    // Kept per component. With a click and a drag end both in frame 120, the first stores 120 and
    // sounds, the second finds 120 and returns; one in frame 121 sounds again.
    clickFrame = frame;
    if (callback) callback();
}

// ---- controls -------------------------------------------------------------------------

platform::ui::Slider* VolumeView::GetSlider(Item item, O o) { return At(m_slider.List(o), I(item)); }
platform::Animator* VolumeView::GetCursor(Item item, O o) { return At(m_cursor.List(o), I(item)); }
platform::ui::RectTransform* VolumeView::GetLR(Item item, O o) { return At(m_lr.List(o), I(item)); }

float VolumeView::GetVolume(Item item)
{
    // Reads the current orientation's copy; 0 also stands for a missing slider.
    platform::ui::Slider* slider = GetSlider(item);
    return slider ? slider->Value() : 0.0f;
}

// ---- set-up ---------------------------------------------------------------------------

void VolumeView::LoadEnd()
{
    SetupSelectCallback();
    for (Item item : kItems)
        for (O o : kOrientations) {
            platform::ui::Slider* slider = GetSlider(item, o);
            if (!slider) continue;
            // Either copy moves its twin along, then tells the screen.
            slider->onValueChanged.AddListener([this, item, o](float value) {
                // Set without notifying, or the twin's own listener would set this copy in turn
                // and the delegate would hear of one movement twice.
                if (platform::ui::Slider* twin = GetSlider(item, Other(o))) twin->SetValueWithoutNotify(value);
                if (m_volumeChangeDelegate) m_volumeChangeDelegate(item, value);
            });
            if (item != Item::SE) continue;
            // Sits on the slider's own object to catch the release of a tap or drag. Only SE gets
            // one: its new level is heard through a sample, played once at the end and not for
            // every value on the way.
            auto* end = slider->GetGameObject()->AddComponent<ChangeSeEnd>();
            end->callback = [this] { PlaySampleSe(); };
        }
    AddUpdateFunc([this] { return Update(); });
}

void VolumeView::Setup(float volBGM, float volSE, OnVolumeChangeDelegate volumeChangeDelegate)
{
    // Stored before the sliders are set, yet not called by that: the values go in without
    // notifying, so opening the panel does not write them back.
    m_volumeChangeDelegate = std::move(volumeChangeDelegate);
    for (O o : kOrientations) {
        if (platform::ui::Slider* s = GetSlider(Item::BGM, o)) s->SetValueWithoutNotify(volBGM);
        if (platform::ui::Slider* s = GetSlider(Item::SE, o)) s->SetValueWithoutNotify(volSE);
    }
    SelectSlider(Item::BGM);
}

void VolumeView::SetVolume(Item select, float volume, bool notify)
{
    for (O o : kOrientations)
        if (platform::ui::Slider* s = GetSlider(select, o)) {
            if (notify)
                s->SetValue(volume);
            else
                s->SetValueWithoutNotify(volume);
        }
    // Speed left over from the keys would push the slider off the value just set in the next
    // Update. The speed belongs to the selected slider, so setting the other one leaves it alone.
    if (select == m_selectIndex) m_volumeChangeSpeed = 0;
}

// ---- selection ------------------------------------------------------------------------

void VolumeView::SelectSlider(Item item)
{
    platform::ui::Slider* slider = GetSlider(item);
    if (!slider) return;
    // Asked before Select, since afterwards the answer would be true in both cases. Setup relies
    // on the direct call when BGM is still selected: cursor, hint and help text are refreshed all
    // the same.
    const bool already = slider->IsSelected();
    slider->Select();
    if (already) OnSelect(L(Label::Slider), I(item));  // no selection change, no relay
}

void VolumeView::OnSelect(int label, int index)
{
    if (label != L(Label::Slider)) return;
    // Speed and pending sample belong to the slider being left; kept, they would move the new one
    // or sound for it. Selecting the same slider again keeps both.
    if (index != I(m_selectIndex)) {
        m_volumeChangeSpeed = 0;
        m_moveSlider = false;
    }
    m_selectIndex = static_cast<Item>(index);
    const O now = SystemManager::GetScreenOrientation();
    const int cursors = static_cast<int>(m_cursor.List(now).size());
    for (int i = 0; i < cursors; ++i) PlayAnimator_SetBool(L(Label::Cursor), i, "Select", i == index);
    const std::vector<platform::ui::RectTransform*>& hints = m_lr.List(now);
    for (int i = 0; i < static_cast<int>(hints.size()); ++i) hints[static_cast<std::size_t>(i)]->GetGameObject()->SetActive(i == index);
    // The help text is optional: without a description work, the selection, cursors and hints
    // above are already in place.
    const auto& work = GetDescriptionWork();
    if (!work) return;
    if (index == I(Item::BGM))
        work->SetText(std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_VOLUME_TITLE_BGM_HELP));
    else if (index == I(Item::SE))
        work->SetText(std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_VOLUME_TITLE_SE_HELP));
}

// ---- buttons --------------------------------------------------------------------------

void VolumeView::Report(Label label, int index)
{
    // True only while the listeners run. SelectCloseButton and SelectResetButton read it, so a
    // listener must call them before it returns to get the key animation.
    m_isControllerInput = true;
    m_onClickListener.Invoke(label, index);
    m_isControllerInput = false;
}

void VolumeView::AddListener(OnClickListenerDelegate onClickListener)
{
    // The button hooks below call the whole list, so a second set of hooks would report one click
    // twice to every listener.
    if (!m_onClickListener.Add(std::move(onClickListener))) return;  // the buttons report to the list already
    for (O o : kOrientations) {
        if (Button* b = GetBackButton(o)) b->onClick.AddListener([this] { m_onClickListener.Invoke(Label::BackButton, 0); });
        if (Button* b = GetResetButton(o)) b->onClick.AddListener([this] { m_onClickListener.Invoke(Label::ResetButton, 0); });
    }
}

void VolumeView::RemoveAllListeners()
{
    // The list and the button hooks go together; hooks left behind would be doubled by the next
    // AddListener.
    m_onClickListener.Clear();
    for (O o : kOrientations) {
        if (Button* b = GetBackButton(o)) b->onClick.RemoveAllListeners();
        if (Button* b = GetResetButton(o)) b->onClick.RemoveAllListeners();
    }
}

void VolumeView::SelectCloseButton(bool select, EndCallback endCallback)
{
    // Only a key press plays the Decide animation, which takes over the callback. A touch skips
    // it, and the callback runs at once, before this method returns.
    if (m_isControllerInput) {
        PlayAnimator_SetBool(L(Label::BackButton), -1, "Decide", select, std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

void VolumeView::SelectResetButton(bool select, EndCallback endCallback)
{
    if (m_isControllerInput) {
        PlayAnimator_SetBool(L(Label::ResetButton), -1, "Decide", select, std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

void VolumeView::PlaySampleSe() { PlayMenuSe(MenuSeType::Decision); }

// ---- keys -----------------------------------------------------------------------------

void VolumeView::OnInput(int, int, const InputState& inputState)
{
    // Cancel wins over Select in the same frame.
    if (inputState.IsCancelOrBackButton()) {
        Report(Label::BackButton, 0);
        return;
    }
    if (inputState.IsSelect()) {
        Report(Label::ResetButton, 0);
        return;
    }
    if (inputState.IsDown()) {
        // Moving from BGM to SE needs just IsDown, while wrapping from SE back to BGM also needs
        // IsCrossFirst; without it the selection stays at the end. Up mirrors this.
        if (m_selectIndex == Item::BGM) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectSlider(Item::SE);
        } else if (inputState.IsCrossFirst()) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectSlider(Item::BGM);
        }
    } else if (inputState.IsUp()) {
        if (m_selectIndex == Item::SE) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectSlider(Item::BGM);
        } else if (inputState.IsCrossFirst()) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectSlider(Item::SE);
        }
    }
}

bool VolumeView::Update()
{
    const platform::GameObject* root = RootObject();
    // While the panel is hidden, the keys neither build up speed nor move a slider.
    if (!root || !root->IsActiveInHierarchy()) return false;
    const GameInputManager* input = GameInputManager::Instance();
    const bool l = input && input->GetKey(GameInputManager::Key::L);
    const bool r = input && input->GetKey(GameInputManager::Key::R);
    float& speed = m_volumeChangeSpeed;
    // L and R build up speed instead of moving the slider directly; held together, the two steps
    // cancel out.
    if (l) speed -= SpeedStep;
    if (r) speed += SpeedStep;
    // Arms the sample once the SE slider has been fast enough, so a short tap that never reaches
    // SampleSpeed stays silent.
    if (m_selectIndex == Item::SE && std::fabs(speed) >= SampleSpeed) m_moveSlider = true;
    // Ends the glide, as the decay alone only brings the speed closer to 0 and never quite there.
    if (-SnapSpeed < speed && speed < SnapSpeed) {
        speed = 0;
    } else if (platform::ui::Slider* now = GetSlider(m_selectIndex)) {
        const float dt = platform::Time::DeltaTime();
        // Moves by the speed before this frame's decay and stops at the ends: from 0.98 at speed
        // 0.5 with a frame of 0.1 s it would reach 1.03 and is held at 1.0.
        const float value = std::clamp(now->Value() + speed * dt, 0.0f, 1.0f);
        // Raised to the frame time, so the decay depends on elapsed time and not on the frame
        // rate: two frames of 0.05 s slow the speed as much as one of 0.1 s.
        speed *= std::pow(Decay, dt);
        // Set with notification, so key changes reach the delegate just as a drag does.
        for (O o : kOrientations)
            if (platform::ui::Slider* s = GetSlider(m_selectIndex, o)) s->SetValue(value);
    }
    // Waits until both keys are released and the glide has slowed, then plays one sample near the
    // final level. Clearing the flag keeps it from sounding again in the next frame.
    if (m_selectIndex == Item::SE && !l && !r && std::fabs(speed) < SampleSpeed) {
        if (m_moveSlider) PlaySampleSe();
        m_moveSlider = false;
    }
    return false;
}
