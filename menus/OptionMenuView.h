#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/BindMenuMessage.h"
#include "frame/ConstParams.h"
#include "frame/MenuMessage.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "host/OptionMenuWork.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Selectable.h"

// The view of the option menu (layout "UI/OptionMenu"): a column of row
// slots (13 per orientation in a vertical scroll view), each a button with
// its text and cursor, the menu's slide-in and slide-out animator, the back
// button and the shade beside the panel that closes the menu at once. It
// shows the rows of one button list, keeps the cursor and the help line on
// the selected row, moves the selection with the direction keys and reports
// touches and keys to its screen as (label, index).
//
// The common screen keeps the view loaded for the whole run; every opening
// of the menu sets it up again.
class OptionMenuView : public ViewBase {
public:
    using Label = Define::ViewLabel::OptionMenu;
    using ButtonType = ConstParams::OptionMenu::ButtonType;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;
    using OnClickButtonDelegate = std::function<void(ButtonType type, int index)>;

    // The row slots of each orientation in the layout.
    static constexpr int SlotCount = 13;

    void LoadEnd() override;
    std::string ResourceName() const override { return "UI/OptionMenu"; }
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnSelect(int label, int index) override;

    // Shows the rows of the opener's list (nothing for another value).
    void Setup(OptionMenuType type);
    // Shows the first rows of `buttons` with their texts in both
    // orientations and hides the other slots. A list longer than the slots
    // of either orientation is cut to them.
    using ViewBase::SetActive;
    void SetActive(const std::vector<ButtonType>& buttons);
    // The row slots of the current orientation.
    int GetButtonCount();
    // The rows shown, top first.
    const std::vector<ButtonType>& ButtonTypes() const { return m_buttonTypes; }
    OptionMenuType GetOptionMenuType() const { return m_optionMenuType; }
    int GetSelectIndex() const { return m_selectIndex; }

    // The row text and the help text of a type; label 0 and no help for a
    // value outside the types.
    static MenuMessage::Label GetTextLabel(ButtonType type);
    static std::optional<MenuMessage::Label> GetHelpLabel(ButtonType type);

    // Selects row `index` of the current orientation (ignored outside the
    // rows shown); Select(type) the first row of that type.
    void SelectIndex(int index);
    void Select(ButtonType type);
    // The row's press: its button's bool "Select" (endCallback once the new
    // state has played, at most 3 s) and its cursor's "Enter".
    void SelectButton(int index, bool select, EndCallback endCallback = {});
    // After a key, the back button's bool "Decide" (at most 3 s); after a
    // touch, endCallback at once.
    void SelectBackButton(bool select, EndCallback endCallback = {});

    // The triggers "In" / "Out" on the menu animator of each orientation;
    // IsPlayAnim() holds until the current orientation's animator has played
    // its new state through, at most 3 s (at once without an animator).
    void PlayInAnim();
    void PlayOutAnim();
    bool IsPlayAnim() const { return m_playAnimation; }
    void ResetAnim() {}

    // Row reports go to the row handler with the row's type; every report
    // (rows and back buttons) goes to the label listeners.
    void AddListener(OnClickButtonDelegate onClickButton);
    void AddListener(OnClickListenerDelegate onClickListener);
    void RemoveAllListeners();

    bool IsControllerInput() const { return m_isControllerInput; }
    void SetIsControllerInput(bool value) { m_isControllerInput = value; }

    // Controls: every copy, one orientation's, the current orientation's.
    platform::ui::Button* GetButton(int index, SystemManager::ScreenOrientation o);
    BindMenuMessage* GetText(int index, SystemManager::ScreenOrientation o);
    platform::Animator* GetCursor(int index, SystemManager::ScreenOrientation o);
    const std::vector<platform::ui::Button*>& Button(SystemManager::ScreenOrientation o) { return m_button.List(o); }
    const std::vector<platform::ui::Button*>& BackButton() { return m_backButton.All(); }
    platform::ui::Button* GetBackButton(SystemManager::ScreenOrientation o) { return m_backButton.Get(o); }
    platform::ui::Button* GetBackButton() { return m_backButton.Get(); }
    const std::vector<platform::ui::Button*>& BackButtonNoAnimation() { return m_backButtonNoAnimation.All(); }
    platform::ui::Button* GetBackButtonNoAnimation(SystemManager::ScreenOrientation o)
    {
        return m_backButtonNoAnimation.Get(o);
    }
    platform::ui::Button* GetBackButtonNoAnimation() { return m_backButtonNoAnimation.Get(); }
    const std::vector<platform::Animator*>& MenuInOutAnimation() { return m_menuInOutAnimation.All(); }
    platform::Animator* GetMenuInOutAnimation(SystemManager::ScreenOrientation o) { return m_menuInOutAnimation.Get(o); }

private:
    void Report(Label label, int index, bool controllerInput);
    void HookButtons();
    void Animate(const char* trigger);
    // Slots that both orientations have.
    int CommonSlotCount();

    std::vector<ButtonType> m_buttonTypes;
    int m_selectIndex = 0;
    bool m_playAnimation = false;
    int m_animationRun = 0;  // of the newest in/out animation; older waits end quietly
    OptionMenuType m_optionMenuType = OptionMenuType::MainTitle;
    bool m_isControllerInput = false;
    bool m_buttonsHooked = false;
    std::vector<OnClickListenerDelegate> m_onClickListener;
    CachedControl<platform::Animator> m_menuInOutAnimation{this, Label::MenuInOutAnimation};
    CachedControl<platform::ui::Button> m_button{this, Label::Button};
    CachedControl<BindMenuMessage> m_text{this, Label::Text};
    CachedControl<platform::Animator> m_cursor{this, Label::Cursor};
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::Button> m_backButtonNoAnimation{this, Label::BackButtonNoAnimation};
};
