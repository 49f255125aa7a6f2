/*
 * Keeps the option menu's rows in two parallel layouts, landscape and portrait, and turns clicks
 * and keys into reports. Setup picks the row types for the opener and SetActive fills the slots,
 * after which an index into m_buttonTypes means the same row in both layouts. Clicks and keys meet
 * in Report, which calls the listeners; these can answer through SelectButton or SelectBackButton,
 * which take a callback for the end of the animation. A selection goes through SelectIndex to
 * OnSelect, which sets the cursor, scroll position and help text.
 */
#include "menus/OptionMenuView.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "frame/DescriptionView.h"
#include "frame/TextObject.h"
#include "platform/ui/RectTransform.h"

using O = SystemManager::ScreenOrientation;
using UiButton = platform::ui::Button;
using ButtonType = OptionMenuView::ButtonType;
using M = MenuMessage::Label;

namespace {

constexpr O kOrientations[] = {O::Landscape, O::Portrait};

constexpr int L(OptionMenuView::Label label) { return static_cast<int>(label); }

struct RowTexts {
    M text;
    M help;
};

// By type value: the row text and the help text.
constexpr std::array<RowTexts, 14> kRowTexts{{
    {M::OPTION_TOP_LANGUAGE, M::OPTION_TOP_LANGUAGE_HELP},
    {M::OPTION_TOP_BACK_MAIN_TITLE, M::OPTION_TOP_BACK_MAIN_TITLE_HELP},
    {M::OPTION_TOP_BACK_TITLE_SELECT, M::OPTION_TOP_BACK_TITLE_SELECT_HELP},
    {M::OPTION_TOP_OPERATION_HELP, M::OPTION_TOP_OPERATION_HELP_HELP},
    {M::OPTION_TOP_CHANGE_WALLPAPER, M::OPTION_TOP_CHANGE_WALLPAPER_HELP},
    {M::OPTION_TOP_VISIBLE_VPAD, M::OPTION_TOP_VISIBLE_VPAD_HELP},
    {M::OPTION_TOP_POSITION_VPAD, M::OPTION_TOP_POSITION_VPAD_HELP},
    {M::OPTION_TOP_CREDIT, M::OPTION_TOP_CREDIT_HELP},
    {M::OPTION_TOP_LICENSE, M::OPTION_TOP_LICENSE_HELP},
    {M::OPTION_TOP_GBMODE, M::OPTION_TOP_GBMODE_HELP},
    {M::OPTION_TOP_VOLUME, M::OPTION_TOP_VOLUME_HELP},
    {M::OPTION_DISPLAY_CONFIG_BUTTON, M::OPTION_DISPLAY_SETTING_HELP},
    {M::OPTION_QUIT_GAME_BUTTON, M::OPTION_QUIT_GAME_HELP},
    {M::OPTION_TOP_OPMANUAL_MENU, M::OPTION_TOP_OPMANUAL_MENU_HELP},
}};

// The enum value is the position in the table, so the table's order must follow ButtonType. With
// 14 entries, value 13 finds the last one, and 14 or a negative value gives null.
const RowTexts* TextsOf(ButtonType type)
{
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < static_cast<std::int32_t>(kRowTexts.size()) ? &kRowTexts[static_cast<std::size_t>(i)] : nullptr;
}

template <class T>
T* At(const std::vector<T*>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

MenuMessage::Label OptionMenuView::GetTextLabel(ButtonType type)
{
    const RowTexts* texts = TextsOf(type);
    // An unknown type yields the label of value zero, while GetHelpLabel answers nothing, so only
    // there can a caller tell.
    return texts ? texts->text : M{};
}

std::optional<MenuMessage::Label> OptionMenuView::GetHelpLabel(ButtonType type)
{
    const RowTexts* texts = TextsOf(type);
    if (!texts) return std::nullopt;
    return texts->help;
}

// ---- controls -------------------------------------------------------------------------

UiButton* OptionMenuView::GetButton(int index, O o) { return At(m_button.List(o), index); }
BindMenuMessage* OptionMenuView::GetText(int index, O o) { return At(m_text.List(o), index); }
platform::Animator* OptionMenuView::GetCursor(int index, O o) { return At(m_cursor.List(o), index); }

int OptionMenuView::GetButtonCount() { return static_cast<int>(m_button.List(SystemManager::GetScreenOrientation()).size()); }

// With 10 landscape and 8 portrait slots this gives 8, so a turn of the screen cannot leave a row
// without a button.
int OptionMenuView::CommonSlotCount()
{
    return static_cast<int>(std::min(m_button.List(O::Landscape).size(), m_button.List(O::Portrait).size()));
}

// ---- set-up ---------------------------------------------------------------------------

void OptionMenuView::LoadEnd() { SetupSelectCallback(); }

void OptionMenuView::Setup(OptionMenuType type)
{
    m_optionMenuType = type;
    SelectBackButton(false);
    namespace List = ConstParams::OptionMenu;
    switch (type) {
    case OptionMenuType::GameMain: SetActive(std::vector<ButtonType>(List::GameMain.begin(), List::GameMain.end())); break;
    case OptionMenuType::TitleSelect:
        SetActive(std::vector<ButtonType>(List::TitleSelect.begin(), List::TitleSelect.end()));
        break;
    case OptionMenuType::MainTitle: SetActive(std::vector<ButtonType>(List::MainTitle.begin(), List::MainTitle.end())); break;
    // An unknown opener keeps the rows of the previous set-up.
    default: break;
    }
}

void OptionMenuView::SetActive(const std::vector<ButtonType>& buttons)
{
    // Never more rows than either orientation has slots for.
    const std::size_t shown = std::min(buttons.size(), static_cast<std::size_t>(CommonSlotCount()));
    // Both layouts are filled, since the screen can turn while the menu is open. With 5 types and
    // 4 common slots, the first 4 get a label and any further slot is hidden.
    for (O o : kOrientations) {
        const std::vector<UiButton*>& slots = m_button.List(o);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const bool active = i < shown;
            slots[i]->GetGameObject()->SetActive(active);
            if (!active) continue;
            if (BindMenuMessage* text = GetText(static_cast<int>(i), o)) text->SetLabel(GetTextLabel(buttons[i]));
        }
    }
    // Cut to the rows shown, so the range checks elsewhere can rely on its size.
    m_buttonTypes.assign(buttons.begin(), buttons.begin() + static_cast<std::ptrdiff_t>(shown));
}

// ---- selection ------------------------------------------------------------------------

void OptionMenuView::SelectIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_buttonTypes.size())) return;
    // Cleared so that the test after Select can tell whether the button reported back through
    // OnSelect. If it did, m_selectIndex equals index by then; if not, for instance because there
    // is no button, OnSelect is called directly.
    m_selectIndex = -1;
    if (UiButton* button = GetButton(index, SystemManager::GetScreenOrientation())) button->Select();
    if (m_selectIndex != index) OnSelect(L(Label::Button), index);
}

void OptionMenuView::Select(ButtonType type)
{
    const auto it = std::find(m_buttonTypes.begin(), m_buttonTypes.end(), type);
    if (it != m_buttonTypes.end()) SelectIndex(static_cast<int>(it - m_buttonTypes.begin()));
}

void OptionMenuView::OnSelect(int label, int index)
{
    if (label != L(Label::Button)) return;
    // The cursor shows on the selected row alone, in both orientations.
    const int slots = GetButtonCount();
    for (int s = 0; s < slots; ++s) PlayAnimator_SetBool(L(Label::Cursor), s, "Select", s == index);
    m_selectIndex = index;
    if (UiButton* button = GetButton(index, SystemManager::GetScreenOrientation()))
        SetScrollItemVisiblePos(platform::ui::RectOf(button), true);
    // A slot beyond the listed rows has no type, so the old help text stays.
    if (index < 0 || index >= static_cast<int>(m_buttonTypes.size())) return;
    const std::optional<M> help = GetHelpLabel(m_buttonTypes[static_cast<std::size_t>(index)]);
    if (!help) return;
    if (const auto& work = GetDescriptionWork()) work->SetText(std::make_shared<MenuMessageTextObject>(*help));
}

void OptionMenuView::SelectButton(int index, bool select, EndCallback endCallback)
{
    // A click can land on a row that is not selected; the selection moves there first, so that row
    // gets the cursor and help text before its press animation.
    if (index != m_selectIndex) SelectIndex(index);
    PlayAnimator_SetBool(L(Label::Button), index, "Select", select, std::move(endCallback), 3.0f);
    PlayAnimator_SetBool(L(Label::Cursor), index, "Enter", select);
}

void OptionMenuView::SelectBackButton(bool select, EndCallback endCallback)
{
    // True just while Report passes on a key. A click skips the animation and gets its callback
    // before this method returns, and so does a call made after Report has ended.
    if (m_isControllerInput) {
        PlayAnimator_SetBool(L(Label::BackButton), -1, "Decide", select, std::move(endCallback), 3.0f);
        return;
    }
    if (endCallback) endCallback();
}

// ---- in and out -----------------------------------------------------------------------

void OptionMenuView::Animate(const char* trigger)
{
    // Numbers each slide, so that the end of an older one is ignored. If Out starts as run 2 while
    // In, run 1, is still waited for, the end of run 1 finds 1 unequal to 2 and leaves
    // m_playAnimation set.
    const int run = ++m_animationRun;
    m_playAnimation = true;
    PlayAnimator_SetTrigger(L(Label::MenuInOutAnimation), -1, trigger);
    // The current orientation's animator decides; it is asked about its
    // state before this frame's step, so the wait sees the old state leave.
    platform::Animator* now = SelectAnimator(m_menuInOutAnimation.Get());
    WaitAnimator(
        now,
        [this, run] {
            if (run == m_animationRun) m_playAnimation = false;
        },
        3.0f);
}

void OptionMenuView::PlayInAnim() { Animate("In"); }
void OptionMenuView::PlayOutAnim() { Animate("Out"); }

// ---- reports --------------------------------------------------------------------------

void OptionMenuView::Report(Label label, int index, bool controllerInput)
{
    // Holds for the length of the listener calls, so that a SelectBackButton called inside one
    // knows how the report began.
    m_isControllerInput = controllerInput;
    const auto listeners = m_onClickListener;  // a listener may remove them all
    for (const auto& listener : listeners)
        if (listener) listener(label, index);
    m_isControllerInput = false;
}

void OptionMenuView::HookButtons()
{
    // AddListener comes through here each time. Without the guard, two listeners would put two
    // handlers on a button, and one click would reach both listeners twice.
    if (m_buttonsHooked) return;
    m_buttonsHooked = true;
    for (O o : kOrientations) {
        for (UiButton* b : m_backButtonNoAnimation.List(o))
            b->onClick.AddListener([this] { Report(Label::BackButtonNoAnimation, 0, false); });
        for (UiButton* b : m_backButton.List(o)) b->onClick.AddListener([this] { Report(Label::BackButton, 0, false); });
        const std::vector<UiButton*>& slots = m_button.List(o);
        for (int i = 0; i < static_cast<int>(slots.size()) && i < SlotCount; ++i)
            slots[static_cast<std::size_t>(i)]->onClick.AddListener([this, i] { Report(Label::Button, i, false); });
    }
}

void OptionMenuView::AddListener(OnClickListenerDelegate onClickListener)
{
    m_onClickListener.push_back(std::move(onClickListener));
    HookButtons();
}

void OptionMenuView::AddListener(OnClickButtonDelegate onClickButton)
{
    // Adapts a row listener to the general list: other labels are dropped, the index is turned
    // into a type, and an index with no listed row behind it is ignored.
    AddListener(OnClickListenerDelegate([this, onClickButton = std::move(onClickButton)](Label label, int index) {
        if (label != Label::Button || !onClickButton) return;
        if (index < 0 || index >= static_cast<int>(m_buttonTypes.size())) return;
        onClickButton(m_buttonTypes[static_cast<std::size_t>(index)], index);
    }));
}

void OptionMenuView::RemoveAllListeners()
{
    m_onClickListener.clear();
    // Goes with the removals below: a flag left set would make the next AddListener skip the
    // hooking, and clicks would go unreported.
    m_buttonsHooked = false;
    for (O o : kOrientations) {
        for (UiButton* b : m_backButtonNoAnimation.List(o)) b->onClick.RemoveAllListeners();
        for (UiButton* b : m_backButton.List(o)) b->onClick.RemoveAllListeners();
        for (UiButton* b : m_button.List(o)) b->onClick.RemoveAllListeners();
    }
}

// ---- keys -----------------------------------------------------------------------------

void OptionMenuView::OnInput(int, int, const InputState& inputState)
{
    // One call handles at most one key, in the order decide, cancel, down, up, close. Decide
    // passes the selected index on unchecked; the row listener tests its range.
    if (inputState.IsDecide()) {
        Report(Label::Button, m_selectIndex, true);
        return;
    }
    if (inputState.IsCancelOrBackButton()) {
        Report(Label::BackButton, 0, true);
        return;
    }
    const int n = static_cast<int>(m_buttonTypes.size());
    if (inputState.IsDown()) {
        // With 5 rows, down on index 4 goes to 0 on a fresh press, while a held key stays at 4
        // without a sound.
        if (m_selectIndex < n - 1) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectIndex(m_selectIndex + 1);
        } else if (inputState.IsCrossFirst() && n > 0) {  // wraps only on a fresh press
            PlayMenuSe(MenuSeType::Cursor);
            SelectIndex(0);
        }
        return;
    }
    if (inputState.IsUp()) {
        // The mirror image: from index 0 a fresh press goes to n - 1. Testing n keeps an empty
        // list from sounding a move it cannot make.
        if (m_selectIndex > 0) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectIndex(m_selectIndex - 1);
        } else if (inputState.IsCrossFirst() && n > 0) {
            PlayMenuSe(MenuSeType::Cursor);
            SelectIndex(n - 1);
        }
        return;
    }
    // Over the running game the option menu key closes, elsewhere ZR. Both report the same label
    // as cancel and so take the same way out.
    const bool close = m_optionMenuType == OptionMenuType::GameMain ? inputState.IsGameOptionMenu() : inputState.IsZR();
    if (close) Report(Label::BackButton, 0, true);
}
