/*
 * Builds and drives the key guide page: tables of menu actions and their keys become rows cloned
 * from a layout template, one set per orientation and tab. Setup chooses the tab, finds each
 * column's parent and then fills the columns, taking the keyboard table that matches the current
 * layout. Both orientations are filled and switched together. Button clicks and the cancel key
 * meet in InvokeListeners, and a flag raised during key input tells SelectBackButton whether to
 * animate.
 */
#include "config/OpManualMenuView.h"

#include "input/BindingCode.h"
#include "platform/Layout.h"

using O = SystemManager::ScreenOrientation;
using K = GameInputManager::Key;
using Msg = MenuMessage::Label;
using M = OpManualMenuView::eMenu;
using Tab = OpManualMenuView::eTab;
using platform::ui::Button;

namespace {

constexpr int L(OpManualMenuView::Label label) { return static_cast<int>(label); }
constexpr O kOrientations[] = {O::Landscape, O::Portrait};
constexpr std::int32_t kLeftShift = CodeOf(platform::KeyCode::LeftShift);

void ShowObject(platform::Component* component, bool active)
{
    if (component) component->GetGameObject()->SetActive(active);
}

using Table = OpManualMenuView::Table;

// Copies `count` rows starting at `from`. The range is not checked, so from + count must not
// exceed the table's size: Rows(all, 4, 4) on eight rows takes entries 4 to 7, decide to option
// menu.
Table Rows(const Table& all, std::size_t from, std::size_t count)
{
    return Table(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// The eight rows of one keyboard layout: up, down, left, right, decide,
// cancel, language, option menu.
Table Keyboard(char up, char left, char language)
{
    // The letters S, D, X and R are the same for each layout; the parameters cover those that
    // move. The 0 is the mouse code and means that the row has no second glyph. The order matters,
    // since the landscape columns are cut from this table by position.
    return {
        {M::CursorUp, LetterCode(up), 0, Msg::OPMANUALMENU_CAPTION_CURSOR_UP},
        {M::CursorDown, LetterCode('S'), 0, Msg::OPMANUALMENU_CAPTION_CURSOR_DOWN},
        {M::CursorLeft, LetterCode(left), 0, Msg::OPMANUALMENU_CAPTION_CURSOR_LEFT},
        {M::CursorRight, LetterCode('D'), 0, Msg::OPMANUALMENU_CAPTION_CURSOR_RIGHT},
        {M::Decide, LetterCode('X'), 0, Msg::OPMANUALMENU_CAPTION_DECIDE},
        {M::Cancel, kLeftShift, 0, Msg::OPMANUALMENU_CAPTION_CANCEL},
        {M::ChangeLanguage, LetterCode(language), 0, Msg::OPMANUALMENU_CAPTION_CHANGE_LANGUAGE},
        {M::OptionMenu, LetterCode('R'), 0, Msg::OPMANUALMENU_CAPTION_OPTION_MENU},
    };
}

// Built on the first call and then shared, so the table is ready whenever the static members below
// ask for it during their own initialisation.
const Table& QwertyRows()
{
    static const Table rows = Keyboard('W', 'A', 'Q');
    return rows;
}
// AZERTY has Z, Q and A where QWERTY has W, A and Q, so the guide names the same physical keys on
// both layouts.
const Table& AzertyRows()
{
    static const Table rows = Keyboard('Z', 'Q', 'A');
    return rows;
}
const Table& ControllerRows()
{
    // The decide row shows the glyph of Cancel and the cancel row that of Decide.
    static const Table rows{
        {M::CursorUp, K::Up, Msg::OPMANUALMENU_CAPTION_CURSOR_UP},
        {M::CursorDown, K::Down, Msg::OPMANUALMENU_CAPTION_CURSOR_DOWN},
        {M::CursorLeft, K::Left, Msg::OPMANUALMENU_CAPTION_CURSOR_LEFT},
        {M::CursorRight, K::Right, Msg::OPMANUALMENU_CAPTION_CURSOR_RIGHT},
        {M::Decide, K::Cancel, Msg::OPMANUALMENU_CAPTION_DECIDE},
        {M::Cancel, K::Decide, Msg::OPMANUALMENU_CAPTION_CANCEL},
        {M::ChangeLanguage, K::ZL, Msg::OPMANUALMENU_CAPTION_CHANGE_LANGUAGE},
        {M::OptionMenu, K::ZR, Msg::OPMANUALMENU_CAPTION_OPTION_MENU},
    };
    return rows;
}

}  // namespace

// Landscape splits the eight rows into a left column with the four cursor directions and a right
// column with the other four; portrait keeps all eight in one column.
const Table OpManualMenuView::ro_keyboardQWERTYLandscapeL = Rows(QwertyRows(), 0, 4);
const Table OpManualMenuView::ro_keyboardQWERTYLandscapeR = Rows(QwertyRows(), 4, 4);
const Table OpManualMenuView::ro_keyboardQWERTYPortraitL = QwertyRows();
const Table OpManualMenuView::ro_keyboardAZERTYLandscapeL = Rows(AzertyRows(), 0, 4);
const Table OpManualMenuView::ro_keyboardAZERTYLandscapeR = Rows(AzertyRows(), 4, 4);
const Table OpManualMenuView::ro_keyboardAZERTYPortraitL = AzertyRows();
// QWERTZ reuses the QWERTY rows: the two layouts swap Y and Z, and no row uses either letter.
const Table OpManualMenuView::ro_keyboardQWERTZLandscapeL = Rows(QwertyRows(), 0, 4);
const Table OpManualMenuView::ro_keyboardQWERTZLandscapeR = Rows(QwertyRows(), 4, 4);
const Table OpManualMenuView::ro_keyboardQWERTZPortraitL = QwertyRows();
const Table OpManualMenuView::ro_controllerLandscapeL = Rows(ControllerRows(), 0, 4);
const Table OpManualMenuView::ro_controllerLandscapeR = Rows(ControllerRows(), 4, 4);
const Table OpManualMenuView::ro_controllerPortraitL = ControllerRows();

// Groups the static tables into column lists holding pointers, not copies. The list's length sets
// how many columns CreateOpManualMenu fills: two for landscape, one for portrait.
OpManualMenuView::OpManualMenuView()
    : ro_keyboardQWERTYLandscape{&ro_keyboardQWERTYLandscapeL, &ro_keyboardQWERTYLandscapeR},
      ro_keyboardQWERTYPortrait{&ro_keyboardQWERTYPortraitL},
      ro_keyboardAZERTYLandscape{&ro_keyboardAZERTYLandscapeL, &ro_keyboardAZERTYLandscapeR},
      ro_keyboardAZERTYPortrait{&ro_keyboardAZERTYPortraitL},
      ro_keyboardQWERTZLandscape{&ro_keyboardQWERTZLandscapeL, &ro_keyboardQWERTZLandscapeR},
      ro_keyboardQWERTZPortrait{&ro_keyboardQWERTZPortraitL},
      ro_controllerLandscape{&ro_controllerLandscapeL, &ro_controllerLandscapeR},
      ro_controllerPortrait{&ro_controllerPortraitL}
{
}

void OpManualMenuView::LoadEnd() { SetupSelectCallback(); }

// ---- set-up ------------------------------------------------------------------------------

void OpManualMenuView::Setup(eTab startTab)
{
    SetTab(startTab);
    // The parents must be found before any CreateOpManualMenu call, which skips a column without
    // one. Portrait has no call for a right column because it would resolve to the same slot as
    // the left.
    InitMenuItem(O::Landscape, Tab::Keyboard, true);
    InitMenuItem(O::Landscape, Tab::Keyboard, false);
    InitMenuItem(O::Landscape, Tab::Controller, true);
    InitMenuItem(O::Landscape, Tab::Controller, false);
    InitMenuItem(O::Portrait, Tab::Keyboard, true);
    InitMenuItem(O::Portrait, Tab::Controller, true);
    using Layout = GameInputManager::eKeyboardLayout;
    // The layout is read here once, so the rows don't follow a later change by themselves. A value
    // outside the three cases leaves the keyboard columns empty, while the controller columns are
    // still filled.
    switch (GameInputManager::GetKeyboardLayout()) {
    case Layout::QWERTZ:
        CreateOpManualMenu(O::Landscape, Tab::Keyboard, ro_keyboardQWERTZLandscape);
        CreateOpManualMenu(O::Portrait, Tab::Keyboard, ro_keyboardQWERTZPortrait);
        break;
    case Layout::AZERTY:
        CreateOpManualMenu(O::Landscape, Tab::Keyboard, ro_keyboardAZERTYLandscape);
        CreateOpManualMenu(O::Portrait, Tab::Keyboard, ro_keyboardAZERTYPortrait);
        break;
    case Layout::QWERTY:
        CreateOpManualMenu(O::Landscape, Tab::Keyboard, ro_keyboardQWERTYLandscape);
        CreateOpManualMenu(O::Portrait, Tab::Keyboard, ro_keyboardQWERTYPortrait);
        break;
    default:
        break;
    }
    CreateOpManualMenu(O::Landscape, Tab::Controller, ro_controllerLandscape);
    CreateOpManualMenu(O::Portrait, Tab::Controller, ro_controllerPortrait);
}

// Slots 0 and 1 are the left and right landscape columns and slot 2 is the portrait column, for
// which `left` is ignored. Any orientation other than landscape gets slot 2; a value that is no
// tab gets null.
OpManualMenuView::MenuItem* OpManualMenuView::GetMenuItem(O screenOrientation, eTab tab, bool left)
{
    std::array<MenuItem, 3>* columns = tab == Tab::Keyboard     ? &m_menuItemKeyboard
                                       : tab == Tab::Controller ? &m_menuItemController
                                                                : nullptr;
    if (!columns) return nullptr;
    if (screenOrientation != O::Landscape) return &(*columns)[2];
    return &(*columns)[left ? 0 : 1];
}

// Empties the column and looks up the object its rows will hang under. If the layout lacks that
// root, the parent stays empty and the column gets no rows.
void OpManualMenuView::InitMenuItem(O screenOrientation, eTab tab, bool left)
{
    MenuItem* column = GetMenuItem(screenOrientation, tab, left);
    if (!column) return;
    column->m_menuItem.clear();
    column->m_menuItemParent.Reset();
    auto& roots = tab == Tab::Controller ? m_menuButtonRootController : m_menuButtonRootKeyboard;
    const auto& parents = roots.List(screenOrientation);
    // The right landscape column hangs under the second root in the list; the left one and the
    // portrait column use the first.
    const std::size_t which = screenOrientation == O::Landscape && !left ? 1 : 0;
    if (which < parents.size() && parents[which]) column->m_menuItemParent = parents[which]->GetGameObject();
}

// Looks in the row's own collection, not the view's, so each clone yields its own text widget.
BindMenuMessage* OpManualMenuView::RowText(ViewComponentCollection* row, O orientation)
{
    return row ? row->GetComponent<BindMenuMessage>(L(Label::MenuItemText), ViewComponentCollection::ConvOrientation(orientation))
               : nullptr;
}

std::vector<SteamKeyImage*> OpManualMenuView::RowKeyImages(ViewComponentCollection* row, O orientation)
{
    return row ? row->GetComponents<SteamKeyImage>(L(Label::MenuItemKeyImage), ViewComponentCollection::ConvOrientation(orientation))
               : std::vector<SteamKeyImage*>{};
}

// Clones the orientation's template row once per table entry, fills in the caption and glyphs, and
// keeps the clone in its column. Does nothing when the layout has no template for that
// orientation.
void OpManualMenuView::CreateOpManualMenu(O screenOrientation, eTab tab, const Columns& data)
{
    ViewComponentCollection* top = m_menuItemTop.Get(screenOrientation);
    if (!top) return;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Table 0 goes to the left column and the next one to the right. With portrait's single
        // table, i is 0 and the slot is 2.
        MenuItem* column = GetMenuItem(screenOrientation, tab, i == 0);
        platform::GameObject* parent = column ? column->m_menuItemParent.Get() : nullptr;
        if (!parent || !data[i]) continue;
        for (const MenuData& row : *data[i]) {
            platform::GameObject* copy = platform::Instantiate(top->GetGameObject(), parent);
            auto* table = copy ? copy->GetComponent<ViewComponentCollection>() : nullptr;
            if (!table) continue;
            if (BindMenuMessage* text = RowText(table, screenOrientation)) text->SetLabel(row.m_message);
            const std::vector<SteamKeyImage*> glyphs = RowKeyImages(table, screenOrientation);
            // A row needs both glyph widgets; with fewer, it is still added, with its caption but
            // without key pictures set here.
            if (glyphs.size() >= 2 && glyphs[0] && glyphs[1]) {
                // The widgets decide for themselves whether they stay shown.
                if (tab == Tab::Controller) {
                    glyphs[0]->SetKeyImage(row.m_gameKey);
                    ShowObject(glyphs[1], false);
                } else {
                    glyphs[0]->SetKeyImage(row.m_keyboard);
                    // Visibility is set before the picture, so that whatever SetKeyImage decides
                    // about showing the widget is not overwritten.
                    ShowObject(glyphs[1], row.m_mouse != 0);
                    if (row.m_mouse != 0) glyphs[1]->SetKeyImage(row.m_mouse);
                }
            }
            copy->SetActive(true);
            column->m_menuItem.emplace_back(table);
        }
    }
}

// Updates both orientations, whichever is on screen, then marks the tab button whose index equals
// the tab's number and unmarks the other.
void OpManualMenuView::SetTab(eTab tab)
{
    m_tabData.tab = tab;
    SetTab(O::Landscape);
    SetTab(O::Portrait);
    for (int i = 0; i < 2; ++i) PlayAnimator_SetBool(L(Label::TabButton), i, "Select", i == static_cast<int>(tab));
}

// Shows the root of the current tab and hides the other; a value that is neither tab hides both.
void OpManualMenuView::SetTab(O screenOrientation)
{
    ShowObject(m_rootKeyboard.Get(screenOrientation), m_tabData.tab == Tab::Keyboard);
    ShowObject(m_rootController.Get(screenOrientation), m_tabData.tab == Tab::Controller);
}

// ---- input and listeners ------------------------------------------------------------------

void OpManualMenuView::InvokeListeners(Label label, int index) const
{
    const auto listeners = m_onClickListener;  // a listener may remove them all
    for (const auto& listener : listeners)
        if (listener) listener(label, index);
}

void OpManualMenuView::OnInput(int label, int index, const InputState& inputState)
{
    (void)label;
    (void)index;
    // Keys cannot change the tab; only a click on a tab button does.
    if (!inputState.IsCancelOrBackButton()) return;
    // The flag holds just while the listeners run. A listener must therefore call SelectBackButton
    // within this call to get the animation; a later call counts as a touch.
    m_isControllerInput = true;
    InvokeListeners(Label::BackButton, 0);
    m_isControllerInput = false;
}

// Stores the listener and connects the buttons of both orientations. The buttons call
// InvokeListeners rather than the listener itself, so clicks and the cancel key take the same
// path. An empty listener is ignored.
void OpManualMenuView::AddListener(OnClickListenerDelegate listener)
{
    if (!listener) return;
    m_onClickListener.push_back(listener);
    for (O o : kOrientations) {
        const auto& tabs = GetTabButton(o);
        // The button's position in the list is passed on as the index, which the screen reads as
        // the tab number; buttons past the second are not connected.
        for (std::size_t n = 0; n < tabs.size() && n < 2; ++n)
            if (tabs[n]) tabs[n]->onClick.AddListener([this, n] { InvokeListeners(Label::TabButton, static_cast<int>(n)); });
        if (Button* back = m_backButton.Get(o)) back->onClick.AddListener([this] { InvokeListeners(Label::BackButton, 0); });
    }
}

// Undoes both halves of AddListener: the stored list and the button handlers, which hold a plain
// pointer to this view.
void OpManualMenuView::RemoveAllListeners()
{
    m_onClickListener.clear();
    for (O o : kOrientations) {
        for (Button* tab : GetTabButton(o))
            if (tab) tab->onClick.RemoveAllListeners();
        if (Button* back = m_backButton.Get(o)) back->onClick.RemoveAllListeners();
    }
}

// For key input the end callback is handed to the animation; for a touch it runs at once, before
// this method returns. Either way an empty callback is allowed by the touch path's check.
void OpManualMenuView::SelectBackButton(bool select, EndCallback endCallback)
{
    if (m_isControllerInput) {
        PlayAnimator_SetBool(GetComponents(L(Label::BackButton), -1), "Decide", select, std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}
