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
    std::vector<platform::Animation*> GetAnimation() override;
    platform::Animation* GetNowAnimation() override;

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
    std::vector<platform::ui::Text*> TitleText();
    platform::ui::Text* GetTitleText(SystemManager::ScreenOrientation orientation);
    std::vector<platform::ui::RectTransform*> NoTitle();
    platform::ui::RectTransform* GetNoTitle(SystemManager::ScreenOrientation orientation);
    std::vector<platform::ui::Text*> MainText();
    platform::ui::Text* GetMainText(SystemManager::ScreenOrientation orientation);
    std::vector<platform::ui::Button*> Button();
    std::vector<platform::ui::Button*> GetButton(SystemManager::ScreenOrientation orientation);
    std::vector<platform::ui::Text*> ButtonText();
    std::vector<platform::ui::Text*> GetButtonText(SystemManager::ScreenOrientation orientation);
    std::vector<SwitchButtonImage*> ButtonIcon();
    std::vector<SwitchButtonImage*> GetButtonIcon(SystemManager::ScreenOrientation orientation);
    std::vector<platform::Animation*> InOutAnimation() { return GetAnimation(); }
    platform::Animation* GetInOutAnimation(SystemManager::ScreenOrientation orientation);
    std::vector<platform::Object*> SteamIcon();
    std::vector<platform::Object*> GetSteamIcon(SystemManager::ScreenOrientation orientation);

private:
    template <class T>
    std::vector<T*> ControlsOf(Label label, SystemManager::ScreenOrientation orientation) const;

    std::shared_ptr<DialogParam> m_dialogParam;
    std::optional<std::vector<ButtonParam>> m_buttons;
    DialogListeners<Label> m_onClickListener;
    platform::Ref<platform::ui::Text> m_titleL, m_titleP, m_mainL, m_mainP;
    platform::Ref<platform::ui::RectTransform> m_noTitleL, m_noTitleP;
    platform::Ref<platform::Animation> m_animL, m_animP;
};
