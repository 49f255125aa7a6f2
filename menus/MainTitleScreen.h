#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "frame/MenuSoundView.h"
#include "menus/MainTitleView.h"

// The main title: after the boot logos and whenever the user comes back from
// the title selection or a game. It fades in, starts the menu music, asks the
// achievements service to sign in once per run and offers start (the title
// selection in its place), options (the option menu as a child screen),
// the achievements overview, the cloud button (its animation only) and, on
// the back key, quitting at once. When the settings file could not be read
// at start-up it writes the defaults and says so.
class MainTitleScreen : public GameScreenBase {
public:
    MainTitleScreen() = default;

    void OnClick(MainTitleView::Label label, int index);

    // The achievements service, as far as the main title uses it: the
    // sign-in request and the overview (its callback gets whether it was
    // shown), by default the host's Achievements; tests can put their own
    // in place.
    struct AchievementsService {
        std::function<void()> authenticate;
        std::function<void(bool autoAuth, std::function<void(bool)> callback)> showAchievementsUI;
    };
    static AchievementsService& Achievements();
    // The sign-in has been asked for in this run.
    static bool IsAuthAchievementRequested() { return m_authAchevement; }

    const std::shared_ptr<MainTitleView>& View() const { return m_mainTitleView; }

protected:
    std::vector<ViewType> GetBindViewList() override
    {
        return {ViewTypeOf<MenuSoundView>(), ViewTypeOf<FadeView>(), ViewTypeOf<MainTitleView>()};
    }
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void Update() override {}
    void End() override;
    bool EndWait() override;

private:
    // Makes the view interactable again, unless the screen is gone by then.
    std::function<void()> Unblock(bool selectOption = false);
    void StartGame();
    void OpenOptionMenu();
    void SetInteractable(bool interactable);

    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<MainTitleView> m_mainTitleView;
    static inline bool m_authAchevement = false;
};
