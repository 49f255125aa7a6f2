/*
 * Loads a text asset, wraps it in line feeds and drives the shared scroll dialog with it. Load
 * registers the handle as something to wait for, Start fills the view, UpdateFirst opens it to
 * input, and a press on the close button leads through its animation to the close callback. Both
 * animation waits share m_animTime, which has to be zeroed before each.
 */
#include "menus/TextAssetDialogScreen.h"

#include <cstdio>

#include "platform/Time.h"

void TextAssetDialogScreen::Load()
{
    m_address = Address();
    m_textRes = ResourceManager::LoadAssetAsync<platform::TextAsset>(m_address);
    AddLoadAwaitable(m_textRes);
}

void TextAssetDialogScreen::Start()
{
    // Nothing is filled until the view has been claimed; without one the later steps skip their
    // view work and AnimWait reports no wait.
    if (!TakeView()) return;
    m_scrollDialogView = GetView<ScrollDialogView>();
    if (!m_scrollDialogView) return;
    const std::shared_ptr<platform::TextAsset> text = m_textRes ? m_textRes->Result() : nullptr;
    if (text) {
        const std::string_view whole = text->Text();
        m_body.clear();
        m_body.reserve(whole.size() + 2);
        m_body.append(1, '\n').append(whole).append(1, '\n');
    } else {
        const std::optional<std::string> why = m_textRes ? m_textRes->OperationException() : std::nullopt;
        std::fprintf(stderr, "error: the text \"%s\" did not load%s%s: the dialog shows no text\n", m_address.c_str(),
                     why ? ": " : "", why ? why->c_str() : "");
        m_body.clear();
    }
    // Clears the button's selected state, which OnClick sets when the dialog closes.
    m_scrollDialogView->SelectCloseButton(false);
    m_scrollDialogView->SetText(m_title, m_body, m_textSize);
    m_scrollDialogView->ResetAnim();
    m_scrollDialogView->SetActive(true);
}

void TextAssetDialogScreen::PlayInAnim()
{
    m_animTime = 0;
    if (m_scrollDialogView) m_scrollDialogView->PlayInAnim();
}

bool TextAssetDialogScreen::AnimWait()
{
    if (!m_scrollDialogView) return false;
    m_animTime += platform::Time::DeltaTime();
    // Checked before the view is asked, so the limit ends the wait even while the animation still
    // plays.
    if (m_animTime >= MaxAnimWait) return false;
    return m_scrollDialogView->IsPlayAnim();
}

void TextAssetDialogScreen::UpdateFirst()
{
    if (!m_scrollDialogView) return;
    m_scrollDialogView->SetInteractable(true);
    m_scrollDialogView->AddListener([this](ScrollDialogView::Label label, int index) { OnClick(label, index); });
}

void TextAssetDialogScreen::OnClick(ScrollDialogView::Label label, int)
{
    if (label != ScrollDialogView::Label::CloseButton || !m_scrollDialogView) return;
    // Input is shut off before the button's animation starts, so further presses do not start the
    // close again.
    m_scrollDialogView->SetInteractable(false);
    m_scrollDialogView->SelectCloseButton(true, CloseCallback());
}

void TextAssetDialogScreen::End()
{
    DialogScreenBase::End();  // listeners off, not interactable, the out-animation
    // Gives the out-animation its full time: after an in-animation of 1 s, only 2 of the 3 seconds
    // would otherwise remain for EndWait.
    m_animTime = 0;
}

bool TextAssetDialogScreen::EndWait() { return AnimWait(); }
