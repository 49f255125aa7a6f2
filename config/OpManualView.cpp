/*
 * Fills the manual's rows from a key map chosen by page and preset, and reports keys and touches
 * to a single listener. Each page keeps its own preset; changing the page or the preset ends in
 * SetItemData, which rewrites the rows, the pad picture and the preset buttons. Landscape and
 * portrait copies of the rows are written together, so neither falls behind the other. Input
 * changes nothing here by itself: the listener decides and calls back into SetTab, SetPreset or
 * the button looks. A flag raised only while a key is being reported tells those looks whether to
 * animate and wait.
 */
#include "config/OpManualView.h"

#include "frame/BindMenuMessage.h"
#include "frame/MessageManager.h"
#include "frame/ScrollText.h"
#include "input/KeyConfigDefault.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveDataManager.h"

using O = SystemManager::ScreenOrientation;
using B = SystemSave::ButtonId;
using P = SystemSave::KeyPreset;
using Msg = MenuMessage::Label;
using T = OpManualView::MenuItemType;
using I = OpManualView::VPadIconSpriteList;
using platform::ui::Button;

namespace {

constexpr int L(OpManualView::Label label) { return static_cast<int>(label); }
constexpr O kOrientations[] = {O::Landscape, O::Portrait};

// Takes null, so callers can pass on a control lookup without testing it.
void ShowObject(platform::Component* component, bool active)
{
    if (component) component->GetGameObject()->SetActive(active);
}

// Ties a row of the pad page to the button whose assignment it names and to the icon beside it.
struct PadRow {
    T type;
    B button;
    I icon;
};
constexpr PadRow kPadRows[] = {
    {T::VPad_Up, B::VPadUp, I::Up},       {T::VPad_Down, B::VPadDown, I::Down},    {T::VPad_Right, B::VPadRight, I::Right},
    {T::VPad_Left, B::VPadLeft, I::Left}, {T::VPad_A, B::VPadA, I::A},             {T::VPad_B, B::VPadB, I::B},
    {T::VPad_Start, B::VPadStart, I::Start}, {T::VPad_Select, B::VPadSelect, I::Select},
};

// A handheld row: its button, or none for the sticks' fixed text.
struct HandheldRow {
    T type;
    B button;
};
// The stick presses have buttons of their own and go through the key map; only the two stick rows
// carry None.
constexpr HandheldRow kHandheldRows[] = {
    {T::Handheld_ZL, B::ZL},         {T::Handheld_L, B::L},          {T::Handheld_Minus, B::Minus},
    {T::Handheld_LStick, B::None},   {T::Handheld_LStickPress, B::StickL}, {T::Handheld_Up, B::Up},
    {T::Handheld_Down, B::Down},     {T::Handheld_Right, B::Right},  {T::Handheld_Left, B::Left},
    {T::Handheld_ZR, B::ZR},         {T::Handheld_R, B::R},          {T::Handheld_Plus, B::Plus},
    {T::Handheld_A, B::A},           {T::Handheld_B, B::B},          {T::Handheld_X, B::X},
    {T::Handheld_Y, B::Y},           {T::Handheld_RStick, B::None},  {T::Handheld_RStickPress, B::StickR},
};

// Keeps out _Count, which GetPreset returns for a value that is no tab.
bool IsPreset(P preset) { return preset == P::User || preset == P::PresetA || preset == P::PresetB; }

}  // namespace

// ---- set-up and pages --------------------------------------------------------------------

void OpManualView::LoadEnd()
{
    // The places are taken before SetPadPicture first moves the halves; read later, under preset
    // B, they would already be exchanged.
    if (platform::ui::RectTransform* left = m_vPadLeft.Get(O::Landscape)) m_posVPadL = left->GetLocalPosition();
    if (platform::ui::RectTransform* right = m_vPadRight.Get(O::Landscape)) m_posVPadR = right->GetLocalPosition();
    SetupSelectCallback();
}

// Stores both presets before SetTab, which reads them to fill the rows. The pad page is the one
// shown first, and the first tab button, which leads to the handheld page, is hidden in both
// orientations.
void OpManualView::Setup(SystemSave::GameTitle title, Tab startTab, P handhedPreset, P singlePreset, P vPadPreset)
{
    (void)startTab;
    (void)singlePreset;
    m_title = title;
    presets[static_cast<std::size_t>(Tab::Handheld)] = handhedPreset;
    presets[static_cast<std::size_t>(Tab::VPad)] = vPadPreset;
    SetTab(Tab::VPad);
    for (O o : kOrientations) {
        const auto& tabs = GetTabButton(o);
        // front() on an empty list is undefined, so an orientation without tab buttons is passed
        // over.
        if (!tabs.empty()) ShowObject(tabs.front(), false);
    }
}

SystemSave::KeyPreset OpManualView::GetPreset(Tab tab) const
{
    return IsTab(tab) ? presets[static_cast<std::size_t>(tab)] : P::_Count;
}

// Calling it with the page already shown is useful: it reads the key map again, which is how rows
// edited in the key configuration get refreshed. A value that is no tab changes nothing.
void OpManualView::SetTab(Tab tab)
{
    if (!IsTab(tab)) return;
    m_tabData.tab = tab;
    for (O o : kOrientations) {
        ShowObject(m_topHandheld.Get(o), tab == Tab::Handheld);
        ShowObject(m_topVPad.Get(o), tab == Tab::VPad);
    }
    // Tab button 0 leads to the handheld page, 3 to the pad page.
    PlayAnimator_SetBool(L(Label::TabButton), 0, "Select", tab == Tab::Handheld);
    PlayAnimator_SetBool(L(Label::TabButton), 3, "Select", tab == Tab::VPad);
    SetItemData(tab, presets[static_cast<std::size_t>(tab)]);
}

void OpManualView::SetItemData(Tab tab, P preset)
{
    (void)tab;  // the page shown decides
    // Stops before any row is touched, so the page keeps its earlier contents.
    if (!IsTab(m_tabData.tab) || !IsPreset(preset)) return;
    const bool pad = m_tabData.tab == Tab::VPad;
    const SystemSaveData* record = SaveDataManager::SystemSaveData();
    const SystemSave::KeyConfigData* user = record ? record->KeyConfig.get() : nullptr;
    SystemSave::KeyMapPtr map;
    // Only the user's map depends on the settings record and can be null here; the built-in
    // presets come from the defaults. The default branch can only be preset B, since IsPreset has
    // let through just three values.
    switch (preset) {
    case P::User: map = user ? (pad ? user->VPad : user->Dual) : nullptr; break;
    case P::PresetA: map = pad ? KeyConfigDefault::GetDefaultVPad(false) : KeyConfigDefault::GetDefaultDual(false); break;
    default: map = pad ? KeyConfigDefault::GetDefaultVPad_B(false) : KeyConfigDefault::GetDefaultDual_B(false); break;
    }
    // With no map the rows and the picture stay as they were, but the preset controls below still
    // follow the choice.
    if (map && pad) {
        for (const PadRow& row : kPadRows) {
            SetItemText(row.type, *map, row.button, KeyConfigView::TextType::VPad);
            SetMenuIconImage(row.type, row.icon);
        }
        SetPadPicture(preset);
    } else if (map) {
        for (const HandheldRow& row : kHandheldRows) {
            // A row without a button has no entry to look up and takes the fixed text.
            if (row.button == B::None)
                SetItemText(row.type, Msg::KEYCONFIG_CONTROL_CROSS);
            else
                SetItemText(row.type, *map, row.button, KeyConfigView::TextType::Default);
        }
    }
    ShowPresetControls(preset);
}

void OpManualView::SetPadPicture(P preset)
{
    // The landscape copy only: preset B swaps the two halves of the picture.
    const bool swapped = preset == P::PresetB;
    // Both halves are placed from the stored positions, not from where they stand, so repeated
    // calls with one preset do not swap them back and forth. Under B the left half goes to
    // m_posVPadR and the right half to m_posVPadL.
    if (platform::ui::RectTransform* left = m_vPadLeft.Get(O::Landscape))
        left->SetLocalPosition(swapped ? m_posVPadR : m_posVPadL);
    if (platform::ui::RectTransform* right = m_vPadRight.Get(O::Landscape))
        right->SetLocalPosition(swapped ? m_posVPadL : m_posVPadR);
    ShowObject(m_vPadImagePresetA.Get(O::Landscape), !swapped);
    ShowObject(m_vPadImagePresetB.Get(O::Landscape), swapped);
}

void OpManualView::ShowPresetControls(P preset)
{
    // "Normal" or "Selected"; the other one is taken back, so a look asked
    // for earlier and not yet taken cannot follow this one.
    auto look = [this](Label label, bool selected) {
        const std::vector<platform::Object*> copies = GetComponents(L(label), -1);
        for (platform::Animator* a : SelectAnimators(copies)) a->ResetTrigger(GetAnimatorHash(selected ? "Normal" : "Selected"));
        PlayAnimator_SetTrigger(copies, selected ? "Selected" : "Normal", {}, 3.0f);
    };
    look(Label::PresetAButton, preset == P::PresetA);
    look(Label::PresetBButton, preset == P::PresetB);
    look(Label::PresetUserButton, preset == P::User);
    PlayAnimator_SetBool(L(Label::PresetACursor), -1, "Select", preset == P::PresetA, {}, 3.0f);
    PlayAnimator_SetBool(L(Label::PresetBCursor), -1, "Select", preset == P::PresetB, {}, 3.0f);
    PlayAnimator_SetBool(L(Label::PresetUserCursor), -1, "Select", preset == P::User, {}, 3.0f);
    // The key configuration can be reached only from the user's own preset; OnInput applies the
    // same rule to the X key.
    for (Button* button : KeyConfigButton()) ShowObject(button, preset == P::User);
}

// Changes the preset of the page shown. The announcement plays only for a real change, while the
// rows are refreshed even when the preset stays the same.
void OpManualView::SetPreset(P preset, bool announce)
{
    if (!IsTab(m_tabData.tab)) return;
    // A reference into the array: the comparison below needs the old value, so the assignment has
    // to come after the announcement.
    P& shown = presets[static_cast<std::size_t>(m_tabData.tab)];
    if (announce && preset != shown) {
        for (platform::Animator* a : AnnounceAnimation()) ShowObject(a, true);
        std::string text;
        switch (preset) {
        case P::User: text = MessageManager::GetText(Msg::OPMANUAL_ANNOUNCE_PRESET_USER); break;
        case P::PresetA: text = MessageManager::GetText(Msg::OPMANUAL_ANNOUNCE_PRESET_1); break;
        case P::PresetB: text = MessageManager::GetText(Msg::OPMANUAL_ANNOUNCE_PRESET_2); break;
        default: break;
        }
        for (platform::ui::Text* t : AnnounceText()) t->text = text;
        PlayAnimator_SetTrigger(L(Label::AnnounceAnimation), -1, "Announce", {}, 3.0f);
    }
    shown = preset;
    SetItemData(m_tabData.tab, preset);
}

// ---- rows ---------------------------------------------------------------------------------

BindMenuMessage* OpManualView::GetMenuText(MenuItemType type, O o) const
{
    // The row type serves as the index among the controls of this label in the given orientation.
    // Null without a collection, so callers test the result.
    ViewComponentCollection* table = Collection();
    return table ? table->GetComponent<BindMenuMessage>(L(Label::MenuText), ViewComponentCollection::ConvOrientation(o),
                                                        static_cast<int>(type))
                 : nullptr;
}

SpriteList* OpManualView::GetMenuIcon(MenuItemType type, O o) const
{
    ViewComponentCollection* table = Collection();
    return table ? table->GetComponent<SpriteList>(L(Label::MenuIcon), ViewComponentCollection::ConvOrientation(o),
                                                   static_cast<int>(type))
                 : nullptr;
}

void OpManualView::SetItemText(MenuItemType type, const SystemSave::KeyMap& map, B buttonId, KeyConfigView::TextType textType)
{
    auto it = map.find(buttonId);
    // A button missing from the map is shown as having no control. Otherwise the text depends on
    // the title too, so m_title must be set before rows are filled, as Setup does.
    SetItemText(type, it == map.end() ? Msg::KEYCONFIG_CONTROL_NONE : KeyConfigView::GetControlText(it->second, m_title, textType));
}

void OpManualView::SetItemText(MenuItemType type, MenuMessage::Label label)
{
    for (O o : kOrientations) {
        BindMenuMessage* name = GetMenuText(type, o);
        if (!name) continue;
        name->SetLabel(label);
        // The scroll is reset after the new label is set, so that a long text does not start at
        // the offset the previous one had reached.
        if (platform::ui::Text* text = name->text())
            if (ScrollText* marquee = text->GetGameObject()->GetComponent<ScrollText>()) marquee->ResetScroll(true);
    }
}

void OpManualView::SetMenuIconImage(MenuItemType type, VPadIconSpriteList sprite)
{
    for (O o : kOrientations)
        if (SpriteList* icon = GetMenuIcon(type, o)) icon->SetSprite(static_cast<int>(sprite));
}

// ---- input and listeners ------------------------------------------------------------------

void OpManualView::Report(Label label, int index)
{
    // The flag covers only the listener's synchronous call. SelectBackButton called from within it
    // sees a key press, whereas a callback that runs after an animation already finds the flag
    // clear.
    m_isControllerInput = true;
    if (m_onClickListener) m_onClickListener(label, index);
    m_isControllerInput = false;
}

// Goes the same way as a key press, whatever controllerInput says.
void OpManualView::OnClickListenerInvoke(Label label, int index, bool controllerInput)
{
    (void)controllerInput;
    Report(label, index);
}

// Makes at most one report per call, tested in the order X, cancel, right, left; a key handled
// earlier hides the later ones.
void OpManualView::OnInput(int label, int index, const InputState& state)
{
    (void)label;
    (void)index;
    // Read before any report, because the listener may change the preset during the call.
    const P preset = GetPreset(m_tabData.tab);
    if (state.IsX()) {
        // Only the user preset has a key configuration; nothing else this frame.
        if (preset == P::User) Report(Label::KeyConfigButton, 0);
        return;
    }
    if (state.IsCancelOrBackButton()) {
        Report(Label::BackButton, 0);
        return;
    }
    // Right walks A, B, user; left the other way; each wraps only on a fresh press.
    if (state.IsRight()) {
        // Reports the preset's button instead of setting the preset, so keys and touches share the
        // listener's path. From A a first right reports B, the next one the user preset; from
        // there only a fresh press goes on to A.
        if (preset == P::PresetA)
            Report(Label::PresetBButton, 0);
        else if (preset == P::PresetB)
            Report(Label::PresetUserButton, 0);
        else if (preset == P::User && state.IsCrossFirst())
            Report(Label::PresetAButton, 0);
        return;
    }
    if (state.IsLeft()) {
        if (preset == P::User)
            Report(Label::PresetBButton, 0);
        else if (preset == P::PresetB)
            Report(Label::PresetAButton, 0);
        else if (preset == P::PresetA && state.IsCrossFirst())
            Report(Label::PresetUserButton, 0);
    }
}

// The stored listener is replaced, but handlers are added to the buttons on each call. Call
// RemoveAllListeners before adding again, or one touch would report more than once.
void OpManualView::AddListener(OnClickListenerDelegate listener)
{
    m_onClickListener = std::move(listener);
    // Touches report with IsControllerInput clear, to the listener current then.
    auto wire = [this](Button* button, Label label, int index) {
        if (button)
            button->onClick.AddListener([this, label, index] {
                // Looks up the member at click time instead of keeping a copy, and does nothing
                // once the listener has been cleared.
                if (m_onClickListener) m_onClickListener(label, index);
            });
    };
    for (O o : kOrientations) {
        const auto& tabs = GetTabButton(o);
        // The position in the list becomes the reported index, which the listener uses to choose
        // the page.
        for (std::size_t n = 0; n < tabs.size(); ++n) wire(tabs[n], Label::TabButton, static_cast<int>(n));
    }
    for (Label label : {Label::PresetAButton, Label::BackButton, Label::PresetBButton, Label::PresetUserButton,
                        Label::KeyConfigButton})
        for (platform::Object* o : GetComponents(L(label), -1)) wire(dynamic_cast<Button*>(o), label, 0);
}

void OpManualView::RemoveAllListeners()
{
    // Clears the path used by keys; the loops below then detach the touch handlers from the same
    // buttons that AddListener wired.
    m_onClickListener = nullptr;
    for (O o : kOrientations)
        for (Button* tab : GetTabButton(o)) tab->onClick.RemoveAllListeners();
    for (Label label : {Label::PresetAButton, Label::BackButton, Label::PresetBButton, Label::PresetUserButton,
                        Label::KeyConfigButton})
        for (platform::Object* o : GetComponents(L(label), -1))
            if (auto* button = dynamic_cast<Button*>(o)) button->onClick.RemoveAllListeners();
}

// ---- button looks -------------------------------------------------------------------------

void OpManualView::AnimateForKeys(Label label, bool select, EndCallback endCallback)
{
    if (!select) {
        // A release always lets the look go (it comes after the key's click
        // has ended), without waiting: a look left pressed would hold the
        // next key press for the whole wait.
        PlayAnimator_SetBool(L(label), -1, "Decide", false);
        if (endCallback) endCallback();
        return;
    }
    // For a key press the callback is handed to the animation and runs when that ends.
    if (m_isControllerInput) {
        PlayAnimator_SetBool(L(label), -1, "Decide", select, std::move(endCallback), 3.0f);
        return;
    }
    // A touch gets no look from here, but the callback must still run, since closing the screen or
    // opening the next one hangs on it.
    if (endCallback) endCallback();
}

void OpManualView::TriggerForKeys(Label label, EndCallback endCallback)
{
    // The same split as in AnimateForKeys, with a one-shot trigger in place of a held state, so
    // there is nothing to release afterwards.
    if (m_isControllerInput) {
        PlayAnimator_SetTrigger(L(label), -1, "Enter", std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

void OpManualView::SelectBackButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::BackButton, select, std::move(endCallback));
}

// Press with true while the key is being reported and release with false on coming back; the
// release works although the flag is clear by then.
void OpManualView::SelectKeyConfigButton(bool select, EndCallback endCallback)
{
    AnimateForKeys(Label::KeyConfigButton, select, std::move(endCallback));
}

void OpManualView::EnterIconL(EndCallback endCallback) { TriggerForKeys(Label::SwitchIconL, std::move(endCallback)); }

void OpManualView::EnterIconR(EndCallback endCallback) { TriggerForKeys(Label::SwitchIconR, std::move(endCallback)); }
