#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/BindMenuMessage.h"
#include "frame/MenuMessage.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "input/GameInputManager.h"
#include "input/KeyGlyphs.h"
#include "platform/ui/Controls.h"

// The view of the key guide (layout "UI/OpManualMenu"): which key does what
// in the menus, on a keyboard tab (captions of the keyboard layout the input
// manager reports) and a controller tab, each a list of eight rows of a
// caption and a key glyph; two columns in landscape, one in portrait. Built
// once from fixed tables when the screen starts; nothing on it is edited.
class OpManualMenuView : public ViewBase {
public:
    using Label = Define::ViewLabel::OpManualMenu;
    using Key = GameInputManager::Key;
    using O = SystemManager::ScreenOrientation;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    enum class eTab : std::int32_t { Keyboard = 0, Controller = 1, _Count = 2 };
    enum class eMenu : std::int32_t {
        CursorUp = 0,
        CursorDown = 1,
        CursorRight = 2,
        CursorLeft = 3,
        Decide = 4,
        Cancel = 5,
        ChangeLanguage = 6,
        OptionMenu = 7,
        FullScreen = 8,
        SaveCapture = 9,
        _Count = 10,
    };

    struct TabData {
        eTab tab = eTab::Keyboard;
    };

    // One caption row: a keyboard key (and a second one, 0: none), or a
    // logical key for the controller.
    struct MenuData {
        eMenu m_menu = eMenu::_Count;
        std::int32_t m_keyboard = 0;
        std::int32_t m_mouse = 0;
        Key m_gameKey = Key::None;
        MenuMessage::Label m_message{};

        MenuData(eMenu menu, std::int32_t keyboard, std::int32_t mouse, MenuMessage::Label label)
            : m_menu(menu), m_keyboard(keyboard), m_mouse(mouse), m_message(label)
        {
        }
        MenuData(eMenu menu, Key gameKey, MenuMessage::Label label) : m_menu(menu), m_gameKey(gameKey), m_message(label) {}
    };
    using Table = std::vector<MenuData>;
    // The columns of one page: landscape [left, right], portrait [one].
    using Columns = std::vector<const Table*>;

    // One column of rows.
    struct MenuItem {
        platform::Ref<platform::GameObject> m_menuItemParent;
        std::vector<platform::Ref<ViewComponentCollection>> m_menuItem;
    };

    // The static caption tables: landscape left (rows 1-4), right (5-8),
    // portrait (all eight). The QWERTZ tables equal the QWERTY ones.
    static const Table ro_keyboardQWERTYLandscapeL, ro_keyboardQWERTYLandscapeR, ro_keyboardQWERTYPortraitL;
    static const Table ro_keyboardAZERTYLandscapeL, ro_keyboardAZERTYLandscapeR, ro_keyboardAZERTYPortraitL;
    static const Table ro_keyboardQWERTZLandscapeL, ro_keyboardQWERTZLandscapeR, ro_keyboardQWERTZPortraitL;
    static const Table ro_controllerLandscapeL, ro_controllerLandscapeR, ro_controllerPortraitL;

    OpManualMenuView();

    std::string ResourceName() const override { return "UI/OpManualMenu"; }
    void LoadEnd() override;
    void OnInput(int label, int index, const InputState& inputState) override;

    // Shows the tab and builds every row.
    void Setup(eTab startTab);
    void SetTab(eTab tab);
    eTab GetTab() const { return m_tabData.tab; }
    // Applies the tab shown to one orientation's pages.
    void SetTab(O screenOrientation);
    void InitMenuItem(O screenOrientation, eTab tab, bool left);
    // The column: [2] portrait, [0] landscape left, [1] landscape right;
    // none for a value that is no tab.
    MenuItem* GetMenuItem(O screenOrientation, eTab tab, bool left);
    void CreateOpManualMenu(O screenOrientation, eTab tab, const Columns& data);

    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();
    void SelectBackButton(bool select, EndCallback endCallback = {});
    bool IsControllerInput() const { return m_isControllerInput; }

    // A row's controls.
    static BindMenuMessage* RowText(ViewComponentCollection* row, O orientation);
    static std::vector<SteamKeyImage*> RowKeyImages(ViewComponentCollection* row, O orientation);

    const std::vector<platform::ui::Button*>& GetTabButton(O o) { return m_tabButton.List(o); }
    platform::ui::Button* GetBackButton(O o) { return m_backButton.Get(o); }
    platform::ui::RectTransform* GetRootKeyboard(O o) { return m_rootKeyboard.Get(o); }
    platform::ui::RectTransform* GetRootController(O o) { return m_rootController.Get(o); }

private:
    void InvokeListeners(Label label, int index) const;

    TabData m_tabData;
    bool m_isControllerInput = false;
    std::array<MenuItem, 3> m_menuItemKeyboard;
    std::array<MenuItem, 3> m_menuItemController;
    // Per view, from the static tables.
    Columns ro_keyboardQWERTYLandscape, ro_keyboardQWERTYPortrait;
    Columns ro_keyboardAZERTYLandscape, ro_keyboardAZERTYPortrait;
    Columns ro_keyboardQWERTZLandscape, ro_keyboardQWERTZPortrait;
    Columns ro_controllerLandscape, ro_controllerPortrait;
    std::vector<OnClickListenerDelegate> m_onClickListener;

    CachedControl<platform::ui::Button> m_tabButton{this, Label::TabButton};
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::RectTransform> m_menuButtonRootKeyboard{this, Label::MenuButtonRootKeyboard};
    CachedControl<platform::ui::RectTransform> m_menuButtonRootController{this, Label::MenuButtonRootController};
    CachedControl<platform::ui::RectTransform> m_rootKeyboard{this, Label::RootKeyboard};
    CachedControl<platform::ui::RectTransform> m_rootController{this, Label::RootController};
    CachedControl<ViewComponentCollection> m_menuItemTop{this, Label::MenuItemTop};
};
