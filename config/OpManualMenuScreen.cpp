/*
 * Opens the key guide's view on its keyboard tab and answers the view's clicks by switching the
 * tab or closing.
 */
#include "config/OpManualMenuScreen.h"

#include "frame/TextObject.h"

void OpManualMenuScreen::Start()
{
    if (!OpenView(m_opManualMenuView, std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPMANUALMENU_HELP),
                  "the key guide", "UI/OpManualMenu"))
        return;
    m_opManualMenuView->SetActive(true);
    m_opManualMenuView->Setup(OpManualMenuView::eTab::Keyboard);
    FadeIn();
}

void OpManualMenuScreen::OnClick(Label label, int index)
{
    if (!m_opManualMenuView) return;
    switch (label) {
    case Label::TabButton:
        if (index < 0 || index >= static_cast<int>(OpManualMenuView::eTab::_Count)) return;
        ViewBase::PlayMenuSe(MenuSeType::Cursor);
        m_opManualMenuView->SetTab(static_cast<OpManualMenuView::eTab>(index));
        break;
    case Label::BackButton:
        ViewBase::PlayMenuSe(MenuSeType::Cancel);
        m_opManualMenuView->SetInteractable(false);
        // CloseScreen runs from the end callback, which may come after an animation, so the view
        // stops being interactable first. Alive wraps the callback because it captures this
        // screen.
        m_opManualMenuView->SelectBackButton(true, Alive([this] { CloseScreen(); }));
        break;
    default:
        break;
    }
}
