/*
 * Shows one picture type at a time and reports skip input to a single listener. SetImage relies on
 * m_imageType to know what to hide, and LoadEnd makes that record true by switching the pictures
 * off. Pictures and texts are set for landscape and portrait together, so a turn of the screen
 * only has to move the selection.
 */
#include "menus/LogoView.h"

#include "platform/ui/Text.h"

using O = SystemManager::ScreenOrientation;
using platform::ui::Image;

namespace {
constexpr O kOrientations[] = {O::Landscape, O::Portrait};
}  // namespace

int LogoView::ScreenOrientationIndex() { return SystemManager::GetScreenOrientation() == O::Landscape ? 0 : 1; }

const std::vector<Image*>& LogoView::Images(ImageType type)
{
    switch (type) {
    case ImageType::HeadsUp: return m_headsUpImage.All();
    case ImageType::Caution: return m_cautionImage.All();
    case ImageType::LogoTarm: return m_logoTarmImgae.All();
    case ImageType::LogoVelkin: return m_logoVelkinImage.All();
    case ImageType::None: break;
    }
    // An empty list for None, static because the function returns a reference; it lets SetImage
    // loop without a special case.
    static const std::vector<Image*> none;
    return none;
}

void LogoView::SelectSkipButton(O orientation)
{
    if (platform::ui::Button* b = GetSkipButton(orientation)) b->Select();
}

void LogoView::LoadEnd()
{
    SelectSkipButton(SystemManager::GetScreenOrientation());
    // All four types go off here, because SetImage hides just the type in m_imageType and would
    // leave the others standing.
    for (ImageType type : {ImageType::HeadsUp, ImageType::Caution, ImageType::LogoTarm, ImageType::LogoVelkin})
        for (Image* image : Images(type)) image->GetGameObject()->SetActive(false);
    m_imageType = ImageType::None;
    // The caution follows the device's language, whatever language is saved
    // for the menus (its text comes from the menus' table all the same).
    if (SystemManager::GetApplicationLanguage() == SystemManager::ApplicationLanguage::Japanese)
        SetTexts(MenuMessage::Label::LOGO_CAUTION_JP_LANDSCAPE, MenuMessage::Label::LOGO_CAUTION_JP_PORTRAIT, false);
    else
        SetTexts(MenuMessage::Label::LOGO_CAUTION_EN_LANDSCAPE, MenuMessage::Label::LOGO_CAUTION_EN_PORTRAIT, false);
}

void LogoView::SetTexts(MenuMessage::Label landscape, MenuMessage::Label portrait, bool centre)
{
    for (O o : kOrientations) {
        BindMenuMessage* text = GetCautionText(o);
        if (!text) continue;
        text->SetLabel(o == O::Landscape ? landscape : portrait);
        // With centre false the alignment is left alone. Nothing here sets it back, so the texts
        // stay centred once SetGuidelineText or SetCautionText has run.
        if (platform::ui::Text* t = text->text(); t && centre) t->alignment = platform::ui::TextAnchor::MiddleCenter;
    }
}

void LogoView::SetCautionText()
{
    if (SystemManager::GetApplicationLanguage() == SystemManager::ApplicationLanguage::Japanese)
        SetTexts(MenuMessage::Label::LOGO_CAUTION_JP_LANDSCAPE, MenuMessage::Label::LOGO_CAUTION_JP_PORTRAIT, true);
    else
        SetTexts(MenuMessage::Label::LOGO_CAUTION_EN_LANDSCAPE, MenuMessage::Label::LOGO_CAUTION_EN_PORTRAIT, true);
}

void LogoView::SetGuidelineText()
{
    SetTexts(MenuMessage::Label::LOGO_GUIDELINE_JP_LANDSCAPE, MenuMessage::Label::LOGO_GUIDELINE_JP_PORTRAIT, true);
}

void LogoView::SetImage(ImageType type)
{
    // The old pair must be hidden before m_imageType is overwritten. Setting the type already
    // shown turns it off and on again, so it ends up visible.
    for (Image* image : Images(m_imageType)) image->GetGameObject()->SetActive(false);
    m_imageType = type;
    for (Image* image : Images(m_imageType)) image->GetGameObject()->SetActive(true);
}

void LogoView::AddListener(OnClickListenerDelegate listener)
{
    m_onClickListener = std::move(listener);
    for (platform::ui::Button* b : SkipButton()) {
        // Old handlers go first, so a second AddListener does not make one click report twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] {
            if (m_onClickListener) m_onClickListener(Label::SkipButton, 0);
        });
    }
}

void LogoView::RemoveAllListeners()
{
    m_onClickListener = nullptr;
    for (platform::ui::Button* b : SkipButton()) b->onClick.RemoveAllListeners();
}

void LogoView::OnInput(int label, int index, const InputState& inputState)
{
    // The skip button is the selected control all along, so these skip.
    if (!inputState.IsDecide() && !inputState.IsCancelOrBackButton()) return;
    // Called through a copy, so the listener may clear or replace m_onClickListener while it runs.
    if (OnClickListenerDelegate listener = m_onClickListener) listener(static_cast<Label>(label), index);
}

// The button of the old orientation would otherwise keep the selection.
void LogoView::OnChangeScreenOrientation(O screenOrientation, int, int) { SelectSkipButton(screenOrientation); }
