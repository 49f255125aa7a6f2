/*
 * Draws and drives a key configuration view: a list of button rows, each showing the game key its
 * button is bound to, in a landscape and a portrait copy. SetTab points m_tabData at a row table
 * and a key map, DrawTab makes and fills the rows from them, and OnSelect moves the cursor, the
 * scrolling name and the picture. Clicks and key commands leave through the registered listeners,
 * and m_isControllerInput tells the button animations whether a key command is running. LoadEnd
 * has to collect the template rows before Setup or AddListener, which both reach rows through
 * them.
 */
#include "config/KeyConfigView.h"

#include "frame/BindMenuMessage.h"
#include "frame/DescriptionView.h"
#include "frame/ScrollText.h"
#include "frame/TextObject.h"
#include "input/PointerGestures.h"
#include "platform/Layout.h"
#include "platform/ui/RectTransform.h"

using O = SystemManager::ScreenOrientation;
using B = SystemSave::ButtonId;
using Msg = MenuMessage::Label;
using platform::ui::Button;

namespace {

constexpr int L(KeyConfigView::Label label) { return static_cast<int>(label); }
// Row updates loop over both orientations, so the copy that is not showing holds the same names
// and cursor after the screen turns.
constexpr O kOrientations[] = {O::Landscape, O::Portrait};

void ShowObject(platform::Component* component, bool active)
{
    // Either orientation may lack a control, so callers pass lookup results straight in and a null
    // does nothing.
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

// ---- the tables ----------------------------------------------------------------------

const std::vector<KeyConfigView::MenuItemDatas>& KeyConfigView::HandheldIcons()
{
    // The position in this table is the row number used everywhere else: by the selection, the
    // listeners and GetButtonId. These 16 rows carry a console glyph and no picture.
    static const std::vector<MenuItemDatas> rows{
        {Icon::Up, B::Up},       {Icon::Down, B::Down},   {Icon::Right, B::Right},         {Icon::Left, B::Left},
        {Icon::A, B::A},         {Icon::B, B::B},         {Icon::X, B::X},                 {Icon::Y, B::Y},
        {Icon::L, B::L},         {Icon::R, B::R},         {Icon::ZL, B::ZL},               {Icon::ZR, B::ZR},
        {Icon::Plus, B::Plus},   {Icon::Minus, B::Minus}, {Icon::StickLPress, B::StickL}, {Icon::StickRPress, B::StickR},
    };
    return rows;
}

const std::vector<KeyConfigView::MenuItemDatas>& KeyConfigView::VPadIcons()
{
    // Eight rows with a picture and no console glyph. Their order has to stay in step with
    // VPadMarkerIcons, which OnSelect reads with the same row number.
    static const std::vector<MenuItemDatas> rows{
        {VPadImage::Up, B::VPadUp},     {VPadImage::Down, B::VPadDown},   {VPadImage::Right, B::VPadRight},
        {VPadImage::Left, B::VPadLeft}, {VPadImage::A, B::VPadA},         {VPadImage::B, B::VPadB},
        {VPadImage::START, B::VPadStart}, {VPadImage::SELECT, B::VPadSelect},
    };
    return rows;
}

// The pad picture is marked by console icon, which the virtual pad rows do not have, so this list
// supplies one per row. Row 6, the START row, marks Icon::Plus.
const std::array<SwitchButtonImage::Icon, 8>& KeyConfigView::VPadMarkerIcons()
{
    static const std::array<Icon, 8> markers{Icon::Up, Icon::Down, Icon::Right, Icon::Left,
                                             Icon::A,  Icon::B,    Icon::Plus,  Icon::Minus};
    return markers;
}

// Directions and the option, screen and speed keys read the same in every title; A, B, Start and
// Select differ by title. textType matters in one case: GameB in Zolt2 gives
// KEYCONFIG_CONTROL_2_B_VPAD for VPad and KEYCONFIG_CONTROL_2_B otherwise.
MenuMessage::Label KeyConfigView::GetControlText(Key key, SystemSave::GameTitle title, TextType textType)
{
    using T = SystemSave::GameTitle;
    // One label per title; any other title has no name for the key.
    auto perTitle = [title](Msg zolt1, Msg zolt2, Msg zolt3) {
        switch (title) {
        case T::Zolt1: return zolt1;
        case T::Zolt2: return zolt2;
        case T::Zolt3: return zolt3;
        default: return Msg::KEYCONFIG_CONTROL_NONE;
        }
    };
    switch (key) {
    case Key::GameUp: return Msg::KEYCONFIG_CONTROL_UP;
    case Key::GameDown: return Msg::KEYCONFIG_CONTROL_DOWN;
    case Key::GameLeft: return Msg::KEYCONFIG_CONTROL_LEFT;
    case Key::GameRight: return Msg::KEYCONFIG_CONTROL_RIGHT;
    case Key::GameA: return perTitle(Msg::KEYCONFIG_CONTROL_1_A, Msg::KEYCONFIG_CONTROL_2_A, Msg::KEYCONFIG_CONTROL_3_A);
    case Key::GameB:
        return perTitle(Msg::KEYCONFIG_CONTROL_1_B,
                        textType == TextType::VPad ? Msg::KEYCONFIG_CONTROL_2_B_VPAD : Msg::KEYCONFIG_CONTROL_2_B,
                        Msg::KEYCONFIG_CONTROL_3_B);
    case Key::GameStart:
        return perTitle(Msg::KEYCONFIG_CONTROL_1_START, Msg::KEYCONFIG_CONTROL_2_START, Msg::KEYCONFIG_CONTROL_3_START);
    case Key::GameSelect:
        return perTitle(Msg::KEYCONFIG_CONTROL_1_SELECT, Msg::KEYCONFIG_CONTROL_2_SELECT, Msg::KEYCONFIG_CONTROL_3_SELECT);
    case Key::GameOptionMenu: return Msg::KEYCONFIG_CONTROL_OPTION;
    case Key::GameDispSize: return Msg::KEYCONFIG_CONTROL_SCREEN;
    case Key::GameGameSpeed: return Msg::KEYCONFIG_CONTROL_SPEED;
    default: return Msg::KEYCONFIG_CONTROL_NONE;
    }
}

// ---- rows ------------------------------------------------------------------------------

int KeyConfigView::Side(O orientation) { return orientation == O::Landscape ? 0 : 1; }

const KeyConfigView::MenuItem& KeyConfigView::GetMenuItem(O orientation) const { return m_menuItem[Side(orientation)]; }

// The one bounds check for all row lookups: a bad index or orientation gives null, which the
// getters below pass on to their callers.
ViewComponentCollection* KeyConfigView::Row(int index, O orientation) const
{
    // Side() turns anything but landscape into portrait, so without this test another value would
    // silently return a portrait row.
    if (orientation != O::Landscape && orientation != O::Portrait) return nullptr;
    const auto& rows = m_menuItem[Side(orientation)].m_menuItem;
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(index)].Get();
}

// A row is a collection of its own, so the same label finds a different button in each row. The
// other row getters work the same way.
Button* KeyConfigView::GetMenuButton(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<Button>(L(Label::MenuButton), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

platform::Animator* KeyConfigView::GetMenuCursor(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<platform::Animator>(L(Label::MenuCursor), ViewComponentCollection::ConvOrientation(o))
               : nullptr;
}

SwitchButtonImage* KeyConfigView::GetMenuIconSwitch(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<SwitchButtonImage>(L(Label::MenuIconSwitch), ViewComponentCollection::ConvOrientation(o))
               : nullptr;
}

SpriteList* KeyConfigView::GetMenuIcon(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<SpriteList>(L(Label::MenuIcon), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

BindMenuMessage* KeyConfigView::GetMenuText(int index, O o) const
{
    ViewComponentCollection* row = Row(index, o);
    return row ? row->GetComponent<BindMenuMessage>(L(Label::MenuText), ViewComponentCollection::ConvOrientation(o))
               : nullptr;
}

// The marquee has no label in the layout; it is looked up on the object that carries the row's
// text.
ScrollText* KeyConfigView::GetMenuScrollText(int index, O o) const
{
    BindMenuMessage* name = GetMenuText(index, o);
    platform::ui::Text* text = name ? name->text() : nullptr;
    return text ? text->GetGameObject()->GetComponent<ScrollText>() : nullptr;
}

int KeyConfigView::RowCount() const { return m_tabData.datas ? static_cast<int>(m_tabData.datas->size()) : 0; }

// Each tab remembers its own row. Before a tab is set the answer is 0, which need not be an
// existing row, so callers still check.
int KeyConfigView::GetSelectIndex() const
{
    return IsTab(m_tabData.tab) ? m_selectIndex[static_cast<std::size_t>(m_tabData.tab)] : 0;
}

SystemSave::ButtonId KeyConfigView::GetButtonId(int index) const
{
    if (index < 0 || index >= RowCount()) return B::None;
    return (*m_tabData.datas)[static_cast<std::size_t>(index)].button;
}

// A button that is not in the current table gives the row count, one past the last row, and
// GetButtonId turns that into None. With no tab set both the count and the result are 0.
int KeyConfigView::GetIndex(SystemSave::ButtonId button) const
{
    const int count = RowCount();
    for (int i = 0; i < count; ++i)
        if ((*m_tabData.datas)[static_cast<std::size_t>(i)].button == button) return i;
    return count;
}

// Goes from row to button to bound game key to label. No work copy, or a button the map does not
// hold, shows as KEYCONFIG_CONTROL_NONE.
MenuMessage::Label KeyConfigView::RowName(int index) const
{
    const SystemSave::KeyMap* map = m_tabData.config.get();
    if (!map) return Msg::KEYCONFIG_CONTROL_NONE;
    auto it = map->find(GetButtonId(index));
    return it == map->end() ? Msg::KEYCONFIG_CONTROL_NONE : GetControlText(it->second, m_title, TextType::Default);
}

// Grows the list by cloning row 0 and hides what is not needed; rows are never destroyed here.
// From the template alone, a count of 16 makes 15 clones; a later count of 8 makes none and
// switches rows 8 to 15 off, ready to be reused.
void KeyConfigView::SetupMenuItemCount(int count, O orientation)
{
    // This is the count asked for, shared by both orientations, not the count made. Loops up to it
    // rely on the row getters returning null for a row that could not be cloned.
    m_menuItemActiveCount = count;
    MenuItem& item = m_menuItem[Side(orientation)];
    const LayoutOrientation lo = ViewComponentCollection::ConvOrientation(orientation);
    // Starts at the current size, so i is also the position the clone will get. An empty list has
    // no template to clone and stays empty.
    for (int i = static_cast<int>(item.m_menuItem.size()); i < count && !item.m_menuItem.empty(); ++i) {
        ViewComponentCollection* first = item.m_menuItem.front().Get();
        platform::GameObject* parent = item.m_menuItemParent.Get();
        if (!first || !parent) break;
        platform::GameObject* copy = platform::Instantiate(first->GetGameObject(), parent);
        auto* table = copy ? copy->GetComponent<ViewComponentCollection>() : nullptr;
        // Stops instead of skipping: a gap would make the number wired into later rows differ from
        // their position in the list.
        if (!table) break;
        if (auto* button = table->GetComponent<Button>(L(Label::MenuButton), lo)) {
            // The row number is fixed here and captured by value below, which holds because rows
            // are only ever appended.
            AddSelectable(button, L(Label::MenuButton), i, lo);
            // The listeners current at click time; none: nothing.
            button->onClick.AddListener([this, i] { InvokeListeners(Label::MenuButton, i); });
        }
        item.m_menuItem.emplace_back(table);
    }
    // Runs over every row made, including the template, so rows left from a longer tab are hidden
    // and reused ones come back.
    const int made = static_cast<int>(item.m_menuItem.size());
    for (int i = 0; i < made; ++i)
        if (ViewComponentCollection* row = Row(i, orientation)) row->GetGameObject()->SetActive(i < count);
}

// ---- set-up and tabs ---------------------------------------------------------------------

void KeyConfigView::LoadEnd()
{
    // Starts the lists afresh with the layout's own row as row 0. Its parent is kept because the
    // clones have to be placed beside it. If the layout has no such row, the list stays empty and
    // nothing is cloned.
    for (O o : kOrientations) {
        MenuItem& item = m_menuItem[Side(o)];
        item = MenuItem{};
        if (ViewComponentCollection* top = m_menuItemTop.Get(o)) {
            item.m_menuItem.emplace_back(top);
            item.m_menuItemParent = top->GetGameObject()->GetParent();
        }
    }
    // Clearing the tab leaves the view without a table or map until SetTab runs.
    m_tabData = TabData{};
    m_menuItemActiveCount = 0;
    SetupSelectCallback();
}

// Opens on the virtual pad tab whatever startTab says, and hides the first tab button in both
// orientations.
void KeyConfigView::Setup(SystemSave::GameTitle title, std::shared_ptr<KeyConfigWork> keyConfigWork, Tab startTab)
{
    (void)startTab;
    m_title = title;
    m_keyConfigWork = std::move(keyConfigWork);
    // Forced, because this tab may be the current one already and would then keep the map of the
    // previous work copy. The title and work copy are stored first, since drawing the row names
    // reads both.
    SetTab(Tab::VPad, true);
    for (O o : kOrientations) {
        const auto& tabs = GetTabButton(o);
        if (!tabs.empty()) ShowObject(tabs.front(), false);
    }
    SelectRow(0);
}

// m_tabData.config shares ownership of the old map, so storing the new work copy is not enough:
// the forced SetTab fetches the new map and redraws the names. Before the first tab is set, the
// copy just waits for SetTab.
void KeyConfigView::SetKeyConfigData(std::shared_ptr<KeyConfigWork> keyConfigWork)
{
    m_keyConfigWork = std::move(keyConfigWork);
    if (IsTab(m_tabData.tab)) SetTab(m_tabData.tab, true);
}

void KeyConfigView::SetTab(Tab tab, bool force)
{
    if (!IsTab(tab)) return;  // a layout with more tab buttons: not a tab of this view
    if (!force && tab == m_tabData.tab) return;
    // The tab, table and map must all be in place before DrawTab, which takes the row count and
    // names from them.
    m_tabData.tab = tab;
    const bool pad = tab == Tab::VPad;
    m_tabData.datas = pad ? &VPadIcons() : &HandheldIcons();
    // Shares the work copy's map, so later edits to it are visible to RowName. Without a work copy
    // the rows are still drawn, but without key names.
    m_tabData.config = m_keyConfigWork ? (pad ? m_keyConfigWork->VPad : m_keyConfigWork->Dual) : nullptr;
    if (const auto& help = GetDescriptionWork())
        help->SetText(std::make_shared<MenuMessageTextObject>(pad ? Msg::KEYCONFIG_VPAD_HELP : Msg::KEYCONFIG_CONTROLLER_HELP));
    for (O o : kOrientations) DrawTab(o);
    for (int n = 0; n < 2; ++n) PlayAnimator_SetBool(L(Label::TabButton), n, "Select", n == static_cast<int>(tab));
    // Rows are shared between the tabs, so the cursors and scroll positions of the previous tab
    // are cleared. The reset is needed here because OnSelect leaves the marquee alone when the
    // index equals the remembered one.
    for (int i = 0; i < m_menuItemActiveCount; ++i)
        for (O o : kOrientations) {
            if (platform::Animator* cursor = GetMenuCursor(i, o)) ShowObject(cursor, false);
            if (ScrollText* name = GetMenuScrollText(i, o)) name->ResetScroll(true);
        }
    // Called directly, not through the button's focus, so the remembered row gets its cursor and
    // picture back even if focus does not move.
    OnSelect(L(Label::MenuButton), m_selectIndex[static_cast<std::size_t>(tab)]);
}

void KeyConfigView::DrawTab(O orientation)
{
    ShowObject(m_topHandheld.Get(orientation), m_tabData.tab == Tab::Handheld);
    ShowObject(m_topVPad.Get(orientation), m_tabData.tab == Tab::VPad);
    const int count = RowCount();
    // Must come before the loop, which fills rows that may not exist until now.
    SetupMenuItemCount(count, orientation);
    for (int i = 0; i < count; ++i) {
        const MenuItemDatas& data = (*m_tabData.datas)[static_cast<std::size_t>(i)];
        // A row has both a glyph and a picture control, and the table entry decides which one
        // shows. Both are set each time because the row may last have served the other tab.
        if (SwitchButtonImage* glyph = GetMenuIconSwitch(i, orientation)) {
            ShowObject(glyph, data.icon != Icon::Invalid);
            if (data.icon != Icon::Invalid) glyph->SetIcon(data.icon);
        }
        if (SpriteList* picture = GetMenuIcon(i, orientation)) {
            ShowObject(picture, data.image != VPadImage::_Count);
            if (data.image != VPadImage::_Count) picture->SetSprite(static_cast<int>(data.image));
        }
        if (BindMenuMessage* name = GetMenuText(i, orientation)) name->SetLabel(RowName(i));
    }
}

// Nothing in this view writes the map, so after a rebind the row keeps its old name until this or
// a tab redraw runs. The marquee restarts because the new name may differ in length.
void KeyConfigView::UpdateButton(int index)
{
    if (!InUse(index)) return;
    const Msg name = RowName(index);
    for (O o : kOrientations) {
        if (BindMenuMessage* text = GetMenuText(index, o)) text->SetLabel(name);
        if (ScrollText* marquee = GetMenuScrollText(index, o)) marquee->ResetScroll(true);
    }
}

// ---- focus -------------------------------------------------------------------------------

void KeyConfigView::SelectRow(int index)
{
    if (Button* button = GetMenuButton(index, SystemManager::GetScreenOrientation())) button->Select();
}

// The single place where the selection changes. It updates cursor and marquee on all rows in use,
// then the picture, and scrolls the row into view. Other labels, and rows not in use, leave the
// selection as it was.
void KeyConfigView::OnSelect(int label, int index)
{
    if (label != L(Label::MenuButton) || !IsTab(m_tabData.tab) || !InUse(index)) return;
    const std::size_t tab = static_cast<std::size_t>(m_tabData.tab);
    // Read before the new index is stored below; selecting the same row again must not restart its
    // scrolling name.
    const int previous = m_selectIndex[tab];
    for (int i = 0; i < m_menuItemActiveCount; ++i)
        for (O o : kOrientations) {
            if (platform::Animator* cursor = GetMenuCursor(i, o)) {
                // SetTab switched the cursors off, so they are reactivated before their animator
                // is given a state.
                if (!cursor->GetGameObject()->GetActiveSelf()) ShowObject(cursor, true);
                PlayAnimator_SetBool(std::vector<platform::Object*>{cursor}, "Select", i == index);
            }
            if (ScrollText* marquee = GetMenuScrollText(i, o)) {
                // Only the selected row's name may scroll.
                marquee->SetForceScrollStop(i != index);
                if (index != previous) marquee->ResetScroll(true);
            }
        }
    const O now = SystemManager::GetScreenOrientation();
    // Virtual pad rows have no console icon, so their marker comes from the parallel list;
    // handheld rows use their own icon. Just the picture of the current orientation is marked.
    if (m_tabData.tab == Tab::VPad) {
        if (KeyConfigImageVPad* picture = m_imageVPad.Get(now))
            if (index < static_cast<int>(VPadMarkerIcons().size())) picture->SetIcon(VPadMarkerIcons()[static_cast<std::size_t>(index)]);
    } else if (KeyConfigImageHandheld* picture = m_imageHandheld.Get(now)) {
        picture->SetIcon((*m_tabData.datas)[static_cast<std::size_t>(index)].icon);
    }
    m_selectIndex[tab] = index;
    if (ViewComponentCollection* row = Row(index, now)) SetScrollItemVisiblePos(platform::ui::RectOf(row), true);
}

// While the view is locked, for example, the selected name stops scrolling too; unlocking lets it
// run again. The other rows were already stopped by OnSelect.
void KeyConfigView::SetInteractable(bool interactable)
{
    ViewBase::SetInteractable(interactable);
    const int selected = GetSelectIndex();
    if (!IsTab(m_tabData.tab) || !InUse(selected)) return;
    for (O o : kOrientations)
        if (ScrollText* marquee = GetMenuScrollText(selected, o)) marquee->SetForceScrollStop(!interactable);
}

// ---- input and listeners ------------------------------------------------------------------

void KeyConfigView::InvokeListeners(Label label, int index) const
{
    const auto listeners = m_onClickListener;  // a listener may remove them all
    for (const auto& listener : listeners)
        if (listener) listener(label, index);
}

// The flag is up just while the listeners run. SelectSaveButton and its like animate if called
// from inside a listener, but not if the listener defers the call until later.
void KeyConfigView::ClickByKey(Label label, int index)
{
    m_isControllerInput = true;
    InvokeListeners(label, index);
    m_isControllerInput = false;
}

void KeyConfigView::OnClickListenerInvoke(Label label, int index, bool controllerInput)
{
    (void)controllerInput;
    ClickByKey(label, index);
}

// Acts on the remembered row, not on the label and index passed in. The tests form one chain, so a
// frame with several inputs handles the first match: decide wins over a direction.
void KeyConfigView::OnInput(int label, int index, const InputState& inputState)
{
    (void)label;
    (void)index;
    const int selected = GetSelectIndex();
    if (inputState.IsDecide()) {
        ClickByKey(Label::MenuButton, selected);
    } else if (inputState.IsX()) {
        ClickByKey(Label::SaveButton, 0);
    } else if (inputState.IsY()) {
        ClickByKey(Label::ResetButton, 0);
    } else if (inputState.IsCancelOrBackButton()) {
        ClickByKey(Label::BackButton, 0);
    } else if (inputState.IsDown()) {
        // A held direction stops at the last row. With 8 rows, Down on row 7 goes to row 0 on a
        // fresh press. With no rows the bound is -1, and the count test below blocks the wrap.
        if (selected < m_menuItemActiveCount - 1) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(selected + 1);
        } else if (inputState.IsCrossFirst() && m_menuItemActiveCount > 0) {  // wraps only on a fresh press
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(0);
        }
    } else if (inputState.IsUp()) {
        if (selected > 0) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(selected - 1);
        } else if (inputState.IsCrossFirst() && m_menuItemActiveCount > 0) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectRow(m_menuItemActiveCount - 1);
        }
    }
}

// Needs row 0 to exist, so it comes after LoadEnd. Calling it again adds a further listener to the
// same buttons; an empty one is ignored.
void KeyConfigView::AddListener(OnClickListenerDelegate listener)
{
    if (!listener) return;
    m_onClickListener.push_back(listener);
    // The layout's own buttons report to this listener; cloned rows report to
    // every listener through their own wiring.
    auto wire = [&listener](Button* button, Label label, int index) {
        if (button) button->onClick.AddListener([listener, label, index] { listener(label, index); });
    };
    for (O o : kOrientations) {
        const auto& tabs = GetTabButton(o);
        for (std::size_t n = 0; n < tabs.size() && n < 2; ++n) wire(tabs[n], Label::TabButton, static_cast<int>(n));
        wire(m_backButton.Get(o), Label::BackButton, 0);
        wire(GetMenuButton(0, o), Label::MenuButton, 0);
        wire(m_saveButton.Get(o), Label::SaveButton, 0);
        wire(m_resetButton.Get(o), Label::ResetButton, 0);
    }
}

// Clones keep their wiring on purpose: it goes through the list, now empty, so their clicks do
// nothing. Clearing it would leave them dead for good, since AddListener wires row 0 and no clone.
void KeyConfigView::RemoveAllListeners()
{
    m_onClickListener.clear();
    auto clear = [](Button* button) {
        if (button) button->onClick.RemoveAllListeners();
    };
    for (O o : kOrientations) {
        const auto& tabs = GetTabButton(o);
        for (std::size_t n = 0; n < tabs.size() && n < 2; ++n) clear(tabs[n]);
        clear(m_backButton.Get(o));
        clear(GetMenuButton(0, o));
        clear(m_saveButton.Get(o));
        clear(m_resetButton.Get(o));
    }
}

// ---- button looks ------------------------------------------------------------------------

std::vector<platform::Object*> KeyConfigView::Copies(int label) const { return GetComponents(label, -1); }

// Holds up to two entries, landscape first; an orientation without the row is left out.
std::vector<platform::Object*> KeyConfigView::RowButtons(int index) const
{
    std::vector<platform::Object*> out;
    for (O o : kOrientations)
        if (Button* b = GetMenuButton(index, o)) out.push_back(b);
    return out;
}

std::vector<platform::Object*> KeyConfigView::RowCursors(int index) const
{
    std::vector<platform::Object*> out;
    for (O o : kOrientations)
        if (platform::Animator* c = GetMenuCursor(index, o)) out.push_back(c);
    return out;
}

// A different row is first made the selection, so the cursor and picture are already on it when
// the press animation plays. The end callback goes with the button's animation; the cursor's runs
// alongside without one.
void KeyConfigView::SelectMenuButton(int index, bool select, EndCallback endCallback)
{
    if (index != GetSelectIndex()) OnSelect(L(Label::MenuButton), index);
    PlayAnimator_SetBool(RowButtons(index), "Select", select, std::move(endCallback), 3.0f);
    PlayAnimator_SetBool(RowCursors(index), "Enter", select);
}

void KeyConfigView::AnimateForKeys(Label label, const char* parameter, bool value, EndCallback endCallback)
{
    if (!value) {
        // A release always lets the look go (it also comes from dialog
        // answers, after the key's click has ended), without waiting: a look
        // left pressed would hold the next key press for the whole wait.
        PlayAnimator_SetBool(Copies(L(label)), parameter, false);
        if (endCallback) endCallback();
        return;
    }
    // A press from a key is animated and the callback is handed to that animation.
    if (m_isControllerInput) {
        PlayAnimator_SetBool(Copies(L(label)), parameter, value, std::move(endCallback), 3.0f);
        return;
    }
    // For a pointer click nothing is played, and the callback runs at once so the caller's next
    // step still happens.
    if (endCallback) endCallback();
}

// The one-shot counterpart of AnimateForKeys: a trigger has no pressed state to release, so there
// is no value to pass.
void KeyConfigView::TriggerForKeys(Label label, EndCallback endCallback)
{
    if (m_isControllerInput) {
        PlayAnimator_SetTrigger(Copies(L(label)), "Enter", std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

void KeyConfigView::SelectSaveButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::SaveButton, "Decide", select, std::move(endCallback));
}

void KeyConfigView::SelectResetButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::ResetButton, "Decide", select, std::move(endCallback));
}

void KeyConfigView::SelectBackButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::BackButton, "Decide", select, std::move(endCallback));
}

void KeyConfigView::EnterIconL(EndCallback endCallback) { TriggerForKeys(Label::SwitchIconL, std::move(endCallback)); }

void KeyConfigView::EnterIconR(EndCallback endCallback) { TriggerForKeys(Label::SwitchIconR, std::move(endCallback)); }

// Switches just the overlay. OnInput does not look at it and still reports the save button on X,
// so the listener has to know whether saving is possible.
void KeyConfigView::SetSaveButtonEnabled(bool enable)
{
    for (O o : kOrientations) ShowObject(m_saveButtonDisable.Get(o), !enable);
}

// Reads the press timer on the row's button in the current orientation. No such row, or a button
// without a timer, counts as a short click.
bool KeyConfigView::CheckMenuButtonLongClick(int index)
{
    Button* button = GetMenuButton(index, SystemManager::GetScreenOrientation());
    const CheckPressTime* press = button ? button->GetGameObject()->GetComponent<CheckPressTime>() : nullptr;
    return press && press->IsLongClick();
}
