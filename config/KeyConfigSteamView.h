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
#include "input/KeyGlyphs.h"
#include "input/SwitchButtonImage.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Controls.h"
#include "save/SystemSave.h"

class ScrollText;

// The view of the extended key configuration (layout "UI/KeyConfigSteam"),
// in a landscape and a portrait copy, with three tab pages: the keyboard and
// the controller page (one row per game key, made at run time from the row
// template: the key's name and one or two key glyphs), and the virtual pad
// page (its picture and eight rows, one per on-screen pad button). It holds
// the binding lists of the keyboard and controller pages with their change
// rules and comparisons, shows the capture panel ("press a key") of the
// screen and the Reset and Save buttons with their disabled overlays, and
// moves a selection cursor with the direction keys. Clicks and key commands
// go to the screen through one listener.
class KeyConfigSteamView : public ViewBase {
public:
    using Label = Define::ViewLabel::KeyConfigSteam;
    using Key = GameInputManager::Key;
    using O = SystemManager::ScreenOrientation;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;
    using KeyboardList = std::vector<SystemSave::KeyboardData>;
    using ButtonList = std::vector<SystemSave::PadButtonData>;
    using AxisList = std::vector<SystemSave::PadAxisData>;

    enum class eTab : std::int32_t { Keyboard = 0, Controller = 1, VPad = 2, _Count = 3 };
    // Sprite number of a virtual pad row's picture; _Count: none.
    enum class VPadImage : std::int32_t { A = 0, B = 1, START = 2, SELECT = 3, Up = 4, Down = 5, Left = 6, Right = 7, _Count = 8 };

    struct TabData {
        eTab tab = eTab::_Count;
    };

    // One column of keyboard or controller rows.
    struct MenuItem {
        struct Data {
            Key m_inputKey = Key::None;
            platform::Ref<ViewComponentCollection> m_collection;
        };
        platform::Ref<platform::GameObject> m_menuItemParent;
        std::vector<Data> m_menuItem;

        // Destroys every row and forgets them.
        void Release();
        // The row's cursor; none for an index outside the list.
        platform::Animator* GetMunuItemCursor(O orientation, int index) const;
    };

    // The virtual pad rows of one orientation; row 0 is the layout's template.
    struct MenuItemVPad {
        platform::Ref<platform::GameObject> m_menuItemParent;
        std::vector<platform::Ref<ViewComponentCollection>> m_menuItem;
    };

    struct SelectInfoLandscape {
        int m_selectRow = 0;
        int m_selectColumn = 0;
        int m_rowMax = 0;
        int m_columnMax = 0;
    };
    struct SelectInfoPortrait {
        int m_selectIndex = 0;
        int m_selectMax = 0;
    };
    struct SelectInfo {
        SelectInfoLandscape m_landscapeInfo;
        SelectInfoPortrait m_portraitinfo;
        Key m_selectInputKey = Key::None;
    };

    // One virtual pad row: its console glyph (Invalid: none), button and
    // picture (_Count: none).
    struct MenuItemDataVPad {
        SwitchButtonImage::Icon icon = SwitchButtonImage::Icon::Invalid;
        SystemSave::ButtonId button = SystemSave::ButtonId::None;
        VPadImage image = VPadImage::_Count;

        MenuItemDataVPad(SwitchButtonImage::Icon i, SystemSave::ButtonId b) : icon(i), button(b) {}
        MenuItemDataVPad(VPadImage i, SystemSave::ButtonId b) : button(b), image(i) {}
    };

    struct TabDataVPad {
        eTab tab = eTab::_Count;
        const std::vector<MenuItemDataVPad>* datas = nullptr;
        std::shared_ptr<SystemSave::KeyMap> config;  // the work copy's, edited in place
    };

    // Only records of these keys enter the lists; ten of them have rows.
    static const std::vector<Key> ro_editableInputKeyList;
    static const std::vector<Key> ro_inputKeyListLandscapeL;
    static const std::vector<Key> ro_inputKeyListLandscapeR;
    static const std::vector<Key> ro_inputKeyListPortraitL;
    // The text box of a row without and with a mouse glyph.
    static constexpr platform::Vector2 ro_MenuItemTextWidth{450.0f, 150.0f};
    static constexpr platform::Vector2 ro_MenuItemTextWidthShort{410.0f, 150.0f};
    static const std::vector<MenuItemDataVPad>& VPadIcons();

    std::string ResourceName() const override { return "UI/KeyConfigSteam"; }
    void LoadEnd() override;
    void SetInteractable(bool interactable) override;
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnSelect(int label, int index) override;

    // ---- called by the screen ----
    // Shows `startTab` (_Count: no tab), makes the rows, fills the lists.
    void Setup(eTab startTab, SystemSave::GameTitle title, std::shared_ptr<KeyConfigWork> keyConfigWork);
    // Takes a (new) work copy; the virtual pad page reads its map at its next SetTab.
    void SetKeyConfigWork(std::shared_ptr<KeyConfigWork> keyConfigWork) { m_keyConfigWork = std::move(keyConfigWork); }
    void UpdateFirst();
    // Each frame: ends a pending hide of the capture panel.
    void Update();
    eTab GetTab() const { return m_tabData.tab; }
    void SetTab(eTab tab, bool select);
    void SetVisibleDialog(bool visible, bool animated);
    bool IsDialogVisible() const { return m_bDialog; }
    bool IsDialogHiding() const { return m_bDialogOut; }
    // The pointer is over the capture panel's cancel button (current orientation).
    bool IsDialogButtonOnMouse();
    void SelectSaveButton(bool select, EndCallback endCallback = {});
    void SelectResetButton(bool select, EndCallback endCallback = {});
    void SelectBackButton(bool select, EndCallback endCallback = {});
    // Moves the selection of the keyboard or controller page to the row of `key`.
    void SelectMenuButton(Key key);
    void SelectMenuButtonVPad(int row, bool select, EndCallback endCallback = {});
    SystemSave::ButtonId GetButtonId(int row) const;
    void UpdateButton(int row);
    // The virtual pad map being edited (the work copy's).
    const std::shared_ptr<SystemSave::KeyMap>& GetVPadConfig() const { return m_tabDataVPad.config; }
    bool IsResetButtonEnabled();
    bool IsSaveButtonEnabled();
    void SetResetButtonEnabled(bool enable);
    void SetSaveButtonEnabled(bool enable);
    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();
    // Clears the lists and destroys the keyboard and controller rows.
    void Release();
    bool IsControllerInput() const { return m_isControllerInput; }

    // ---- binding lists and change rules ----
    static bool IsEditableInputKey(Key key);
    static bool IsMouseButton(std::int32_t code);
    // A keyboard key of the layout reported (keypad keys count, AltGr only
    // on AZERTY and QWERTZ).
    static bool IsKeyboardKey(std::int32_t code);
    static bool IsContainKeyCode(std::int32_t code, const std::vector<std::int32_t>& list);
    static const std::vector<std::int32_t>& MouseButtonCodes();
    static const std::vector<std::int32_t>& KeyboardCodes(GameInputManager::eKeyboardLayout layout);
    std::int32_t GetKeyCode(Key key) const;
    std::int32_t GetKeyCodeMouse(Key key) const;
    std::int32_t GetControllerKeyCode(Key key) const;
    // The glyph key of the key's first axis binding with a known axis name.
    Key GetControllerInputKey(Key key) const;
    bool ChangeKeyConfig(Key key, std::int32_t code);
    bool ChangeKeyConfigMouse(Key key, std::int32_t code);
    // A key without a working record is refused and nothing changes.
    bool ChangeKeyConfigKeyboard(Key key, std::int32_t code);
    bool ChangeKeyConfigController(Key key, std::int32_t buttonCode);
    bool ChangeKeyConfigController(Key key, const std::string& axisName, bool positive);

    // ---- comparisons, reset, save ----
    bool IsChangeKeyConfig(eTab tab) const;
    bool IsSaveable(eTab tab) const;
    static bool IsChange(const SystemSave::KeyMap* a, const SystemSave::KeyMap* b);
    void ResetKeyConfig(eTab tab);
    // Writes the tab into the settings record and the settings file.
    void SaveViewData(eTab tab);
    void SaveKayData();
    void SavePadButtonData();
    void SavePadAxisData();

    // The working lists and reset targets.
    const KeyboardList& KeyboardWork() const { return m_keyConfigKeyboard; }
    const KeyboardList& KeyboardResetTarget() const { return m_initialKeyConfigKeyboard; }
    const ButtonList& PadButtonWork() const { return m_keyConfigPadButton; }
    const AxisList& PadAxisWork() const { return m_keyConfigPadAxis; }
    const ButtonList& PadButtonResetTarget() const { return m_initialKeyConfigPadButton; }
    const AxisList& PadAxisResetTarget() const { return m_initialKeyConfigPadAxis; }
    // The saved lists as the comparisons and the merge read them: the
    // record's, or preset A while the record has none.
    static KeyboardList SavedKeyboardList();
    static ButtonList SavedPadButtonList();
    static AxisList SavedPadAxisList();

    // ---- rows and controls ----
    const SelectInfo& GetSelectInfo(eTab tab) const { return m_selectInfo[static_cast<std::size_t>(tab)]; }
    int GetSelectIndexVPad() const { return m_selectIndex[static_cast<std::size_t>(eTab::VPad)]; }
    int GetMenuItemActiveCount() const { return m_menuItemActiveCount; }
    // Row lists of a page: column 0 (landscape left, or portrait), 1 (landscape right).
    const MenuItem* GetMenuItem(O orientation, eTab tab, bool left) const;
    // The glyph widgets of the row of `key` in one column, none when absent.
    std::vector<SteamKeyImage*> GetKeyImages(O orientation, eTab tab, Key key) const;
    // Row controls of the keyboard and controller pages.
    platform::ui::Button* GetMenuItemButton(O orientation, eTab tab, Key key) const;
    BindMenuMessage* GetMenuItemText(O orientation, eTab tab, Key key) const;
    platform::Animator* GetMenuItemCursor(O orientation, eTab tab, Key key) const;
    // Virtual pad row controls.
    platform::ui::Button* GetMenuButtonVPad(int row, O orientation) const;
    platform::Animator* GetMenuCursorVPad(int row, O orientation) const;
    SpriteList* GetMenuIconVPad(int row, O orientation) const;
    SwitchButtonImage* GetMenuIconVPadSwitchVPad(int row, O orientation) const;
    BindMenuMessage* GetMenuTextVPad(int row, O orientation) const;
    ScrollText* GetMenuScrollTextVPad(int row, O orientation) const;

    // Layout controls: every copy, one orientation's, the current orientation's.
    const std::vector<platform::ui::Button*>& GetTabButton(O o) { return m_tabButton.List(o); }
    platform::ui::Button* GetBackButton(O o) { return m_backButton.Get(o); }
    platform::ui::Button* GetSaveButton(O o) { return m_saveButton.Get(o); }
    platform::ui::Button* GetResetButton(O o) { return m_resetButton.Get(o); }
    platform::ui::RectTransform* GetSaveButtonDisable(O o) { return m_saveButtonDisable.Get(o); }
    platform::ui::RectTransform* GetResetButtonDisable(O o) { return m_resetButtonDisable.Get(o); }
    platform::ui::RectTransform* GetRootKeyboard(O o) { return m_rootKeyboard.Get(o); }
    platform::ui::RectTransform* GetRootController(O o) { return m_rootController.Get(o); }
    platform::ui::RectTransform* GetRootVPad(O o) { return m_rootVPad.Get(o); }
    platform::ui::RectTransform* GetDialogTop(O o) { return m_dialogTop.Get(o); }
    platform::Animation* GetDialogAnim(O o) { return m_dialogAnim.Get(o); }
    BindMenuMessage* GetDialogText(O o) { return m_dialogText.Get(o); }
    platform::ui::Button* GetDialogButton(O o) { return m_dialogButton.Get(o); }
    KeyConfigImageVPad* GetImageVPad(O o) { return m_imageVPad.Get(o); }

private:
    using Records = std::vector<int>;
    static int Side(O orientation) { return orientation == O::Landscape ? 0 : 1; }
    static bool IsRowTab(eTab tab) { return tab == eTab::Keyboard || tab == eTab::Controller; }
    std::array<MenuItem, 3>& Columns(eTab tab);
    const std::array<MenuItem, 3>& Columns(eTab tab) const;
    MenuItem* Column(O orientation, eTab tab, bool left);
    const MenuItem::Data* FindRow(O orientation, eTab tab, Key key) const;
    void InitMenuItem(O orientation, eTab tab, bool left);
    void CreateMenuItem(O orientation, eTab tab, const std::vector<std::vector<Key>>& columns);
    void FillLists();
    void RefreshButtons(eTab tab);

    // Glyph operations over the rows of a key on the three row lists of a page.
    template <class F>
    void ForRowsOf(eTab tab, Key key, F f);
    void UpdateKeyImage(Key key, std::int32_t code);
    void UpdateKeyImageMouse(Key key, std::int32_t code);
    void UpdateKeyImagePadButton(Key key, std::int32_t code);
    void UpdateKeyImagePadAxis(Key key, Key glyphKey);

    void SelectMenuItemLandscape(int row, int column);
    void SelectMenuItemPortrait(int index);
    void SetActiveMenuItemCursor(O orientation, eTab tab, int index, int column, bool active);
    void SetCursor(platform::Animator* cursor, bool select);
    void SelectControl(platform::ui::Button* landscape, platform::ui::Button* portrait);

    void SetTabVPad(eTab tab);
    void SetupVPadPage(O orientation);
    void SetupMenuItemCount(int count, O orientation);
    ViewComponentCollection* RowVPad(int row, O orientation) const;
    MenuMessage::Label VPadRowName(int row) const;

    void InvokeListeners(Label label, int index) const;
    void ClickByKey(Label label);
    void AnimateForKeys(Label label, bool select, EndCallback endCallback);
    std::vector<platform::Object*> Copies(Label label) const;

    TabData m_tabData;
    bool m_isControllerInput = false;
    std::array<MenuItem, 3> m_menuItemKeyboard;    // landscape left, landscape right, portrait
    std::array<MenuItem, 3> m_menuItemController;  // the same
    SystemSave::GameTitle m_title = SystemSave::GameTitle::Zolt1;
    std::shared_ptr<KeyConfigWork> m_keyConfigWork;
    bool m_bDialog = false;
    bool m_bDialogOut = false;
    std::array<SelectInfo, 3> m_selectInfo;
    std::array<MenuItemVPad, 2> m_menuItem;  // landscape, portrait
    TabDataVPad m_tabDataVPad;
    std::array<int, 3> m_selectIndex{0, 0, 0};
    int m_menuItemActiveCount = 0;
    std::vector<OnClickListenerDelegate> m_onClickListener;

    KeyboardList m_keyConfigKeyboard, m_initialKeyConfigKeyboard;
    ButtonList m_keyConfigPadButton, m_initialKeyConfigPadButton;
    AxisList m_keyConfigPadAxis, m_initialKeyConfigPadAxis;

    CachedControl<platform::ui::Button> m_tabButton{this, Label::TabButton};
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::Button> m_resetButton{this, Label::ResetButton};
    CachedControl<platform::ui::Button> m_saveButton{this, Label::SaveButton};
    CachedControl<platform::ui::RectTransform> m_menuItemRootKeyboard{this, Label::MenuItemRootKeyboard};
    CachedControl<platform::ui::RectTransform> m_menuItemRootController{this, Label::MenuItemRootController};
    CachedControl<platform::ui::RectTransform> m_rootKeyboard{this, Label::RootKeyboard};
    CachedControl<platform::ui::RectTransform> m_rootController{this, Label::RootController};
    CachedControl<platform::ui::RectTransform> m_rootVPad{this, Label::RootVPad};
    CachedControl<ViewComponentCollection> m_menuItemTop{this, Label::MenuItemTop};
    CachedControl<platform::ui::Button> m_menuItemButtonTop{this, Label::MenuItemButton};
    CachedControl<platform::ui::RectTransform> m_dialogTop{this, Label::DialogTop};
    CachedControl<platform::Animation> m_dialogAnim{this, Label::DialogAnim};
    CachedControl<BindMenuMessage> m_dialogText{this, Label::DialogText};
    CachedControl<platform::ui::Button> m_dialogButton{this, Label::DialogButton};
    CachedControl<platform::ui::RectTransform> m_resetButtonDisable{this, Label::ResetButtonDisable};
    CachedControl<platform::ui::RectTransform> m_saveButtonDisable{this, Label::SaveButtonDisable};
    CachedControl<KeyConfigImageVPad> m_imageVPad{this, Label::ImageVPad};
    CachedControl<ViewComponentCollection> m_menuVPadTop{this, Label::MenuVPadTop};
};
