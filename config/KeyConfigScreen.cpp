/*
 * Edits a work copy of the saved key maps and stores it on a confirmed save. Menu, save, reset and
 * back clicks disable the view and start a button's selection, whose callback runs a flow; the
 * flow opens a list or dialog and, unless the screen closes, gives the look and the input back
 * afterwards. After an edit SaveDataUpdateCheck must run before SetButtonsEnabled, since
 * m_dataUpdate carries the result to the buttons and to the question asked on leaving. Save and
 * back both pass the missing-key check first.
 */
#include "config/KeyConfigScreen.h"

#include <algorithm>

#include "frame/MessageManager.h"
#include "frame/ScrollDialog.h"
#include "frame/SubMenu.h"
#include "frame/TextObject.h"
#include "input/KeyConfigDefault.h"
#include "save/SaveDataManager.h"

using Msg = MenuMessage::Label;
using B = SystemSave::ButtonId;
using K = GameInputManager::Key;

namespace {

// Composite formatting of one argument: every "{0}" of `format` becomes `arg`.
std::string Format(std::string format, const std::string& arg)
{
    // The search goes on behind the inserted text, so an argument that itself holds "{0}" is not
    // expanded again and the loop ends. With "A", "{0}: {0}" becomes "A: {0}", then the search
    // from position 1 finds the second mark and gives "A: A".
    const std::string mark = "{0}";
    for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + arg.size()))
        format.replace(at, mark.size(), arg);
    return format;
}

// One line for each key in the given order, with line breaks only between them; an empty list
// gives an empty string.
std::string Lines(const std::vector<K>& keys, SystemSave::GameTitle title)
{
    const std::string item = MessageManager::GetText(Msg::KEYCONFIG_SET_LEAK_ITEM);
    std::string out;
    for (K key : keys) {
        if (!out.empty()) out += "\n";
        out += Format(item, MessageManager::GetText(KeyConfigView::GetControlText(key, title, KeyConfigView::TextType::Leak)));
    }
    return out;
}

// The result may be null; callers test it and treat that as having no saved maps.
SystemSaveData* Record() { return SaveDataManager::SystemSaveData(); }

}  // namespace

// The order of these lists is the order of the choices, and the index chosen in the list screen is
// used directly as a position here. The pad list has no None, so a pad button cannot be emptied
// from it, whereas the handheld list begins with None.
const std::vector<K> KeyConfigScreen::VirtualPadKeyDatas{K::GameUp, K::GameDown, K::GameRight, K::GameLeft,
                                                         K::GameA,  K::GameB,    K::GameStart, K::GameSelect};
const std::vector<K> KeyConfigScreen::GamePadKeyDatas{K::None, K::GameUp, K::GameDown,  K::GameRight, K::GameLeft,
                                                      K::GameA, K::GameB, K::GameStart, K::GameSelect};
const std::vector<K> KeyConfigScreen::GamePadKeyDatas_GameGameSpeed{K::GameGameSpeed};
const std::vector<K> KeyConfigScreen::GamePadKeyDatas_GameDispSize{K::GameDispSize};
const std::vector<K> KeyConfigScreen::GamePadKeyDatas_GameOptionMenu{K::GameOptionMenu};
const std::vector<K> KeyConfigScreen::RequiredKeys{K::GameUp, K::GameDown, K::GameLeft,  K::GameRight,
                                                   K::GameA,  K::GameB,    K::GameStart, K::GameSelect};

KeyConfigScreen::KeyConfigScreen(SystemSave::GameTitle title) : KeyConfigScreen(title, Tab::_Count, nullptr) {}

KeyConfigScreen::KeyConfigScreen(SystemSave::GameTitle title, Tab startTab, std::shared_ptr<Work> work)
    : m_startTab(startTab), m_work(std::move(work)), m_title(title)
{
}

// ---- life cycle ------------------------------------------------------------------------

void KeyConfigScreen::Start()
{
    if (!OpenView(m_keyConfigView, nullptr, "the key configuration", "UI/KeyConfig")) return;
    const SystemSaveData* record = Record();
    m_keyConfigWork = KeyConfigWork::CopyOf(record ? record->KeyConfig.get() : nullptr);
    // m_dataUpdate is still false at this point, so save and reset start out disabled.
    SetButtonsEnabled();
    m_keyConfigView->SetActive(true);
    // The screen opens on the pad tab whatever start tab the constructor received, and the
    // opener's record is set to match.
    m_startTab = Tab::VPad;
    m_keyConfigView->Setup(m_title, m_keyConfigWork, m_startTab);
    if (m_work) m_work->tab = Tab::VPad;
    FadeIn();
}

// ---- clicks ----------------------------------------------------------------------------

void KeyConfigScreen::SetButtonsEnabled()
{
    m_keyConfigView->SetResetButtonEnabled(m_dataUpdate);
    m_keyConfigView->SetSaveButtonEnabled(m_dataUpdate);
}

void KeyConfigScreen::OnClick(Label label, int index)
{
    if (!m_keyConfigView) return;
    KeyConfigView& view = *m_keyConfigView;
    switch (label) {
    case Label::MenuButton:
        // Only rows in use, on a tab that has a map to edit.
        if (index < 0 || index >= view.GetMenuItemActiveCount() || !view.GetConfigData()) return;
        if (view.CheckMenuButtonLongClick(index)) return;
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        view.SetInteractable(false);
        // The row stays selected and the view disabled until the list closes; the closing callback
        // in OpenKeyList undoes both.
        view.SelectMenuButton(index, true, Alive([this, index] { OpenKeyList(index); }));
        break;
    case Label::SaveButton:
        if (!m_dataUpdate) return;
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        view.SetInteractable(false);
        view.SelectSaveButton(true, Alive([this] { SaveFlow(); }));
        break;
    case Label::ResetButton:
        ViewBase::PlayMenuSe(MenuSeType::Decision);
        view.SetInteractable(false);
        view.SelectResetButton(true, Alive([this] { ResetFlow(); }));
        break;
    case Label::TabButton:
        // Checked before the cast, so that SetTab and the opener's record get no tab other than
        // these two.
        if (index != static_cast<int>(Tab::Handheld) && index != static_cast<int>(Tab::VPad)) return;  // no such tab
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        view.SetTab(static_cast<Tab>(index), false);
        if (m_work) m_work->tab = static_cast<Tab>(index);
        break;
    case Label::BackButton:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        view.SetInteractable(false);
        view.SelectBackButton(true, Alive([this] { BackFlow(); }));
        break;
    default:
        break;
    }
}

// ---- the pick-one list -----------------------------------------------------------------

void KeyConfigScreen::OpenKeyList(int index)
{
    KeyConfigView& view = *m_keyConfigView;
    const B button = view.GetButtonId(index);
    // The pointer refers to one of the static lists, so the callback below can still use it after
    // this method has returned.
    const std::vector<K>* keys = &VirtualPadKeyDatas;
    if (view.GetTab() != Tab::VPad) {
        // Off the pad tab, ZR, R and L each get a list with a single entry, so their choice is
        // fixed; the other buttons share the general list.
        keys = button == B::ZR  ? &GamePadKeyDatas_GameOptionMenu
               : button == B::R ? &GamePadKeyDatas_GameDispSize
               : button == B::L ? &GamePadKeyDatas_GameGameSpeed
                                : &GamePadKeyDatas;
    }
    std::shared_ptr<SubMenuWork> work = KeyListWork(*keys, view.GetConfigData().get(), button, m_title);
    // The work object is shared with the list screen, which leaves the answer in it. An undecided
    // or out-of-range answer changes nothing, but the row is let go and the input returned in
    // either case.
    AddScreen(std::make_shared<SubMenuScreen>(work), Alive([this, index, button, keys, work] {
                  if (work->isDecide && work->selectIndex >= 0 && work->selectIndex < static_cast<int>(keys->size()))
                      ApplyChosenKey(index, button, (*keys)[static_cast<std::size_t>(work->selectIndex)]);
                  m_keyConfigView->SelectMenuButton(index, false);
                  m_keyConfigView->SetInteractable(true);
              }));
}

// Gives the button the chosen key and hands its old key to the previous holder, so that a key
// already in use is exchanged and not lost. If one button sends GameA and another GameB, choosing
// GameB for the first turns the second into GameA, then the first into GameB. Choosing the key
// already held leaves the map as it is.
void KeyConfigScreen::ApplyChosenKey(int index, B button, K chosen)
{
    KeyConfigView& view = *m_keyConfigView;
    const std::shared_ptr<SystemSave::KeyMap>& map = view.GetConfigData();
    if (!map) return;
    auto own = map->find(button);
    if (own != map->end()) {
        // A swap: the first holder of the chosen key, in the map's order (by
        // button), takes this button's previous key.
        const K previous = own->second;
        for (auto& [holder, key] : *map) {
            if (key != chosen) continue;
            key = previous;
            // A holder without a row on this tab (a button of another pad)
            // has nothing to redraw.
            const int row = view.GetIndex(holder);
            if (row < view.GetMenuItemActiveCount()) view.UpdateButton(row);
            break;
        }
    }
    // A button without an entry just takes the key: no other entry changes.
    (*map)[button] = chosen;
    view.UpdateButton(index);
    // Compares with the saved maps instead of just marking a change, so choosing the saved key
    // again disables save and reset once more.
    SaveDataUpdateCheck();
    SetButtonsEnabled();
}

// ---- save, reset, back -----------------------------------------------------------------

void KeyConfigScreen::Save()
{
    if (SystemSaveData* record = Record()) {
        record->KeyConfig = m_keyConfigWork->ToKeyConfigData();
        SaveDataManager::SaveSystem();  // a short storage is the store's to tell; the record holds the maps
    }
    m_dataUpdate = false;
    SetButtonsEnabled();
}

void KeyConfigScreen::SaveFlow()
{
    // When the dialog opens, its own closing callback restores the view, so the flow must end here
    // without asking to save.
    if (KeyCheckAndDialog()) return;
    AskYesNo(Msg::KEYCONFIG_SAVE_CONFIRM, [this](bool yes) {
        if (yes) Save();
        m_keyConfigView->SelectSaveButton(false);
        m_keyConfigView->SetInteractable(true);
    });
}

void KeyConfigScreen::ResetFlow()
{
    AskYesNo(Msg::KEYCONFIG_RESET_CONFIRM, [this](bool yes) {
        if (yes) {
            // Only the pad map goes back to its defaults; the other maps of the copy stay. The
            // copy now points at another map, so the view is given the work again.
            m_keyConfigWork->VPad = KeyConfigDefault::GetDefaultVPad(true).Own();
            m_keyConfigView->SetKeyConfigData(m_keyConfigWork);
            // The record is untouched by a reset. If it already held the defaults, the comparison
            // finds no change and save becomes disabled; otherwise the user still has to save.
            SaveDataUpdateCheck();
            SetButtonsEnabled();
        }
        m_keyConfigView->SelectResetButton(false);
        m_keyConfigView->SetInteractable(true);
    });
}

void KeyConfigScreen::BackFlow()
{
    // Tested before the change flag, so a map that lacks a required key brings up the dialog even
    // when nothing was edited.
    if (KeyCheckAndDialog()) return;
    if (!m_dataUpdate) {
        CloseScreen();
        return;
    }
    // Both answers close the screen. With no, the record keeps its old maps and the edits are
    // dropped with the copy.
    AskYesNo(Msg::KEYCONFIG_UNSAVE_CONFIRM, [this](bool yes) {
        if (yes) Save();
        CloseScreen();
    });
}

// ---- missing keys and changes ----------------------------------------------------------

std::optional<KeyConfigScreen::KeyCheckWork> KeyConfigScreen::MissingKeys(const SystemSave::KeyMap* vPad,
                                                                           const std::vector<K>& required)
{
    // A null map sends nothing, so every required key is reported. One button sending a key is
    // enough; several buttons with the same key are no error.
    KeyCheckWork check;
    for (K key : required) {
        const bool sent = vPad && std::any_of(vPad->begin(), vPad->end(), [key](const auto& e) { return e.second == key; });
        if (!sent) check.vPad.push_back(key);
    }
    if (check.vPad.empty()) return std::nullopt;
    return check;
}

std::optional<KeyConfigScreen::KeyCheckWork> KeyConfigScreen::KeyCheck() const
{
    return MissingKeys(m_keyConfigWork ? m_keyConfigWork->VPad.get() : nullptr, RequiredKeys);
}

std::string KeyConfigScreen::LeakText(const KeyCheckWork& check, SystemSave::GameTitle title)
{
    // The text is nested in three steps: key lines go into a section for their pad, and the
    // sections into the warning. Two missing pad keys give two lines in one pad section; a
    // handheld section would come first, with a line break between.
    std::string section;
    if (check.dual && !check.dual->empty())
        section = Format(MessageManager::GetText(Msg::KEYCONFIG_SET_LEAK_TYPE_HANDHELD), Lines(*check.dual, title));
    if (!check.vPad.empty()) {
        if (!section.empty()) section += "\n";
        section += Format(MessageManager::GetText(Msg::KEYCONFIG_SET_LEAK_TYPE_VPAD), Lines(check.vPad, title));
    }
    return Format(MessageManager::GetText(Msg::KEYCONFIG_SET_LEAK_WARNING), section);
}

std::shared_ptr<GameScreenBase> KeyConfigScreen::LeakDialog(const KeyCheckWork& check, SystemSave::GameTitle title)
{
    // Check and title are captured by value because the text is built later, when the caller's
    // check is gone.
    auto body = std::make_shared<FuncTextObject>(
        [check, title]() -> std::optional<std::string> { return LeakText(check, title); });
    return std::make_shared<ScrollDialogScreen>(std::make_shared<MenuMessageTextObject>(Msg::KEYCONFIG_SET_LEAK_TITLE), body,
                                                ScrollDialogView::TextSize::Large);
}

std::shared_ptr<SubMenuWork> KeyConfigScreen::KeyListWork(const std::vector<K>& keys, const SystemSave::KeyMap* map, B button,
                                                          SystemSave::GameTitle title)
{
    auto work = std::make_shared<SubMenuWork>();
    work->title = std::make_shared<MenuMessageTextObject>(Msg::KEYCONFIG_SUB_MENU_TITLE);
    // One button for each key in the same order, so selectIndex can be used on `keys` without
    // translation.
    for (K key : keys)
        work->buttons.push_back(
            std::make_shared<MenuMessageTextObject>(KeyConfigView::GetControlText(key, title, KeyConfigView::TextType::Default)));
    // No map or no entry counts as None. A list with None then opens on it, one without falls back
    // to entry 0. In the pad list a button that sends GameRight opens at index 2.
    K current = K::None;
    if (map) {
        auto it = map->find(button);
        if (it != map->end()) current = it->second;
    }
    auto at = std::find(keys.begin(), keys.end(), current);
    work->selectIndex = at == keys.end() ? 0 : static_cast<int>(at - keys.begin());
    return work;
}

// Returns without waiting for the dialog to close: true tells the caller that the dialog has taken
// over and its flow must stop.
bool KeyConfigScreen::KeyCheckAndDialog()
{
    std::optional<KeyCheckWork> check = KeyCheck();
    if (!check) return false;
    AddScreen(LeakDialog(*check, m_title), Alive([this] {
                  // Save or back led here; neither goes on, so both looks are let go.
                  m_keyConfigView->SelectSaveButton(false);
                  m_keyConfigView->SelectBackButton(false);
                  m_keyConfigView->SetInteractable(true);
              }));
    return true;
}

bool KeyConfigScreen::IsChange(const SystemSave::KeyMap* a, const SystemSave::KeyMap* b)
{
    if (!a || !b) return a != b;
    // With equal sizes it is enough to look up each entry of `a` in `b`: buttons are unique in a
    // map, so `b` has no room for an extra one.
    if (a->size() != b->size()) return true;
    for (const auto& [button, key] : *a) {
        auto it = b->find(button);
        if (it == b->end() || it->second != key) return true;
    }
    return false;
}

void KeyConfigScreen::SaveDataUpdateCheck()
{
    const SystemSaveData* record = Record();
    const SystemSave::KeyConfigData* saved = record ? record->KeyConfig.get() : nullptr;
    // Takes a pointer to a member so that one lambda serves all three maps. Without a saved
    // configuration it gives null, and any map present in the copy then counts as a change.
    auto savedMap = [saved](SystemSave::KeyMapPtr SystemSave::KeyConfigData::*map) {
        return saved ? (saved->*map).get() : nullptr;
    };
    m_dataUpdate = IsChange(savedMap(&SystemSave::KeyConfigData::Dual), m_keyConfigWork->Dual.get()) ||
                   IsChange(savedMap(&SystemSave::KeyConfigData::Single), m_keyConfigWork->Single.get()) ||
                   IsChange(savedMap(&SystemSave::KeyConfigData::VPad), m_keyConfigWork->VPad.get());
}
