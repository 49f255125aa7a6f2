#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/KeyConfigImage.h"
#include "config/KeyConfigWork.h"
#include "frame/BindMenuMessage.h"
#include "frame/CanvasMatching.h"
#include "frame/MenuMessage.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "input/GameInputManager.h"
#include "input/SwitchButtonImage.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Controls.h"
#include "save/SystemSave.h"

class ScrollText;

// The view of the key configuration screen (layout "UI/KeyConfig"): a list
// of rows, one per pad button of the tab shown, each with the button's
// picture or glyph and the name of the game key it sends; a picture of the
// pad with a marker on the selected button; two tab buttons; save, reset and
// back buttons. Touches and menu keys become calls of the click listeners
// (label, index). Rows are clones of the layout's first row, made on first
// need per orientation and kept.
//
// Two tabs exist: the on-screen pad's eight buttons and a two-handed
// controller's sixteen. Setup always opens the pad tab and hides the other
// tab's button.
class KeyConfigView : public ViewBase {
public:
    using Label = Define::ViewLabel::KeyConfig;
    using Icon = SwitchButtonImage::Icon;
    using Key = GameInputManager::Key;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    enum class Tab : std::int32_t { Handheld = 0, VPad = 1, _Count = 2 };
    // Style of a key name.
    enum class TextType : std::int32_t { Default = 0, VPad = 1, Leak = 2 };
    // Sprite number of a row's pad-button picture; _Count: no picture.
    enum class VPadImage : std::int32_t { A = 0, B = 1, START = 2, SELECT = 3, Up = 4, Down = 5, Left = 6, Right = 7, _Count = 8 };

    // One row: its glyph (Invalid: none), its button and its picture
    // (_Count: none).
    struct MenuItemDatas {
        Icon icon = Icon::Invalid;
        SystemSave::ButtonId button = SystemSave::ButtonId::None;
        VPadImage image = VPadImage::_Count;

        MenuItemDatas(Icon i, SystemSave::ButtonId b) : icon(i), button(b) {}
        MenuItemDatas(VPadImage i, SystemSave::ButtonId b) : button(b), image(i) {}
    };

    // The tab shown: its rows and the map it shows and edits (the work
    // copy's, not owned).
    struct TabData {
        Tab tab = Tab::_Count;
        const std::vector<MenuItemDatas>* datas = nullptr;
        std::shared_ptr<SystemSave::KeyMap> config;
    };

    // The rows of one orientation; entry 0 is the layout's first row.
    struct MenuItem {
        platform::Ref<platform::GameObject> m_menuItemParent;
        std::vector<platform::Ref<ViewComponentCollection>> m_menuItem;
    };

    // The handheld tab's rows, glyph only.
    static const std::vector<MenuItemDatas>& HandheldIcons();
    // The pad tab's rows, picture only.
    static const std::vector<MenuItemDatas>& VPadIcons();
    // The glyph of the pad picture's marker for each pad row.
    static const std::array<Icon, 8>& VPadMarkerIcons();

    // The menu message naming what `key` does in `title` (a game title
    // number, 0..2), in the style `textType`; KEYCONFIG_CONTROL_NONE for keys
    // without a name there.
    static MenuMessage::Label GetControlText(Key key, SystemSave::GameTitle title, TextType textType);

    std::string ResourceName() const override { return "UI/KeyConfig"; }
    void LoadEnd() override;
    void SetInteractable(bool interactable) override;
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnSelect(int label, int index) override;

    // First show of the maps: the pad tab whatever `startTab` says, the
    // handheld tab's button hidden, row 0 focused.
    void Setup(SystemSave::GameTitle title, std::shared_ptr<KeyConfigWork> keyConfigWork, Tab startTab);
    // Takes a (new) work copy and draws the tab shown again.
    void SetKeyConfigData(std::shared_ptr<KeyConfigWork> keyConfigWork);
    // Switches the tab (without `force`, nothing when it is shown already).
    // A value that is no tab is ignored.
    void SetTab(Tab tab, bool force);
    Tab GetTab() const { return m_tabData.tab; }
    // The map of the tab shown (the work copy's, edited in place); none when
    // the work copy has no map for the tab.
    const std::shared_ptr<SystemSave::KeyMap>& GetConfigData() const { return m_tabData.config; }
    // The row's button; None for a row the tab does not have.
    SystemSave::ButtonId GetButtonId(int index) const;
    // The first row of the tab with that button; the tab's row count when none.
    int GetIndex(SystemSave::ButtonId button) const;
    // Rows in use (the rows of the tab shown).
    int GetMenuItemActiveCount() const { return m_menuItemActiveCount; }
    // The tab's remembered row.
    int GetSelectIndex() const;
    // Redraws one row's key name; nothing for a row not in use.
    void UpdateButton(int index);

    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();
    // Calls the listeners as a menu key does (IsControllerInput set for the
    // call); the third argument is not read.
    void OnClickListenerInvoke(Label label, int index, bool controllerInput);
    bool IsControllerInput() const { return m_isControllerInput; }

    // Button looks. The row's "Select" (and its cursor's "Enter") plays for
    // touch and keys alike; save, reset, back and the shoulder glyphs animate
    // only for keys and call back at once for a touch.
    void SelectMenuButton(int index, bool select, EndCallback endCallback = {});
    void SelectSaveButton(bool select, EndCallback endCallback = {});
    void SelectResetButton(bool select, EndCallback endCallback = {});
    void SelectBackButton(bool select, EndCallback endCallback = {});
    void EnterIconL(EndCallback endCallback = {});
    void EnterIconR(EndCallback endCallback = {});
    // The save button's disabled cover shown exactly when `enable` is false
    // (the button stays clickable).
    void SetSaveButtonEnabled(bool enable);
    // The reset button is always available: nothing.
    void SetResetButtonEnabled(bool enable) { (void)enable; }
    // The row's button (current orientation) reports a long press.
    bool CheckMenuButtonLongClick(int index);

    // Rows: entry 0 landscape, entry 1 anything else.
    const MenuItem& GetMenuItem(SystemManager::ScreenOrientation orientation) const;
    // Row controls; none for a row not made yet or another orientation value.
    platform::ui::Button* GetMenuButton(int index, SystemManager::ScreenOrientation orientation) const;
    platform::Animator* GetMenuCursor(int index, SystemManager::ScreenOrientation orientation) const;
    SwitchButtonImage* GetMenuIconSwitch(int index, SystemManager::ScreenOrientation orientation) const;
    SpriteList* GetMenuIcon(int index, SystemManager::ScreenOrientation orientation) const;
    BindMenuMessage* GetMenuText(int index, SystemManager::ScreenOrientation orientation) const;
    ScrollText* GetMenuScrollText(int index, SystemManager::ScreenOrientation orientation) const;

    // Other controls: every copy, one orientation's, the current orientation's.
    const std::vector<platform::ui::Button*>& TabButton() { return m_tabButton.All(); }
    const std::vector<platform::ui::Button*>& GetTabButton(SystemManager::ScreenOrientation o) { return m_tabButton.List(o); }
    const std::vector<platform::ui::Button*>& GetTabButton() { return GetTabButton(SystemManager::GetScreenOrientation()); }
    const std::vector<platform::ui::RectTransform*>& TopVPad() { return m_topVPad.All(); }
    platform::ui::RectTransform* GetTopVPad(SystemManager::ScreenOrientation o) { return m_topVPad.Get(o); }
    platform::ui::RectTransform* GetTopVPad() { return m_topVPad.Get(); }
    const std::vector<platform::ui::RectTransform*>& TopHandheld() { return m_topHandheld.All(); }
    platform::ui::RectTransform* GetTopHandheld(SystemManager::ScreenOrientation o) { return m_topHandheld.Get(o); }
    platform::ui::RectTransform* GetTopHandheld() { return m_topHandheld.Get(); }
    const std::vector<KeyConfigImageVPad*>& ImageVPad() { return m_imageVPad.All(); }
    KeyConfigImageVPad* GetImageVPad(SystemManager::ScreenOrientation o) { return m_imageVPad.Get(o); }
    KeyConfigImageVPad* GetImageVPad() { return m_imageVPad.Get(); }
    const std::vector<KeyConfigImageHandheld*>& ImageHandheld() { return m_imageHandheld.All(); }
    KeyConfigImageHandheld* GetImageHandheld(SystemManager::ScreenOrientation o) { return m_imageHandheld.Get(o); }
    KeyConfigImageHandheld* GetImageHandheld() { return m_imageHandheld.Get(); }
    const std::vector<platform::ui::Button*>& BackButton() { return m_backButton.All(); }
    platform::ui::Button* GetBackButton(SystemManager::ScreenOrientation o) { return m_backButton.Get(o); }
    platform::ui::Button* GetBackButton() { return m_backButton.Get(); }
    const std::vector<platform::ui::Button*>& SaveButton() { return m_saveButton.All(); }
    platform::ui::Button* GetSaveButton(SystemManager::ScreenOrientation o) { return m_saveButton.Get(o); }
    platform::ui::Button* GetSaveButton() { return m_saveButton.Get(); }
    const std::vector<platform::ui::Button*>& ResetButton() { return m_resetButton.All(); }
    platform::ui::Button* GetResetButton(SystemManager::ScreenOrientation o) { return m_resetButton.Get(o); }
    platform::ui::Button* GetResetButton() { return m_resetButton.Get(); }
    const std::vector<platform::ui::RectTransform*>& SaveButtonDisable() { return m_saveButtonDisable.All(); }
    platform::ui::RectTransform* GetSaveButtonDisable(SystemManager::ScreenOrientation o) { return m_saveButtonDisable.Get(o); }
    platform::ui::RectTransform* GetSaveButtonDisable() { return m_saveButtonDisable.Get(); }
    const std::vector<platform::ui::RectTransform*>& ResetButtonDisable() { return m_resetButtonDisable.All(); }
    platform::ui::RectTransform* GetResetButtonDisable(SystemManager::ScreenOrientation o) { return m_resetButtonDisable.Get(o); }
    const std::vector<ViewComponentCollection*>& MenuItemTop() { return m_menuItemTop.All(); }
    ViewComponentCollection* GetMenuItemTop(SystemManager::ScreenOrientation o) { return m_menuItemTop.Get(o); }
    const std::vector<platform::Animator*>& SwitchIconL() { return m_switchIconL.All(); }
    platform::Animator* GetSwitchIconL(SystemManager::ScreenOrientation o) { return m_switchIconL.Get(o); }
    const std::vector<platform::Animator*>& SwitchIconR() { return m_switchIconR.All(); }
    platform::Animator* GetSwitchIconR(SystemManager::ScreenOrientation o) { return m_switchIconR.Get(o); }
    // The layout-level row controls reach the first row only.
    const std::vector<platform::ui::Button*>& MenuButton() { return m_menuButton.All(); }
    const std::vector<BindMenuMessage*>& MenuText() { return m_menuText.All(); }
    const std::vector<SpriteList*>& MenuIcon() { return m_menuIcon.All(); }
    const std::vector<SwitchButtonImage*>& MenuIconSwitch() { return m_menuIconSwitch.All(); }
    const std::vector<platform::Animator*>& MenuCursor() { return m_menuCursor.All(); }

private:
    static int Side(SystemManager::ScreenOrientation orientation);
    static bool IsTab(Tab tab) { return tab == Tab::Handheld || tab == Tab::VPad; }
    ViewComponentCollection* Row(int index, SystemManager::ScreenOrientation orientation) const;
    bool InUse(int index) const { return index >= 0 && index < m_menuItemActiveCount; }
    int RowCount() const;
    MenuMessage::Label RowName(int index) const;
    void DrawTab(SystemManager::ScreenOrientation orientation);
    void SetupMenuItemCount(int count, SystemManager::ScreenOrientation orientation);
    void SelectRow(int index);
    void InvokeListeners(Label label, int index) const;
    void ClickByKey(Label label, int index);
    // The controls of one label in both orientations, for the animators.
    std::vector<platform::Object*> Copies(int label) const;
    std::vector<platform::Object*> RowButtons(int index) const;
    std::vector<platform::Object*> RowCursors(int index) const;
    void AnimateForKeys(Label label, const char* parameter, bool value, EndCallback endCallback);
    void TriggerForKeys(Label label, EndCallback endCallback);

    std::array<MenuItem, 2> m_menuItem;  // [0] landscape, [1] portrait
    TabData m_tabData;
    std::shared_ptr<KeyConfigWork> m_keyConfigWork;
    std::array<int, 2> m_selectIndex{0, 0};  // per tab
    int m_menuItemActiveCount = 0;
    SystemSave::GameTitle m_title = SystemSave::GameTitle::Zolt1;
    bool m_isControllerInput = false;
    std::vector<OnClickListenerDelegate> m_onClickListener;

    CachedControl<platform::ui::Button> m_tabButton{this, Label::TabButton};
    CachedControl<platform::ui::RectTransform> m_topHandheld{this, Label::TopHandheld};
    CachedControl<platform::ui::RectTransform> m_topVPad{this, Label::TopVPad};
    CachedControl<KeyConfigImageHandheld> m_imageHandheld{this, Label::ImageHandheld};
    CachedControl<KeyConfigImageVPad> m_imageVPad{this, Label::ImageVPad};
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::Button> m_resetButton{this, Label::ResetButton};
    CachedControl<platform::ui::RectTransform> m_resetButtonDisable{this, Label::ResetButtonDisable};
    CachedControl<platform::ui::Button> m_saveButton{this, Label::SaveButton};
    CachedControl<platform::ui::RectTransform> m_saveButtonDisable{this, Label::SaveButtonDisable};
    CachedControl<ViewComponentCollection> m_menuItemTop{this, Label::MenuItemTop};
    CachedControl<platform::ui::Button> m_menuButton{this, Label::MenuButton};
    CachedControl<BindMenuMessage> m_menuText{this, Label::MenuText};
    CachedControl<SpriteList> m_menuIcon{this, Label::MenuIcon};
    CachedControl<SwitchButtonImage> m_menuIconSwitch{this, Label::MenuIconSwitch};
    CachedControl<platform::Animator> m_menuCursor{this, Label::MenuCursor};
    CachedControl<platform::Animator> m_switchIconL{this, Label::SwitchIconL};
    CachedControl<platform::Animator> m_switchIconR{this, Label::SwitchIconR};
};
