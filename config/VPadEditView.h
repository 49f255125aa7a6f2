#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/Serialization.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// The picking parameters of the pad editor's layout: the factors by which a
// candidate part is weighed for a move of the selection by direction (the
// layout sets them; nothing changes them at run time).
class VPadParam : public platform::SerializedComponent {
public:
    float m_buttonSelectMaxParam = 0;
    float m_buttonSelectMinParam = 0;
    float m_buttonLoopMaxParam = 0;
    float m_buttonLoopMinParam = 0;

    float GetButtonSelectMaxParam() const { return m_buttonSelectMaxParam; }
    float GetButtonSelectMinParam() const { return m_buttonSelectMinParam; }
    float GetButtonLoopMaxParam() const { return m_buttonLoopMaxParam; }
    float GetButtonLoopMinParam() const { return m_buttonLoopMinParam; }

    void Serialize(platform::Archive& archive) override;
};

// The view of the virtual pad editor (layout "UI/VPadEdit"): a mock-up of the
// game screen per orientation with the game picture's placeholders (in
// landscape one per picture size), the captions of the game screen's speed,
// size and option buttons as they read now, the caption of the pad preset
// being edited, the return, reset and save buttons (two of each, one per
// orientation), the pop-ups (kept hidden) and one editing area per
// orientation, into which the editor screen puts the editable pad parts.
//
// Clicks of the six buttons and the back key (as a return click) reach the
// screen's listener as (label, index); the menu sounds play only once
// m_isSeReady is set.
class VPadEditView : public ViewBase {
public:
    using Label = Define::ViewLabel::VPadEdit;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;
    static constexpr const char* StrDecide = "Decide";

    std::string ResourceName() const override { return "UI/VPadEdit"; }
    // The back key reports (ReturnButton, 0) while a listener is attached;
    // every other key is ignored.
    void OnInput(int label, int index, const InputState& inputState) override;

    // Captions and the mock-up's state from the settings record and the
    // menu texts of the current language, set once.
    void Initialize();
    // Stores the listener and wires the six buttons to it: each reports its
    // label and its copy (0 landscape, 1 portrait).
    void AddListener(OnClickListenerDelegate listener);
    // Drops the listener and takes every click handler off the six buttons.
    void RemoveAllListeners();
    bool HasListener() const { return static_cast<bool>(OnClickListener); }
    void OnClickListenerInvoke(Label label, int index, bool controllerInput);

    void playSeCursor();
    void playSeDiside();
    void playSeCancel();
    void SetSeReady() { m_isSeReady = true; }

    // The trigger "Decide" on the animator of every button of that label.
    void DecideResetButton();
    void DecideSaveButton();
    void DecideReturnButton();

    using ViewBase::SetActive;
    // Changes an object's active flag only when it differs; none is skipped.
    static void SetActive(platform::GameObject* object, bool flag);
    static void SetActive(const platform::Component* component, bool flag);

    // The four picking values of the layout's Param, a negative one read as
    // 0 (0 without a Param).
    float GetButtomSelectMinParam();
    float GetButtomSelectMaxParam();
    float GetButtomLoopMinParam();
    float GetButtomLoopMaxParam();

    bool m_isSeReady = false;
    OnClickListenerDelegate OnClickListener;

    // ---- controls ----
    const std::vector<platform::ui::Button*>& ReturnButton() { return m_returnButton.All(); }
    const std::vector<platform::ui::Button*>& ResetButton() { return m_resetButton.All(); }
    const std::vector<platform::ui::Button*>& SaveButton() { return m_saveButton.All(); }
    platform::ui::Button* GetReturnButton(SystemManager::ScreenOrientation o) { return m_returnButton.Get(o); }
    platform::ui::Button* GetResetButton(SystemManager::ScreenOrientation o) { return m_resetButton.Get(o); }
    platform::ui::Button* GetSaveButton(SystemManager::ScreenOrientation o) { return m_saveButton.Get(o); }
    const std::vector<platform::ui::Text*>& BtnReturnText() { return m_btnReturnText.All(); }
    const std::vector<platform::ui::Text*>& BtnResetText() { return m_btnResetText.All(); }
    const std::vector<platform::ui::Text*>& BtnSaveText() { return m_btnSaveText.All(); }
    const std::vector<platform::ui::Text*>& PopupBigText() { return m_popupBigText.All(); }
    const std::vector<platform::ui::Text*>& PopupSmallText() { return m_popupSmallText.All(); }
    const std::vector<platform::ui::Text*>& PopupDecisionText() { return m_popupDecisionText.All(); }
    const std::vector<platform::ui::Text*>& PopupMoveText() { return m_popupMoveText.All(); }
    const std::vector<platform::ui::Text*>& PopupCancelText() { return m_popupCancelText.All(); }
    const std::vector<platform::ui::Text*>& GameSpdBtnText() { return m_gameSpdBtnText.All(); }
    const std::vector<platform::ui::Text*>& GameOptionBtnText() { return m_gameOptionBtnText.All(); }
    platform::ui::Text* GameSizeBtnText() { return First(m_gameSizeBtnText); }
    const std::vector<platform::ui::Text*>& PresetText() { return m_presetText.All(); }
    const std::vector<platform::ui::RectTransform*>& SwitchOnly() { return m_switchOnly.All(); }
    const std::vector<platform::ui::RectTransform*>& NonSwitchOnly() { return m_nonSwitchOnly.All(); }
    platform::ui::RectTransform* LandscapeRoot() { return First(m_landscapeRoot); }
    platform::ui::RectTransform* PortraitRoot() { return First(m_portraitRoot); }
    platform::ui::RectTransform* LandscapeMask() { return First(m_landscapeMask); }
    platform::ui::RectTransform* PortraitMask() { return First(m_portraitMask); }
    platform::ui::RectTransform* LandscapeGbScreen1() { return First(m_landscapeGbScreen1); }
    platform::ui::RectTransform* LandscapeGbScreen2() { return First(m_landscapeGbScreen2); }
    platform::ui::RectTransform* PortraitGbScreen() { return First(m_portraitGbScreen); }
    platform::ui::RectTransform* LandscapePopup() { return First(m_landscapePopup); }
    platform::ui::RectTransform* PortraitPopup() { return First(m_portraitPopup); }
    platform::ui::RectTransform* LandscapeGameScreen() { return First(m_landscapeGameScreen); }
    platform::ui::RectTransform* PortraitGameScreen() { return First(m_portraitGameScreen); }
    platform::ui::RectTransform* LandscapeLine() { return First(m_landscapeLine); }
    platform::ui::RectTransform* LandscapePoint() { return First(m_landscapePoint); }
    platform::ui::RectTransform* PortraitLine() { return First(m_portraitLine); }
    platform::ui::RectTransform* PortraitPoint() { return First(m_portraitPoint); }
    VPadParam* Param() { return First(m_param); }

    // The same objects under the getter names.
    platform::GameObject* GetObjLandscapeGameScreen() { return Object(LandscapeGameScreen()); }
    platform::GameObject* GetObjLandscapeMask() { return Object(LandscapeMask()); }
    platform::GameObject* GetObjPortraitRoot() { return Object(PortraitRoot()); }
    platform::GameObject* GetObjLandscapeRoot() { return Object(LandscapeRoot()); }
    platform::GameObject* GetObjLandscapeGbScreen1() { return Object(LandscapeGbScreen1()); }
    platform::GameObject* GetObjLandscapeGbScreen2() { return Object(LandscapeGbScreen2()); }
    platform::GameObject* GetObjPortraitGbScreen() { return Object(PortraitGbScreen()); }
    platform::GameObject* GetObjPortraitMask() { return Object(PortraitMask()); }
    platform::GameObject* GetObjLandscapePopup() { return Object(LandscapePopup()); }
    platform::GameObject* GetObjPortraitPopup() { return Object(PortraitPopup()); }
    platform::GameObject* GetObjLandscapeLine() { return Object(LandscapeLine()); }
    platform::GameObject* GetObjLandscapePoint() { return Object(LandscapePoint()); }
    platform::GameObject* GetObjPortraitLine() { return Object(PortraitLine()); }
    platform::GameObject* GetObjPortraitPoint() { return Object(PortraitPoint()); }

private:
    template <class T>
    static T* First(CachedControl<T>& control)
    {
        const std::vector<T*>& all = control.All();
        return all.empty() ? nullptr : all.front();
    }
    static platform::GameObject* Object(const platform::Component* c) { return c ? c->GetGameObject() : nullptr; }
    static float NonNegative(float value) { return value < 0 ? 0.0f : value; }
    void Decide(const std::vector<platform::ui::Button*>& buttons);

    CachedControl<platform::ui::Button> m_returnButton{this, Label::ReturnButton};
    CachedControl<platform::ui::Button> m_resetButton{this, Label::ResetButton};
    CachedControl<platform::ui::Button> m_saveButton{this, Label::SaveButton};
    CachedControl<platform::ui::Text> m_btnReturnText{this, Label::BtnReturnText};
    CachedControl<platform::ui::Text> m_btnResetText{this, Label::BtnResetText};
    CachedControl<platform::ui::Text> m_btnSaveText{this, Label::BtnSaveText};
    CachedControl<platform::ui::Text> m_popupBigText{this, Label::PopupBigText};
    CachedControl<platform::ui::Text> m_popupSmallText{this, Label::PopupSmallText};
    CachedControl<platform::ui::Text> m_popupDecisionText{this, Label::PopupDecisionText};
    CachedControl<platform::ui::Text> m_popupMoveText{this, Label::PopupMoveText};
    CachedControl<platform::ui::Text> m_popupCancelText{this, Label::PopupCancelText};
    CachedControl<platform::ui::Text> m_gameSpdBtnText{this, Label::GameSpdBtnText};
    CachedControl<platform::ui::Text> m_gameOptionBtnText{this, Label::GameOptionBtnText};
    CachedControl<platform::ui::Text> m_gameSizeBtnText{this, Label::GameSizeBtnText};
    CachedControl<platform::ui::Text> m_presetText{this, Label::PresetText};
    CachedControl<platform::ui::RectTransform> m_switchOnly{this, Label::SwitchOnly};
    CachedControl<platform::ui::RectTransform> m_nonSwitchOnly{this, Label::NonSwitchOnly};
    CachedControl<platform::ui::RectTransform> m_landscapeRoot{this, Label::LandscapeRoot};
    CachedControl<platform::ui::RectTransform> m_portraitRoot{this, Label::PortraitRoot};
    CachedControl<platform::ui::RectTransform> m_landscapeMask{this, Label::LandscapeMask};
    CachedControl<platform::ui::RectTransform> m_portraitMask{this, Label::PortraitMask};
    CachedControl<platform::ui::RectTransform> m_landscapeGbScreen1{this, Label::LandscapeGbScreen1};
    CachedControl<platform::ui::RectTransform> m_landscapeGbScreen2{this, Label::LandscapeGbScreen2};
    CachedControl<platform::ui::RectTransform> m_portraitGbScreen{this, Label::PortraitGbScreen};
    CachedControl<platform::ui::RectTransform> m_landscapePopup{this, Label::LandscapePopup};
    CachedControl<platform::ui::RectTransform> m_portraitPopup{this, Label::PortraitPopup};
    CachedControl<platform::ui::RectTransform> m_landscapeGameScreen{this, Label::LandscapeGameScreen};
    CachedControl<platform::ui::RectTransform> m_portraitGameScreen{this, Label::PortraitGameScreen};
    CachedControl<platform::ui::RectTransform> m_landscapeLine{this, Label::LandscapeLine};
    CachedControl<platform::ui::RectTransform> m_landscapePoint{this, Label::LandscapePoint};
    CachedControl<platform::ui::RectTransform> m_portraitLine{this, Label::PortraitLine};
    CachedControl<platform::ui::RectTransform> m_portraitPoint{this, Label::PortraitPoint};
    CachedControl<VPadParam> m_param{this, Label::Param};
};
