/*
 * Opens a modal dialog and carries the chosen button back to the caller through a DialogParam that
 * the dialog and its end handler share.
 */
#include "frame/standin/DialogScreen.h"

#include "frame/GameScreenManager.h"

void DialogScreen::CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                                DialogButtonSet buttonSet, Callback callback)
{
    auto param = std::make_shared<DialogParam>();
    param->mainText = text;
    param->buttonSet = buttonSet;
    param->titleText = titleText;
    auto dialog = std::make_shared<DialogScreen>(param);
    // Holding the param here lets the result outlive the dialog; it stays None if no button was
    // chosen.
    auto onEnd = [param, callback = std::move(callback)] {
        if (callback) callback(param->selectButtonId);
    };
    if (parent) {
        parent->AddScreen(std::move(dialog), std::move(onEnd));
    } else {
        GameScreenManager::OpenScreen(std::move(dialog), nullptr, nullptr, std::move(onEnd));
    }
}

void DialogScreen::OnClick(DialogButtonId buttonId)
{
    if (IsDead()) return;
    m_param->selectButtonId = buttonId;
    CloseScreen();
}
