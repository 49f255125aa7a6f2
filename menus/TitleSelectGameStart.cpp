// The title selection's start request: the questions about a suspend file
// and the way into the game.
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "host/GameMainScreen.h"
#include "menus/TitleSelectScreen.h"

using Work = TitleSelectScreen::GameStartWork;

// Ask calls shared_from_this, so the request must be made with make_shared. The local pointer goes
// on return: a request that has opened no dialog ends here.
void TitleSelectScreen::GameStartWork::Start(TitleSelectScreen& screen, GameTitle title)
{
    auto work = std::make_shared<GameStartWork>(screen, title);
    // The selection stays locked through all the questions. ReturnTitleSelect unlocks it; a
    // successful screen change leaves it locked.
    screen.SetInteractable(false);
    if (GameMainScreen::HasSuspendSaveData(title))
        work->LoadConfirm();
    else
        work->ChangeScreen();
}

TitleSelectScreen::GameStartWork::GameStartWork(TitleSelectScreen& owner, GameTitle gameTitle)
    : screen(owner.Token()), title(gameTitle)
{
}

TitleSelectScreen* TitleSelectScreen::GameStartWork::Screen() const
{
    // The token is checked in three steps: it may have expired, its pointer may have been cleared,
    // or the screen may be on its way out. In each case the result is null and the calling step
    // stops.
    auto s = screen.lock();
    return s && *s && (*s)->IsAlive() ? static_cast<TitleSelectScreen*>(*s) : nullptr;
}

void TitleSelectScreen::GameStartWork::Ask(MenuMessage::Label text, DialogButtonSet buttonSet,
                                           void (*next)(GameStartWork& work, DialogButtonId answer))
{
    TitleSelectScreen* owner = Screen();
    if (!owner) return;
    // The callback holds the request; nothing else does.
    DialogScreen::CreateDialog(owner, "", MessageManager::GetText(text), buttonSet,
                               [self = shared_from_this(), next](DialogButtonId answer) {
                                   // The screen is looked up again because it may have gone while
                                   // the dialog was open. As next is a plain function pointer, the
                                   // lambdas passed in capture nothing and get the request as
                                   // work.
                                   if (self->Screen()) next(*self, answer);
                               });
}

void TitleSelectScreen::GameStartWork::LoadConfirm()
{
    // Declining to resume doesn't cancel the start. It leads to the question about deleting the
    // file, and declining that one too returns to the selection.
    Ask(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonSet::DecideCancel, [](Work& work, DialogButtonId answer) {
        if (answer == DialogButtonId::Positive)
            work.LoadSuspendSavedata();
        else
            work.DeleteConfirm();
    });
}

void TitleSelectScreen::GameStartWork::LoadSuspendSavedata()
{
    suspendSaveData = GameMainScreen::LoadSuspendSaveData(title);
    if (!suspendSaveData) {
        LoadErrorNotice();
        return;
    }
    // The file is one-shot: the game holds the only copy. It goes only once
    // there is a game screen to hand the bytes to.
    GameScreenPtr next = MakeNextScreen();
    // MakeNextScreen has already made the selection usable again, and the file is still there for
    // another try.
    if (!next) return;
    GameMainScreen::DeleteSuspendSaveData(title);
    ChangeScreen(std::move(next));
}

void TitleSelectScreen::GameStartWork::LoadErrorNotice()
{
    // The notice has one button, so the answer is ignored: a file that can't be loaded is deleted,
    // and the start goes on without it.
    Ask(MenuMessage::Label::TITLE_SELECT_RESUME_ERROR, DialogButtonSet::Ok, [](Work& work, DialogButtonId) {
        GameMainScreen::DeleteSuspendSaveData(work.title);
        work.DeleteSavedataNotice();
    });
}

void TitleSelectScreen::GameStartWork::DeleteConfirm()
{
    Ask(MenuMessage::Label::TITLE_SELECT_DELETE_CONFIRM, DialogButtonSet::DecideCancel, [](Work& work, DialogButtonId answer) {
        if (answer == DialogButtonId::Positive)
            work.DeleteSavedata();
        else
            work.ReturnTitleSelect();
    });
}

void TitleSelectScreen::GameStartWork::DeleteSavedata()
{
    GameMainScreen::DeleteSuspendSaveData(title);
    DeleteSavedataNotice();
}

void TitleSelectScreen::GameStartWork::DeleteSavedataNotice()
{
    Ask(MenuMessage::Label::TITLE_SELECT_DELETE_NOTICE, DialogButtonSet::Ok, [](Work& work, DialogButtonId) {
        work.suspendSaveData.reset();
        work.ChangeScreen();
    });
}

void TitleSelectScreen::GameStartWork::ReturnTitleSelect()
{
    TitleSelectScreen* owner = Screen();
    if (!owner) return;
    // Unlocking comes first. SelectButton then finds the title's image already shown, so it starts
    // no new lock, and ResetStart takes back the start button's "Enter" animation.
    owner->SetInteractable(true);
    if (const auto& view = owner->m_titleSelectView) {
        view->SelectButton(view->m_selectIndex, true, true);
        view->ResetStart();
    }
}

GameScreenPtr TitleSelectScreen::GameStartWork::MakeNextScreen()
{
    GameScreenPtr next = ScreenRegistry::Make("WaitTransitionScreen", title, suspendSaveData);
    // Without a way into the game the selection stays usable (the registry
    // has said why on stderr).
    if (!next) ReturnTitleSelect();
    return next;
}

void TitleSelectScreen::GameStartWork::ChangeScreen()
{
    if (!Screen()) return;
    if (GameScreenPtr next = MakeNextScreen()) ChangeScreen(std::move(next));
}

void TitleSelectScreen::GameStartWork::ChangeScreen(GameScreenPtr next)
{
    TitleSelectScreen* owner = Screen();
    if (!owner) return;
    owner->GameScreenBase::ChangeScreen(std::move(next));
    // End and EndWait read this flag to choose the transition animation over the plain fade-out.
    owner->m_nextGameScreen = true;
}
