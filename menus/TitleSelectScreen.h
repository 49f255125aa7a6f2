#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/DescriptionView.h"
#include "frame/DialogView.h"
#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "frame/MenuMessage.h"
#include "frame/MenuSoundView.h"
#include "frame/TransitionView.h"
#include "host/GameTitle.h"
#include "host/OptionMenuWork.h"
#include "menus/TitleSelectView.h"

// The title selection: between the main title and the game. The user picks
// a title (title buttons, previous / next, keys, a flick on the logo, a drag
// of the carousel) and the edition (the language buttons or ZL), and starts
// the game; a suspend file of the cartridge is offered for resuming first.
// The option menu opens over it, and the back key (after a confirmation)
// or the option menu's back item lead to the main title. The edition and
// the title chosen here reach the settings file when the screen ends.
class TitleSelectScreen : public GameScreenBase {
public:
    using Label = TitleSelectView::Label;
    using SuspendBytes = std::optional<std::vector<std::uint8_t>>;

    // One start request: asks about a suspend file of the cartridge, reads
    // it (resume) or deletes it (after a confirmation), and puts the
    // wait-transition screen in the screen's place. The dialogs' callbacks
    // own it; it reaches its screen through the screen's token, so once the
    // screen is gone its remaining steps do nothing.
    class GameStartWork : public std::enable_shared_from_this<GameStartWork> {
    public:
        GameStartWork(TitleSelectScreen& screen, GameTitle title);
        // Makes a request and runs its first step.
        static void Start(TitleSelectScreen& screen, GameTitle title);

        void LoadConfirm();
        void LoadSuspendSavedata();
        void LoadErrorNotice();
        void DeleteConfirm();
        void DeleteSavedata();
        void DeleteSavedataNotice();
        void ReturnTitleSelect();
        void ChangeScreen();

        GameTitle Title() const { return title; }
        const SuspendBytes& SuspendSaveData() const { return suspendSaveData; }

    private:
        // The screen while it is open and not on its way out, else none.
        TitleSelectScreen* Screen() const;
        // A dialog without a title over the screen; `next` runs with the
        // answer once it has closed, while the screen is still there.
        void Ask(MenuMessage::Label text, DialogButtonSet buttonSet, void (*next)(GameStartWork& work, DialogButtonId answer));
        // The wait-transition screen for the title and the bytes, or none
        // (then the selection is usable again).
        GameScreenPtr MakeNextScreen();
        void ChangeScreen(GameScreenPtr next);

        std::weak_ptr<GameScreenBase*> screen;
        GameTitle title;
        SuspendBytes suspendSaveData;
    };

    TitleSelectScreen() = default;

    // The view's click listener.
    void OnClick(Label label, int index);
    void ChangeTitleLanguage();
    void PushStart();
    void OpenBackMainTitleDialog();
    // Runs the start sequence for a cartridge.
    void StartGame(GameTitle title);

    const std::shared_ptr<TitleSelectView>& View() const { return m_titleSelectView; }
    const std::shared_ptr<OptionMenuWork>& GetOptionMenuWork() const { return m_optionMenuWork; }
    bool IsNextGameScreen() const { return m_nextGameScreen; }
    const std::shared_ptr<DescriptionSetTextWork>& GetDescriptionWork() const { return m_descriptionWork; }

protected:
    std::vector<ViewType> GetBindViewList() override
    {
        return {ViewTypeOf<MenuSoundView>(), ViewTypeOf<FadeView>(), ViewTypeOf<TitleSelectView>(),
                ViewTypeOf<TransitionView>()};
    }
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void Update() override;
    void End() override;
    bool EndWait() override;
    void Release() override {}

private:
    // A callback that runs `step` on this screen only while it is open and
    // not on its way out.
    std::function<void()> WhileOpen(void (*step)(TitleSelectScreen& screen));
    void SetInteractable(bool interactable);
    void OpenOptionMenu();
    void OnOptionMenuClosed();
    void OnStartAnimationEnd();
    void BackToMainTitle();

    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<TitleSelectView> m_titleSelectView;
    std::shared_ptr<OptionMenuWork> m_optionMenuWork;
    std::shared_ptr<TransitionView> m_transitionView;
    bool m_nextGameScreen = false;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
};
