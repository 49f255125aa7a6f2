/*
 * Boots the frame on a headless backend and follows the system object from start-up to shutdown,
 * through display modes, orientation, language and the per-frame function list, and then the
 * screens that GameBoot opens. The cases change the window through `backend` or `m_options` and
 * the settings through the live save record, then call SystemManager or run frames. Results are
 * read from a probe view, from the traces of screens and from the platform's screen device.
 * Writing to the record alone applies nothing: a mode needs UpdateGBMode or RestoreGBMode, a
 * language needs ChangeLanguage. Cases that boot more than once drop the engine first, so that the
 * next one starts from the new options.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/CommonScreen.h"
#include "frame/FrameScreens.h"
#include "frame/GameBoot.h"
#include "frame/ScreenRegistry.h"
#include "frame/ViewManager.h"
#include "frame/MessageManager.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/TempDataFolder.h"
#include "input/GameInputManager.h"
#include "save/SaveDataManager.h"
#include "save/SaveEnvironment.h"

using platform::ScreenOrientation;
using Orientation = SystemManager::ScreenOrientation;

namespace {

// Records what the system object tells the views, and which managers still
// exist when it is disposed at shutdown.
class ProbeView : public ViewBase {
public:
    // Static, because the test reads `atDispose` after Shutdown, by which time the view has been
    // disposed.
    static inline std::vector<Orientation> orientations;
    static inline std::vector<SystemSave::Language> languages;
    static inline std::string atDispose;

    std::string ResourceName() const override { return "UI/Loading"; }  // any layout with a control table
    void OnChangeScreenOrientation(Orientation o, int, int) override { orientations.push_back(o); }
    void OnChangeLanguage(SystemSave::Language l) override { languages.push_back(l); }
    void Dispose() override
    {
        // Adds a word for each manager still there, in a fixed order that says nothing about the
        // order of release. With all four alive it would read "messages screens input save", so a
        // missing word means that manager went before the views. It is taken before the base class
        // disposes of the view.
        atDispose = std::string(MessageManager::IsCreated() ? "messages " : "") +
                    (GameScreenManager::instance() ? "screens " : "") + (GameInputManager::Instance() ? "input " : "") +
                    (SaveDataManager::SystemSaveData() ? "save" : "");
        ViewBase::Dispose();
    }
};

// Given to Boot as its callback, so the probe is bound in time for the first orientation
// broadcast. The lists are cleared because static members keep their entries from earlier cases in
// the same process.
void BindProbe()
{
    ProbeView::orientations.clear();
    ProbeView::languages.clear();
    ViewManager::Bind<ProbeView>()->Load(SystemManager::UIRoot());
}

class SystemManagerTest : public FrameFixture {
protected:
    // The default window is portrait, 600 wide and 1000 high. Cases that resize it or expect a
    // first broadcast of Portrait build on this.
    explicit SystemManagerTest(platform::HeadlessBackend::Options o = {.width = 600, .height = 1000})
        : FrameFixture(o)
    {
    }
    platform::ScreenDevice& Screen() { return engine->GetScreen(); }
    // Changes the record only; the locks and the screen follow at the next UpdateGBMode or
    // RestoreGBMode. It needs a booted engine, since the record is null after shutdown.
    void SetMode(SystemSave::GBMode mode) { SaveDataManager::SystemSaveData()->GBMode = mode; }
    bool Allowed(ScreenOrientation o) { return Screen().IsAutorotateAllowed(o); }
};

TEST_F(SystemManagerTest, StartUpCreatesTheManagersAndShutdownReleasesThemInOrder)
{
    Boot(BindProbe);
    SystemManager* system = SystemManager::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(backend->VSync(), 0);
    EXPECT_TRUE(system->GetGameObject()->IsPersistent());
    EXPECT_TRUE(SystemManager::IsMainThread());
    ASSERT_NE(SystemManager::UIRoot(), nullptr);
    EXPECT_EQ(SystemManager::UIRoot()->GetName(), "UIRoot");
    EXPECT_TRUE(SystemManager::UIRoot()->IsPersistent());
    EXPECT_TRUE(MessageManager::IsCreated());
    EXPECT_EQ(MessageManager::Language(), SystemSave::Language::English);
    EXPECT_NE(GameInputManager::Instance(), nullptr);
    EXPECT_TRUE(ViewManager::IsCreated());
    EXPECT_TRUE(GameScreenManager::IsReady());
    EXPECT_TRUE(SaveEnvironment::IsInstalled());  // the application's answers

    Frames(1);
    // Called by hand instead of being left to the fixture, so the case can still look at what the
    // singletons report afterwards.
    engine->Shutdown();
    // Messages first, then views (here), then screens, input and the save store.
    EXPECT_EQ(ProbeView::atDispose, "screens input save");
    EXPECT_EQ(SystemManager::Instance(), nullptr);
    EXPECT_FALSE(GameScreenManager::IsReady());
    EXPECT_FALSE(SaveEnvironment::IsInstalled());  // the default answers again
    EXPECT_EQ(GameInputManager::Instance(), nullptr);
    EXPECT_EQ(SaveDataManager::SystemSaveData(), nullptr);
}

TEST_F(SystemManagerTest, ASecondSystemObjectDestroysItselfAndReleasesNothing)
{
    Boot();
    SystemManager* first = SystemManager::Instance();
    // A duplicate must remove itself without taking down the managers the first one made, which is
    // why the case checks that they are still ready a frame later.
    platform::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
    Frames(1);
    EXPECT_EQ(SystemManager::Instance(), first);
    EXPECT_TRUE(GameScreenManager::IsReady());
    EXPECT_TRUE(MessageManager::IsCreated());
    int systems = 0;
    // Counts root objects by name, each match adding 1, because the whole duplicate object has to
    // go and not just its component.
    for (std::size_t i = 0; i < engine->GetRootCount(); ++i)
        systems += engine->GetRootAt(i)->GetName() == "SystemManager";
    EXPECT_EQ(systems, 1);
}

TEST_F(SystemManagerTest, OrientationIsBroadcastOnTheFirstFrameAndOnEveryChange)
{
    Boot(BindProbe);
    Frames(1);
    EXPECT_EQ(ProbeView::orientations, (std::vector<Orientation>{Orientation::Portrait}));
    Frames(2);
    // Two more frames without a change add no entry: views are told of changes, not of every
    // frame.
    EXPECT_EQ(ProbeView::orientations.size(), 1u);

    backend->Resize(1000, 600);
    Frames(1);
    EXPECT_EQ(ProbeView::orientations.back(), Orientation::Landscape);
    SystemManager::UpdateGBMode();  // the mode did not change: applied once only
    Frames(1);
    EXPECT_EQ(ProbeView::orientations.size(), 2u);

    SetMode(SystemSave::GBMode::Portrait);
    SystemManager::UpdateGBMode();
    // The screen has already turned when UpdateGBMode returns, but the views hear of it during the
    // next frame.
    EXPECT_FALSE(Screen().IsLandscape());
    Frames(1);
    EXPECT_EQ(ProbeView::orientations.back(), Orientation::Portrait);
    EXPECT_EQ(ProbeView::orientations.size(), 3u);

    backend->Resize(700, 700);  // square counts as landscape
    Frames(1);
    EXPECT_EQ(SystemManager::GetScreenOrientation(), Orientation::Landscape);
}

TEST_F(SystemManagerTest, DisplayModesSetTheRotationLocks)
{
    struct Case {
        SystemSave::GBMode mode;
        int width, height;
        bool landscapeAfter;
        bool portraitAllowed, landscapeAllowed;
    };
    // Each mode is tried from both window shapes. Portrait and Landscape force their own shape,
    // while AutoRotation keeps the one it finds and allows all four directions.
    for (Case c : {
             Case{SystemSave::GBMode::Portrait, 1000, 600, false, true, false},
             Case{SystemSave::GBMode::Portrait, 600, 1000, false, true, false},
             Case{SystemSave::GBMode::Landscape, 600, 1000, true, false, true},
             Case{SystemSave::GBMode::Landscape, 1000, 600, true, false, true},
             Case{SystemSave::GBMode::AutoRotation, 600, 1000, false, true, true},
             Case{SystemSave::GBMode::AutoRotation, 1000, 600, true, true, true},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " on " << c.width << "x" << c.height);
        // The old engine goes before Boot builds the next one, so each case gets its own window
        // size and a mode set in one case does not carry over through a running engine.
        engine.reset();
        m_options.width = c.width;
        m_options.height = c.height;
        Boot();
        SetMode(c.mode);
        SystemManager::RestoreGBMode();
        EXPECT_EQ(Screen().IsLandscape(), c.landscapeAfter);
        // The orientation setting stays on AutoRotation in every mode. A mode locks the screen
        // through the allowed directions: Portrait, for instance, allows the two portrait ones and
        // refuses both landscape ones.
        EXPECT_EQ(Screen().Orientation(), ScreenOrientation::AutoRotation);
        EXPECT_EQ(Allowed(ScreenOrientation::Portrait), c.portraitAllowed);
        EXPECT_EQ(Allowed(ScreenOrientation::PortraitUpsideDown), c.portraitAllowed);
        EXPECT_EQ(Allowed(ScreenOrientation::LandscapeLeft), c.landscapeAllowed);
        EXPECT_EQ(Allowed(ScreenOrientation::LandscapeRight), c.landscapeAllowed);
        // Holds only for Landscape on 600x1000, the one case where a portrait window has to be
        // turned to landscape; of the two landscape directions it takes the left one.
        if (c.mode == SystemSave::GBMode::Landscape && c.height > c.width) {
            EXPECT_EQ(Screen().DeviceOrientation(), ScreenOrientation::LandscapeLeft);
        }
    }

    // Fixed: nothing may rotate, the screen keeps its shape.
    SystemManager::FixGBMode();
    for (auto o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft,
                   ScreenOrientation::LandscapeRight})
        EXPECT_FALSE(Allowed(o));
    // Turning the device has no effect while everything is locked: the screen stays landscape.
    Screen().RotateDevice(ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen().IsLandscape());

    // A value outside the modes leaves the locks as they are.
    SetMode(static_cast<SystemSave::GBMode>(7));
    SystemManager::RestoreGBMode();
    EXPECT_FALSE(Allowed(ScreenOrientation::LandscapeLeft));

    // On a square screen the portrait mode turns the device to portrait.
    engine.reset();
    // A square counts as landscape, so portrait mode has to turn the device even though width and
    // height are equal.
    m_options.width = m_options.height = 800;
    Boot();
    SetMode(SystemSave::GBMode::Portrait);
    SystemManager::RestoreGBMode();
    EXPECT_EQ(Screen().DeviceOrientation(), ScreenOrientation::Portrait);
}

TEST_F(SystemManagerTest, TheSavedDisplayModeIsAppliedAtStartUp)
{
    // With the fixture's own temporary folder switched off, both boots use this one, and the
    // second finds what the first saved.
    platform::TempDataFolder folder;
    m_options.tempDataFolder = false;
    Boot();
    SetMode(SystemSave::GBMode::Landscape);
    // Fatal on failure, since without a saved record the second boot would prove nothing.
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    engine.reset();

    Boot();  // a portrait screen, the same data folder
    // The window options still say 600x1000 and no mode call was made after this boot, so the
    // landscape shape can only come from the saved record.
    EXPECT_TRUE(Screen().IsLandscape());
    EXPECT_FALSE(Allowed(ScreenOrientation::Portrait));
    EXPECT_TRUE(Allowed(ScreenOrientation::LandscapeRight));
}

TEST_F(SystemManagerTest, ApplicationLanguageIsJapaneseOnlyOnAJapaneseDevice)
{
    using platform::SystemLanguage;
    // Other and Unknown fall back to English, so a device language the application has no texts
    // for still gives a usable menu.
    for (auto [device, expected] : {std::pair{SystemLanguage::Japanese, SystemManager::ApplicationLanguage::Japanese},
                                    std::pair{SystemLanguage::English, SystemManager::ApplicationLanguage::English},
                                    std::pair{SystemLanguage::Other, SystemManager::ApplicationLanguage::English},
                                    std::pair{SystemLanguage::Unknown, SystemManager::ApplicationLanguage::English}}) {
        engine.reset();
        m_options.language = device;
        Boot();
        EXPECT_EQ(SystemManager::GetApplicationLanguage(), expected);
        // A new settings record takes the menu language from it.
        EXPECT_EQ(MessageManager::Language(), expected == SystemManager::ApplicationLanguage::Japanese
                                                  ? SystemSave::Language::Japanese
                                                  : SystemSave::Language::English);
    }
}

TEST_F(SystemManagerTest, LanguageChangeReachesViewsThenLiveScreens)
{
    std::vector<std::string> trace;
    Boot(BindProbe);
    auto screen = std::make_shared<TraceScreen>("s", trace);
    GameScreenManager::OpenScreen(screen);
    Frames(1);
    // The record is set first because ChangeLanguage takes no argument and passes on what the
    // record holds. No frame is run afterwards, so views and screens are told within the call
    // itself.
    SaveDataManager::SystemSaveData()->Language = SystemSave::Language::Japanese;
    SystemManager::ChangeLanguage();
    EXPECT_EQ(ProbeView::languages, (std::vector<SystemSave::Language>{SystemSave::Language::Japanese}));
    EXPECT_EQ(trace.back(), "s.OnChangeLanguage");
}

TEST_F(SystemManagerTest, AnErrorInThePerFrameListLeavesTheScreensUnadvancedThatFrame)
{
    std::vector<std::string> trace;
    Boot();
    GameScreenManager::OpenScreen(std::make_shared<TraceScreen>("s", trace));
    Frames(1);
    int calls = 0;
    // Throws on its first call only. Returning true on the second shows that a failed entry is not
    // dropped from the list.
    SystemManager::AddUpdateFunc(UpdateFunc([&]() -> bool {
        if (++calls == 1) throw std::runtime_error("per-frame function failed");
        return true;
    }));
    // Drops the entries from the screen's start, so what follows shows just the frame under test.
    trace.clear();
    Frames(1);
    // The per-frame list runs before the screens, so its exception skips their update for that
    // frame. The engine catches and counts it, and the next frame runs normally.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(engine->ExceptionCount(), 1);
    Frames(1);  // the entry stayed and runs again; the screens go on
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"s.Update", "s.After"}));
}

// An ordinary screen that stays open, as the boot's second screen: the frame
// relies on nothing more of the logo screen (the real one is the menus').
class LogoScreen : public GameScreenBase {
};

// The boot's second screen comes from the screen registry, as the
// application registers it; each case registers the ordinary screen above
// as "LogoScreen" and takes the name out again afterwards.
class GameBootTest : public SystemManagerTest {
protected:
    // Does not boot: each case does so itself, which leaves it time to replace or remove the
    // registration before GameBoot looks it up.
    void SetUp() override
    {
        RegisterFrameScreens();
        ScreenRegistry::Register<>("LogoScreen", [] { return std::make_shared<LogoScreen>(); });
    }
    void TearDown() override { ScreenRegistry::Register<>("LogoScreen", nullptr); }
};

TEST_F(GameBootTest, OpensTheCommonAndLogoScreensAndKillsThemWhenDestroyed)
{
    GameBoot* boot = nullptr;
    Boot([&] { boot = platform::GameObject::Create("Boot")->AddComponent<GameBoot>(); });
    // Both screens are in place as soon as Boot returns, before any further frame. The containers
    // are reached through pointers, so the states read after three more frames are current ones.
    auto containers = Screens().Containers();
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<CommonScreen>(containers[0]->m_screen), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LogoScreen>(containers[1]->m_screen), nullptr);
    EXPECT_EQ(containers[1]->m_beforeScreen, nullptr);
    EXPECT_EQ(containers[1]->m_parentScreen, nullptr);
    Frames(3);
    EXPECT_EQ(containers[0]->m_state, GameScreenManager::eScreenState::Update);
    EXPECT_EQ(containers[1]->m_state, GameScreenManager::eScreenState::Update);

    // A screen already asked to die keeps its own choice of end phase.
    GameScreenPtr logo = containers[1]->m_screen;
    GameScreenPtr common = containers[0]->m_screen;
    // The logo screen is asked to close first and so keeps its normal end phase. Destroying the
    // boot object then marks both screens dead, but sets the skipped end only on the common one,
    // which had not been asked yet.
    logo->CloseScreen();
    engine->DestroyImmediate(boot->GetGameObject());
    EXPECT_TRUE(common->IsDead());
    EXPECT_TRUE(common->IsSkipEnd());
    EXPECT_TRUE(logo->IsDead());
    EXPECT_FALSE(logo->IsSkipEnd());
}

TEST_F(GameBootTest, TheSecondScreenIsWhateverIsRegisteredAsTheLogoScreen)
{
    // A later registration (the real logo screen of the menus) replaces the stand-in.
    std::vector<std::string> trace;
    // SetUp has already registered the ordinary screen under this name, and the later call
    // replaces it. The factory refers to the local `trace`, so it must not be used after this
    // case; TearDown takes it out.
    ScreenRegistry::Register("LogoScreen", [&] { return std::make_shared<TraceScreen>("logo", trace); });
    Boot([] { platform::GameObject::Create("Boot")->AddComponent<GameBoot>(); });
    auto containers = Screens().Containers();
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<TraceScreen>(containers[1]->m_screen), nullptr);
    Frames(1);
    // Searches the whole trace, since the screen may record other calls around its start.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "logo.Start"), trace.end());
}

TEST_F(GameBootTest, WithoutALogoScreenOnlyTheCommonScreenOpensAndStderrSaysWhy)
{
    // A null factory removes the registration made in SetUp.
    ScreenRegistry::Register("LogoScreen", nullptr);
    // Capture starts before Boot because the message is written while GameBoot opens its screens.
    testing::internal::CaptureStderr();
    Boot([] { platform::GameObject::Create("Boot")->AddComponent<GameBoot>(); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "error: no screen is registered as \"LogoScreen\"\n");
    auto containers = Screens().Containers();
    // A missing second screen is reported but does not stop the boot: the common screen opens and
    // runs on without an exception.
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<CommonScreen>(containers[0]->m_screen), nullptr);
    Frames(2);
    EXPECT_EQ(engine->ExceptionCount(), 0);
}

}  // namespace
