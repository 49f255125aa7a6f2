#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/DialogViewBase.h"
#include "frame/MenuSeType.h"
#include "frame/ViewLabel.h"
#include "input/SwitchButtonImage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

// Which buttons the modal dialog shows.
enum class DialogButtonSet : std::int32_t { Ok = 0, YesNo = 1, DecideCancel = 2, Custom = 3 };

// The button the dialog reports to its caller.
enum class DialogButtonId : std::int32_t {
    None = 0,      // nothing chosen
    Positive = 1,  // OK, Yes, Decide
    Negative = 2,  // No, Cancel
    BackButton = 100,
    Custom0 = 1000,
    Custom1 = 1001,
};

// One button of the Custom set: what it reports, its label, the pad glyph
// (which also decides the key that presses it: A the decide key, B the cancel
// and back keys, others none) and the menu sound it plays.
struct DialogButton {
    DialogButtonId id = DialogButtonId::None;
    std::string text;
    SwitchButtonImage::Button icon = SwitchButtonImage::Button::Invalid;
    MenuSeType se = MenuSeType::Decision;
};

// One dialog's request and result (the dialog screen and the opener's end
// callback share it).
struct DialogParam {
    std::string mainText;
    DialogButtonSet buttonSet = DialogButtonSet::Ok;
    std::optional<std::vector<DialogButton>> customButtons;
    std::string titleText;  // empty: the layout without a title
    DialogButtonId selectButtonId = DialogButtonId::None;
};

// The view of the modal dialog (layout "UI/Dialog"): a title, a main text and
// the buttons of the set, each copy in both orientations. Every dialog reuses
// the one view; Setup overwrites whatever the last one left.
class DialogView : public DialogViewBase {
public:
    using Label = Define::ViewLabel::Dialog;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    // One shown button.
    struct ButtonParam {
        ButtonParam(std::string message_, SwitchButtonImage::Button icon_, MenuSeType se_)
            : message(std::move(message_)), icon(icon_), se(se_)
        {
        }
        std::string message;
        SwitchButtonImage::Button icon;
        MenuSeType se;
    };

    std::string ResourceName() const override { return "UI/Dialog"; }
    void OnInput(int label, int index, const InputState& inputState) override;

    void Setup(std::shared_ptr<DialogParam> dialogParam);
    using ViewBase::SetActive;
    // Shows these buttons (label, glyph) and hides the layout's others.
    void SetActive(const std::vector<ButtonParam>& buttons);
    // The animator bool "Select" of button `index` (both orientations; below
    // 0: every button), calling back once it has played (at most 3 s).
    void SelectButton(int index, bool select, EndCallback endCallback = {});
    void SelectButton(DialogButtonId buttonId, bool select, EndCallback endCallback = {});
    int GetButtonIndex(DialogButtonId id) const;
    DialogButtonId GetButtonId(int index) const;

    // The screen's form: plays the button's sound, then reports its id.
    void AddListener(std::function<void(DialogButtonId)> onClickListener);
    // Touches on buttons 0 and 1 (both orientations) and the keys report (Button, index).
    void AddListener(OnClickListenerDelegate onClickListener);
    void RemoveAllListeners() override;
    bool HasListeners() const { return !m_onClickListener.Empty(); }
    const std::optional<std::vector<ButtonParam>>& Buttons() const { return m_buttons; }
    const std::shared_ptr<DialogParam>& Param() const { return m_dialogParam; }

    // Controls: every copy, one orientation's, the current orientation's.
    // Labels with several controls give those of one orientation.
    const std::vector<platform::ui::Text*>& TitleText() { return m_titleText.All(); }
    platform::ui::Text* GetTitleText(SystemManager::ScreenOrientation orientation) { return m_titleText.Get(orientation); }
    platform::ui::Text* GetTitleText() { return m_titleText.Get(); }
    const std::vector<platform::ui::RectTransform*>& NoTitle() { return m_noTitle.All(); }
    platform::ui::RectTransform* GetNoTitle(SystemManager::ScreenOrientation orientation) { return m_noTitle.Get(orientation); }
    platform::ui::RectTransform* GetNoTitle() { return m_noTitle.Get(); }
    const std::vector<platform::ui::Text*>& MainText() { return m_mainText.All(); }
    platform::ui::Text* GetMainText(SystemManager::ScreenOrientation orientation) { return m_mainText.Get(orientation); }
    platform::ui::Text* GetMainText() { return m_mainText.Get(); }
    const std::vector<platform::ui::Button*>& Button() { return m_button.All(); }
    const std::vector<platform::ui::Button*>& GetButton(SystemManager::ScreenOrientation orientation) { return m_button.List(orientation); }
    const std::vector<platform::ui::Button*>& GetButton() { return GetButton(SystemManager::GetScreenOrientation()); }
    const std::vector<platform::ui::Text*>& ButtonText() { return m_buttonText.All(); }
    const std::vector<platform::ui::Text*>& GetButtonText(SystemManager::ScreenOrientation orientation) { return m_buttonText.List(orientation); }
    const std::vector<platform::ui::Text*>& GetButtonText() { return GetButtonText(SystemManager::GetScreenOrientation()); }
    const std::vector<SwitchButtonImage*>& ButtonIcon() { return m_buttonIcon.All(); }
    const std::vector<SwitchButtonImage*>& GetButtonIcon(SystemManager::ScreenOrientation orientation) { return m_buttonIcon.List(orientation); }
    const std::vector<SwitchButtonImage*>& GetButtonIcon() { return GetButtonIcon(SystemManager::GetScreenOrientation()); }
    const std::vector<platform::Animation*>& InOutAnimation() { return m_inOutAnimation.All(); }
    platform::Animation* GetInOutAnimation(SystemManager::ScreenOrientation orientation) { return m_inOutAnimation.Get(orientation); }
    platform::Animation* GetInOutAnimation() { return m_inOutAnimation.Get(); }
    const std::vector<platform::Object*>& SteamIcon() { return m_steamIcon.All(); }
    const std::vector<platform::Object*>& GetSteamIcon(SystemManager::ScreenOrientation orientation) { return m_steamIcon.List(orientation); }
    const std::vector<platform::Object*>& GetSteamIcon() { return GetSteamIcon(SystemManager::GetScreenOrientation()); }

private:
    std::shared_ptr<DialogParam> m_dialogParam;
    std::optional<std::vector<ButtonParam>> m_buttons;
    DialogListeners<Label> m_onClickListener;
    CachedControl<platform::ui::Text> m_titleText{this, Label::TitleText};
    CachedControl<platform::ui::RectTransform> m_noTitle{this, Label::NoTitle};
    CachedControl<platform::ui::Text> m_mainText{this, Label::MainText};
    CachedControl<platform::ui::Button> m_button{this, Label::Button};
    CachedControl<platform::ui::Text> m_buttonText{this, Label::ButtonText};
    CachedControl<SwitchButtonImage> m_buttonIcon{this, Label::ButtonIcon};
    CachedControl<platform::Object> m_steamIcon{this, Label::SteamIcon};
};
