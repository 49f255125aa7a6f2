// The debug boot menu in the running application (--debug-boot): its version
// text, the menu keys, the game start, the settings reset and the loading
// indicator.
#include <string>
#include <vector>

#include "DebugScenesFixture.h"
#include "frame/DialogScreen.h"
#include "frame/DialogView.h"
#include "frame/GameBoot.h"
#include "frame/LoadingView.h"
#include "frame/MessageManager.h"
#include "frame/SystemManager.h"
#include "platform/Application.h"
#include "platform/TempDataFolder.h"
#include "platform/ui/EventSystem.h"
#include "save/SaveDataManager.h"

namespace {

class DebugBootTest : public DebugScenesFixture {
protected:
    // The index of the selected menu button, -1 for none or another control.
    int Selected()
    {
        platform::ui::EventSystem* events = platform::ui::EventSystem::Current();
        platform::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
        for (int i = 0; i < DebugView::ButtonCount; ++i)
            if (MenuButton(i) && selected == MenuButton(i)->GetGameObject()) return i;
        return -1;
    }
    // Open screens of a type; with `dying`, those on their way out too.
    int ScreensOf(const std::string& type, bool dying = false)
    {
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (s.type == type && (dying || !s.dead)) ++n;
        return n;
    }
    // Frames until a dialog has opened and takes keys, or until none is left
    // (its answer has been given).
    void UntilDialog(bool open)
    {
        auto done = [&] { return open ? ScreensOf("DialogScreen") > 0 : ScreensOf("DialogScreen", true) == 0; };
        for (int i = 0; i < 400 && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
        Frames(open ? 20 : 1);  // its in-animation (0.2 s); the answer
    }
    // The dialog's request and its buttons' captions.
    std::shared_ptr<DialogView> Dialog()
    {
        auto view = ViewManager::Bind<DialogView>();
        ViewManager::Unbind<DialogView>();
        return view;
    }
    static int LoadingBinds() { return ViewManager::BindCount(ViewTypeOf<LoadingView>()); }
};

TEST_F(DebugBootTest, ShowsTheVersionAndEightButtonsWithTheFirstSelected)
{
    Boot();
    DebugBoot* boot = Scene<DebugBoot>();
    ASSERT_NE(boot, nullptr);
    ASSERT_NE(boot->m_view, nullptr);
    platform::ui::Text* version = boot->m_view->VersionText.Get();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text, "App version : " + platform::Application::Version());
    EXPECT_EQ(boot->m_view->Button.All().size(), 8u);
    EXPECT_TRUE(boot->m_view->IsInteractable());
    EXPECT_TRUE(boot->m_view->RootObject()->IsActiveInHierarchy());
    EXPECT_EQ(Selected(), 0);
    // A debug run keeps to its own folder: headless, a fresh temporary one.
    EXPECT_EQ(platform::DataFolder::PersistentPath().find(app::DataFolderName + std::string("/")), std::string::npos);
}

TEST_F(DebugBootTest, UpAndDownWrapOnlyOnAFreshPressAndSkipButtonsThatCannotBeChosen)
{
    Boot();
    ASSERT_EQ(Selected(), 0);
    Press({Key::Up});
    EXPECT_EQ(Selected(), 7);  // round from the top on a fresh press
    Press({Key::Down});
    EXPECT_EQ(Selected(), 0);  // and round from the bottom

    MenuButton(7)->interactable = false;
    MenuButton(6)->GetGameObject()->SetActive(false);
    Press({Key::Up});
    EXPECT_EQ(Selected(), 5);
    Press({Key::Down});
    EXPECT_EQ(Selected(), 0);
    Press({Key::Down});
    Press({Key::Up});
    EXPECT_EQ(Selected(), 0);

    // Held: the auto-repeat walks to the last usable button and stays there.
    Hold({Key::Down});
    Frames(120);
    EXPECT_EQ(Selected(), 5);
    application->SetKeys({});
    Frames(1);
    Hold({Key::Up});
    Frames(120);
    EXPECT_EQ(Selected(), 0);
    application->SetKeys({});
    Frames(1);
}

TEST_F(DebugBootTest, DecideClicksTheSelectedButtonAndNothingWithoutOne)
{
    Boot();
    MenuButton(MenuLoadingView)->Select();
    Press({Key::Decide});
    EXPECT_EQ(LoadingBinds(), 1);
    Press({Key::Decide});
    EXPECT_EQ(LoadingBinds(), 0);

    platform::ui::EventSystem::Current()->SetSelectedGameObject(nullptr);
    Press({Key::Decide});
    Frames(3);
    EXPECT_EQ(LoadingBinds(), 0);
    EXPECT_EQ(Engine().ActiveSceneName(), "DebugBoot");
}

TEST_F(DebugBootTest, TwoGameStartPressesLoadTheGameOnceWithOneMoreMenuTableReference)
{
    // The menu table's references once the game's boot has settled, after
    // one touch on the first entry, or (twice) touches on both entries in
    // one frame and one more call of the second.
    auto run = [this](bool twice, int& loads) {
        Boot();
        Engine().RegisterScene(app::FirstScene, [&loads] {
            ++loads;
            platform::GameObject::Create("GameBoot")->AddComponent<GameBoot>();
        });
        DebugBoot* boot = Scene<DebugBoot>();
        const platform::Vector2 a = Centre(MenuButton(MenuGameStart)), b = Centre(MenuButton(MenuGameStartNoneEmuDebug));
        Backend().TouchDown(0, a.x, a.y);
        if (twice) Backend().TouchDown(1, b.x, b.y);
        Frames(1);
        Backend().TouchUp(0, a.x, a.y);
        if (twice) Backend().TouchUp(1, b.x, b.y);
        Frames(1);
        if (Engine().ActiveSceneName() == "DebugBoot") {
            EXPECT_TRUE(boot->IsGameStarting());
            EXPECT_FALSE(boot->m_view->IsInteractable());
            if (twice) boot->OnClickGameStartNoneEmuDebug();  // later presses do nothing
        }
        Frames(30);
        EXPECT_EQ(Engine().ActiveSceneName(), app::FirstScene);
        EXPECT_EQ(ScreensOf("CommonScreen"), 1);
        EXPECT_EQ(ScreensOf("LogoScreen"), 1);
        const int references = MessageManager::LoadCount(MessageType::Menu);
        application.reset();
        return references;
    };
    int onceLoads = 0, twiceLoads = 0;
    const int once = run(false, onceLoads);
    const int twice = run(true, twiceLoads);
    EXPECT_EQ(onceLoads, 1);
    EXPECT_EQ(twiceLoads, 1);
    EXPECT_EQ(twice, once);
    EXPECT_GE(once, 1);  // the start's own reference, kept across the scene change
}

TEST_F(DebugBootTest, TheResetAsksFirstAndTheSecondDialogIsInTheDeviceLanguage)
{
    platform::TempDataFolder scratch;
    Boot(960, 540, {"--data", scratch.Root() + "/data"});
    // Settings in Japanese with a speed of their own, read by the menu.
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    save->Language = SystemSave::Language::Japanese;
    save->GameSpeed = SystemSave::GameSpeed::x2;
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    debugscene::Load("DebugBoot");
    Frames(1);
    ASSERT_TRUE(WaitScene("DebugBoot"));
    Frames(3);
    ASSERT_EQ(MessageManager::Language(), SystemSave::Language::Japanese);
    const auto before = platform::DataFolder::ReadFile(DataFile("System.dat"), 1 << 20);
    ASSERT_TRUE(before);

    // No: the file stays as it was and the menu takes keys again.
    DebugBoot* boot = Scene<DebugBoot>();
    Touch(MenuButton(MenuDeleteSystemSave));
    EXPECT_FALSE(boot->m_view->IsInteractable());
    UntilDialog(true);
    EXPECT_EQ(Dialog()->Param()->titleText, DebugBoot::ResetTitle);
    EXPECT_EQ(Dialog()->Param()->mainText, DebugBoot::ResetQuestion);
    ASSERT_TRUE(Dialog()->Buttons());
    EXPECT_EQ(Dialog()->Buttons()->at(1).message, "はい");
    Press({Key::Cancel});
    UntilDialog(false);
    EXPECT_TRUE(boot->m_view->IsInteractable());
    EXPECT_EQ(platform::DataFolder::ReadFile(DataFile("System.dat"), 1 << 20), before);

    // Yes: the defaults are written; the second dialog speaks the device's
    // language (English here).
    Touch(MenuButton(MenuDeleteSystemSave));
    UntilDialog(true);
    Press({Key::Decide});
    UntilDialog(false);
    UntilDialog(true);
    EXPECT_EQ(Dialog()->Param()->mainText, DebugBoot::ResetDone);
    EXPECT_EQ(Dialog()->Param()->buttonSet, DialogButtonSet::Ok);
    EXPECT_EQ(MessageManager::Language(), SystemSave::Language::English);
    EXPECT_EQ(MessageManager::GetText(MenuMessage::Label::COMMON_YES), "Yes");
    EXPECT_FALSE(boot->m_view->IsInteractable());
    EXPECT_EQ(SaveDataManager::SystemSaveData()->GameSpeed, SystemSave::GameSpeed::x1);  // the record in memory (read again by the menu)
    EXPECT_NE(platform::DataFolder::ReadFile(DataFile("System.dat"), 1 << 20), before);
    SaveDataManager::LoadSystem();
    EXPECT_EQ(SaveDataManager::SystemSaveData()->Language, SystemSave::Language::English);
    EXPECT_EQ(SaveDataManager::SystemSaveData()->GameSpeed, SystemSave::GameSpeed::x1);
    Press({Key::Decide});
    UntilDialog(false);
    EXPECT_TRUE(Scene<DebugBoot>()->m_view->IsInteractable());
}

TEST_F(DebugBootTest, TheLoadingToggleLeavesTheBindingsAsBeforeAndGoesWithTheScene)
{
    Boot();
    const int binds = LoadingBinds();
    DebugBoot* boot = Scene<DebugBoot>();
    for (int i = 0; i < 3; ++i) {
        Touch(MenuButton(MenuLoadingView));
        EXPECT_EQ(LoadingBinds(), binds + 1);
        Frames(2);
        auto view = boot->m_viewList.at(ViewTypeOf<LoadingView>());
        ASSERT_NE(view->RootObject(), nullptr);
        EXPECT_TRUE(view->RootObject()->IsActiveInHierarchy());
        Touch(MenuButton(MenuLoadingView));
        EXPECT_EQ(LoadingBinds(), binds);
    }
    // On and off within one frame: the load never shows anything.
    boot->OnClickLoadingView();
    boot->OnClickLoadingView();
    Frames(3);
    EXPECT_EQ(LoadingBinds(), binds);

    // Shown when the scene goes: released with it.
    Touch(MenuButton(MenuLoadingView));
    Frames(2);
    platform::Ref<platform::GameObject> shown = boot->m_viewList.at(ViewTypeOf<LoadingView>())->RootObject();
    ASSERT_TRUE(shown);
    Open(MenuRomSelect, "RomSelect");
    EXPECT_EQ(LoadingBinds(), binds);
    EXPECT_FALSE(shown);
}

}  // namespace
