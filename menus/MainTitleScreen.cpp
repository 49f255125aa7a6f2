#include "menus/MainTitleScreen.h"

#include "frame/ConstParams.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "host/Achievements.h"
#include "host/OptionMenuWork.h"
#include "platform/Application.h"
#include "save/SaveDataManager.h"

using Label = MainTitleView::Label;

namespace {

// The notice about unreadable settings: the modal dialog (one at a time on
// the shared view, like every dialog), except that it does not come up once
// the run is ending. It waits behind the storage dialog when the defaults
// could not be written for want of room, and that dialog's answer quits; the
// notice would otherwise show in the run's last frame.
class SaveDataBrokenNotice : public DialogScreen {
public:
    using DialogScreen::DialogScreen;

protected:
    void Start() override
    {
        if (platform::Application::IsQuitRequested()) {
            CloseScreen();
            return;
        }
        DialogScreen::Start();
    }
};

}  // namespace

MainTitleScreen::AchievementsService& MainTitleScreen::Achievements()
{
    // The one place the main title reaches the achievements service.
    static AchievementsService service{
        [] { ::Achievements::Authenticate(); },
        [](bool autoAuth, std::function<void(bool)> callback) {
            ::Achievements::ShowAchievementsUI(autoAuth, std::move(callback));
        },
    };
    return service;
}

void MainTitleScreen::SetInteractable(bool interactable)
{
    if (m_mainTitleView) m_mainTitleView->SetInteractable(interactable);
}

std::function<void()> MainTitleScreen::Unblock(bool selectOption)
{
    std::weak_ptr<GameScreenBase*> self = Token();
    return [self, selectOption] {
        auto s = self.lock();
        if (!s || !*s) return;  // the screen is gone
        auto* screen = static_cast<MainTitleScreen*>(*s);
        screen->SetInteractable(true);
        if (selectOption && screen->m_mainTitleView) screen->m_mainTitleView->SetSelectOption();
    };
}

void MainTitleScreen::Start()
{
    m_fadeView = GetView<FadeView>();
    m_mainTitleView = GetView<MainTitleView>();
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (m_mainTitleView) {
        m_mainTitleView->SetActive(true);
        m_mainTitleView->SetLogoVisible(true);
        m_mainTitleView->SetSelectGameStart();
        m_mainTitleView->SetBG(save && save->IsAllClear());
    }
    if (m_fadeView) m_fadeView->FadeIn(ConstParams::Common::FadeInTime);
    // Once per run, not at every return to the main title.
    if (!m_authAchevement) {
        m_authAchevement = true;
        if (const auto& authenticate = Achievements().authenticate) authenticate();
    }
    if (auto sound = GetView<MenuSoundView>()) sound->PlayBgm(true);
}

bool MainTitleScreen::StartWait() { return m_fadeView && m_fadeView->IsFading(); }

void MainTitleScreen::UpdateFirst()
{
    if (m_mainTitleView) {
        m_mainTitleView->SetInteractable(true);
        m_mainTitleView->AddListener([this](Label label, int index) { OnClick(label, index); });
    }
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store || !store->IsBrokenSystemSave) return;
    // The defaults are written before the notice opens. When the storage is
    // short the store opens its own dialog first, which quits; the notice
    // waits behind it for the one dialog view and never comes up.
    SaveDataManager::SaveSystem();
    SetInteractable(false);
    auto param = std::make_shared<DialogParam>();
    param->mainText = MessageManager::GetText(MenuMessage::Label::MAIN_TITLE_SAVEDATA_BROKEN);
    param->buttonSet = DialogButtonSet::Ok;
    param->selectButtonId = DialogButtonId::None;
    // Whatever the answer, the title takes input again (when it still exists).
    AddScreen(std::make_shared<SaveDataBrokenNotice>(param), Unblock());
}

void MainTitleScreen::StartGame()
{
    GameScreenPtr next = ScreenRegistry::Make("TitleSelectScreen");
    if (!next) {
        SetInteractable(true);  // nothing to go to: the main title stays usable
        return;
    }
    ChangeScreen(std::move(next));
}

void MainTitleScreen::OpenOptionMenu()
{
    GameScreenPtr menu = ScreenRegistry::Make("OptionMenuScreen", OptionMenuType::MainTitle, std::shared_ptr<OptionMenuWork>());
    std::function<void()> unblock = Unblock(true);
    if (!menu) {
        unblock();
        return;
    }
    AddScreen(std::move(menu), std::move(unblock));
}

void MainTitleScreen::OnClick(Label label, int)
{
    if (!m_mainTitleView) return;
    switch (label) {
    case Label::GameStartButton: {
        SetInteractable(false);
        std::weak_ptr<GameScreenBase*> self = Token();
        // Also when the animation never ends: the wait gives up after 3 s.
        m_mainTitleView->PlayEnterGameStart([self] {
            if (auto s = self.lock(); s && *s) static_cast<MainTitleScreen*>(*s)->StartGame();
        });
        break;
    }
    case Label::OptionMenuButton:
        SetInteractable(false);
        m_mainTitleView->PlayEnterOption();
        OpenOptionMenu();
        break;
    case Label::GameCenterButton: {
        SetInteractable(false);
        m_mainTitleView->PlayEnterGameCenter();
        std::function<void()> unblock = Unblock();
        if (const auto& show = Achievements().showAchievementsUI)
            show(true, [unblock](bool) { unblock(); });
        else
            unblock();
        break;
    }
    case Label::CloudSaveButton:
        SetInteractable(false);
        m_mainTitleView->PlayEnterCloudSave();
        SetInteractable(true);
        break;
    case Label::Quit: platform::Application::Quit(); break;
    default: break;
    }
}

void MainTitleScreen::End()
{
    if (m_mainTitleView) {
        m_mainTitleView->RemoveAllListeners();
        m_mainTitleView->SetInteractable(false);
    }
    // The menu music goes on.
    if (m_fadeView) m_fadeView->FadeOut(ConstParams::Common::FadeOutTime);
}

bool MainTitleScreen::EndWait() { return m_fadeView && m_fadeView->IsFading(); }
