/*
 * Runs the title selection from its fade-in to the fade or transition that ends it. Start fills
 * the view from the system save, UpdateFirst connects the listener, and from then on clicks and
 * reported keys arrive in OnClick, which hands them to the step concerned. Steps that wait for an
 * animation, a dialog or the option menu first lock the view, and their callbacks unlock it or
 * move on. Those callbacks reach the screen through its weak token, so they may run late. The
 * edition and title are changed in the save's memory and written by End.
 */
#include "menus/TitleSelectScreen.h"

#include "frame/ConstParams.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "frame/TextObject.h"
#include "host/Achievements.h"
#include "menus/MainTitleScreen.h"
#include "save/SaveDataManager.h"

using GameVersion = SystemSave::GameVersion;

namespace {

// Any edition but the Japanese one counts as the English one.
GameVersion Edition(GameVersion v) { return v == GameVersion::Qrn ? GameVersion::Qrn : GameVersion::Wtb; }

// Accepts 0 up to the last title. The -1 that callers use for a missing save fails here, and so
// does a stored number out of range.
bool IsTitle(int title) { return title >= 0 && title < static_cast<int>(SystemSave::GameTitle::_Count); }

}  // namespace

// ---- helpers ------------------------------------------------------------------------------

std::function<void()> TitleSelectScreen::WhileOpen(void (*step)(TitleSelectScreen& screen))
{
    // Only a weak token is captured, so a waiting callback doesn't keep the screen alive. The step
    // can't capture anything, as it is a plain function pointer, and gets the screen as its
    // argument.
    std::weak_ptr<GameScreenBase*> self = Token();
    return [self, step] {
        if (auto s = self.lock(); s && *s && (*s)->IsAlive()) step(*static_cast<TitleSelectScreen*>(*s));
    };
}

void TitleSelectScreen::SetInteractable(bool interactable)
{
    if (m_titleSelectView) m_titleSelectView->SetInteractable(interactable);
}

// ---- life cycle -------------------------------------------------------------------------------

void TitleSelectScreen::Start()
{
    m_descriptionWork =
        ViewBase::OpenDescription(this, std::make_shared<MenuMessageTextObject>(MenuMessage::Label::TITLE_SELECT_HELP));
    m_fadeView = GetView<FadeView>();
    m_titleSelectView = GetView<TitleSelectView>();
    m_transitionView = GetView<TransitionView>();
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (m_titleSelectView) {
        m_titleSelectView->SetDescriptionWork(m_descriptionWork);
        // The edition must be set before SelectButton below, which uses it to pick the sprites.
        // Without a save the English edition is taken.
        m_titleSelectView->SetGameVersionSetup(Edition(save ? save->GameVersion : GameVersion::Wtb));
        m_titleSelectView->SetActive(true);
        const int title = save ? static_cast<int>(save->GameTitle) : -1;
        if (IsTitle(title)) {
            // The carousels are put on the saved title first. SelectButton then marks it with no
            // slide and no cursor sound, because its arguments say that this is not a swipe but a
            // click.
            m_titleSelectView->SetTitleImage(title);
            m_titleSelectView->SelectButton(title, false, true);
        }
    }
    if (m_fadeView) m_fadeView->FadeIn(ConstParams::Common::FadeInTime);
}

// Without a fade view there is nothing to wait for, and the answer is false.
bool TitleSelectScreen::StartWait() { return m_fadeView && m_fadeView->IsFading(); }

void TitleSelectScreen::UpdateFirst()
{
    if (m_titleSelectView) {
        m_titleSelectView->SetInteractable(true);
        std::weak_ptr<GameScreenBase*> self = Token();
        // AddListener also hooks the layout's buttons, so no click reaches OnClick before this
        // point.
        m_titleSelectView->AddListener([self](Label label, int index) {
            if (auto s = self.lock(); s && *s) static_cast<TitleSelectScreen*>(*s)->OnClick(label, index);
        });
    }
    if (auto sound = GetView<MenuSoundView>()) sound->PlayBgm(false);  // the main title's music goes on
    Achievements::UnlockAchievement(Achievements::Achievement::TitleSelect);
}

void TitleSelectScreen::Update()
{
    // The option menu got this same work object from OpenOptionMenu. Its request to go back is
    // polled here rather than reported by a call.
    if (m_optionMenuWork && m_optionMenuWork->mainTitleBack) {
        // The screen ends here, so this happens once.
        BackToMainTitle();
        return;
    }
    // A flick changes the selection directly, without the listeners, so the lock has to be checked
    // here.
    if (m_titleSelectView && m_titleSelectView->IsInteractable()) m_titleSelectView->CheckFlick();
}

void TitleSelectScreen::BackToMainTitle()
{
    // Both the option menu's flag and the dialog's answer lead here. The check keeps a second
    // request from making another main title screen.
    if (IsDead()) return;
    ChangeScreen(std::make_shared<MainTitleScreen>());
}

void TitleSelectScreen::End()
{
    // The edition and the title chosen here are written now.
    SaveDataManager::SaveSystem();
    if (m_titleSelectView) {
        // With the listeners gone, neither a button nor a reported key can start another action
        // while the screen plays out.
        m_titleSelectView->RemoveAllListeners();
        m_titleSelectView->SetInteractable(false);
    }
    if (!m_nextGameScreen) {
        if (m_fadeView) m_fadeView->FadeOut(ConstParams::Common::FadeOutTime);
        return;
    }
    // Reached on the way into the game only. The way back to the main title has returned above and
    // leaves the music playing.
    if (auto sound = GetView<MenuSoundView>()) sound->StopBgm(ConstParams::Common::MenuBgmFadeOutTime);
    if (!m_transitionView) return;
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const int title = save ? static_cast<int>(save->GameTitle) : -1;
    if (IsTitle(title)) m_transitionView->SetIcon(title);
    m_transitionView->SetActive(true);
    m_transitionView->PlayOutAnimation();
}

bool TitleSelectScreen::EndWait()
{
    // Each way out waits for the animation that End started for it: the transition into the game,
    // the fade to the main title. A missing view ends the wait at once.
    if (m_nextGameScreen) return m_transitionView && m_transitionView->IsPlayAnimation();
    return m_fadeView && m_fadeView->IsFading();
}

// ---- clicks ------------------------------------------------------------------------------------

void TitleSelectScreen::OnClick(Label label, int index)
{
    if (!m_titleSelectView) return;
    TitleSelectView& view = *m_titleSelectView;
    const int selected = view.m_selectIndex;
    switch (label) {
    case Label::LanguageButton:
    case Label::LanguageLButton:
    case Label::LanguageRButton: ChangeTitleLanguage(); break;
    // The selection goes round in a circle: from title 2 the next is (2 + 1) % 3 = 0. Going back
    // adds 2 instead of subtracting 1, as -1 % 3 would be negative: from title 0 it gives 2.
    case Label::TitleSelectButton_R: view.SelectButton((selected + 1) % 3, true, true); break;
    case Label::TitleSelectButton_L: view.SelectButton((selected + 2) % 3, true, true); break;
    case Label::TitleSelectButton:
        // The first click on another title only selects it; a click on the title already selected
        // starts it.
        if (index != selected)
            view.SelectButton(index, true, true);
        else
            PushStart();
        break;
    case Label::PushStartButton:
    case Label::TitleLogoButton:
    case Label::TitleImageButton: PushStart(); break;  // always the selected title
    case Label::BackMainTitle: OpenBackMainTitleDialog(); break;
    case Label::OptionMenuButton: OpenOptionMenu(); break;
    default: break;
    }
}

void TitleSelectScreen::ChangeTitleLanguage()
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save || !m_titleSelectView) return;
    const GameVersion next = save->GameVersion == GameVersion::Qrn ? GameVersion::Wtb : GameVersion::Qrn;
    save->GameVersion = next;  // written when the screen ends
    m_titleSelectView->SelectLanguageButton(true);
    // The lock holds until the edition change reports its end. By then the new image is already
    // set, so the SelectButton call in the callback doesn't lock the view again.
    SetInteractable(false);
    m_titleSelectView->SetGameVersion(next, WhileOpen([](TitleSelectScreen& screen) {
        screen.SetInteractable(true);
        if (screen.m_titleSelectView) screen.m_titleSelectView->SelectButton(screen.m_titleSelectView->m_selectIndex, true, true);
    }));
}

void TitleSelectScreen::OpenOptionMenu()
{
    SetInteractable(false);
    if (m_titleSelectView) m_titleSelectView->SelectOptionButton(true);
    // A new work object for each opening, so a request left in an earlier one is not seen again by
    // Update.
    m_optionMenuWork = std::make_shared<OptionMenuWork>();
    GameScreenPtr menu = ScreenRegistry::Make("OptionMenuScreen", OptionMenuType::TitleSelect, m_optionMenuWork);
    // Made before the check for a missing menu, so that both outcomes undo the lock and the button
    // state through the same callback.
    std::function<void()> closed = WhileOpen([](TitleSelectScreen& screen) { screen.OnOptionMenuClosed(); });
    if (!menu) {
        closed();  // nothing to open: the selection stays usable
        return;
    }
    AddScreen(std::move(menu), std::move(closed));
}

void TitleSelectScreen::OnOptionMenuClosed()
{
    if (!m_titleSelectView) return;
    m_titleSelectView->SelectOptionButton(false);
    SetInteractable(true);
    m_titleSelectView->SelectButton(m_titleSelectView->m_selectIndex, true, true);
}

void TitleSelectScreen::OpenBackMainTitleDialog()
{
    SetInteractable(false);
    // The dialog's callback holds the token weakly and gives up if the screen has gone before the
    // answer comes.
    std::weak_ptr<GameScreenBase*> self = Token();
    DialogScreen::CreateDialog(this, MessageManager::GetText(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE),
                               MessageManager::GetText(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM),
                               DialogButtonSet::DecideCancel, [self](DialogButtonId answer) {
                                   auto s = self.lock();
                                   if (!s || !*s) return;
                                   auto* screen = static_cast<TitleSelectScreen*>(*s);
                                   if (answer == DialogButtonId::Positive) screen->BackToMainTitle();
                                   screen->SetInteractable(true);
                               });
}

void TitleSelectScreen::PushStart()
{
    if (!m_titleSelectView) return;
    // Locked before the animation begins, so a second press can't make a second start request. The
    // lock carries over into GameStartWork.
    SetInteractable(false);
    // Also when the animation never ends: the wait gives up after 3 s.
    m_titleSelectView->EnterStart(WhileOpen([](TitleSelectScreen& screen) { screen.OnStartAnimationEnd(); }));
}

void TitleSelectScreen::OnStartAnimationEnd()
{
    if (!m_titleSelectView) return;
    const int title = m_titleSelectView->m_selectIndex;
    if (!IsTitle(title)) {
        // Nothing to start: the selection is usable again.
        m_titleSelectView->ResetStart();
        SetInteractable(true);
        return;
    }
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Cartridges are numbered 0 to 2 for the Japanese edition and 3 to 5 for the English one:
    // title 1 starts cartridge 1 or 4. The save keeps title and edition apart, so its title stays
    // within 0 to 2. Without a save no offset is added.
    const bool english = save && save->GameVersion != GameVersion::Qrn;
    StartGame(static_cast<GameTitle>(title + (english ? 3 : 0)));
    // Recorded before any question is answered; it stays when the user backs out.
    if (save) save->GameTitle = static_cast<SystemSave::GameTitle>(title);
}

void TitleSelectScreen::StartGame(GameTitle title) { GameStartWork::Start(*this, title); }
