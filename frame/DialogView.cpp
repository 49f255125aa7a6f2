/*
 * Fills the modal dialog's shared view from a DialogParam and turns touches and keys into button
 * ids. Setup builds the button list, and SetActive shows it in both orientations and keeps it in
 * m_buttons, which OnInput and the click sound read later. Touches and keys both end in the
 * listener list as (Button, index); the id form of AddListener maps that index through
 * GetButtonId. Positions in the list, the layout and the id mappings must therefore agree.
 */
#include "frame/DialogView.h"

#include "frame/MessageManager.h"

using O = SystemManager::ScreenOrientation;
using platform::ui::Text;

namespace {

constexpr int L(DialogView::Label label) { return static_cast<int>(label); }

constexpr O kOrientations[] = {O::Landscape, O::Portrait};

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void DialogView::Setup(std::shared_ptr<DialogParam> dialogParam)
{
    m_dialogParam = std::move(dialogParam);
    if (!m_dialogParam) return;
    const DialogParam& p = *m_dialogParam;
    const bool noTitle = p.titleText.empty();
    for (Text* t : TitleText()) t->text = p.titleText;
    // Written for both cases, title or none, because the view still has the state the last dialog
    // left.
    for (platform::ui::RectTransform* r : NoTitle()) r->GetGameObject()->SetActive(noTitle);
    for (Text* t : MainText()) t->text = p.mainText;

    using B = SwitchButtonImage::Button;
    auto message = [](MenuMessage::Label label) { return MessageManager::GetText(label); };
    std::vector<ButtonParam> buttons;
    switch (p.buttonSet) {
    case DialogButtonSet::Ok:
        buttons.emplace_back(message(MenuMessage::Label::COMMON_OK), B::A, MenuSeType::Decision);
        break;
    case DialogButtonSet::YesNo:
        // The negative button comes first: index 0 here must be the Negative that GetButtonIndex
        // and GetButtonId assume, and index 1 the Positive.
        buttons.emplace_back(message(MenuMessage::Label::COMMON_NO), B::B, MenuSeType::Cancel);
        buttons.emplace_back(message(MenuMessage::Label::COMMON_YES), B::A, MenuSeType::Decision);
        break;
    case DialogButtonSet::DecideCancel:
        buttons.emplace_back(message(MenuMessage::Label::COMMON_CANCEL), B::B, MenuSeType::Cancel);
        buttons.emplace_back(message(MenuMessage::Label::COMMON_DECIDE), B::A, MenuSeType::Decision);
        break;
    case DialogButtonSet::Custom:
        // Custom without a list leaves the vector empty, which makes SetActive hide every button.
        if (p.customButtons)
            for (const DialogButton& b : *p.customButtons) buttons.emplace_back(b.text, b.icon, b.se);
        break;
    }
    const bool known = p.buttonSet == DialogButtonSet::Ok || p.buttonSet == DialogButtonSet::YesNo ||
                       p.buttonSet == DialogButtonSet::DecideCancel || p.buttonSet == DialogButtonSet::Custom;
    if (known) SetActive(buttons);  // a set outside the four leaves the buttons as they were
    // Clears the Select state a previous dialog's chosen button may have left on the shared view.
    SelectButton(0, false);
    SelectButton(1, false);
}

void DialogView::SetActive(const std::vector<ButtonParam>& buttons)
{
    for (O o : kOrientations) {
        const std::vector<platform::ui::Button*> shown = GetButton(o);
        const std::vector<Text*> texts = GetButtonText(o);
        const std::vector<SwitchButtonImage*> icons = GetButtonIcon(o);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // With two entries and a layout of three buttons, 0 and 1 are shown and 2 is hidden;
            // entries beyond the layout's buttons are not drawn.
            const bool on = i < buttons.size();
            shown[i]->GetGameObject()->SetActive(on);
            if (!on) continue;
            if (i < texts.size()) texts[i]->text = buttons[i].message;
            if (i < icons.size()) icons[i]->SetButton(buttons[i].icon);
        }
    }
    m_buttons = buttons;
}

void DialogView::SelectButton(int index, bool select, EndCallback endCallback)
{
    PlayAnimator_SetBool(L(Label::Button), index, "Select", select, std::move(endCallback), 3.0f);
}

void DialogView::SelectButton(DialogButtonId buttonId, bool select, EndCallback endCallback)
{
    SelectButton(GetButtonIndex(buttonId), select, std::move(endCallback));
}

// Gives -1 when the set has no such button, which SelectButton takes as every button. For Custom,
// the first of several equal ids wins.
int DialogView::GetButtonIndex(DialogButtonId id) const
{
    if (!m_dialogParam) return -1;
    switch (m_dialogParam->buttonSet) {
    case DialogButtonSet::YesNo:
    case DialogButtonSet::DecideCancel:
        return id == DialogButtonId::Negative ? 0 : id == DialogButtonId::Positive ? 1 : -1;
    case DialogButtonSet::Ok:
        return id == DialogButtonId::Positive ? 0 : -1;
    case DialogButtonSet::Custom:
        if (m_dialogParam->customButtons)
            for (std::size_t i = 0; i < m_dialogParam->customButtons->size(); ++i)
                if ((*m_dialogParam->customButtons)[i].id == id) return static_cast<int>(i);
        return -1;
    }
    return -1;
}

// Inverse of GetButtonIndex: in YesNo, 0 gives Negative and 1 gives Positive. An index outside the
// set gives None.
DialogButtonId DialogView::GetButtonId(int index) const
{
    if (!m_dialogParam) return DialogButtonId::None;
    switch (m_dialogParam->buttonSet) {
    case DialogButtonSet::YesNo:
    case DialogButtonSet::DecideCancel:
        return index == 0 ? DialogButtonId::Negative : index == 1 ? DialogButtonId::Positive : DialogButtonId::None;
    case DialogButtonSet::Ok:
        return index == 0 ? DialogButtonId::Positive : DialogButtonId::None;
    case DialogButtonSet::Custom: {
        const auto& custom = m_dialogParam->customButtons;
        if (custom && index >= 0 && index < static_cast<int>(custom->size()))
            return (*custom)[static_cast<std::size_t>(index)].id;
        return DialogButtonId::None;
    }
    }
    return DialogButtonId::None;
}

// ---- listeners and keys -------------------------------------------------------------------

void DialogView::AddListener(OnClickListenerDelegate onClickListener)
{
    // Only the first listener hooks the buttons; hooking again for a second one would run the
    // whole list twice per touch.
    if (!m_onClickListener.Add(std::move(onClickListener))) return;  // the buttons report to the list already
    for (O o : kOrientations) {
        const std::vector<platform::ui::Button*> buttons = GetButton(o);
        for (int i = 0; i < 2 && i < static_cast<int>(buttons.size()); ++i)
            buttons[static_cast<std::size_t>(i)]->onClick.AddListener([this, i] { m_onClickListener.Invoke(Label::Button, i); });
    }
}

void DialogView::AddListener(std::function<void(DialogButtonId)> onClickListener)
{
    AddListener([this, f = std::move(onClickListener)](Label label, int index) {
        if (label != Label::Button) return;
        // An index without an entry plays no sound, but the listener is still called.
        if (m_buttons && index >= 0 && index < static_cast<int>(m_buttons->size()))
            PlayMenuSe((*m_buttons)[static_cast<std::size_t>(index)].se);
        if (f) f(GetButtonId(index));
    });
}

void DialogView::RemoveAllListeners()
{
    // Both steps belong together: an empty list makes the next AddListener hook the buttons again,
    // so hooks left behind would double each report.
    m_onClickListener.Clear();
    for (O o : kOrientations) {
        const std::vector<platform::ui::Button*> buttons = GetButton(o);
        for (std::size_t i = 0; i < 2 && i < buttons.size(); ++i) buttons[i]->onClick.RemoveAllListeners();
    }
}

void DialogView::OnInput(int, int, const InputState& inputState)
{
    if (!m_buttons) return;
    // Every shown button in order; the loop does not stop at a pressed one.
    const std::vector<ButtonParam> buttons = *m_buttons;
    // The loop runs over a copy, so a listener that leads to Setup may replace m_buttons
    // meanwhile.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const SwitchButtonImage::Button icon = buttons[i].icon;
        // In YesNo the cancel key matches glyph B at index 0 and so reports Negative; glyphs other
        // than A and B match no key.
        const bool pressed = (icon == SwitchButtonImage::Button::B && inputState.IsCancelOrBackButton()) ||
                             (icon == SwitchButtonImage::Button::A && inputState.IsDecide());
        if (pressed) m_onClickListener.Invoke(Label::Button, static_cast<int>(i));
    }
}
