/*
 * Opens modal dialogs and carries the chosen button back to the caller. The CreateDialog overloads
 * end in one that packs the request into a shared DialogParam; the screen writes its answer there
 * and the end callback reads it from the same object. Start takes the shared view and fills it,
 * UpdateFirst opens it for input, and OnClick stores the answer and closes the screen once the
 * button's animation has played.
 */
#include "frame/DialogScreen.h"

#include "frame/GameScreenManager.h"

void DialogScreen::CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                                DialogButtonSet buttonSet, Callback callback)
{
    CreateDialog(parent, titleText, text, buttonSet, std::nullopt, std::move(callback));
}

void DialogScreen::CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                                std::vector<DialogButton> customButtons, Callback callback)
{
    CreateDialog(parent, titleText, text, DialogButtonSet::Custom, std::move(customButtons), std::move(callback));
}

void DialogScreen::CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                                DialogButtonSet buttonSet, std::optional<std::vector<DialogButton>> customButtons,
                                Callback callback)
{
    auto param = std::make_shared<DialogParam>();
    param->mainText = text;
    param->buttonSet = buttonSet;
    param->customButtons = std::move(customButtons);
    // None is what the callback gets unless OnClick or AnswerWithoutLayout replaces it.
    param->selectButtonId = DialogButtonId::None;
    param->titleText = titleText;
    // The lambda owns a share of the param, so the answer outlives the screen.
    auto onEnd = [param, callback = std::move(callback)] {
        if (callback) callback(param->selectButtonId);
    };
    GameScreenManager::OpenScreen(std::make_shared<DialogScreen>(param), nullptr, parent, std::move(onEnd));
}

DialogButtonId DialogScreen::AnswerWithoutLayout(const DialogParam& param)
{
    switch (param.buttonSet) {
    case DialogButtonSet::YesNo:
    case DialogButtonSet::DecideCancel: return DialogButtonId::Negative;
    case DialogButtonSet::Ok: return DialogButtonId::Positive;
    case DialogButtonSet::Custom:
        if (!param.customButtons) return DialogButtonId::None;
        for (const DialogButton& b : *param.customButtons)
            if (b.icon == SwitchButtonImage::Button::B || b.id == DialogButtonId::Negative || b.id == DialogButtonId::BackButton)
                return b.id;
        // A lone Custom0 button with glyph A answers Custom0; two such buttons are ambiguous and
        // give None.
        return param.customButtons->size() == 1 ? param.customButtons->front().id : DialogButtonId::None;
    }
    return DialogButtonId::None;
}

void DialogScreen::AnswerWithoutLayout() { m_param->selectButtonId = AnswerWithoutLayout(*m_param); }

void DialogScreen::Start()
{
    if (!TakeView()) return;
    m_dialogView = GetView<DialogView>();
    if (!m_dialogView) return;
    // Content and first frame are set before the view is shown, or the previous dialog's text
    // could appear for a moment.
    m_dialogView->Setup(m_param);
    m_dialogView->ResetAnim();
    m_dialogView->SetActive(true);
    m_dialogView->PlayInAnim();
}

void DialogScreen::UpdateFirst()
{
    if (!m_dialogView) return;
    m_dialogView->SetInteractable(true);
    m_dialogView->AddListener([this](DialogButtonId id) { OnClick(id); });
}

void DialogScreen::OnClick(DialogButtonId buttonId)
{
    m_param->selectButtonId = buttonId;
    if (!m_dialogView) {
        CloseScreen();
        return;
    }
    m_dialogView->SetInteractable(false);
    m_dialogView->SelectButton(m_dialogView->GetButtonIndex(buttonId), true, CloseCallback());
}
