#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/KeyConfigView.h"
#include "frame/BindMenuMessage.h"
#include "frame/CanvasMatching.h"
#include "frame/MenuMessage.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "input/SwitchButtonImage.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "save/SystemSave.h"

// The view of the operation manual (layout "UI/OpManual"): for the title
// being played, what each button of the on-screen pad does under the key
// preset shown, with a picture of the pad, the three preset buttons and the
// key configuration button (user preset only). A second page, for a
// controller held in both hands, is complete but never shown: the manual
// opens on the pad page and hides the tab that leads to it.
class OpManualView : public ViewBase {
public:
    using Label = Define::ViewLabel::OpManual;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    enum class Tab : std::int32_t { Handheld = 0, VPad = 1, _Count = 2 };
    // Sprite index of a pad row's icon.
    enum class VPadIconSpriteList : std::int32_t { A = 0, B = 1, Start = 2, Select = 3, Up = 4, Down = 5, Left = 6, Right = 7 };
    // Row index; the layout's row lists (MenuText, MenuIcon) are indexed by it.
    enum class MenuItemType : std::int32_t {
        Handheld_ZL = 0,
        Handheld_L = 1,
        Handheld_Minus = 2,
        Handheld_LStick = 3,
        Handheld_LStickPress = 4,
        Handheld_Up = 5,
        Handheld_Down = 6,
        Handheld_Right = 7,
        Handheld_Left = 8,
        Handheld_ZR = 9,
        Handheld_R = 10,
        Handheld_Plus = 11,
        Handheld_A = 12,
        Handheld_B = 13,
        Handheld_X = 14,
        Handheld_Y = 15,
        Handheld_RStick = 16,
        Handheld_RStickPress = 17,
        VPad_Up = 18,
        VPad_Down = 19,
        VPad_Right = 20,
        VPad_Left = 21,
        VPad_A = 22,
        VPad_B = 23,
        VPad_Start = 24,
        VPad_Select = 25,
        _Count = 26,
    };

    struct TabData {
        Tab tab = Tab::_Count;
    };

    std::string ResourceName() const override { return "UI/OpManual"; }
    void LoadEnd() override;
    void OnInput(int label, int index, const InputState& inputState) override;

    // Stores the title and the presets of the two pages and opens the pad
    // page; the handheld tab (tab button 0) is hidden. `startTab` and
    // `singlePreset` are not consulted.
    void Setup(SystemSave::GameTitle title, Tab startTab, SystemSave::KeyPreset handhedPreset,
               SystemSave::KeyPreset singlePreset, SystemSave::KeyPreset vPadPreset);
    // Shows a page and fills it; a value that is no page is ignored.
    void SetTab(Tab tab);
    Tab GetTab() const { return m_tabData.tab; }
    // The preset shown on a page.
    SystemSave::KeyPreset GetPreset(Tab tab) const;
    // The page shown takes `preset` (announced when it is another one).
    void SetPreset(SystemSave::KeyPreset preset, bool announce);
    // Fills the page shown for `preset` (`tab` is not consulted): the rows
    // from the preset's map (when there is one), the pad picture, the preset
    // controls. A value that is no preset changes nothing.
    void SetItemData(Tab tab, SystemSave::KeyPreset preset);
    void SetItemText(MenuItemType type, const SystemSave::KeyMap& map, SystemSave::ButtonId buttonId,
                     KeyConfigView::TextType textType);
    void SetItemText(MenuItemType type, MenuMessage::Label label);
    void SetMenuIconImage(MenuItemType type, VPadIconSpriteList sprite);

    // Back and key configuration buttons: "Decide" after a key (calling back
    // once played, at most 3 s); after a touch no animation, the callback at once.
    void SelectBackButton(bool select, EndCallback endCallback = {});
    void SelectKeyConfigButton(bool select, EndCallback endCallback = {});
    void EnterIconL(EndCallback endCallback = {});
    void EnterIconR(EndCallback endCallback = {});

    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();
    // Reports a click as a key does (IsControllerInput set for the call).
    void OnClickListenerInvoke(Label label, int index, bool controllerInput);
    bool IsControllerInput() const { return m_isControllerInput; }
    void Release() {}

    // The landscape positions of the pad picture's halves as the layout had them.
    platform::Vector2 GetPosVPadL() const { return m_posVPadL; }
    platform::Vector2 GetPosVPadR() const { return m_posVPadR; }

    // Controls: every copy, one orientation's (one control, or the list),
    // the current orientation's.
    const std::vector<platform::ui::Button*>& TabButton() { return m_tabButton.All(); }
    const std::vector<platform::ui::Button*>& GetTabButton(SystemManager::ScreenOrientation o) { return m_tabButton.List(o); }
    const std::vector<platform::ui::RectTransform*>& TopHandheld() { return m_topHandheld.All(); }
    platform::ui::RectTransform* GetTopHandheld(SystemManager::ScreenOrientation o) { return m_topHandheld.Get(o); }
    const std::vector<platform::ui::RectTransform*>& TopVPad() { return m_topVPad.All(); }
    platform::ui::RectTransform* GetTopVPad(SystemManager::ScreenOrientation o) { return m_topVPad.Get(o); }
    const std::vector<platform::ui::RectTransform*>& ImageHandheld() { return m_imageHandheld.All(); }
    const std::vector<platform::ui::RectTransform*>& ImageVPad() { return m_imageVPad.All(); }
    const std::vector<platform::ui::RectTransform*>& MenuItem() { return m_menuItem.All(); }
    const std::vector<SpriteList*>& GetMenuIcon(SystemManager::ScreenOrientation o) { return m_menuIcon.List(o); }
    const std::vector<SwitchButtonImage*>& GetMenuIconSwitch(SystemManager::ScreenOrientation o) { return m_menuIconSwitch.List(o); }
    const std::vector<BindMenuMessage*>& GetMenuText(SystemManager::ScreenOrientation o) { return m_menuText.List(o); }
    // The row control of `type` in one orientation; none when the layout lacks it.
    BindMenuMessage* GetMenuText(MenuItemType type, SystemManager::ScreenOrientation o) const;
    SpriteList* GetMenuIcon(MenuItemType type, SystemManager::ScreenOrientation o) const;
    const std::vector<platform::ui::Button*>& BackButton() { return m_backButton.All(); }
    platform::ui::Button* GetBackButton(SystemManager::ScreenOrientation o) { return m_backButton.Get(o); }
    platform::ui::Button* GetBackButton() { return m_backButton.Get(); }
    const std::vector<platform::ui::Button*>& PresetAButton() { return m_presetAButton.All(); }
    platform::ui::Button* GetPresetAButton(SystemManager::ScreenOrientation o) { return m_presetAButton.Get(o); }
    platform::ui::Button* GetPresetAButton() { return m_presetAButton.Get(); }
    const std::vector<platform::ui::Button*>& PresetBButton() { return m_presetBButton.All(); }
    platform::ui::Button* GetPresetBButton(SystemManager::ScreenOrientation o) { return m_presetBButton.Get(o); }
    platform::ui::Button* GetPresetBButton() { return m_presetBButton.Get(); }
    const std::vector<platform::ui::Button*>& PresetUserButton() { return m_presetUserButton.All(); }
    platform::ui::Button* GetPresetUserButton(SystemManager::ScreenOrientation o) { return m_presetUserButton.Get(o); }
    platform::ui::Button* GetPresetUserButton() { return m_presetUserButton.Get(); }
    const std::vector<platform::Animator*>& PresetACursor() { return m_presetACursor.All(); }
    const std::vector<platform::Animator*>& PresetBCursor() { return m_presetBCursor.All(); }
    const std::vector<platform::Animator*>& PresetUserCursor() { return m_presetUserCursor.All(); }
    const std::vector<platform::ui::Button*>& KeyConfigButton() { return m_keyConfigButton.All(); }
    platform::ui::Button* GetKeyConfigButton(SystemManager::ScreenOrientation o) { return m_keyConfigButton.Get(o); }
    platform::ui::Button* GetKeyConfigButton() { return m_keyConfigButton.Get(); }
    const std::vector<platform::Animator*>& SwitchIconL() { return m_switchIconL.All(); }
    const std::vector<platform::Animator*>& SwitchIconR() { return m_switchIconR.All(); }
    const std::vector<platform::ui::RectTransform*>& VPadImagePreset_A() { return m_vPadImagePresetA.All(); }
    platform::ui::RectTransform* GetVPadImagePreset_A(SystemManager::ScreenOrientation o) { return m_vPadImagePresetA.Get(o); }
    const std::vector<platform::ui::RectTransform*>& VPadImagePreset_B() { return m_vPadImagePresetB.All(); }
    platform::ui::RectTransform* GetVPadImagePreset_B(SystemManager::ScreenOrientation o) { return m_vPadImagePresetB.Get(o); }
    const std::vector<platform::ui::RectTransform*>& VPadLeft() { return m_vPadLeft.All(); }
    platform::ui::RectTransform* GetVPadLeft(SystemManager::ScreenOrientation o) { return m_vPadLeft.Get(o); }
    const std::vector<platform::ui::RectTransform*>& VPadRight() { return m_vPadRight.All(); }
    platform::ui::RectTransform* GetVPadRight(SystemManager::ScreenOrientation o) { return m_vPadRight.Get(o); }
    const std::vector<platform::ui::Text*>& AnnounceText() { return m_announceText.All(); }
    platform::ui::Text* GetAnnounceText(SystemManager::ScreenOrientation o) { return m_announceText.Get(o); }
    const std::vector<platform::Animator*>& AnnounceAnimation() { return m_announceAnimation.All(); }
    platform::Animator* GetAnnounceAnimation(SystemManager::ScreenOrientation o) { return m_announceAnimation.Get(o); }

private:
    static bool IsTab(Tab tab) { return tab == Tab::Handheld || tab == Tab::VPad; }
    void Report(Label label, int index);
    void ShowPresetControls(SystemSave::KeyPreset preset);
    void SetPadPicture(SystemSave::KeyPreset preset);
    void AnimateForKeys(Label label, bool select, EndCallback endCallback);
    void TriggerForKeys(Label label, EndCallback endCallback);

    TabData m_tabData;
    std::array<SystemSave::KeyPreset, 2> presets{SystemSave::KeyPreset::User, SystemSave::KeyPreset::User};
    SystemSave::GameTitle m_title = SystemSave::GameTitle::Zolt1;
    platform::Vector2 m_posVPadL{};
    platform::Vector2 m_posVPadR{};
    bool m_isControllerInput = false;
    OnClickListenerDelegate m_onClickListener;

    CachedControl<platform::ui::Button> m_tabButton{this, Label::TabButton};
    CachedControl<platform::ui::RectTransform> m_topHandheld{this, Label::TopHandheld};
    CachedControl<platform::ui::RectTransform> m_topVPad{this, Label::TopVPad};
    CachedControl<platform::ui::RectTransform> m_imageHandheld{this, Label::ImageHandheld};
    CachedControl<platform::ui::RectTransform> m_imageVPad{this, Label::ImageVPad};
    CachedControl<platform::ui::RectTransform> m_menuItem{this, Label::MenuItem};
    CachedControl<SpriteList> m_menuIcon{this, Label::MenuIcon};
    CachedControl<SwitchButtonImage> m_menuIconSwitch{this, Label::MenuIconSwitch};
    CachedControl<BindMenuMessage> m_menuText{this, Label::MenuText};
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::Button> m_presetAButton{this, Label::PresetAButton};
    CachedControl<platform::ui::Button> m_presetBButton{this, Label::PresetBButton};
    CachedControl<platform::ui::Button> m_presetUserButton{this, Label::PresetUserButton};
    CachedControl<platform::Animator> m_presetACursor{this, Label::PresetACursor};
    CachedControl<platform::Animator> m_presetBCursor{this, Label::PresetBCursor};
    CachedControl<platform::Animator> m_presetUserCursor{this, Label::PresetUserCursor};
    CachedControl<platform::ui::Button> m_keyConfigButton{this, Label::KeyConfigButton};
    CachedControl<platform::Animator> m_switchIconL{this, Label::SwitchIconL};
    CachedControl<platform::Animator> m_switchIconR{this, Label::SwitchIconR};
    CachedControl<platform::ui::RectTransform> m_vPadImagePresetA{this, Label::VPadImagePreset_A};
    CachedControl<platform::ui::RectTransform> m_vPadImagePresetB{this, Label::VPadImagePreset_B};
    CachedControl<platform::ui::RectTransform> m_vPadLeft{this, Label::VPadLeft};
    CachedControl<platform::ui::RectTransform> m_vPadRight{this, Label::VPadRight};
    CachedControl<platform::ui::Text> m_announceText{this, Label::AnnounceText};
    CachedControl<platform::Animator> m_announceAnimation{this, Label::AnnounceAnimation};
};
