#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/DescriptionView.h"
#include "frame/DialogScreenBase.h"
#include "frame/DialogViewBase.h"
#include "frame/TextObject.h"
#include "frame/ViewComponentCollection.h"
#include "frame/ViewLabel.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/Controls.h"

class ScrollText;

// Request and result of the pick-one list (the caller and the list share
// it): in, the title, the rows, the help text of each row (none: the list
// shows no help of its own) and the row focused at opening; out, the row
// picked and whether one was picked (false: the user backed out).
struct SubMenuWork {
    TextObjectPtr title;
    std::vector<TextObjectPtr> buttons;
    std::optional<std::vector<TextObjectPtr>> descriptions;
    int selectIndex = 0;
    bool isDecide = false;
};

// The view of the pick-one list (layout "UI/SubMenu"): a title, the rows (a
// template row and copies of it, made on demand and kept), a back button and
// the focus cursor. The common screen keeps it loaded, so the rows persist
// from one use to the next.
class SubMenuView : public DialogViewBase {
public:
    using Label = Define::ViewLabel::SubMenu;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    // The rows of one orientation.
    struct MenuItem {
        platform::Ref<platform::GameObject> m_menuItemParent;
        std::vector<platform::Ref<ViewComponentCollection>> m_menuItem;
    };

    std::string ResourceName() const override { return "UI/SubMenu"; }
    void LoadEnd() override;
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnSelect(int label, int index) override;
    void OnChangeLanguage(SystemSave::Language language) override;
    // Also keeps the focused row in view while the in-animation plays.
    void PlayInAnim() override;

    void Setup(std::shared_ptr<SubMenuWork> work);
    // Picks a row: focuses it first when needed, then the row's button bool
    // "Select" (calling back once played, at most 3 s) and its cursor's
    // "Enter".
    void SelectButton(int index, bool select, EndCallback endCallback = {});
    // After a key: the back button's bool "Decide" (at most 3 s); after a
    // touch: no animation, the callback at once.
    void SelectBackButton(bool select, EndCallback endCallback = {});
    int GetSelectIndex() const { return m_selectIndex; }
    using ViewBase::SetScrollItemVisiblePos;
    // Scrolls the list only as far as needed to show all of row `selectIndex`.
    void SetScrollItemVisiblePos(int selectIndex);
    void AddListener(OnClickListenerDelegate onClickListener);
    void RemoveAllListeners() override;
    void OnClickListenerInvoke(Label label, int index, bool controllerInput);
    bool IsControllerInput() const { return m_isControllerInput; }
    int RowCount(SystemManager::ScreenOrientation orientation) const;
    const std::shared_ptr<SubMenuWork>& Work() const { return m_work; }

    // Row controls (none for a row not made yet).
    platform::ui::Button* GetMenuButton(int index, SystemManager::ScreenOrientation orientation) const;
    platform::ui::Button* GetButton(int index, SystemManager::ScreenOrientation orientation) const
    {
        return GetMenuButton(index, orientation);
    }
    platform::Animator* GetMenuCursor(int index, SystemManager::ScreenOrientation orientation) const;
    platform::ui::RectTransform* GetCursor(int index, SystemManager::ScreenOrientation orientation) const;
    platform::ui::Text* GetMenuText(int index, SystemManager::ScreenOrientation orientation) const;
    ScrollText* GetMenuScrollText(int index, SystemManager::ScreenOrientation orientation) const;
    // Other controls: every copy, one orientation's, the current orientation's.
    const std::vector<platform::ui::Text*>& TitleText() { return m_titleText.All(); }
    platform::ui::Text* GetTitleText(SystemManager::ScreenOrientation orientation) { return m_titleText.Get(orientation); }
    const std::vector<platform::ui::RectTransform*>& NoTitle() { return m_noTitle.All(); }
    platform::ui::RectTransform* GetNoTitle(SystemManager::ScreenOrientation orientation) { return m_noTitle.Get(orientation); }
    const std::vector<platform::ui::Button*>& BackButton() { return m_backButton.All(); }
    platform::ui::Button* GetBackButton(SystemManager::ScreenOrientation orientation) { return m_backButton.Get(orientation); }
    platform::ui::Button* GetBackButton() { return m_backButton.Get(); }
    const std::vector<platform::ui::ScrollRect*>& ScrollRect() { return m_scrollRect.All(); }
    platform::ui::ScrollRect* GetScrollRect(SystemManager::ScreenOrientation orientation) { return m_scrollRect.Get(orientation); }
    platform::ui::ScrollRect* GetScrollRect() { return m_scrollRect.Get(); }
    const std::vector<platform::ui::RectTransform*>& MenuTop() { return m_menuTop.All(); }
    platform::ui::RectTransform* GetMenuTop(SystemManager::ScreenOrientation orientation) { return m_menuTop.Get(orientation); }
    platform::ui::RectTransform* GetMenuTop() { return m_menuTop.Get(); }
    const std::vector<platform::Animation*>& InOutAnimation() { return m_inOutAnimation.All(); }
    platform::Animation* GetInOutAnimation(SystemManager::ScreenOrientation orientation) { return m_inOutAnimation.Get(orientation); }
    platform::Animation* GetInOutAnimation() { return m_inOutAnimation.Get(); }

private:
    static int Side(SystemManager::ScreenOrientation orientation);
    ViewComponentCollection* Row(int index, SystemManager::ScreenOrientation orientation) const;
    void SetupMenuItem(SystemManager::ScreenOrientation orientation, int index);
    void SelectRow(int index);
    int Count() const;

    std::array<MenuItem, 2> m_menuItem;  // [0] landscape, [1] portrait
    std::shared_ptr<SubMenuWork> m_work;
    int m_selectIndex = -1;
    bool m_isControllerInput = false;
    DialogListeners<Label> m_onClickListener;
    CachedControl<platform::ui::Text> m_titleText{this, Label::TitleText};
    CachedControl<platform::ui::RectTransform> m_noTitle{this, Label::NoTitle};
    CachedControl<ViewComponentCollection> m_itemTop{this, Label::ItemTop};
    CachedControl<platform::ui::Button> m_backButton{this, Label::BackButton};
    CachedControl<platform::ui::ScrollRect> m_scrollRect{this, Label::ScrollRect};
    CachedControl<platform::ui::RectTransform> m_menuTop{this, Label::MenuTop};
};

// The pick-one list as a child screen over the shared list view. Opened with
// AddScreen and an end callback that reads the request. One list at a time
// uses the view (see DialogScreenBase); one whose layout is missing closes at
// once as if the user had backed out (isDecide false, selectIndex as given).
class SubMenuScreen : public DialogScreenBase {
public:
    // The help line's sorting order while a list without help texts is open.
    static constexpr int NOT_DESCRIPTION_SORT_ORDER = 649;

    explicit SubMenuScreen(std::shared_ptr<SubMenuWork> work)
        : DialogScreenBase(ViewTypeOf<SubMenuView>()), m_subMenuWork(std::move(work))
    {
    }
    void OnClick(SubMenuView::Label label, int index);
    const std::shared_ptr<SubMenuView>& View() const { return m_subMenuView; }

protected:
    void Start() override;
    void UpdateFirst() override;
    void ReleaseView() override;
    void AnswerWithoutLayout() override;

private:
    std::shared_ptr<SubMenuView> m_subMenuView;
    std::shared_ptr<SubMenuWork> m_subMenuWork;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
    int m_descriptionPrevSortOrder = 0;
};
