#include "config/OpManualMenuScreen.h"

#include <cstdio>

#include "frame/DescriptionView.h"
#include "frame/FadeView.h"
#include "frame/TextObject.h"

namespace {
constexpr float kFadeTime = 0.4f;
}  // namespace

std::vector<ViewType> OpManualMenuScreen::GetBindViewList()
{
    return {ViewTypeOf<FadeView>(), ViewTypeOf<OpManualMenuView>()};
}

void OpManualMenuScreen::Start()
{
    m_descriptionWork =
        ViewBase::OpenDescription(this, std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPMANUALMENU_HELP));
    m_fadeView = GetView<FadeView>();
    m_opManualMenuView = GetView<OpManualMenuView>();
    if (!m_opManualMenuView || !m_opManualMenuView->Collection()) {
        // Nothing can be shown or answered without the layout: leave at once.
        std::fprintf(stderr, "error: the key guide closes: its layout \"UI/OpManualMenu\" is not loaded\n");
        CloseScreen();
        return;
    }
    m_opManualMenuView->SetDescriptionWork(m_descriptionWork);
    m_opManualMenuView->SetActive(true);
    m_opManualMenuView->Setup(OpManualMenuView::eTab::Keyboard);
    if (m_fadeView) m_fadeView->FadeIn(kFadeTime);
}

bool OpManualMenuScreen::StartWait() { return m_fadeView && m_fadeView->IsFading(); }

void OpManualMenuScreen::UpdateFirst()
{
    if (!m_opManualMenuView) return;
    m_opManualMenuView->SetInteractable(true);
    m_opManualMenuView->AddListener([this](Label label, int index) { OnClick(label, index); });
}

void OpManualMenuScreen::End()
{
    if (m_opManualMenuView) {
        m_opManualMenuView->RemoveAllListeners();
        m_opManualMenuView->SetInteractable(false);
    }
    if (m_fadeView) m_fadeView->FadeOut(kFadeTime);
}

bool OpManualMenuScreen::EndWait() { return m_fadeView && m_fadeView->IsFading(); }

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
        m_opManualMenuView->SelectBackButton(true, [token = Token(), this] {
            if (!token.expired()) CloseScreen();
        });
        break;
    default:
        break;
    }
}
