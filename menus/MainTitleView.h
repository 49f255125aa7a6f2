#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/BindMenuMessage.h"
#include "frame/CanvasMatching.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "input/PointerGestures.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// The view of the main title (layout "UI/MainTitle"): the collection's logo
// in the device language, the background (another one once every title is
// cleared), the version, the rights notice, the marker of the saved menu
// language and the start, option, achievements and cloud buttons (the last
// two hidden on the phone). Keys are turned into the same reports as
// touches; while a report comes from a key, IsControllerInput() is true.
class MainTitleView : public ViewBase {
public:
    using Label = Define::ViewLabel::MainTitle;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    void LoadEnd() override;
    std::string ResourceName() const override { return "UI/MainTitle"; }
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnSelect(int label, int index) override
    {
        (void)label;
        (void)index;
    }
    void OnChangeLanguage(SystemSave::Language language) override;

    // Shows (or hides) the logo of the device language; the other stays hidden.
    void SetLogoVisible(bool visible);
    // Background 1 once every title is cleared, else 0.
    void SetBG(bool clear);
    void SetSelectGameStart();
    void SetSelectOption();
    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();

    // Each plays the Decision sound; the start button's trigger "Decide" is
    // set for touches and keys alike (endCallback once its new state has
    // played, at most 3 s), the other buttons' only for keys.
    void PlayEnterGameStart(EndCallback endCallback);
    void PlayEnterOption(EndCallback endCallback = {});
    void PlayEnterGameCenter(EndCallback endCallback = {});
    void PlayEnterCloudSave(EndCallback endCallback = {});

    bool IsControllerInput() const { return m_isControllerInput; }
    void SetIsControllerInput(bool value) { m_isControllerInput = value; }

    // The version line: "Ver." and the application's version.
    static std::string VersionLine();

    // Controls: every copy, one orientation's, the current orientation's.
    const std::vector<platform::ui::Button*>& GameStartButton() { return m_gameStartButton.All(); }
    platform::ui::Button* GetGameStartButton(SystemManager::ScreenOrientation o) { return m_gameStartButton.Get(o); }
    platform::ui::Button* GetGameStartButton() { return m_gameStartButton.Get(); }
    const std::vector<platform::Animator*>& GameStartButtonAnimation() { return m_gameStartButtonAnimation.All(); }
    const std::vector<platform::ui::Button*>& OptionMenuButton() { return m_optionMenuButton.All(); }
    platform::ui::Button* GetOptionMenuButton(SystemManager::ScreenOrientation o) { return m_optionMenuButton.Get(o); }
    platform::ui::Button* GetOptionMenuButton() { return m_optionMenuButton.Get(); }
    const std::vector<platform::ui::Button*>& GameCenterButton() { return m_gameCenterButton.All(); }
    platform::ui::Button* GetGameCenterButton(SystemManager::ScreenOrientation o) { return m_gameCenterButton.Get(o); }
    const std::vector<BindMenuMessage*>& GameCenterButtonText() { return m_gameCenterButtonText.All(); }
    const std::vector<platform::ui::Button*>& CloudSaveButton() { return m_cloudSaveButton.All(); }
    platform::ui::Button* GetCloudSaveButton(SystemManager::ScreenOrientation o) { return m_cloudSaveButton.Get(o); }
    const std::vector<BindMenuMessage*>& CloudSaveButtonText() { return m_cloudSaveButtonText.All(); }
    const std::vector<platform::ui::Image*>& Logo_J() { return m_logoJ.All(); }
    const std::vector<platform::ui::Image*>& Logo_E() { return m_logoE.All(); }
    const std::vector<SpriteList*>& BG() { return m_bg.All(); }
    SpriteList* GetBG(SystemManager::ScreenOrientation o) { return m_bg.Get(o); }
    const std::vector<platform::ui::Text*>& VersionText() { return m_versionText.All(); }
    const std::vector<SpriteList*>& LanguageSprite() { return m_languageSprite.All(); }
    const std::vector<BindMenuMessage*>& CopyrightText() { return m_copyrightText.All(); }
    const std::vector<platform::GameObject*>& ShowOnlyOnSwitch() { return m_showOnlyOnSwitch.All(); }
    const std::vector<platform::GameObject*>& HideOnSwitch() { return m_hideOnSwitch.All(); }
    const std::vector<platform::ui::RectTransform*>& Cursor() { return m_cursor.All(); }
    const std::vector<platform::Animator*>& LogoAnimator() { return m_logoAnimator.All(); }
    const std::vector<OnMouseOver*>& MouseOver() { return m_mouseOver.All(); }

private:
    // A report to the listener, marked as coming from a key for its duration.
    void ReportKey(Label label);
    static std::vector<platform::Object*> Objects(const std::vector<platform::ui::Button*>& buttons);
    // Sets "Decide" on the buttons' animators when the report came from a key.
    void PlayEnter(const std::vector<platform::ui::Button*>& buttons, EndCallback endCallback);
    void ShowLanguage(SystemSave::Language language);

    bool m_isControllerInput = false;
    OnClickListenerDelegate m_onClickListener;
    CachedControl<platform::ui::Button> m_gameStartButton{this, Label::GameStartButton};
    CachedControl<platform::Animator> m_gameStartButtonAnimation{this, Label::GameStartButtonAnimation};
    CachedControl<platform::ui::Button> m_optionMenuButton{this, Label::OptionMenuButton};
    CachedControl<platform::ui::Button> m_gameCenterButton{this, Label::GameCenterButton};
    CachedControl<BindMenuMessage> m_gameCenterButtonText{this, Label::GameCenterButtonText};
    CachedControl<platform::ui::Button> m_cloudSaveButton{this, Label::CloudSaveButton};
    CachedControl<BindMenuMessage> m_cloudSaveButtonText{this, Label::CloudSaveButtonText};
    CachedControl<platform::ui::Image> m_logoJ{this, Label::Logo_J};
    CachedControl<platform::ui::Image> m_logoE{this, Label::Logo_E};
    CachedControl<SpriteList> m_bg{this, Label::BG};
    CachedControl<platform::ui::Text> m_versionText{this, Label::VersionText};
    CachedControl<SpriteList> m_languageSprite{this, Label::LanguageSprite};
    CachedControl<BindMenuMessage> m_copyrightText{this, Label::CopyrightText};
    CachedControl<platform::GameObject> m_showOnlyOnSwitch{this, Label::ShowOnlyOnSwitch};
    CachedControl<platform::GameObject> m_hideOnSwitch{this, Label::HideOnSwitch};
    CachedControl<platform::ui::RectTransform> m_cursor{this, Label::Cursor};
    CachedControl<platform::Animator> m_logoAnimator{this, Label::LogoAnimator};
    CachedControl<OnMouseOver> m_mouseOver{this, Label::MouseOver};
};
