/*
 * Fills the pad editor's layout with its captions, passes button clicks and the back key to a
 * single listener, and gates the menu sounds. Clicks and the back key both end in
 * OnClickListenerInvoke, which does nothing while no listener is stored. Initialize reads the
 * settings record once, so later changes to speed, picture size or preset don't reach the captions
 * until it runs again.
 */
#include "config/VPadEditView.h"

#include "frame/MenuSeType.h"
#include "frame/MessageManager.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::Text;
using MenuLabel = MenuMessage::Label;

namespace {

// An empty list is a no-op, but each entry is dereferenced, so the list must hold no null
// pointers.
void SetTexts(const std::vector<Text*>& texts, const std::string& text)
{
    for (Text* t : texts) t->text = text;
}

void SetTexts(const std::vector<Text*>& texts, MenuLabel label) { SetTexts(texts, MessageManager::GetText(label)); }

}  // namespace

void VPadParam::Serialize(platform::Archive& ar)
{
    ar.Field("m_buttonSelectMaxParam", m_buttonSelectMaxParam);
    ar.Field("m_buttonSelectMinParam", m_buttonSelectMinParam);
    ar.Field("m_buttonLoopMaxParam", m_buttonLoopMaxParam);
    ar.Field("m_buttonLoopMinParam", m_buttonLoopMinParam);
}

void VPadEditView::OnInput(int, int, const InputState& inputState)
{
    // The index is 0 in portrait too, so a listener can't tell the orientation from a back key
    // press.
    if (inputState.IsBackButton() && OnClickListener) OnClickListenerInvoke(Label::ReturnButton, 0, true);
}

void VPadEditView::Initialize()
{
    // Hiding comes first, so an object found in both lists ends up shown.
    for (RectTransform* r : SwitchOnly()) SetActive(r, false);
    for (RectTransform* r : NonSwitchOnly()) SetActive(r, true);

    SetTexts(PopupBigText(), MenuLabel::VPADEDIT_POPUP_BIG_TEXT);
    SetTexts(PopupSmallText(), MenuLabel::VPADEDIT_POPUP_SMALL_TEXT);
    SetTexts(PopupDecisionText(), MenuLabel::VPADEDIT_POPUP_DECISION_TEXT);
    SetTexts(PopupMoveText(), MenuLabel::VPADEDIT_POPUP_MOVE_TEXT);
    SetTexts(PopupCancelText(), MenuLabel::VPADEDIT_POPUP_CANCEL_TEXT);

    SetTexts(BtnResetText(), MenuLabel::VPADEDIT_BTN_RESET_TEXT);
    SetTexts(BtnReturnText(), MenuLabel::VPADEDIT_BTN_RETURN_TEXT);
    SetTexts(BtnSaveText(), MenuLabel::VPADEDIT_BTN_SAVE_TEXT);

    // Without a settings record both flags are false and the captions read as x1; any stored value
    // other than x2 does the same.
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const bool speed2 = save && save->GameSpeed == SystemSave::GameSpeed::x2;
    const bool size2 = save && save->GameViewSize == SystemSave::GameViewSize::x2;
    SetTexts(GameSpdBtnText(), speed2 ? MenuLabel::GAMEMAIN_GAME_SPPED_X2 : MenuLabel::GAMEMAIN_GAME_SPPED_X1);
    SetTexts(GameOptionBtnText(), MenuLabel::GAMEMAIN_OPTION_MENU);
    if (Text* size = GameSizeBtnText())
        size->text = MessageManager::GetText(size2 ? MenuLabel::GAMEMAIN_SCREEN_SIZE_X2 : MenuLabel::GAMEMAIN_SCREEN_SIZE_X1);

    std::string preset;
    // A missing record is mapped to _Count, which lands in the default case: the preset caption is
    // then set to an empty string, replacing whatever the layout held.
    switch (save ? save->KeyPresetVPad : SystemSave::KeyPreset::_Count) {
    case SystemSave::KeyPreset::User: preset = MessageManager::GetText(MenuLabel::VPADEDIT_PRESET_USER); break;
    case SystemSave::KeyPreset::PresetA: preset = MessageManager::GetText(MenuLabel::VPADEDIT_PRESET_A); break;
    case SystemSave::KeyPreset::PresetB: preset = MessageManager::GetText(MenuLabel::VPADEDIT_PRESET_B); break;
    default: break;
    }
    SetTexts(PresetText(), preset);
}

// The handlers are added to those already on the buttons, so call RemoveAllListeners before
// attaching again, or one click is reported twice.
void VPadEditView::AddListener(OnClickListenerDelegate listener)
{
    OnClickListener = std::move(listener);
    auto wire = [this](const std::vector<Button*>& buttons, Label label) {
        // The position in the list becomes the reported index: the second save button sends
        // (SaveButton, 1). A third button would get no handler.
        for (std::size_t i = 0; i < buttons.size() && i < 2; ++i) {
            const int index = static_cast<int>(i);
            // The handler holds this view and looks up OnClickListener at click time, so the view
            // must outlive the handlers.
            buttons[i]->onClick.AddListener([this, label, index] { OnClickListenerInvoke(label, index, false); });
        }
    };
    wire(ReturnButton(), Label::ReturnButton);
    wire(SaveButton(), Label::SaveButton);
    wire(ResetButton(), Label::ResetButton);
}

void VPadEditView::RemoveAllListeners()
{
    OnClickListener = nullptr;
    for (const std::vector<Button*>* buttons : {&ReturnButton(), &SaveButton(), &ResetButton()})
        for (std::size_t i = 0; i < buttons->size() && i < 2; ++i) (*buttons)[i]->onClick.RemoveAllListeners();
}

void VPadEditView::OnClickListenerInvoke(Label label, int index, bool)
{
    // Clearing the member during the call would destroy the function being run along with its
    // captures; the copy keeps them alive until it returns.
    const OnClickListenerDelegate listener = OnClickListener;  // the listener may remove itself
    if (listener) listener(label, index);
}

void VPadEditView::playSeCursor()
{
    if (m_isSeReady) PlayMenuSe(MenuSeType::Cursor);
}

void VPadEditView::playSeDiside()
{
    if (m_isSeReady) PlayMenuSe(MenuSeType::Decision);
}

void VPadEditView::playSeCancel()
{
    if (m_isSeReady) PlayMenuSe(MenuSeType::Cancel);
}

void VPadEditView::Decide(const std::vector<Button*>& buttons)
{
    // A vector of Button pointers doesn't convert to one of Object pointers, so the list is
    // rebuilt element by element.
    PlayAnimator_SetTrigger(std::vector<platform::Object*>(buttons.begin(), buttons.end()), StrDecide);
}

void VPadEditView::DecideResetButton() { Decide(ResetButton()); }
void VPadEditView::DecideSaveButton() { Decide(SaveButton()); }
void VPadEditView::DecideReturnButton() { Decide(ReturnButton()); }

void VPadEditView::SetActive(platform::GameObject* object, bool flag)
{
    // The object's own flag is compared, so an inactive parent makes no difference here.
    if (object && object->GetActiveSelf() != flag) object->SetActive(flag);
}

void VPadEditView::SetActive(const platform::Component* component, bool flag)
{
    if (component) SetActive(component->GetGameObject(), flag);
}

float VPadEditView::GetButtomSelectMinParam()
{
    const VPadParam* p = Param();
    // The clamp is applied here and not in VPadParam, whose own getters return the raw value: a
    // stored -0.5 reads as 0 through the view, 0.3 stays 0.3.
    return p ? NonNegative(p->m_buttonSelectMinParam) : 0.0f;
}

float VPadEditView::GetButtomSelectMaxParam()
{
    const VPadParam* p = Param();
    return p ? NonNegative(p->m_buttonSelectMaxParam) : 0.0f;
}

float VPadEditView::GetButtomLoopMinParam()
{
    const VPadParam* p = Param();
    return p ? NonNegative(p->m_buttonLoopMinParam) : 0.0f;
}

float VPadEditView::GetButtomLoopMaxParam()
{
    const VPadParam* p = Param();
    return p ? NonNegative(p->m_buttonLoopMaxParam) : 0.0f;
}
