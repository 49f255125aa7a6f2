/*
 * Builds and runs a menu whose rows come from a SubMenuWork shared with the screen. LoadEnd takes
 * each orientation's first row as the pattern; Setup clones rows from it, binds their texts and
 * focuses one. OnSelect handles a focus change: cursors, marquees, scroll position and
 * description. Touches and keys reach the same listener list, which leads to
 * SubMenuScreen::OnClick; that writes the answer into the work and then starts the closing.
 */
#include "frame/SubMenu.h"

#include <algorithm>

#include "frame/ScrollText.h"
#include "platform/Layout.h"

using O = SystemManager::ScreenOrientation;
using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::Text;

namespace {

constexpr int L(SubMenuView::Label label) { return static_cast<int>(label); }
constexpr O kOrientations[] = {O::Landscape, O::Portrait};

}  // namespace

// ---- rows ---------------------------------------------------------------------------------

int SubMenuView::Side(O orientation) { return orientation == O::Portrait ? 1 : 0; }

// Rows the current work asks for. RowCount gives the rows made so far, which can be more because
// surplus rows are hidden and kept.
int SubMenuView::Count() const { return m_work ? static_cast<int>(m_work->buttons.size()) : 0; }

int SubMenuView::RowCount(O orientation) const { return static_cast<int>(m_menuItem[Side(orientation)].m_menuItem.size()); }

ViewComponentCollection* SubMenuView::Row(int index, O orientation) const
{
    // Side maps every orientation but Portrait to the landscape list, so other values are turned
    // away here.
    if (orientation != O::Landscape && orientation != O::Portrait) return nullptr;
    const auto& rows = m_menuItem[Side(orientation)].m_menuItem;
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(index)].Get();
}

Button* SubMenuView::GetMenuButton(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<Button>(L(Label::Button), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

platform::Animator* SubMenuView::GetMenuCursor(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<platform::Animator>(L(Label::Cursor), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

RectTransform* SubMenuView::GetCursor(int index, O o) const
{
    platform::Animator* cursor = GetMenuCursor(index, o);
    return cursor ? platform::ui::RectOf(cursor) : nullptr;
}

Text* SubMenuView::GetMenuText(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<Text>(L(Label::Text), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

ScrollText* SubMenuView::GetMenuScrollText(int index, O o) const
{
    Text* text = GetMenuText(index, o);
    return text ? text->GetGameObject()->GetComponent<ScrollText>() : nullptr;
}

void SubMenuView::LoadEnd()
{
    for (O o : kOrientations) {
        MenuItem& item = m_menuItem[Side(o)];
        item.m_menuItem.clear();
        ViewComponentCollection* top = m_itemTop.Get(o);
        // A layout without a row for this orientation keeps an empty list, and SetupMenuItem and
        // Row then find nothing to work on.
        if (!top) continue;
        item.m_menuItem.emplace_back(top);
        item.m_menuItemParent = top->GetGameObject()->GetParent();
    }
    SetupSelectCallback();
}

void SubMenuView::SetupMenuItem(O orientation, int index)
{
    MenuItem& item = m_menuItem[Side(orientation)];
    if (item.m_menuItem.empty()) return;
    // Clones until the index exists: with 1 row and index 3 it makes rows 1, 2 and 3, and for an
    // existing row it makes none.
    while (static_cast<int>(item.m_menuItem.size()) <= index) {
        ViewComponentCollection* first = item.m_menuItem.front().Get();
        platform::GameObject* parent = item.m_menuItemParent.Get();
        if (!first || !parent) return;
        platform::GameObject* copy = platform::Instantiate(first->GetGameObject(), parent);
        auto* table = copy ? copy->GetComponent<ViewComponentCollection>() : nullptr;
        if (!table) return;
        const int i = static_cast<int>(item.m_menuItem.size());
        const LayoutOrientation lo = ViewComponentCollection::ConvOrientation(orientation);
        if (auto* button = table->GetComponent<Button>(L(Label::Button), lo)) {
            AddSelectable(button, L(Label::Button), i, lo);
            // The listener current at click time, when there is one.
            button->onClick.AddListener([this, i] { m_onClickListener.Invoke(Label::Button, i); });
        }
        item.m_menuItem.emplace_back(table);
    }
    // A kept row may have been hidden by an earlier Setup with fewer entries.
    if (ViewComponentCollection* row = Row(index, orientation)) row->GetGameObject()->SetActive(true);
}

// ---- set-up and focus -------------------------------------------------------------------------

void SubMenuView::Setup(std::shared_ptr<SubMenuWork> work)
{
    m_work = std::move(work);
    if (!m_work) return;
    const SubMenuWork& w = *m_work;
    if (w.title) {
        w.title->Bind(TitleText());
    }
    const bool noTitle = !w.title || w.title->GetText().empty();
    for (RectTransform* r : NoTitle()) r->GetGameObject()->SetActive(noTitle);
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        for (O o : kOrientations) SetupMenuItem(o, i);
        if (const TextObjectPtr& text = w.buttons[static_cast<std::size_t>(i)])
            text->Bind(std::vector<Text*>{GetMenuText(i, O::Landscape), GetMenuText(i, O::Portrait)});
    }
    for (O o : kOrientations)
        for (int i = count; i < RowCount(o); ++i)
            if (ViewComponentCollection* row = Row(i, o)) row->GetGameObject()->SetActive(false);
    // With -1 here the first OnSelect below counts as a move, so the marquees restart even when
    // the menu reopens on the same row.
    m_selectIndex = -1;
    if (w.selectIndex < 0 || w.selectIndex >= count) return;  // no row to focus
    SelectRow(w.selectIndex);
    // The selection may not have come back through OnSelect, for instance when this orientation
    // has no button; the focus is then set directly.
    if (m_selectIndex != w.selectIndex) OnSelect(L(Label::Button), w.selectIndex);
}

void SubMenuView::SelectRow(int index)
{
    if (Button* button = GetMenuButton(index, SystemManager::GetScreenOrientation())) button->Select();
}

void SubMenuView::OnSelect(int label, int index)
{
    if (label != L(Label::Button) || !m_work) return;
    const int count = Count();
    const bool moved = index != m_selectIndex;
    for (int r = 0; r < count; ++r)
        for (O o : kOrientations) {
            if (platform::Animator* cursor = GetMenuCursor(r, o)) {
                if (!cursor->GetGameObject()->GetActiveSelf()) cursor->GetGameObject()->SetActive(true);
                cursor->SetBool(GetAnimatorHash("Select"), r == index);
            }
            if (ScrollText* marquee = GetMenuScrollText(r, o)) {
                // Only the focused row scrolls on; after a move the others enter again and then
                // hold.
                marquee->SetForceScrollStop(r != index);
                if (moved) marquee->ResetScroll(true);
            }
        }
    m_selectIndex = index;
    SetScrollItemVisiblePos(index);
    const auto& descriptions = m_work->descriptions;
    // The list may be shorter than the buttons; focusing a row without an entry leaves the
    // description text as it was.
    if (descriptions && index >= 0 && index < static_cast<int>(descriptions->size()))
        if (const auto& work = GetDescriptionWork()) work->SetText((*descriptions)[static_cast<std::size_t>(index)]);
}

void SubMenuView::SetScrollItemVisiblePos(int selectIndex)
{
    const O o = SystemManager::GetScreenOrientation();
    platform::ui::ScrollRect* scroll = GetScrollRect(o);
    ViewComponentCollection* first = Row(0, o);
    if (!scroll || !first || !m_work) return;
    const RectTransform* viewport = scroll->Viewport();
    const RectTransform* row = platform::ui::RectOf(first);
    if (!viewport || !row) return;
    const float H = viewport->GetRect().height;
    float S = 0;
    if (RectTransform* content = scroll->content.Get())
        if (auto* group = content->GetGameObject()->GetComponent<platform::ui::VerticalLayoutGroup>()) S = group->spacing;
    const float h = row->GetRect().height;
    const float n = static_cast<float>(Count());
    const float T = h * n + S * (n - 1);
    // Past this check T - H is positive, which the divisions below need.
    if (T <= H) return;
    const float y = (h + S) * static_cast<float>(selectIndex);
    // Position 1 is the top and 0 the bottom. At upper the row touches the viewport's top edge, at
    // lower its bottom edge; between them it is already whole in view. With h = 80, S = 10, 10
    // rows and H = 400, T is 890. Row 6 has y = 540, upper = 0 and lower = 1 - 220/490 = 0.55, so
    // a list at the top moves to 0.55: it scrolls by 220 and shows 220 to 620, where the row ends.
    const float upper = std::clamp(1 - y / (T - H), 0.0f, 1.0f);
    const float lower = std::clamp(1 - (y + h - H) / (T - H), 0.0f, 1.0f);
    const float p = scroll->GetVerticalNormalizedPosition();
    if (p < upper)
        scroll->SetVerticalNormalizedPosition(upper);
    else if (p > lower)
        scroll->SetVerticalNormalizedPosition(lower);
}

void SubMenuView::PlayInAnim()
{
    DialogViewBase::PlayInAnim();
    AddUpdateFunc([this] {
        if (!IsPlayAnim()) return true;
        // m_selectIndex is read on each call, so a focus moved during the animation is followed;
        // with no focus (-1) the list goes to its top.
        SetScrollItemVisiblePos(m_selectIndex);
        return false;
    });
}

void SubMenuView::OnChangeLanguage(SystemSave::Language)
{
    if (!m_work) return;
    if (m_work->title) m_work->title->Reload();
    for (const TextObjectPtr& t : m_work->buttons)
        if (t) t->Reload();
}

// ---- choosing ------------------------------------------------------------------------------------

void SubMenuView::SelectButton(int index, bool select, EndCallback endCallback)
{
    // A tapped row need not be the focused one, so the focus moves there before its cursor is
    // animated.
    if (index != m_selectIndex) OnSelect(L(Label::Button), index);
    std::vector<platform::Object*> buttons, cursors;
    for (O o : kOrientations) {
        if (Button* b = GetMenuButton(index, o)) buttons.push_back(b);
        if (platform::Animator* c = GetMenuCursor(index, o)) cursors.push_back(c);
    }
    // The end callback goes with the buttons alone, so the cursor animation does not run it a
    // second time.
    PlayAnimator_SetBool(buttons, "Select", select, std::move(endCallback), 3.0f);
    PlayAnimator_SetBool(cursors, "Enter", select);
}

void SubMenuView::SelectBackButton(bool select, EndCallback endCallback)
{
    // The flag is raised only by OnClickListenerInvoke for controller input. A tap on the button
    // itself leaves it down, so the Decide animation is skipped and the callback runs at once.
    if (m_isControllerInput) {
        PlayAnimator_SetBool(L(Label::BackButton), -1, "Decide", select, std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

void SubMenuView::OnClickListenerInvoke(Label label, int index, bool controllerInput)
{
    // Holds just while the listeners run, so a listener that wants the back button's animation has
    // to call SelectBackButton before it returns.
    m_isControllerInput = controllerInput;
    m_onClickListener.Invoke(label, index);
    m_isControllerInput = false;
}

void SubMenuView::AddListener(OnClickListenerDelegate onClickListener)
{
    if (!m_onClickListener.Add(std::move(onClickListener))) return;  // the buttons report to the list already
    for (O o : kOrientations) {
        if (Button* back = GetBackButton(o))
            back->onClick.AddListener([this] { m_onClickListener.Invoke(Label::BackButton, 0); });
        // Row 0 comes from the layout; cloned rows got their click listener in SetupMenuItem.
        // LoadEnd must have run for row 0 to be found.
        if (Button* first = GetMenuButton(0, o))
            first->onClick.AddListener([this] { m_onClickListener.Invoke(Label::Button, 0); });
    }
}

void SubMenuView::RemoveAllListeners()
{
    // Cloned rows keep their button listeners, which then meet an emptied list. Row 0's is taken
    // off so that the next AddListener does not double it.
    m_onClickListener.Clear();
    for (O o : kOrientations) {
        if (Button* back = GetBackButton(o)) back->onClick.RemoveAllListeners();
        if (Button* first = GetMenuButton(0, o)) first->onClick.RemoveAllListeners();
    }
}

void SubMenuView::OnInput(int, int, const InputState& inputState)
{
    // Decide and cancel come before the row count, so a menu with no rows can still be left.
    if (inputState.IsDecide()) {
        OnClickListenerInvoke(Label::DecideButton, 0, true);
        return;
    }
    if (inputState.IsCancelOrBackButton()) {
        OnClickListenerInvoke(Label::BackButton, 0, true);
        return;
    }
    const int n = Count(), s = m_selectIndex;
    if (n <= 0) return;
    if (inputState.IsDown()) {
        // With 4 rows and the focus on row 3, a held key stops there and a fresh press goes to row
        // 0. With no focus (-1) Down picks row 0.
        if (s < n - 1) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(s + 1);
        } else if (inputState.IsCrossFirst()) {  // wraps only on a fresh press
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(0);
        }
    } else if (inputState.IsUp()) {
        if (s > 0) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(s - 1);
        } else if (inputState.IsCrossFirst()) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(n - 1);
        }
    }
}

// ---- the screen ----------------------------------------------------------------------------------

void SubMenuScreen::AnswerWithoutLayout()
{
    if (m_subMenuWork) m_subMenuWork->isDecide = false;
}

void SubMenuScreen::Start()
{
    // On this return m_subMenuView stays empty, so UpdateFirst and OnClick do nothing.
    if (!TakeView()) return;
    m_subMenuView = GetView<SubMenuView>();
    if (!m_subMenuView || !m_subMenuWork) return;
    if (m_subMenuWork->descriptions) {
        m_descriptionWork = ViewBase::OpenDescription(this);
        // Must come before Setup, whose first OnSelect already writes a description.
        m_subMenuView->SetDescriptionWork(m_descriptionWork);
    } else {
        const auto top = ViewBase::GetCurrentDescription();
        // Remembered so that ReleaseView can give the order back.
        m_descriptionPrevSortOrder = top ? top->sortOrder : 0;
        if (top) top->SetSortOrder(NOT_DESCRIPTION_SORT_ORDER);
    }
    m_subMenuView->ResetAnim();
    m_subMenuView->SetActive(true);
    m_subMenuView->Setup(m_subMenuWork);
    m_subMenuView->PlayInAnim();
}

void SubMenuScreen::UpdateFirst()
{
    if (!m_subMenuView) return;
    m_subMenuView->SetInteractable(true);
    m_subMenuView->AddListener([this](SubMenuView::Label label, int index) { OnClick(label, index); });
}

void SubMenuScreen::OnClick(SubMenuView::Label label, int index)
{
    if (!m_subMenuView || !m_subMenuWork) return;
    const std::function<void()> close = CloseCallback();
    switch (label) {
    case SubMenuView::Label::Button:
    case SubMenuView::Label::DecideButton:
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        // DecideButton comes with index 0 whatever the focus is, so the row is asked from the
        // view.
        m_subMenuWork->selectIndex = label == SubMenuView::Label::Button ? index : m_subMenuView->GetSelectIndex();
        m_subMenuWork->isDecide = true;
        // The answer is complete before the animation that ends in close begins, and input goes
        // off so that a second press does not replace it.
        m_subMenuView->SetInteractable(false);
        m_subMenuView->SelectButton(m_subMenuWork->selectIndex, true, close);
        break;
    case SubMenuView::Label::BackButton:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        // selectIndex is left alone: a menu opened on row 2 and cancelled from row 4 still says 2.
        m_subMenuWork->isDecide = false;
        m_subMenuView->SetInteractable(false);
        m_subMenuView->SelectBackButton(true, close);
        break;
    default:
        break;
    }
}

void SubMenuScreen::ReleaseView()
{
    if (m_subMenuWork && !m_subMenuWork->descriptions)
        if (const auto top = ViewBase::GetCurrentDescription()) top->SetSortOrder(m_descriptionPrevSortOrder);
    if (m_subMenuView) m_subMenuView->SetDescriptionWork(nullptr);
    if (m_subMenuWork) {
        // The work is shared and can outlive this view, so the text objects that Setup bound to
        // the view's texts are reset.
        if (m_subMenuWork->title) m_subMenuWork->title->Reset();
        for (const TextObjectPtr& t : m_subMenuWork->buttons)
            if (t) t->Reset();
    }
}
