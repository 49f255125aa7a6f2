/*
 * Keeps working copies of the keyboard, mouse and pad bindings, shows them as rows of glyphs and
 * applies captured inputs to them. Setup fills the working and reset lists from the save record
 * before it builds the rows, because rows read their glyphs from those lists. A change rule edits
 * a working list, repaints the rows of the keys involved and then sets the reset and save buttons
 * by comparing lists. The record itself changes when SaveViewData runs. The virtual pad page
 * differs: it displays the map held by the shared work object. Clicks and key commands leave
 * through the registered listeners.
 */
#include "config/KeyConfigSteamView.h"

#include <algorithm>

#include "config/KeyConfigScreen.h"
#include "config/KeyConfigView.h"
#include "frame/BindMenuMessage.h"
#include "frame/DescriptionView.h"
#include "frame/ScrollText.h"
#include "frame/TextObject.h"
#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "input/PointerGestures.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using O = SystemManager::ScreenOrientation;
using B = SystemSave::ButtonId;
using K = GameInputManager::Key;
using Msg = MenuMessage::Label;
using Tab = KeyConfigSteamView::eTab;
using platform::ui::Button;
using SystemSave::KeyboardData;
using SystemSave::PadAxisData;
using SystemSave::PadButtonData;

namespace {

constexpr int L(KeyConfigSteamView::Label label) { return static_cast<int>(label); }
// Both layouts exist side by side. Setters loop over this pair so that the layout not on screen is
// already up to date when the orientation changes.
constexpr O kOrientations[] = {O::Landscape, O::Portrait};
constexpr std::int32_t I(K key) { return static_cast<std::int32_t>(key); }

// Accepts null, so the result of a component lookup can be passed in without a check.
void ShowObject(platform::Component* component, bool active)
{
    if (component) component->GetGameObject()->SetActive(active);
}

// Reads the object's own active flag, so a part on a hidden page still reports its own state. A
// null component counts as not shown.
bool Shown(platform::Component* component) { return component && component->GetGameObject()->GetActiveSelf(); }

// Can be null. Code here tests the result before reaching into it and fetches it anew for each
// operation instead of storing it.
SystemSaveData* Record() { return SaveDataManager::SystemSaveData(); }

// Records compare by their fields; a list differs from a reference list when
// the counts differ or a reference record has no equal record in it (order is
// not compared).
template <class T>
bool ListDiffers(const std::vector<T>& reference, const std::vector<T>& work)
{
    if (reference.size() != work.size()) return true;
    // Swapping the codes of two keys keeps the count at 2, yet neither reference pair is found in
    // the working list, so the lists differ. Swapping them back makes both pairs match again, and
    // the change counts as undone.
    for (const T& r : reference)
        if (std::find(work.begin(), work.end(), r) == work.end()) return true;
    return false;
}

// Returns a pointer into the vector itself so that callers can edit the record in place, or null
// when nothing matches. The pointer dies with the next insertion or erasure on that list, so look
// the record up again afterwards.
template <class T, class F>
T* FirstOf(std::vector<T>& list, F pred)
{
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

// ---- the tables --------------------------------------------------------------------------

const std::vector<K> KeyConfigSteamView::ro_editableInputKeyList{
    K::GameUp,   K::GameDown,     K::GameLeft,      K::GameRight,      K::GameA, K::GameB, K::GameStart,
    K::GameSelect, K::GameDispSize, K::GameGameSpeed, K::GameOptionMenu, K::Up,    K::Down,  K::Left,
    K::Right,    K::Decide,       K::Cancel,        K::X,              K::Y,
};
// The order here is the row order on screen. The left and right lists must stay the same length, 5
// each, because Setup takes the row count of the landscape grid from the left column alone.
const std::vector<K> KeyConfigSteamView::ro_inputKeyListLandscapeL{K::GameUp, K::GameDown, K::GameLeft, K::GameRight,
                                                                   K::GameA};
const std::vector<K> KeyConfigSteamView::ro_inputKeyListLandscapeR{K::GameB, K::GameStart, K::GameSelect,
                                                                   K::GameGameSpeed, K::GameDispSize};
// The left list followed by the right list. Portrait needs the same ten keys as landscape, since
// selecting a row in one layout looks up the row with the same key in the other.
const std::vector<K> KeyConfigSteamView::ro_inputKeyListPortraitL{
    K::GameUp, K::GameDown, K::GameLeft,   K::GameRight,     K::GameA,
    K::GameB,  K::GameStart, K::GameSelect, K::GameGameSpeed, K::GameDispSize,
};

const std::vector<KeyConfigSteamView::MenuItemDataVPad>& KeyConfigSteamView::VPadIcons()
{
    static const std::vector<MenuItemDataVPad> rows{
        {VPadImage::Up, B::VPadUp},     {VPadImage::Down, B::VPadDown},   {VPadImage::Right, B::VPadRight},
        {VPadImage::Left, B::VPadLeft}, {VPadImage::A, B::VPadA},         {VPadImage::B, B::VPadB},
        {VPadImage::START, B::VPadStart}, {VPadImage::SELECT, B::VPadSelect},
    };
    return rows;
}

// Membership here decides how a code is treated: it is drawn in a row's second glyph, and it can
// be moved between game keys but not exchanged for a keyboard code.
const std::vector<std::int32_t>& KeyConfigSteamView::MouseButtonCodes()
{
    static const std::vector<std::int32_t> codes{323, 324};
    return codes;
}

// Lists the codes ChangeKeyConfig accepts as keyboard keys for a layout. A layout without a case
// gets an empty list, so every keyboard code is refused there.
const std::vector<std::int32_t>& KeyConfigSteamView::KeyboardCodes(GameInputManager::eKeyboardLayout layout)
{
    // Built once, on the first call. Both loops include their upper bound, which gives 10 + 26 + 3
    // + 9 + 8 = 56 codes.
    static const std::vector<std::int32_t> qwerty = [] {
        std::vector<std::int32_t> c{49, 50, 51, 52, 53, 54, 55, 56, 57, 48};
        for (std::int32_t letter = 97; letter <= 122; ++letter) c.push_back(letter);
        c.insert(c.end(), {9, 8, 32});
        for (std::int32_t pad = 257; pad <= 265; ++pad) c.push_back(pad);
        c.insert(c.end(), {256, 304, 303, 306, 305, 301, 308, 307});
        return c;
    }();
    // Copies the list above and adds one code, 57 in all, so it has to be initialised after that
    // list.
    static const std::vector<std::int32_t> withAltGr = [] {
        std::vector<std::int32_t> c = qwerty;
        c.push_back(313);
        return c;
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::int32_t> none;
    switch (layout) {
    case GameInputManager::eKeyboardLayout::QWERTY: return qwerty;
    case GameInputManager::eKeyboardLayout::AZERTY:
    case GameInputManager::eKeyboardLayout::QWERTZ: return withAltGr;
    default: return none;
    }
}

// The filter FillLists applies to every record it loads. It admits 19 keys while the rows show
// ten, so the working lists also hold bindings that have no row. Those take part in swaps like the
// others, and the glyph updates simply find nothing to paint for them.
bool KeyConfigSteamView::IsEditableInputKey(Key key)
{
    return std::find(ro_editableInputKeyList.begin(), ro_editableInputKeyList.end(), key) != ro_editableInputKeyList.end();
}

bool KeyConfigSteamView::IsContainKeyCode(std::int32_t code, const std::vector<std::int32_t>& list)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

bool KeyConfigSteamView::IsMouseButton(std::int32_t code) { return IsContainKeyCode(code, MouseButtonCodes()); }

// The layout is read at each call, so the same code can be accepted under one keyboard layout and
// refused under another.
bool KeyConfigSteamView::IsKeyboardKey(std::int32_t code)
{
    return IsContainKeyCode(code, KeyboardCodes(GameInputManager::GetKeyboardLayout()));
}

// ---- rows ----------------------------------------------------------------------------------

void KeyConfigSteamView::MenuItem::Release()
{
    // The row objects are instantiated by this view, so they are destroyed here together with the
    // list. Without a running engine the entries are just dropped.
    platform::Engine* engine = platform::Engine::Current();
    for (Data& d : m_menuItem)
        if (ViewComponentCollection* row = d.m_collection.Get(); row && engine) engine->Destroy(row->GetGameObject());
    m_menuItem.clear();
}

// Returns null for an index outside the column, which SetCursor accepts, so callers may pass
// positions that a shorter column lacks.
platform::Animator* KeyConfigSteamView::MenuItem::GetMunuItemCursor(O orientation, int index) const
{
    if (index < 0 || index >= static_cast<int>(m_menuItem.size())) return nullptr;
    ViewComponentCollection* row = m_menuItem[static_cast<std::size_t>(index)].m_collection.Get();
    return row ? row->GetComponent<platform::Animator>(L(Label::MenuItemCursor), ViewComponentCollection::ConvOrientation(orientation))
               : nullptr;
}

// Index 0 is the landscape left column, 1 the landscape right column and 2 the single portrait
// column. Any tab other than Controller yields the keyboard set, so code that may run on the
// virtual pad tab has to test IsRowTab first.
std::array<KeyConfigSteamView::MenuItem, 3>& KeyConfigSteamView::Columns(eTab tab)
{
    return tab == eTab::Controller ? m_menuItemController : m_menuItemKeyboard;
}

const std::array<KeyConfigSteamView::MenuItem, 3>& KeyConfigSteamView::Columns(eTab tab) const
{
    return tab == eTab::Controller ? m_menuItemController : m_menuItemKeyboard;
}

// Maps orientation and side to the column index; portrait ignores the side. Null on a tab without
// rows.
KeyConfigSteamView::MenuItem* KeyConfigSteamView::Column(O orientation, eTab tab, bool left)
{
    if (!IsRowTab(tab)) return nullptr;
    return &Columns(tab)[orientation == O::Landscape ? (left ? 0 : 1) : 2];
}

const KeyConfigSteamView::MenuItem* KeyConfigSteamView::GetMenuItem(O orientation, eTab tab, bool left) const
{
    if (!IsRowTab(tab)) return nullptr;
    return &Columns(tab)[orientation == O::Landscape ? (left ? 0 : 1) : 2];
}

const KeyConfigSteamView::MenuItem::Data* KeyConfigSteamView::FindRow(O orientation, eTab tab, Key key) const
{
    // The left column is searched first, then the right. Portrait has one column, so its search
    // ends after the first pass. GameB in landscape, for example, is found on the second pass as
    // the first row of the right column.
    for (bool left : {true, false}) {
        const MenuItem* column = GetMenuItem(orientation, tab, left);
        if (!column) continue;
        for (const MenuItem::Data& d : column->m_menuItem)
            if (d.m_inputKey == key) return &d;
        if (orientation != O::Landscape) break;
    }
    return nullptr;
}

// The order of the result matters to callers: element 0 shows the keyboard or pad binding, element
// 1 the mouse button. Empty when the key has no row.
std::vector<SteamKeyImage*> KeyConfigSteamView::GetKeyImages(O orientation, eTab tab, Key key) const
{
    const MenuItem::Data* row = FindRow(orientation, tab, key);
    ViewComponentCollection* table = row ? row->m_collection.Get() : nullptr;
    if (!table) return {};
    return table->GetComponents<SteamKeyImage>(L(Label::MenuItemKeyImage), ViewComponentCollection::ConvOrientation(orientation));
}

Button* KeyConfigSteamView::GetMenuItemButton(O orientation, eTab tab, Key key) const
{
    const MenuItem::Data* row = FindRow(orientation, tab, key);
    ViewComponentCollection* table = row ? row->m_collection.Get() : nullptr;
    return table ? table->GetComponent<Button>(L(Label::MenuItemButton), ViewComponentCollection::ConvOrientation(orientation))
                 : nullptr;
}

BindMenuMessage* KeyConfigSteamView::GetMenuItemText(O orientation, eTab tab, Key key) const
{
    const MenuItem::Data* row = FindRow(orientation, tab, key);
    ViewComponentCollection* table = row ? row->m_collection.Get() : nullptr;
    return table ? table->GetComponent<BindMenuMessage>(L(Label::MenuItemText), ViewComponentCollection::ConvOrientation(orientation))
                 : nullptr;
}

platform::Animator* KeyConfigSteamView::GetMenuItemCursor(O orientation, eTab tab, Key key) const
{
    const MenuItem::Data* row = FindRow(orientation, tab, key);
    ViewComponentCollection* table = row ? row->m_collection.Get() : nullptr;
    return table ? table->GetComponent<platform::Animator>(L(Label::MenuItemCursor),
                                                         ViewComponentCollection::ConvOrientation(orientation))
                 : nullptr;
}

// Empties a column and finds the object its rows will hang under. It must run before
// CreateMenuItem, which skips a column that has no parent.
void KeyConfigSteamView::InitMenuItem(O orientation, eTab tab, bool left)
{
    MenuItem* column = Column(orientation, tab, left);
    if (!column) return;
    column->Release();
    column->m_menuItemParent.Reset();
    auto& roots = tab == eTab::Controller ? m_menuItemRootController : m_menuItemRootKeyboard;
    const auto& parents = roots.List(orientation);
    // Only the landscape right column uses the second root; the landscape left and the portrait
    // column both use the first one.
    const std::size_t which = orientation == O::Landscape && !left ? 1 : 0;
    if (which < parents.size() && parents[which]) column->m_menuItemParent = parents[which]->GetGameObject();
}

// Clones the template row once per key, fills in name and glyphs and wires the button. It appends
// to the columns, so they have to be emptied by InitMenuItem first, and it reads the working
// lists, so FillLists has to come first as well.
void KeyConfigSteamView::CreateMenuItem(O orientation, eTab tab, const std::vector<std::vector<Key>>& columns)
{
    ViewComponentCollection* top = m_menuItemTop.Get(orientation);
    if (!top) return;
    const LayoutOrientation lo = ViewComponentCollection::ConvOrientation(orientation);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The first list goes to the left column and a second one to the right. Portrait passes a
        // single list, for which the side has no effect.
        MenuItem* column = Column(orientation, tab, c == 0);
        platform::GameObject* parent = column ? column->m_menuItemParent.Get() : nullptr;
        if (!parent) continue;
        for (Key key : columns[c]) {
            platform::GameObject* copy = platform::Instantiate(top->GetGameObject(), parent);
            auto* table = copy ? copy->GetComponent<ViewComponentCollection>() : nullptr;
            if (!table) continue;
            if (auto* text = table->GetComponent<BindMenuMessage>(L(Label::MenuItemText), lo))
                text->SetLabel(KeyConfigView::GetControlText(key, m_title, KeyConfigView::TextType::Default));
            const std::vector<SteamKeyImage*> glyphs = table->GetComponents<SteamKeyImage>(L(Label::MenuItemKeyImage), lo);
            SteamKeyImage* first = glyphs.size() > 0 ? glyphs[0] : nullptr;
            SteamKeyImage* second = glyphs.size() > 1 ? glyphs[1] : nullptr;
            if (tab == eTab::Controller) {
                // A button binding wins over an axis. Code 0 means the key has no button, and then
                // the glyph comes from its axis direction, if it has one.
                const std::int32_t code = GetControllerKeyCode(key);
                if (first) {
                    if (code != 0)
                        first->SetKeyImage(code);
                    else if (const Key axis = GetControllerInputKey(key); axis != Key::None)
                        first->SetKeyImage(axis);
                }
                // The second glyph is reserved for mouse buttons, which the controller tab does
                // not have.
                ShowObject(second, false);
            } else {
                if (const std::int32_t code = GetKeyCode(key); first && code != 0) first->SetKeyImage(code);
                const std::int32_t mouse = GetKeyCodeMouse(key);
                if (second) {
                    ShowObject(second, mouse != 0);
                    if (mouse != 0) second->SetKeyImage(mouse);
                }
                // The name box shrinks while a mouse glyph is shown and takes its full width
                // otherwise. UpdateKeyImageMouse repeats this rule whenever a mouse button moves,
                // so change both together.
                if (auto* text = table->GetComponent<BindMenuMessage>(L(Label::MenuItemText), lo))
                    if (platform::ui::RectTransform* box = platform::ui::RectOf(text))
                        box->sizeDelta = mouse != 0 ? ro_MenuItemTextWidthShort : ro_MenuItemTextWidth;
            }
            copy->SetActive(true);
            column->m_menuItem.push_back(MenuItem::Data{key, table});
            if (auto* button = table->GetComponent<Button>(L(Label::MenuItemButton), lo)) {
                // The index registered is the number of the game key, not the row position. The
                // click below reports the same number, so a listener can turn it straight back
                // into a key, whichever layout was clicked.
                AddSelectable(button, L(Label::MenuItemButton), I(key), lo);
                // The listeners of the moment of the click.
                button->onClick.AddListener([this, key] { InvokeListeners(Label::MenuItemButton, I(key)); });
            }
        }
    }
}

// ---- set-up --------------------------------------------------------------------------------

void KeyConfigSteamView::LoadEnd()
{
    // The template row doubles as row 0 of the virtual pad list. Its parent is remembered so that
    // SetupMenuItemCount can place the further copies beside it.
    for (O o : kOrientations) {
        MenuItemVPad& rows = m_menuItem[static_cast<std::size_t>(Side(o))];
        rows = MenuItemVPad{};
        if (ViewComponentCollection* top = m_menuVPadTop.Get(o)) {
            rows.m_menuItem.emplace_back(top);
            rows.m_menuItemParent = top->GetGameObject()->GetParent();
        }
    }
    m_tabDataVPad = TabDataVPad{};
    // With a count of zero OnSelect and OnInput ignore the virtual pad rows until SetTabVPad has
    // built them.
    m_menuItemActiveCount = 0;
    SetupSelectCallback();
}

// Prepares the view for a title. The order counts: the work object is stored before SetTab, since
// the virtual pad page reads it, and parents, lists and rows follow in that sequence because each
// needs the one before.
void KeyConfigSteamView::Setup(eTab startTab, SystemSave::GameTitle title, std::shared_ptr<KeyConfigWork> keyConfigWork)
{
    m_title = title;
    m_keyConfigWork = std::move(keyConfigWork);
    // Selects nothing yet, as the rows do not exist. The button states it sets are based on lists
    // that are not filled yet and are set again further down.
    SetTab(startTab, false);
    SetVisibleDialog(false, false);
    for (O o : kOrientations)
        for (Tab tab : {eTab::Keyboard, eTab::Controller}) {
            InitMenuItem(o, tab, true);
            if (o == O::Landscape) InitMenuItem(o, tab, false);
        }
    FillLists();
    for (Tab tab : {eTab::Keyboard, eTab::Controller}) {
        CreateMenuItem(O::Landscape, tab, {ro_inputKeyListLandscapeL, ro_inputKeyListLandscapeR});
        CreateMenuItem(O::Portrait, tab, {ro_inputKeyListPortraitL});
    }
    // Repeated now that the lists are filled, so that the buttons reflect the real comparison.
    SetResetButtonEnabled(IsChangeKeyConfig(startTab));
    SetSaveButtonEnabled(IsSaveable(startTab));
    // Runs after the rows are made because the limits are counted from them: 5 rows by 2 columns
    // in landscape and 10 entries in portrait if every row was created. Each tab keeps its own
    // selection, so switching tabs and back returns to the same row.
    for (Tab tab : {eTab::Keyboard, eTab::Controller}) {
        SelectInfo& info = m_selectInfo[static_cast<std::size_t>(tab)];
        info = SelectInfo{};
        const MenuItem& left = Columns(tab)[0];
        info.m_landscapeInfo.m_rowMax = static_cast<int>(left.m_menuItem.size());
        info.m_landscapeInfo.m_columnMax = 2;
        info.m_portraitinfo.m_selectMax = static_cast<int>(Columns(tab)[2].m_menuItem.size());
        if (!left.m_menuItem.empty()) info.m_selectInputKey = left.m_menuItem.front().m_inputKey;
    }
    // The other two tabs get their first cursor in UpdateFirst; the virtual pad page starts by
    // giving focus to its first button.
    if (startTab == eTab::VPad)
        if (Button* first = GetMenuButtonVPad(0, SystemManager::GetScreenOrientation())) first->Select();
}

void KeyConfigSteamView::FillLists()
{
    // Loads two lists per kind of input: the working list, from the bindings in force now, and the
    // reset list, which ResetKeyConfig copies back. Both go through the same filter, otherwise
    // ListDiffers would report a change before the user made one.
    const SystemSaveData* record = Record();
    const GameInputManager::eKeyboardLayout layout = GameInputManager::GetKeyboardLayout();
    auto editable = [](std::int32_t key) { return IsEditableInputKey(BoundKey(key)); };
    m_keyConfigKeyboard.clear();
    m_initialKeyConfigKeyboard.clear();
    for (const KeyboardData& d : GameKeyboardInput::GetKeyBoardPresetNow(record, layout))
        if (editable(d.InputKeyboard)) m_keyConfigKeyboard.push_back(d);
    // The reset target: the saved list (the preset is not consulted), or
    // preset A while nothing was saved.
    const KeyboardList target = record && record->KeyboardDataList
                                    ? GameKeyboardInput::GetKeyBoardPreset(SystemSave::KeyPreset::PresetA, record)
                                    : GameKeyboardInput::GetKeyBoardPresetA(layout);
    for (const KeyboardData& d : target)
        if (editable(d.InputKeyboard)) m_initialKeyConfigKeyboard.push_back(d);

    // Pad buttons and axis directions are separate lists because a game key may be bound to
    // either. The controller tab has to look at both when it compares, resets or saves.
    m_keyConfigPadButton.clear();
    m_initialKeyConfigPadButton.clear();
    for (const PadButtonData& d : GamePadInput::GetPadButtonPresetNow(record))
        if (editable(d.InputButton)) m_keyConfigPadButton.push_back(d);
    for (const PadButtonData& d : GamePadInput::GetPadButtonPreset(SystemSave::KeyPreset::PresetA, record))
        if (editable(d.InputButton)) m_initialKeyConfigPadButton.push_back(d);

    m_keyConfigPadAxis.clear();
    m_initialKeyConfigPadAxis.clear();
    for (const PadAxisData& d : GamePadInput::GetPadAxisPresetNow(record))
        if (editable(d.AxisCode)) m_keyConfigPadAxis.push_back(d);
    for (const PadAxisData& d : GamePadInput::GetPadAxisPreset(SystemSave::KeyPreset::PresetA, record))
        if (editable(d.AxisCode)) m_initialKeyConfigPadAxis.push_back(d);
}

void KeyConfigSteamView::UpdateFirst()
{
    // Lights row 0 of the left landscape column and of the portrait column on both row tabs. Both
    // are GameUp, the key Setup recorded as selected, so the layouts agree from the start.
    for (Tab tab : {eTab::Keyboard, eTab::Controller}) {
        SetCursor(Columns(tab)[0].GetMunuItemCursor(O::Landscape, 0), true);
        SetCursor(Columns(tab)[2].GetMunuItemCursor(O::Portrait, 0), true);
    }
}

void KeyConfigSteamView::Update()
{
    // Finishes an animated hide. SetVisibleDialog starts the closing clip and sets the flag; the
    // panel objects are switched off here, once the clip has stopped, because doing it earlier
    // would cut the animation short.
    if (!m_bDialogOut) return;
    platform::Animation* clip = m_dialogAnim.Get();
    if (clip && clip->IsPlaying()) return;
    // Without a clip player there is nothing to wait for.
    for (O o : kOrientations) ShowObject(m_dialogTop.Get(o), false);
    m_bDialogOut = false;
}

void KeyConfigSteamView::Release()
{
    // Drops the bindings without saving them and destroys the rows of both row tabs. A second call
    // finds everything empty and does nothing.
    m_keyConfigKeyboard.clear();
    m_initialKeyConfigKeyboard.clear();
    m_keyConfigPadButton.clear();
    m_initialKeyConfigPadButton.clear();
    m_keyConfigPadAxis.clear();
    m_initialKeyConfigPadAxis.clear();
    for (MenuItem& column : m_menuItemKeyboard) column.Release();
    for (MenuItem& column : m_menuItemController) column.Release();
}

// ---- tabs ----------------------------------------------------------------------------------

void KeyConfigSteamView::SetTab(eTab tab, bool select)
{
    // The tab is stored twice. SetupVPadPage reads the second copy to decide whether its root is
    // visible, so both must be set before SetTabVPad runs.
    m_tabData.tab = tab;
    m_tabDataVPad.tab = tab;
    for (O o : kOrientations) {
        ShowObject(m_rootKeyboard.Get(o), tab == eTab::Keyboard);
        ShowObject(m_rootController.Get(o), tab == eTab::Controller);
        ShowObject(m_rootVPad.Get(o), tab == eTab::VPad);
    }
    // Tab buttons sit in the order of the enum values. A value outside 0 to 2, such as _Count,
    // lights none of them and, in the loop above, hides all three pages.
    for (int i = 0; i < 3; ++i) PlayAnimator_SetBool(L(Label::TabButton), i, "Select", i == static_cast<int>(tab));
    auto dialogText = [this](Msg label) {
        for (O o : kOrientations)
            if (BindMenuMessage* text = m_dialogText.Get(o)) text->SetLabel(label);
    };
    auto help = [this](Msg label) {
        if (const auto& work = GetDescriptionWork()) work->SetText(std::make_shared<MenuMessageTextObject>(label));
    };
    switch (tab) {
    case eTab::VPad:
        dialogText(Msg::KEYCONFIG_VPAD_HELP);
        SetTabVPad(tab);
        // The buttons tell this page's state, not the page shown before.
        SetResetButtonEnabled(IsChangeKeyConfig(tab));
        SetSaveButtonEnabled(IsSaveable(tab));
        // The virtual pad page restores its own selection in SetTabVPad, so the row selection at
        // the end of this function does not apply to it.
        return;
    case eTab::Controller:
        dialogText(Msg::KEYCONFIGSTEAM_DIALOG_TEXT_CONTROLLER);
        help(Msg::CONTROLLERSTEAM_HELP);
        break;
    case eTab::Keyboard:
        dialogText(Msg::KEYCONFIGSTEAM_DIALOG_TEXT_KEYBOARD);
        help(Msg::KEYCONFIGSTEAM_HELP);
        break;
    default:
        // No page is shown, so the help text and the button states are left as they were.
        return;
    }
    SetResetButtonEnabled(IsChangeKeyConfig(tab));
    SetSaveButtonEnabled(IsSaveable(tab));
    // Returns to the row last selected on this tab. Callers pass false while the rows have not
    // been built.
    if (select) {
        const SelectInfo& info = m_selectInfo[static_cast<std::size_t>(tab)];
        if (SystemManager::GetScreenOrientation() == O::Landscape)
            SelectMenuItemLandscape(info.m_landscapeInfo.m_selectRow, info.m_landscapeInfo.m_selectColumn);
        else
            SelectMenuItemPortrait(info.m_portraitinfo.m_selectIndex);
    }
}

// ---- selection on the keyboard and controller pages ------------------------------------------

void KeyConfigSteamView::SetCursor(platform::Animator* cursor, bool select)
{
    if (cursor) cursor->SetBool(GetAnimatorHash("Select"), select);
}

void KeyConfigSteamView::SetActiveMenuItemCursor(O orientation, eTab tab, int index, int column, bool active)
{
    const MenuItem* list = GetMenuItem(orientation, tab, column == 0);
    if (list) SetCursor(list->GetMunuItemCursor(orientation, index), active);
}

void KeyConfigSteamView::SelectControl(Button* landscape, Button* portrait)
{
    // Both copies follow; the current orientation's copy takes the focus.
    Button* now = SystemManager::GetScreenOrientation() == O::Landscape ? landscape : portrait;
    // Focus is single, so only the button of the layout on screen is selected; the cursors of the
    // other layout have already been set by the caller.
    if (now) now->Select();
}

// Moves the selection to one cell of the landscape grid and carries it over to the portrait list.
// It does not store the row and column, which callers write to the selection info themselves.
void KeyConfigSteamView::SelectMenuItemLandscape(int row, int column)
{
    const Tab tab = m_tabData.tab;
    if (!IsRowTab(tab)) return;
    SelectInfo& info = m_selectInfo[static_cast<std::size_t>(tab)];
    const SelectInfoLandscape& land = info.m_landscapeInfo;
    const MenuItem* list = GetMenuItem(O::Landscape, tab, column == 0);
    // Checked against the column's real length because the row indexes that list below. A position
    // without a row leaves the selection as it was.
    if (!list || row < 0 || row >= static_cast<int>(list->m_menuItem.size())) return;
    // Walks the whole grid so that exactly one cursor is lit, whatever was lit before.
    for (int c = 0; c < land.m_columnMax; ++c)
        for (int r = 0; r < land.m_rowMax; ++r) SetActiveMenuItemCursor(O::Landscape, tab, r, c, r == row && c == column);
    info.m_selectInputKey = list->m_menuItem[static_cast<std::size_t>(row)].m_inputKey;
    Button* landscape = GetMenuItemButton(O::Landscape, tab, info.m_selectInputKey);
    // The portrait row of the same key.
    const MenuItem& portrait = Columns(tab)[2];
    // Finds the same key in the portrait list. Row 2 of the right column is GameSelect, which is
    // index 7 in portrait, so that index is stored and its cursor is the one lit.
    for (int i = 0; i < static_cast<int>(portrait.m_menuItem.size()); ++i) {
        const bool same = portrait.m_menuItem[static_cast<std::size_t>(i)].m_inputKey == info.m_selectInputKey;
        if (same) info.m_portraitinfo.m_selectIndex = i;
        SetCursor(portrait.GetMunuItemCursor(O::Portrait, i), same);
    }
    SelectControl(landscape, GetMenuItemButton(O::Portrait, tab, info.m_selectInputKey));
}

// The counterpart of SelectMenuItemLandscape. The caller stores the portrait index; this function
// stores the matching landscape row and column, for example index 7 becomes row 2, column 1.
void KeyConfigSteamView::SelectMenuItemPortrait(int index)
{
    const Tab tab = m_tabData.tab;
    if (!IsRowTab(tab)) return;
    SelectInfo& info = m_selectInfo[static_cast<std::size_t>(tab)];
    const MenuItem& portrait = Columns(tab)[2];
    if (index < 0 || index >= static_cast<int>(portrait.m_menuItem.size())) return;
    for (int i = 0; i < info.m_portraitinfo.m_selectMax; ++i) SetCursor(portrait.GetMunuItemCursor(O::Portrait, i), i == index);
    info.m_selectInputKey = portrait.m_menuItem[static_cast<std::size_t>(index)].m_inputKey;
    // The landscape row of the same key, in either column.
    for (int c = 0; c < 2; ++c) {
        // Both columns are walked to the end, even after a match, because each remaining row still
        // needs its cursor turned off.
        const MenuItem& column = Columns(tab)[static_cast<std::size_t>(c)];
        for (int r = 0; r < static_cast<int>(column.m_menuItem.size()); ++r) {
            const bool same = column.m_menuItem[static_cast<std::size_t>(r)].m_inputKey == info.m_selectInputKey;
            if (same) {
                info.m_landscapeInfo.m_selectRow = r;
                info.m_landscapeInfo.m_selectColumn = c;
            }
            SetCursor(column.GetMunuItemCursor(O::Landscape, r), same);
        }
    }
    SelectControl(GetMenuItemButton(O::Landscape, tab, info.m_selectInputKey),
                  GetMenuItemButton(O::Portrait, tab, info.m_selectInputKey));
}

// Selects a row by game key, the form in which row clicks report themselves. It searches the
// layout on screen, stores the position found and lets the Select function update the other
// layout. A key without a row changes nothing.
void KeyConfigSteamView::SelectMenuButton(Key key)
{
    const Tab tab = m_tabData.tab;
    if (!IsRowTab(tab)) return;
    SelectInfo& info = m_selectInfo[static_cast<std::size_t>(tab)];
    if (SystemManager::GetScreenOrientation() == O::Landscape) {
        for (int c = 0; c < 2; ++c) {
            const MenuItem& column = Columns(tab)[static_cast<std::size_t>(c)];
            for (int r = 0; r < info.m_landscapeInfo.m_rowMax && r < static_cast<int>(column.m_menuItem.size()); ++r)
                if (column.m_menuItem[static_cast<std::size_t>(r)].m_inputKey == key) {
                    info.m_landscapeInfo.m_selectRow = r;
                    info.m_landscapeInfo.m_selectColumn = c;
                    SelectMenuItemLandscape(r, c);
                    return;
                }
        }
    } else {
        const MenuItem& portrait = Columns(tab)[2];
        for (int i = 0; i < info.m_portraitinfo.m_selectMax && i < static_cast<int>(portrait.m_menuItem.size()); ++i)
            if (portrait.m_menuItem[static_cast<std::size_t>(i)].m_inputKey == key) {
                info.m_portraitinfo.m_selectIndex = i;
                SelectMenuItemPortrait(i);
                return;
            }
    }
}

// ---- menu keys -------------------------------------------------------------------------------

void KeyConfigSteamView::OnInput(int label, int index, const InputState& inputState)
{
    (void)label;
    (void)index;
    // Input stays blocked while the capture panel is open and also while its closing clip plays,
    // so a key used in the panel does not move the menu behind it.
    if (m_bDialog || m_bDialogOut) return;
    // The commands are tested in the order back, save, reset, and the first match ends the call.
    // They go out as clicks on the matching button, so listeners need no separate path for keys.
    if (inputState.IsCancelOrBackButton()) {
        ClickByKey(Label::BackButton);
        return;
    }
    if (inputState.IsX()) {
        ClickByKey(Label::SaveButton);
        return;
    }
    if (inputState.IsY()) {
        ClickByKey(Label::ResetButton);
        return;
    }
    const Tab tab = m_tabData.tab;
    if (IsRowTab(tab)) {
        SelectInfo& info = m_selectInfo[static_cast<std::size_t>(tab)];
        if (SystemManager::GetScreenOrientation() == O::Portrait) {
            SelectInfoPortrait& p = info.m_portraitinfo;
            if (p.m_selectMax <= 0) return;
            // The portrait list wraps at both ends: with 10 rows, up from 0 goes to 9 and down
            // from 9 goes to 0. Left and right do nothing and return before the sound is played.
            int next = p.m_selectIndex;
            if (inputState.IsUp())
                next = p.m_selectIndex > 0 ? p.m_selectIndex - 1 : p.m_selectMax - 1;
            else if (inputState.IsDown())
                next = p.m_selectIndex < p.m_selectMax - 1 ? p.m_selectIndex + 1 : 0;
            else
                return;
            PlayMenuSe(MenuSeType::Cursor);
            SetCursor(Columns(tab)[2].GetMunuItemCursor(O::Portrait, p.m_selectIndex), false);
            p.m_selectIndex = next;
            SelectMenuItemPortrait(next);
            return;
        }
        SelectInfoLandscape& l = info.m_landscapeInfo;
        if (l.m_rowMax <= 0 || l.m_columnMax <= 0) return;
        // Vertical and horizontal moves are tested one after the other, so a diagonal input moves
        // both ways within one call. The second step starts from the row the first one stored.
        if (inputState.IsUp() || inputState.IsDown()) {
            PlayMenuSe(MenuSeType::Cursor);
            SetActiveMenuItemCursor(O::Landscape, tab, l.m_selectRow, l.m_selectColumn, false);
            if (inputState.IsUp())
                l.m_selectRow = l.m_selectRow > 0 ? l.m_selectRow - 1 : l.m_rowMax - 1;
            else
                l.m_selectRow = l.m_selectRow < l.m_rowMax - 1 ? l.m_selectRow + 1 : 0;
            SelectMenuItemLandscape(l.m_selectRow, l.m_selectColumn);
        }
        if (inputState.IsLeft() || inputState.IsRight()) {
            PlayMenuSe(MenuSeType::Cursor);
            SetActiveMenuItemCursor(O::Landscape, tab, l.m_selectRow, l.m_selectColumn, false);
            // The column wraps like the row. With two columns, left and right therefore both lead
            // to the other column of the same row.
            if (inputState.IsLeft())
                l.m_selectColumn = l.m_selectColumn > 0 ? l.m_selectColumn - 1 : l.m_columnMax - 1;
            else
                l.m_selectColumn = l.m_selectColumn < l.m_columnMax - 1 ? l.m_selectColumn + 1 : 0;
            SelectMenuItemLandscape(l.m_selectRow, l.m_selectColumn);
        }
        return;
    }
    if (tab != eTab::VPad || m_menuItemActiveCount <= 0) return;
    // The virtual pad list wraps only when IsCrossFirst holds for the input. With 8 rows, down
    // from row 7 then goes to 0; otherwise next stays -1 and the call ends without sound or
    // movement.
    const int selected = m_selectIndex[static_cast<std::size_t>(eTab::VPad)];
    int next = -1;
    if (inputState.IsUp())
        next = selected > 0 ? selected - 1 : (inputState.IsCrossFirst() ? m_menuItemActiveCount - 1 : -1);
    else if (inputState.IsDown())
        next = selected < m_menuItemActiveCount - 1 ? selected + 1 : (inputState.IsCrossFirst() ? 0 : -1);
    if (next < 0) return;
    PlayMenuSe(MenuSeType::Cursor);
    // Only the focus moves here. The new index is stored by OnSelect, which compares it with the
    // old one first.
    if (Button* button = GetMenuButtonVPad(next, SystemManager::GetScreenOrientation())) button->Select();
}

// ---- capture panel ----------------------------------------------------------------------------

void KeyConfigSteamView::SetVisibleDialog(bool visible, bool animated)
{
    // The immediate form also clears a pending hide, so Update will not switch off a panel that
    // was just shown.
    if (!animated) {
        for (O o : kOrientations) ShowObject(m_dialogTop.Get(o), visible);
        m_bDialog = visible;
        m_bDialogOut = false;
        return;
    }
    if (visible) {
        for (O o : kOrientations) ShowObject(m_dialogTop.Get(o), true);
        for (platform::Animation* clip : m_dialogAnim.All())
            if (clip) clip->Play("DialogIn");
        m_bDialog = true;
        // A hide still under way is overtaken: the panel stays.
        m_bDialogOut = false;
        return;
    }
    for (platform::Animation* clip : m_dialogAnim.All())
        if (clip) clip->Play("DialogOut");
    // From here the panel no longer counts as open, but its objects stay active for the clip. The
    // second flag keeps OnInput blocked until Update has switched them off.
    m_bDialog = false;
    m_bDialogOut = true;
}

bool KeyConfigSteamView::IsDialogButtonOnMouse()
{
    // False when the button or its hover component is missing, so a layout without one behaves as
    // if the pointer were elsewhere.
    Button* button = m_dialogButton.Get();
    const OnMouseOver* over = button ? button->GetGameObject()->GetComponent<OnMouseOver>() : nullptr;
    return over && over->IsMouseOver();
}

// ---- button looks and states --------------------------------------------------------------------

std::vector<platform::Object*> KeyConfigSteamView::Copies(Label label) const { return GetComponents(L(label), -1); }

void KeyConfigSteamView::AnimateForKeys(Label label, bool select, EndCallback endCallback)
{
    if (!select) {
        // A release always lets the look go, also from a dialog's answer after
        // the key's click has ended, so the next key press never waits on a
        // look left pressed.
        PlayAnimator_SetBool(Copies(label), "Decide", false);
        if (endCallback) endCallback();
        return;
    }
    // The flag is set only for the duration of ClickByKey, so the press has to be animated from
    // within the listener call. A pointer click skips this and its callback runs at once; a key
    // press hands the callback to the animation.
    if (m_isControllerInput) {
        PlayAnimator_SetBool(Copies(label), "Decide", true, std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

void KeyConfigSteamView::SelectSaveButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::SaveButton, select, std::move(endCallback));
}

void KeyConfigSteamView::SelectResetButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::ResetButton, select, std::move(endCallback));
}

void KeyConfigSteamView::SelectBackButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::BackButton, select, std::move(endCallback));
}

void KeyConfigSteamView::SetResetButtonEnabled(bool enable)
{
    for (O o : kOrientations) {
        // The overlay marks the button as disabled for the user, and IsResetButtonEnabled reads it
        // back, so overlay and interactable must always be set together.
        ShowObject(m_resetButtonDisable.Get(o), !enable);
        if (Button* button = m_resetButton.Get(o)) button->interactable = enable;
    }
}

void KeyConfigSteamView::SetSaveButtonEnabled(bool enable)
{
    for (O o : kOrientations) {
        ShowObject(m_saveButtonDisable.Get(o), !enable);
        if (Button* button = m_saveButton.Get(o)) button->interactable = enable;
    }
}

// The overlay is the stored state. The landscape copy speaks for both layouts, as the setter
// writes both, and a missing overlay counts as enabled.
bool KeyConfigSteamView::IsResetButtonEnabled() { return !Shown(m_resetButtonDisable.Get(O::Landscape)); }

bool KeyConfigSteamView::IsSaveButtonEnabled() { return !Shown(m_saveButtonDisable.Get(O::Landscape)); }

void KeyConfigSteamView::SetInteractable(bool interactable)
{
    ViewBase::SetInteractable(interactable);
    // Only the selected row scrolls its name, so it is the one row whose scrolling must pause
    // while the page is locked and resume afterwards. The range check covers the time before the
    // rows exist.
    const int selected = m_selectIndex[static_cast<std::size_t>(eTab::VPad)];
    if (m_tabData.tab != eTab::VPad || selected < 0 || selected >= m_menuItemActiveCount) return;
    for (O o : kOrientations)
        if (ScrollText* marquee = GetMenuScrollTextVPad(selected, o)) marquee->SetForceScrollStop(!interactable);
}

// ---- the virtual pad page ------------------------------------------------------------------------

ViewComponentCollection* KeyConfigSteamView::RowVPad(int row, O orientation) const
{
    // The orientation selects an array element below, so any value other than these two is turned
    // away first.
    if (orientation != O::Landscape && orientation != O::Portrait) return nullptr;
    const auto& rows = m_menuItem[static_cast<std::size_t>(Side(orientation))].m_menuItem;
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(row)].Get();
}

Button* KeyConfigSteamView::GetMenuButtonVPad(int row, O o) const
{
    ViewComponentCollection* r = RowVPad(row, o);
    return r ? r->GetComponent<Button>(L(Label::MenuVPadButton), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

platform::Animator* KeyConfigSteamView::GetMenuCursorVPad(int row, O o) const
{
    ViewComponentCollection* r = RowVPad(row, o);
    return r ? r->GetComponent<platform::Animator>(L(Label::MenuVPadCursor), ViewComponentCollection::ConvOrientation(o))
             : nullptr;
}

SpriteList* KeyConfigSteamView::GetMenuIconVPad(int row, O o) const
{
    ViewComponentCollection* r = RowVPad(row, o);
    return r ? r->GetComponent<SpriteList>(L(Label::MenuVPadIcon), ViewComponentCollection::ConvOrientation(o)) : nullptr;
}

SwitchButtonImage* KeyConfigSteamView::GetMenuIconVPadSwitchVPad(int row, O o) const
{
    ViewComponentCollection* r = RowVPad(row, o);
    return r ? r->GetComponent<SwitchButtonImage>(L(Label::MenuVPadSwitchIcon), ViewComponentCollection::ConvOrientation(o))
             : nullptr;
}

BindMenuMessage* KeyConfigSteamView::GetMenuTextVPad(int row, O o) const
{
    ViewComponentCollection* r = RowVPad(row, o);
    return r ? r->GetComponent<BindMenuMessage>(L(Label::MenuVPadText), ViewComponentCollection::ConvOrientation(o))
             : nullptr;
}

// The scroll component sits on the object of the text itself rather than in the row's component
// table, hence the detour through the name.
ScrollText* KeyConfigSteamView::GetMenuScrollTextVPad(int row, O o) const
{
    BindMenuMessage* name = GetMenuTextVPad(row, o);
    platform::ui::Text* text = name ? name->text() : nullptr;
    return text ? text->GetGameObject()->GetComponent<ScrollText>() : nullptr;
}

// Translates a row index into the virtual pad button it configures. Outside the table the result
// is B::None.
SystemSave::ButtonId KeyConfigSteamView::GetButtonId(int row) const
{
    const auto& rows = VPadIcons();
    if (row < 0 || row >= static_cast<int>(rows.size())) return B::None;
    return rows[static_cast<std::size_t>(row)].button;
}

// Reads the game key assigned to the row's button at the time of the call. A missing map and a
// button without an entry give the same "none" name.
MenuMessage::Label KeyConfigSteamView::VPadRowName(int row) const
{
    const SystemSave::KeyMap* map = m_tabDataVPad.config.get();
    if (!map) return Msg::KEYCONFIG_CONTROL_NONE;
    auto it = map->find(GetButtonId(row));
    return it == map->end() ? Msg::KEYCONFIG_CONTROL_NONE
                            : KeyConfigView::GetControlText(it->second, m_title, KeyConfigView::TextType::Default);
}

// Makes sure a layout has the requested number of rows, cloning row 0 for those missing. Surplus
// rows are hidden rather than destroyed, so they can be used again.
void KeyConfigSteamView::SetupMenuItemCount(int count, O orientation)
{
    m_menuItemActiveCount = count;
    MenuItemVPad& rows = m_menuItem[static_cast<std::size_t>(Side(orientation))];
    const LayoutOrientation lo = ViewComponentCollection::ConvOrientation(orientation);
    // Starts at the current size: the first call for 8 rows finds only the template and makes rows
    // 1 to 7, later calls make none. A failed copy ends the loop, as going on would break the
    // match between index and position.
    for (int i = static_cast<int>(rows.m_menuItem.size()); i < count && !rows.m_menuItem.empty(); ++i) {
        ViewComponentCollection* first = rows.m_menuItem.front().Get();
        platform::GameObject* parent = rows.m_menuItemParent.Get();
        if (!first || !parent) break;
        platform::GameObject* copy = platform::Instantiate(first->GetGameObject(), parent);
        auto* table = copy ? copy->GetComponent<ViewComponentCollection>() : nullptr;
        if (!table) break;
        if (auto* button = table->GetComponent<Button>(L(Label::MenuVPadButton), lo)) {
            AddSelectable(button, L(Label::MenuVPadButton), i, lo);
            // Copies look up the listeners at the time of the click, so a listener added later
            // still hears them. Row 0 is the template, whose button AddListener wires directly.
            button->onClick.AddListener([this, i] { InvokeListeners(Label::MenuVPadButton, i); });
        }
        rows.m_menuItem.emplace_back(table);
    }
    for (int i = 0; i < static_cast<int>(rows.m_menuItem.size()); ++i)
        if (ViewComponentCollection* row = RowVPad(i, orientation)) row->GetGameObject()->SetActive(i < count);
}

void KeyConfigSteamView::SetupVPadPage(O orientation)
{
    ShowObject(m_rootVPad.Get(orientation), m_tabDataVPad.tab == eTab::VPad);
    // Requires datas to be set, which SetTabVPad does before it calls this function.
    const auto& datas = *m_tabDataVPad.datas;
    SetupMenuItemCount(static_cast<int>(datas.size()), orientation);
    for (int i = 0; i < static_cast<int>(datas.size()); ++i) {
        const MenuItemDataVPad& data = datas[static_cast<std::size_t>(i)];
        // A row has two possible pictures, and each is hidden when its table field holds the
        // marker for "none": Invalid for this one, _Count for the next.
        if (SwitchButtonImage* glyph = GetMenuIconVPadSwitchVPad(i, orientation)) {
            ShowObject(glyph, data.icon != SwitchButtonImage::Icon::Invalid);
            if (data.icon != SwitchButtonImage::Icon::Invalid) glyph->SetIcon(data.icon);
        }
        if (SpriteList* picture = GetMenuIconVPad(i, orientation)) {
            ShowObject(picture, data.image != VPadImage::_Count);
            if (data.image != VPadImage::_Count) picture->SetSprite(static_cast<int>(data.image));
        }
        if (BindMenuMessage* text = GetMenuTextVPad(i, orientation)) text->SetLabel(VPadRowName(i));
    }
}

void KeyConfigSteamView::SetTabVPad(eTab tab)
{
    (void)tab;
    m_tabDataVPad.datas = &VPadIcons();
    // Shares the map of the work object instead of copying it, so entries edited there show up in
    // VPadRowName. If the work object gets a different map, this function has to run again.
    m_tabDataVPad.config = m_keyConfigWork ? m_keyConfigWork->VPad : nullptr;
    if (const auto& work = GetDescriptionWork())
        work->SetText(std::make_shared<MenuMessageTextObject>(Msg::KEYCONFIG_VPAD_HELP));
    for (O o : kOrientations) SetupVPadPage(o);
    // Clears what an earlier visit left behind. The OnSelect call below turns the cursors back on,
    // lights the stored row and lets that row scroll.
    for (int i = 0; i < m_menuItemActiveCount; ++i)
        for (O o : kOrientations) {
            ShowObject(GetMenuCursorVPad(i, o), false);
            if (ScrollText* marquee = GetMenuScrollTextVPad(i, o)) marquee->ResetScroll(true);
        }
    OnSelect(L(Label::MenuVPadButton), m_selectIndex[static_cast<std::size_t>(eTab::VPad)]);
}

void KeyConfigSteamView::OnSelect(int label, int index)
{
    // Selections of other controls and rows beyond the active count are ignored, which also keeps
    // the table lookup below within bounds.
    if (label != L(Label::MenuVPadButton) || index < 0 || index >= m_menuItemActiveCount) return;
    // Kept as a reference and written after the loop, since the loop compares the new index with
    // the old one.
    int& stored = m_selectIndex[static_cast<std::size_t>(eTab::VPad)];
    for (int i = 0; i < m_menuItemActiveCount; ++i)
        for (O o : kOrientations) {
            if (platform::Animator* cursor = GetMenuCursorVPad(i, o)) {
                ShowObject(cursor, true);
                cursor->SetBool(GetAnimatorHash("Select"), i == index);
            }
            // Only the selected row may scroll. Names go back to their start when the selection
            // really changes, so selecting the same row again does not restart a running text.
            if (ScrollText* marquee = GetMenuScrollTextVPad(i, o)) {
                marquee->SetForceScrollStop(i != index);
                if (index != stored) marquee->ResetScroll(true);
            }
        }
    const O now = SystemManager::GetScreenOrientation();
    if (m_tabData.tab == eTab::VPad && m_tabDataVPad.datas) {
        using Icon = SwitchButtonImage::Icon;
        // Indexed by the VPadImage value, so the entries follow that enum and not the row order of
        // VPadIcons. The _Count check below keeps the index inside the array.
        static constexpr Icon kMarker[] = {Icon::A,  Icon::B,    Icon::Plus,  Icon::Minus,
                                           Icon::Up, Icon::Down, Icon::Left, Icon::Right};
        const VPadImage image = (*m_tabDataVPad.datas)[static_cast<std::size_t>(index)].image;
        if (KeyConfigImageVPad* picture = m_imageVPad.Get(now); picture && image != VPadImage::_Count)
            picture->SetIcon(kMarker[static_cast<std::size_t>(image)]);
    }
    stored = index;
    if (ViewComponentCollection* row = RowVPad(index, now)) SetScrollItemVisiblePos(platform::ui::RectOf(row), true);
}

void KeyConfigSteamView::SelectMenuButtonVPad(int row, bool select, EndCallback endCallback)
{
    // Makes the row the selected one before it is animated, so that cursor, picture and scroll
    // position belong to it.
    if (row != m_selectIndex[static_cast<std::size_t>(eTab::VPad)]) OnSelect(L(Label::MenuVPadButton), row);
    std::vector<platform::Object*> buttons, cursors;
    for (O o : kOrientations) {
        if (Button* b = GetMenuButtonVPad(row, o)) buttons.push_back(b);
        if (platform::Animator* c = GetMenuCursorVPad(row, o)) cursors.push_back(c);
    }
    // The callback travels with the button animation alone; giving it to the cursor animation too
    // would run it twice.
    PlayAnimator_SetBool(buttons, "Select", select, std::move(endCallback), 3.0f);
    PlayAnimator_SetBool(cursors, "Enter", select);
}

// Call this after the map entry behind a row has changed. It rewrites the name in both layouts and
// sets the buttons anew.
void KeyConfigSteamView::UpdateButton(int row)
{
    if (row < 0 || row >= m_menuItemActiveCount) return;
    const Msg name = VPadRowName(row);
    for (O o : kOrientations) {
        if (BindMenuMessage* text = GetMenuTextVPad(row, o)) text->SetLabel(name);
        if (ScrollText* marquee = GetMenuScrollTextVPad(row, o)) marquee->ResetScroll(true);
    }
    // One comparison serves both buttons, because on this tab IsSaveable gives the same answer as
    // IsChangeKeyConfig.
    const bool changed = IsChangeKeyConfig(eTab::VPad);
    SetResetButtonEnabled(changed);
    SetSaveButtonEnabled(changed);
}

// ---- listeners -----------------------------------------------------------------------------------

void KeyConfigSteamView::InvokeListeners(Label label, int index) const
{
    const auto listeners = m_onClickListener;  // a listener may remove them all
    for (const auto& listener : listeners)
        if (listener) listener(label, index);
}

void KeyConfigSteamView::ClickByKey(Label label)
{
    // Marks the click as coming from a key while the listeners run, which is what AnimateForKeys
    // tests. Work that a listener puts off until later sees the flag cleared.
    m_isControllerInput = true;
    InvokeListeners(label, 0);
    m_isControllerInput = false;
}

// Stores the listener and also attaches it to each fixed button. The rows made by this view need
// no wiring here, since their buttons go through the stored list.
void KeyConfigSteamView::AddListener(OnClickListenerDelegate listener)
{
    if (!listener) return;
    m_onClickListener.push_back(listener);
    auto wire = [&listener](Button* button, Label label, int index) {
        // The inner lambda takes the listener by value because it runs at a later click, when the
        // parameter no longer exists. The outer one may hold a reference, as it is used only
        // within this call.
        if (button) button->onClick.AddListener([listener, label, index] { listener(label, index); });
    };
    for (O o : kOrientations) {
        wire(GetMenuButtonVPad(0, o), Label::MenuVPadButton, 0);
        const auto& tabs = GetTabButton(o);
        for (std::size_t n = 0; n < tabs.size() && n < 3; ++n) wire(tabs[n], Label::TabButton, static_cast<int>(n));
        wire(m_backButton.Get(o), Label::BackButton, 0);
        wire(m_saveButton.Get(o), Label::SaveButton, 0);
        wire(m_resetButton.Get(o), Label::ResetButton, 0);
        wire(m_menuItemButtonTop.Get(o), Label::MenuItemButton, 0);
        wire(m_dialogButton.Get(o), Label::DialogButton, 0);
    }
}

void KeyConfigSteamView::RemoveAllListeners()
{
    // Clearing the list is enough to silence the created rows: their own click handlers stay
    // attached but find nobody to call. The fixed buttons hold copies of the listeners and must be
    // cleared one by one.
    m_onClickListener.clear();
    auto clear = [](Button* button) {
        if (button) button->onClick.RemoveAllListeners();
    };
    for (O o : kOrientations) {
        clear(GetMenuButtonVPad(0, o));
        for (Button* tab : GetTabButton(o)) clear(tab);
        clear(m_backButton.Get(o));
        clear(m_saveButton.Get(o));
        clear(m_resetButton.Get(o));
        clear(m_menuItemButtonTop.Get(o));
        clear(m_dialogButton.Get(o));
    }
}

// ---- lookups ---------------------------------------------------------------------------------------

std::int32_t KeyConfigSteamView::GetKeyCode(Key key) const
{
    // Returns the first record of the key, and 0 when there is none. The glyph code treats 0 as
    // "nothing to show".
    for (const KeyboardData& d : m_keyConfigKeyboard)
        if (d.InputKeyboard == I(key)) return d.KeyboardCode;
    return 0;
}

// Like GetKeyCode, but skips records that are not mouse buttons, because one key can have a
// keyboard code and a mouse button at once.
std::int32_t KeyConfigSteamView::GetKeyCodeMouse(Key key) const
{
    for (const KeyboardData& d : m_keyConfigKeyboard)
        if (d.InputKeyboard == I(key) && IsMouseButton(d.KeyboardCode)) return d.KeyboardCode;
    return 0;
}

std::int32_t KeyConfigSteamView::GetControllerKeyCode(Key key) const
{
    for (const PadButtonData& d : m_keyConfigPadButton)
        if (d.InputButton == I(key)) return d.ButtonCode;
    return 0;
}

// The result names the glyph of an axis direction, not the game key passed in. Records whose
// direction has no glyph are skipped in favour of a later one of the same key.
KeyConfigSteamView::Key KeyConfigSteamView::GetControllerInputKey(Key key) const
{
    for (const PadAxisData& d : m_keyConfigPadAxis) {
        if (d.AxisCode != I(key)) continue;
        const Key glyph = SteamOperationIcon::AxisKey(d);
        if (glyph != Key::None) return glyph;
    }
    return Key::None;
}

// ---- glyph operations ---------------------------------------------------------------------------------

template <class F>
void KeyConfigSteamView::ForRowsOf(eTab tab, Key key, F f)
{
    // Runs f on every row of the key across the three columns, so both layouts are repainted
    // together. For GameB that means twice: once in the right landscape column and once in
    // portrait. A key without a row causes no call.
    for (int c = 0; c < 3; ++c) {
        const O o = c < 2 ? O::Landscape : O::Portrait;
        const LayoutOrientation lo = ViewComponentCollection::ConvOrientation(o);
        for (const MenuItem::Data& row : Columns(tab)[static_cast<std::size_t>(c)].m_menuItem) {
            ViewComponentCollection* table = row.m_collection.Get();
            if (row.m_inputKey != key || !table) continue;
            f(*table, table->GetComponents<SteamKeyImage>(L(Label::MenuItemKeyImage), lo), lo);
        }
    }
}

// Paints the first glyph, the keyboard one; code 0 hides it. The mouse glyph has its own function
// so that either can change without touching the other.
void KeyConfigSteamView::UpdateKeyImage(Key key, std::int32_t code)
{
    ForRowsOf(eTab::Keyboard, key, [code](ViewComponentCollection&, const std::vector<SteamKeyImage*>& glyphs, LayoutOrientation) {
        if (glyphs.empty() || !glyphs[0]) return;
        ShowObject(glyphs[0], code != 0);
        if (code != 0) glyphs[0]->SetKeyImage(code);
    });
}

void KeyConfigSteamView::UpdateKeyImageMouse(Key key, std::int32_t code)
{
    ForRowsOf(eTab::Keyboard, key, [code](ViewComponentCollection& row, const std::vector<SteamKeyImage*>& glyphs, LayoutOrientation lo) {
        if (glyphs.size() > 1 && glyphs[1]) {
            ShowObject(glyphs[1], code != 0);
            if (code != 0) glyphs[1]->SetKeyImage(code);
        }
        if (auto* text = row.GetComponent<BindMenuMessage>(L(Label::MenuItemText), lo))
            if (platform::ui::RectTransform* box = platform::ui::RectOf(text))
                box->sizeDelta = code != 0 ? ro_MenuItemTextWidthShort : ro_MenuItemTextWidth;
    });
}

void KeyConfigSteamView::UpdateKeyImagePadButton(Key key, std::int32_t code)
{
    ForRowsOf(eTab::Controller, key, [code](ViewComponentCollection&, const std::vector<SteamKeyImage*>& glyphs, LayoutOrientation) {
        if (glyphs.empty() || !glyphs[0]) return;
        ShowObject(glyphs[0], code != 0);
        if (code != 0) glyphs[0]->SetKeyImage(code);
    });
}

// Paints the same first glyph as UpdateKeyImagePadButton, since a controller row has one picture
// for both kinds of binding. Whichever of the two runs last decides what the row shows.
void KeyConfigSteamView::UpdateKeyImagePadAxis(Key key, Key glyphKey)
{
    ForRowsOf(eTab::Controller, key, [glyphKey](ViewComponentCollection&, const std::vector<SteamKeyImage*>& glyphs, LayoutOrientation) {
        if (glyphs.empty() || !glyphs[0]) return;
        ShowObject(glyphs[0], glyphKey != Key::None);
        if (glyphKey != Key::None) glyphs[0]->SetKeyImage(glyphKey);
    });
}

void KeyConfigSteamView::RefreshButtons(eTab tab)
{
    // The two buttons answer different questions: reset compares with the list taken at Setup,
    // save with the record as it is now. It has to run after the working lists are edited, or the
    // buttons lag one change behind.
    SetResetButtonEnabled(IsChangeKeyConfig(tab));
    SetSaveButtonEnabled(IsSaveable(tab));
}

// ---- change rules -------------------------------------------------------------------------------------

bool KeyConfigSteamView::ChangeKeyConfig(Key key, std::int32_t code)
{
    // Sorts a captured code to its rule. A code in neither list is refused with false and no
    // binding changes.
    if (IsMouseButton(code)) return ChangeKeyConfigMouse(key, code);
    if (IsKeyboardKey(code)) return ChangeKeyConfigKeyboard(key, code);
    return false;
}

bool KeyConfigSteamView::ChangeKeyConfigMouse(Key key, std::int32_t code)
{
    // A mouse button only moves from one game key to another.
    KeyboardData* record = FirstOf(m_keyConfigKeyboard, [code](const KeyboardData& d) { return d.KeyboardCode == code; });
    if (!record) return false;
    // The old owner's glyph is cleared first, because the record is the only place that names that
    // key and the next line overwrites it. If 323 belongs to GameA and is captured for GameB,
    // GameA loses its mouse glyph and GameB gains it, while the keyboard codes of both stay.
    UpdateKeyImageMouse(BoundKey(record->InputKeyboard), 0);
    record->InputKeyboard = I(key);
    UpdateKeyImageMouse(key, code);
    RefreshButtons(eTab::Keyboard);
    return true;
}

bool KeyConfigSteamView::ChangeKeyConfigKeyboard(Key key, std::int32_t code)
{
    auto ofKey = [key](const KeyboardData& d) { return d.InputKeyboard == I(key); };
    if (!FirstOf(m_keyConfigKeyboard, ofKey)) return false;  // nothing to give in exchange
    // Remembered before anything is written, as it is what the present holder receives. With
    // GameUp on 119 and GameLeft on 97, capturing 97 for GameUp gives GameLeft 119 and GameUp 97.
    const std::int32_t old = FirstOf(m_keyConfigKeyboard, ofKey)->KeyboardCode;
    // Whoever held the new code takes the key's old one.
    for (KeyboardData& d : m_keyConfigKeyboard)
        if (d.KeyboardCode == code) {
            d.KeyboardCode = old;
            UpdateKeyImage(BoundKey(d.InputKeyboard), old);
        }
    // Must follow the loop. Written earlier, the key's own record would match the new code and be
    // set back to the old one.
    FirstOf(m_keyConfigKeyboard, ofKey)->KeyboardCode = code;
    UpdateKeyImage(key, code);
    RefreshButtons(eTab::Keyboard);
    return true;
}

// Gives a pad button to a game key in one of four ways: swap with the holder, plain replacement,
// exchange of the holder's button for this key's axis direction, or a new record. False means
// refused, with both lists unchanged.
bool KeyConfigSteamView::ChangeKeyConfigController(Key key, std::int32_t buttonCode)
{
    auto buttonOf = [key](const PadButtonData& d) { return d.InputButton == I(key); };
    auto holds = [buttonCode](const PadButtonData& d) { return d.ButtonCode == buttonCode; };
    PadButtonData* own = FirstOf(m_keyConfigPadButton, buttonOf);
    // Both keys have a button, so the holder gets this key's old one. The key's own record is
    // overwritten below, after its old code has been passed on.
    if (PadButtonData* holder = FirstOf(m_keyConfigPadButton, holds); holder && own && own->ButtonCode != 0) {
        holder->ButtonCode = own->ButtonCode;
        UpdateKeyImagePadButton(BoundKey(holder->InputButton), holder->ButtonCode);
    }
    // Also covers a button nobody holds: the key's record simply takes the new code, and its old
    // button becomes free.
    if (own) {
        own->ButtonCode = buttonCode;
        UpdateKeyImagePadButton(key, buttonCode);
        RefreshButtons(eTab::Controller);
        return true;
    }
    if (const PadButtonData* holder = FirstOf(m_keyConfigPadButton, holds)) {
        // The holder takes over this key's axis direction; without one to
        // give, the button stays where it is.
        const Key other = BoundKey(holder->InputButton);
        PadAxisData* axis = FirstOf(m_keyConfigPadAxis, [key](const PadAxisData& d) { return d.AxisCode == I(key); });
        // Checked before the first write, so a refusal leaves no half-made exchange behind.
        if (!axis) return false;
        axis->AxisCode = I(other);
        // The glyph is looked up after the axis record has changed hands, since the lookup goes by
        // the game key stored in it. If GameUp on an axis captures GameA's button, GameA's row now
        // shows the direction GameUp had.
        UpdateKeyImagePadAxis(other, GetControllerInputKey(other));
        for (PadButtonData& d : m_keyConfigPadButton)
            if (d.ButtonCode == buttonCode) d.InputButton = I(key);
        UpdateKeyImagePadButton(key, buttonCode);
        RefreshButtons(eTab::Controller);
        return true;
    }
    auto axisOf = std::find_if(m_keyConfigPadAxis.begin(), m_keyConfigPadAxis.end(),
                               [key](const PadAxisData& d) { return d.AxisCode == I(key); });
    // The key had at most an axis and the button is free. One axis record goes and a button record
    // comes, so the key is not left bound to both.
    if (axisOf != m_keyConfigPadAxis.end()) m_keyConfigPadAxis.erase(axisOf);
    m_keyConfigPadButton.emplace_back(I(key), buttonCode);
    UpdateKeyImagePadButton(key, buttonCode);
    RefreshButtons(eTab::Controller);
    return true;
}

// The same four ways for an axis direction. A direction is the name together with the sign, so the
// positive and negative side of one axis are separate bindings and do not conflict.
bool KeyConfigSteamView::ChangeKeyConfigController(Key key, const std::string& axisName, bool positive)
{
    auto axisOf = [key](const PadAxisData& d) { return d.AxisCode == I(key); };
    auto holds = [&axisName, positive](const PadAxisData& d) { return d.AxixName == axisName && d.IsPositive == positive; };
    // An empty name means the key has no direction to give in exchange, and the swap is skipped.
    if (const PadAxisData* own = FirstOf(m_keyConfigPadAxis, axisOf); own && !own->AxixName.empty()) {
        // Every holder of the direction takes the key's old one.
        const std::string oldName = own->AxixName;
        const bool oldPositive = own->IsPositive;
        for (PadAxisData& d : m_keyConfigPadAxis)
            if (holds(d)) {
                // If GameLeft holds the negative side and GameRight the positive side of an axis,
                // capturing the negative side for GameRight gives GameLeft the positive one.
                d.AxixName = oldName;
                d.IsPositive = oldPositive;
                const Key other = BoundKey(d.AxisCode);
                UpdateKeyImagePadAxis(other, GetControllerInputKey(other));
            }
    }
    if (PadAxisData* own = FirstOf(m_keyConfigPadAxis, axisOf)) {
        // Written after the holders have been changed; the other way round, this record would
        // match the new direction too and be turned back to its old one.
        own->AxixName = axisName;
        own->IsPositive = positive;
        UpdateKeyImagePadAxis(key, GetControllerInputKey(key));
        RefreshButtons(eTab::Controller);
        return true;
    }
    if (const PadAxisData* holder = FirstOf(m_keyConfigPadAxis, holds)) {
        // The holder takes over this key's button; without one to give, the
        // direction stays where it is.
        const Key other = BoundKey(holder->AxisCode);
        PadButtonData* button = FirstOf(m_keyConfigPadButton, [key](const PadButtonData& d) { return d.InputButton == I(key); });
        // Nothing has been written at this point, so a refused capture leaves both lists as they
        // were.
        if (!button) return false;
        // The button record changes its owner and keeps its code, then the holder's axis records
        // pass to this key. Each side ends with the kind of binding the other one had.
        button->InputButton = I(other);
        UpdateKeyImagePadButton(other, button->ButtonCode);
        for (PadAxisData& d : m_keyConfigPadAxis)
            if (holds(d)) d.AxisCode = I(key);
        UpdateKeyImagePadAxis(key, GetControllerInputKey(key));
        RefreshButtons(eTab::Controller);
        return true;
    }
    auto buttonOf = std::find_if(m_keyConfigPadButton.begin(), m_keyConfigPadButton.end(),
                                 [key](const PadButtonData& d) { return d.InputButton == I(key); });
    // The direction is free, so the key's button record, if there is one, is replaced by a new
    // axis record.
    if (buttonOf != m_keyConfigPadButton.end()) m_keyConfigPadButton.erase(buttonOf);
    m_keyConfigPadAxis.emplace_back(axisName, I(key), positive);
    UpdateKeyImagePadAxis(key, GetControllerInputKey(key));
    RefreshButtons(eTab::Controller);
    return true;
}

// ---- comparisons, reset, save ---------------------------------------------------------------------------

KeyConfigSteamView::KeyboardList KeyConfigSteamView::SavedKeyboardList()
{
    // Read from the record at every call, so the result follows a save at once, unlike the reset
    // lists, which are fixed at Setup.
    return GameKeyboardInput::GetKeyBoardPresetNow(Record(), GameInputManager::GetKeyboardLayout());
}

KeyConfigSteamView::ButtonList KeyConfigSteamView::SavedPadButtonList() { return GamePadInput::GetPadButtonPresetNow(Record()); }

KeyConfigSteamView::AxisList KeyConfigSteamView::SavedPadAxisList() { return GamePadInput::GetPadAxisPresetNow(Record()); }

bool KeyConfigSteamView::IsChange(const SystemSave::KeyMap* a, const SystemSave::KeyMap* b)
{
    return KeyConfigScreen::IsChange(a, b);
}

// Tells whether reset has anything to do. The row tabs compare with the lists taken at Setup; the
// virtual pad tab compares with the saved map, which is null while none was saved.
bool KeyConfigSteamView::IsChangeKeyConfig(eTab tab) const
{
    switch (tab) {
    case eTab::Keyboard: return ListDiffers(m_initialKeyConfigKeyboard, m_keyConfigKeyboard);
    case eTab::Controller:
        return ListDiffers(m_initialKeyConfigPadButton, m_keyConfigPadButton) ||
               ListDiffers(m_initialKeyConfigPadAxis, m_keyConfigPadAxis);
    case eTab::VPad: {
        const SystemSaveData* record = Record();
        const SystemSave::KeyMap* saved = record && record->KeyConfig ? record->KeyConfig->VPad.get() : nullptr;
        return IsChange(saved, m_keyConfigWork ? m_keyConfigWork->VPad.get() : nullptr);
    }
    default: return false;
    }
}

// Tells whether the working state differs from what the record holds now. After an edited binding
// has been saved, reset can therefore still be offered while saving is not.
bool KeyConfigSteamView::IsSaveable(eTab tab) const
{
    switch (tab) {
    case eTab::Keyboard: return ListDiffers(SavedKeyboardList(), m_keyConfigKeyboard);
    case eTab::Controller:
        return ListDiffers(SavedPadButtonList(), m_keyConfigPadButton) || ListDiffers(SavedPadAxisList(), m_keyConfigPadAxis);
    case eTab::VPad: return IsChangeKeyConfig(eTab::VPad);
    default: return false;
    }
}

void KeyConfigSteamView::ResetKeyConfig(eTab tab)
{
    if (tab == eTab::Keyboard) {
        m_keyConfigKeyboard.clear();
        for (const KeyboardData& d : m_initialKeyConfigKeyboard) {
            m_keyConfigKeyboard.push_back(d);
            // Every mouse glyph is cleared in a first pass and painted in a second. In a single
            // pass, a keyboard record of a key would wipe the mouse glyph that an earlier record
            // of the same key had just set.
            UpdateKeyImageMouse(BoundKey(d.InputKeyboard), 0);
        }
        for (const KeyboardData& d : m_keyConfigKeyboard) {
            if (IsKeyboardKey(d.KeyboardCode))
                UpdateKeyImage(BoundKey(d.InputKeyboard), d.KeyboardCode);
            else if (IsMouseButton(d.KeyboardCode))
                UpdateKeyImageMouse(BoundKey(d.InputKeyboard), d.KeyboardCode);
        }
    } else if (tab == eTab::Controller) {
        // Both lists go back together, because an exchange between a button and an axis direction
        // changes one record in each; resetting one alone would leave keys bound twice or not at
        // all.
        m_keyConfigPadButton = m_initialKeyConfigPadButton;
        m_keyConfigPadAxis = m_initialKeyConfigPadAxis;
        for (const PadButtonData& d : m_keyConfigPadButton) UpdateKeyImagePadButton(BoundKey(d.InputButton), d.ButtonCode);
        for (const PadAxisData& d : m_keyConfigPadAxis) {
            const Key key = BoundKey(d.AxisCode);
            UpdateKeyImagePadAxis(key, GetControllerInputKey(key));
        }
    }
    // For the virtual pad tab this is all that happens here: its map is not touched by this
    // function.
    RefreshButtons(tab);
}

void KeyConfigSteamView::SavePadButtonData()
{
    // Puts the working list in place of the recorded one. This changes the record in memory;
    // SaveViewData asks for it to be stored.
    if (SystemSaveData* record = Record()) record->PadButtonDataList = m_keyConfigPadButton;
}

void KeyConfigSteamView::SavePadAxisData()
{
    if (SystemSaveData* record = Record()) record->PadAxisDataList = m_keyConfigPadAxis;
}

// Merges the working list into the saved one instead of replacing it. The working list holds only
// keys that passed the filter of FillLists, so a plain assignment would drop the keyboard bindings
// of all other keys. The order of the saved list is kept as far as possible.
void KeyConfigSteamView::SaveKayData()
{
    SystemSaveData* record = Record();
    if (!record) return;
    // Nothing saved yet counts as preset A, which is then written whole.
    const KeyboardList saved = SavedKeyboardList();
    KeyboardList merged;
    std::vector<std::int32_t> written;  // keys whose keyboard bindings are in
    auto keyboardOf = [this](std::int32_t key) {
        KeyboardList out;
        for (const KeyboardData& w : m_keyConfigKeyboard)
            if (w.InputKeyboard == key && !IsMouseButton(w.KeyboardCode)) out.push_back(w);
        return out;
    };
    for (const KeyboardData& s : saved) {
        if (IsMouseButton(s.KeyboardCode)) {
            // Mouse records are matched by code, because it is the game key that changes when a
            // mouse button moves. A saved 323 for GameA with a working 323 for GameB puts GameB's
            // record in that place.
            auto w = std::find_if(m_keyConfigKeyboard.begin(), m_keyConfigKeyboard.end(),
                                  [&s](const KeyboardData& d) { return d.KeyboardCode == s.KeyboardCode; });
            merged.push_back(w != m_keyConfigKeyboard.end() ? *w : s);
            continue;
        }
        const KeyboardList mine = keyboardOf(s.InputKeyboard);
        // The working list has no keyboard binding for this key, which is the case for keys
        // outside the editable set, so the saved record is carried over.
        if (mine.empty()) {
            merged.push_back(s);
            continue;
        }
        // All working bindings of a key are written at its first saved place and further saved
        // records of it are skipped. Saved GameUp 119, GameDown 115, GameUp 105 with working
        // GameUp 97 and 105 gives GameUp 97, GameUp 105, GameDown 115, the last assuming GameDown
        // is unchanged.
        if (std::find(written.begin(), written.end(), s.InputKeyboard) != written.end()) continue;
        written.push_back(s.InputKeyboard);
        merged.insert(merged.end(), mine.begin(), mine.end());
    }
    // Bindings the saved list had no place for come last, in working order.
    for (const KeyboardData& w : m_keyConfigKeyboard) {
        // Uses the same matching as the loop above, by code for mouse buttons and by game key for
        // the rest, so that no binding is added twice.
        const bool placed =
            IsMouseButton(w.KeyboardCode)
                ? std::any_of(saved.begin(), saved.end(), [&w](const KeyboardData& s) { return s.KeyboardCode == w.KeyboardCode; })
                : std::find(written.begin(), written.end(), w.InputKeyboard) != written.end();
        if (!placed) merged.push_back(w);
    }
    record->KeyboardDataList = std::move(merged);
}

// Writes the bindings of one tab to the record and stores it. Unsaved edits on the other tabs stay
// in their working copies and are not included.
void KeyConfigSteamView::SaveViewData(eTab tab)
{
    SystemSaveData* record = Record();
    switch (tab) {
    case eTab::VPad:
        // The work object is converted into the record's own form. Without a record or a work
        // object the key configuration stays as it was.
        if (record && m_keyConfigWork) record->KeyConfig = m_keyConfigWork->ToKeyConfigData();
        break;
    case eTab::Controller:
        SavePadButtonData();
        SavePadAxisData();
        break;
    case eTab::Keyboard: SaveKayData(); break;
    default: break;
    }
    SaveDataManager::SaveSystem();  // a short storage is the store's to tell; the record holds the bindings
    // Recomputed rather than switched off: on the row tabs the saved bindings may still differ
    // from the reset list.
    SetResetButtonEnabled(IsChangeKeyConfig(tab));
    SetSaveButtonEnabled(false);
}
