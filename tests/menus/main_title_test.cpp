// The main title in the running application, reached through the boot logos:
// what it shows, its buttons and keys, the notice about unreadable settings,
// the sign-in once per run.
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MenusFixture.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "host/OptionMenuWork.h"
#include "input/GameInputManager.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "platform/Application.h"

namespace {

using Label = MainTitleView::Label;
using O = SystemManager::ScreenOrientation;

// A screen that stands in for the title selection or the option menu:
// counts its starts and does what the test gives it once started.
class ProbeScreen : public GameScreenBase {
public:
    // The default is an empty function, and calling an empty std::function throws. Start therefore
    // tests it first, and a probe made without an argument just counts its frames.
    explicit ProbeScreen(std::function<void(ProbeScreen&)> onStart = {}) : m_onStart(std::move(onStart)) {}
    // Grows by one per Update. A value above zero proves that the probe is open and already taking
    // updates, which its presence on the screen stack alone would not show.
    int frames = 0;

protected:
    void Start() override
    {
        if (m_onStart) m_onStart(*this);
    }
    void Update() override { ++frames; }

private:
    std::function<void(ProbeScreen&)> m_onStart;
};

// Holds the main title that ReachMainTitle booted, and its view, for the test bodies. Tests may
// replace the functions in MainTitleScreen::Achievements(), which is shared state that outlives a
// single test, so the fixture keeps a copy and puts it back.
class MainTitleTest : public MenusFixture {
protected:
    void TearDown() override
    {
        // Must run even when a test stops early, hence here and not in the test bodies. The
        // replaced functions capture locals of a test by reference, and those locals are gone by
        // now, so a later call through them would reach dead variables.
        MainTitleScreen::Achievements() = saved;
        MenusFixture::TearDown();
    }

    // Boots and skips the logos with the back key (publisher, then caution)
    // until the main title takes input.
    void ReachMainTitle(platform::HeadlessBackend::Options options = Landscape())
    {
        // The results go into members because ASSERT macros return without a value and so need a
        // void function. Calling this again in the same test, after application.reset(), replaces
        // the pointers of the round before.
        screen = BootToMainTitle(options);
        ASSERT_NE(screen, nullptr);
        view = screen->View();
        ASSERT_NE(view, nullptr);
    }
    // A modal dialog (of any kind) takes input.
    bool DialogUp()
    {
        // Three things must hold: a dialog screen is open, its shared view exists, and that view
        // takes input. The last one matters because a touch sent while the dialog is still
        // appearing would be lost to the test.
        auto dialog = Open<DialogScreen>();
        auto shared = Shared<DialogView>();
        return dialog && shared && shared->IsInteractable();
    }

    // Copied while the fixture object is being built, before a test body can put its own functions
    // in place.
    MainTitleScreen::AchievementsService saved = MainTitleScreen::Achievements();
    std::shared_ptr<MainTitleScreen> screen;
    std::shared_ptr<MainTitleView> view;
};

TEST_F(MainTitleTest, AtLoadTheLayoutShowsVersionNoticeAndTheLogoOfTheDeviceAndTheMarkerOfTheSavedLanguage)
{
    // One boot per entry. The marker is the sprite index for the saved language: 0 for English, 1
    // for Japanese.
    struct Case {
        platform::SystemLanguage device;
        SystemSave::Language saved;
        bool japaneseLogo;
        int marker;
        MenuMessage::Label copyright;
    };
    // The first two entries cross the languages: a Japanese device with English saved expects the
    // Japanese logo with marker 0, an English device with Japanese saved the other logo with
    // marker 1. The third shows that a device language other than these two gets the English logo
    // and notice.
    const Case cases[] = {
        {platform::SystemLanguage::Japanese, SystemSave::Language::English, true, 0,
         MenuMessage::Label::MAIN_TITLE_COPYRIGHT_J},
        {platform::SystemLanguage::English, SystemSave::Language::Japanese, false, 1,
         MenuMessage::Label::MAIN_TITLE_COPYRIGHT_E},
        {platform::SystemLanguage::Other, SystemSave::Language::English, false, 0,
         MenuMessage::Label::MAIN_TITLE_COPYRIGHT_E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // The settings must be on disk before the boot, since the layout is checked as it stands
        // right after loading.
        SaveSettings([&](SystemSaveData& s) { s.Language = c.saved; }, c.device);
        ReachMainTitle(Landscape(c.device));
        for (platform::ui::Image* logo : view->Logo_J()) EXPECT_EQ(logo->GetGameObject()->GetActiveSelf(), c.japaneseLogo);
        for (platform::ui::Image* logo : view->Logo_E()) EXPECT_EQ(logo->GetGameObject()->GetActiveSelf(), !c.japaneseLogo);
        // Two of each, one per orientation. The sizes are asserted before the loops because a loop
        // over an empty list would pass without checking anything.
        ASSERT_EQ(view->LanguageSprite().size(), 2u);
        for (SpriteList* marker : view->LanguageSprite())
            EXPECT_EQ(marker->Image()->sprite, marker->Sprites()[static_cast<std::size_t>(c.marker)]);
        ASSERT_EQ(view->CopyrightText().size(), 2u);
        for (BindMenuMessage* text : view->CopyrightText()) EXPECT_EQ(text->GetLabel(), c.copyright);
        ASSERT_EQ(view->VersionText().size(), 2u);
        for (platform::ui::Text* text : view->VersionText()) EXPECT_EQ(text->text, "Ver." + platform::Application::Version());
        // The achievements and cloud buttons are hidden, with the phone's texts.
        for (platform::ui::Button* b : view->GameCenterButton()) EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
        for (platform::ui::Button* b : view->CloudSaveButton()) EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
        for (BindMenuMessage* t : view->GameCenterButtonText())
            EXPECT_EQ(t->GetLabel(), MenuMessage::Label::MAIN_TITLE_ACHIEVEMENT_ANDROID);
        for (BindMenuMessage* t : view->CloudSaveButtonText())
            EXPECT_EQ(t->GetLabel(), MenuMessage::Label::MAIN_TITLE_CLOUD_ANDROID);
        for (platform::GameObject* o : view->ShowOnlyOnSwitch()) EXPECT_FALSE(o->GetActiveSelf());
        ASSERT_EQ(view->HideOnSwitch().size(), 6u);  // the group, "Announce" and its "Steam", per orientation
        // Of the three objects per orientation the group and "Announce" are active and "Steam" is
        // hidden, so the name decides what is expected.
        for (platform::GameObject* o : view->HideOnSwitch())
            EXPECT_EQ(o->GetActiveSelf(), o->GetName() != "Steam") << o->GetName();
        // The start button is selected, the menu music plays from its start.
        EXPECT_EQ(Selected(), view->GetGameStartButton()->GetGameObject());
        auto sound = Shared<MenuSoundView>();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->IsPlayBgm());

        // A language change moves the marker; logo and notice stay with the device.
        SaveDataManager::SystemSaveData()->Language =
            c.saved == SystemSave::Language::English ? SystemSave::Language::Japanese : SystemSave::Language::English;
        // The record was changed directly, which by itself tells nobody; this call sends the
        // notice that makes the view update its marker.
        SystemManager::ChangeLanguage();
        // With two languages the other marker is 1 minus the old one: 0 becomes 1 and 1 becomes 0.
        for (SpriteList* marker : view->LanguageSprite())
            EXPECT_EQ(marker->Image()->sprite, marker->Sprites()[static_cast<std::size_t>(1 - c.marker)]);
        for (platform::ui::Image* logo : view->Logo_J()) EXPECT_EQ(logo->GetGameObject()->GetActiveSelf(), c.japaneseLogo);
        for (BindMenuMessage* text : view->CopyrightText()) EXPECT_EQ(text->GetLabel(), c.copyright);
        // Ends this run so that the next entry boots anew from its own settings. The same is done
        // in the other tests that loop over cases.
        application.reset();
    }
}

// A title counts as cleared when either of its two editions is, and the background changes when
// that holds for the three titles together.
TEST_F(MainTitleTest, TheBackgroundChangesOnceEveryTitleIsClearedInSomeEdition)
{
    using C = SystemSave::GameClear;
    // The fields are the saved clear states of the three titles in the two editions, in the order
    // in which the entries below list them.
    struct Case {
        const char* what;
        C qrn1, qrn2, qrn3, wtb1, wtb2, wtb3;
        bool cleared;
    };
    // Counting clears would not do: the second entry has four but lacks title 3 in both editions,
    // so it expects sprite 0. The third has just three, title 1 in one edition and titles 2 and 3
    // in the other, and expects sprite 1.
    const Case cases[] = {
        {"nothing cleared", C::None, C::None, C::None, C::None, C::None, C::None, false},
        {"two titles", C::Clear, C::Clear, C::None, C::Clear, C::Clear, C::None, false},
        {"each title in one edition", C::Clear, C::None, C::None, C::None, C::Clear, C::Clear, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSettings([&](SystemSaveData& s) {
            s.Qrn1GameClear = c.qrn1;
            s.Qrn2GameClear = c.qrn2;
            s.Qrn3GameClear = c.qrn3;
            s.Wtb1GameClear = c.wtb1;
            s.Wtb2GameClear = c.wtb2;
            s.Wtb3GameClear = c.wtb3;
        });
        ReachMainTitle();
        ASSERT_EQ(view->BG().size(), 2u);
        for (SpriteList* bg : view->BG()) EXPECT_EQ(bg->Image()->sprite, bg->Sprites()[c.cleared ? 1 : 0]);
        // A frame has to be drawn before a pixel can be read. The pixel shows that the chosen
        // sprite really reaches the screen, which the sprite pointer alone does not.
        ASSERT_TRUE(application->StepAndDraw());
        EXPECT_TRUE(PixelIs(10, 54, c.cleared ? StandInColour::MainTitleBackgroundCleared
                                              : StandInColour::MainTitleBackground));
        application.reset();
    }
}

// Frames returns false once the run has ended, so a false result is the success here. The empty
// stack and the exception count then show that the screens were released in an orderly way and not
// dropped by an error.
TEST_F(MainTitleTest, TheBackKeyEndsTheRunAtOnce)
{
    ReachMainTitle();
    application->GetBackend().KeyDown(platform::KeyCode::Escape);
    EXPECT_FALSE(Frames(1));  // quit after this very frame, no confirmation
    EXPECT_TRUE(application->ScreenStack().empty());
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
}

TEST_F(MainTitleTest, UnreadableSettingsAreWrittenAnewAndTheNoticeSaysSoThenTheTitleIsUsable)
{
    // Text that is no valid JSON, written before the boot so that the loading of the settings
    // meets it.
    WriteSystemFile("{ this is not a settings file");
    ReachMainTitle();
    ASSERT_GE(StepUntil([&] { return DialogUp(); }), 0);
    auto dialog = Shared<DialogView>();
    EXPECT_EQ(dialog->GetMainText()->text, MessageManager::GetText(MenuMessage::Label::MAIN_TITLE_SAVEDATA_BROKEN));
    EXPECT_EQ(dialog->GetTitleText()->text, "");  // the layout without a title
    for (auto* noTitle : dialog->NoTitle()) EXPECT_TRUE(noTitle->GetGameObject()->GetActiveSelf());
    // The title beneath must not take input while the notice is up, or a touch could reach both.
    EXPECT_FALSE(view->IsInteractable());
    // The dialog stands over the main title, as its child.
    const auto stack = application->ScreenStack();
    for (const auto& s : stack)
        if (s.type.find("DialogScreen") != std::string::npos || s.type.find("Notice") != std::string::npos) {
            ASSERT_GE(s.parent, 0);
            EXPECT_EQ(stack[static_cast<std::size_t>(s.parent)].type, "MainTitleScreen");
        }
    // The defaults are on disk already, as a valid settings file.
    const auto bytes = platform::DataFolder::ReadFile(folder->DataPath() + "/System.dat", SaveDataManager::SystemSaveFileLimit);
    ASSERT_TRUE(bytes);
    // With the last argument false the parser reports bad input by a discarded value instead of an
    // exception. Such a value is not an object, so the next assertion catches it.
    const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_TRUE(json.contains("m_SaveDataVersion"));
    // The mark is cleared by the rewriting of the file, before the notice has been answered.
    EXPECT_FALSE(SaveDataManager::Instance()->IsBrokenSystemSave);

    Touch(dialog->GetButton()[0]);
    // Both conditions are needed: the dialog has to be gone and the title has to accept input
    // again.
    ASSERT_GE(StepUntil([&] { return Open<DialogScreen>() == nullptr && view->IsInteractable(); }), 0);
    EXPECT_TRUE(IsUpdating("MainTitleScreen"));
    application->GetBackend().KeyDown(platform::KeyCode::Escape);
    EXPECT_FALSE(Frames(1));  // the back key quits again
}

// Two troubles at once: the settings are unreadable and there is no room to write new ones. The
// storage dialog must win, and the notice about broken settings must not flash up in between.
TEST_F(MainTitleTest, WithStorageShortOnlyTheStorageDialogShowsAndItsAnswerEndsTheRun)
{
    WriteSystemFile("{ this is not a settings file");
    platform::DataFolder::InjectedFaults().freeBytes = 0;
    ReachMainTitle();
    const std::string storageText = MessageManager::GetText(MenuMessage::Label::LACK_OF_STORAGE_TEXT);
    // An empty text would make the comparisons below pass on a dialog that shows nothing.
    ASSERT_FALSE(storageText.empty());
    // Every frame's shown dialog text, the last frame's too.
    std::vector<std::string> shown;
    // A render pass sees what is actually drawn, including a frame that falls between two checks
    // of the test. It records a text when it differs from the last one recorded, so a dialog shown
    // for 50 frames adds one entry and a second text would add another.
    application->GetEngine().AddRenderPass(&shown, [this, &shown](platform::Renderer&) {
        auto dialog = Shared<DialogView>();
        // The shared view can exist while nothing of it is visible, so its root must be active as
        // well.
        if (!dialog || !dialog->RootObject() || !dialog->RootObject()->IsActiveInHierarchy()) return;
        const std::string text = dialog->GetMainText() ? dialog->GetMainText()->text : "";
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    });
    ASSERT_GE(StepUntil([&] { return DialogUp(); }), 0);
    auto dialog = Shared<DialogView>();
    EXPECT_EQ(dialog->GetMainText()->text, storageText);
    Touch(dialog->GetButton()[0]);
    // The condition is never true, so this returns -1 both when the run ends and when 120 frames
    // pass without it. The IsRunning check on the next line tells the two apart.
    EXPECT_EQ(StepUntil([] { return false; }, 120), -1);  // the run has ended
    EXPECT_FALSE(application->GetEngine().IsRunning());
    EXPECT_EQ(shown, std::vector<std::string>{storageText});
    // Nothing was written.
    const auto bytes = platform::DataFolder::ReadFile(folder->DataPath() + "/System.dat", SaveDataManager::SystemSaveFileLimit);
    ASSERT_TRUE(bytes);
    // The unreadable bytes are still there unchanged, so the failed start cost the player nothing
    // that was on disk.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{ this is not a settings file");
}

// The step to the next screen waits for the button's animation, with a limit of three seconds so
// that a stuck animation cannot trap the player.
TEST_F(MainTitleTest, StartLeadsToTheTitleSelectionAfterTheDecideAnimationOrAfterThreeSecondsWhenItNeverEnds)
{
    struct Case {
        const char* what;
        bool stuck;
        double notBefore, by;  // seconds from the touch
    };
    // The lower bounds prove that the wait happens at all, the upper ones that it ends. The stuck
    // entry allows 2.9 to 3.6 seconds around the limit of three.
    const Case cases[] = {
        {"the animation ends", false, 0.25, 1.0},
        {"the animation never ends", true, 2.9, 3.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int starts = 0;
        // The count goes up in the probe's Start, so it proves that the new screen was started and
        // not merely made. The maker is declared inside the loop and therefore belongs to one
        // round.
        TestMaker<> titleSelect("TitleSelectScreen",
                                 [&] { return std::make_shared<ProbeScreen>([&](ProbeScreen&) { ++starts; }); });
        ReachMainTitle();
        // Speed 0 freezes the animators, so their state is entered but its end is not reached.
        if (c.stuck)
            for (platform::Animator* a : view->GameStartButtonAnimation()) a->speed = 0;  // "Decide" never ends
        Touch(view->GetGameStartButton());
        EXPECT_FALSE(view->IsInteractable());
        // Five seconds is beyond the latest time allowed in either entry, so a transition that
        // comes too late is reported by the bound below and not just as a timeout.
        const int frames = StepUntil([&] { return starts > 0; }, FramesOf(5));
        EXPECT_GE(frames + 2, FramesOf(c.notBefore));  // the touch took two frames
        EXPECT_LE(frames + 2, FramesOf(c.by));
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(Open<MainTitleScreen>(), nullptr);  // gone with its fade-out
        auto sound = Shared<MenuSoundView>();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->IsPlayBgm());  // the music goes on
        application.reset();
    }
}

TEST_F(MainTitleTest, WithoutATitleSelectionToGoToTheMainTitleStaysUsable)
{
    // A null maker leaves the name without a screen, as the message expected below confirms.
    TestMaker<> none("TitleSelectScreen", nullptr);
    ReachMainTitle();
    // Capturing starts after the boot, so that the text holds what the touch caused and not the
    // messages of the start.
    testing::internal::CaptureStderr();
    Touch(view->GetGameStartButton());
    // Four seconds leaves room for the decide animation and its limit of three before the title
    // takes input again.
    ASSERT_GE(StepUntil([&] { return view->IsInteractable(); }, FramesOf(4)), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no screen is registered as \"TitleSelectScreen\""), std::string::npos) << err;
    EXPECT_TRUE(IsUpdating("MainTitleScreen"));
}

TEST_F(MainTitleTest, TheOptionMenuOpensAsAChildWithoutRecordAndAfterItTheOptionButtonIsSelected)
{
    // The starting values are the opposite of what is expected later. If the maker were not called
    // with the right arguments, the type would still read GameMain and the record would still read
    // true.
    struct Opened {
        OptionMenuType type = OptionMenuType::GameMain;
        bool record = true;
        int count = 0;
    } opened;
    TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> menu(
        "OptionMenuScreen", [&](OptionMenuType type, std::shared_ptr<OptionMenuWork> work) {
            opened.type = type;
            opened.record = work != nullptr;
            ++opened.count;
            return std::make_shared<ProbeScreen>();
        });
    ReachMainTitle();
    Touch(view->GetOptionMenuButton());
    // Waiting for an update, not just for the open screen, ensures that the menu is really running
    // before the title's input is checked.
    ASSERT_GE(StepUntil([&] { return Open<ProbeScreen>() && Open<ProbeScreen>()->frames > 0; }), 0);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(opened.type, OptionMenuType::MainTitle);
    EXPECT_FALSE(opened.record);
    const auto stack = application->ScreenStack();
    for (const auto& s : stack)
        if (s.type.find("ProbeScreen") != std::string::npos) {
            ASSERT_GE(s.parent, 0);
            EXPECT_EQ(stack[static_cast<std::size_t>(s.parent)].type, "MainTitleScreen");
        }
    EXPECT_FALSE(view->IsInteractable());
    // Ten more frames show that input stays off and was not merely off at the moment of opening.
    ASSERT_TRUE(Frames(10));
    EXPECT_FALSE(view->IsInteractable());  // for as long as the menu is open

    Open<ProbeScreen>()->CloseScreen();
    ASSERT_GE(StepUntil([&] { return Open<ProbeScreen>() == nullptr; }), 0);
    EXPECT_TRUE(view->IsInteractable());
    // The selection returns to where the player left, not to the start button that is selected at
    // load.
    EXPECT_EQ(Selected(), view->GetOptionMenuButton()->GetGameObject());
    EXPECT_NE(Selected(), view->GetGameStartButton()->GetGameObject());
}

TEST_F(MainTitleTest, WithoutAnOptionMenuTheOptionButtonLeavesTheTitleUsable)
{
    TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> none("OptionMenuScreen", nullptr);
    ReachMainTitle();
    testing::internal::CaptureStderr();
    Touch(view->GetOptionMenuButton());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no screen is registered as \"OptionMenuScreen\""), std::string::npos) << err;
    // Nothing is stepped after the touch, so the title has to be usable again at once when there
    // is no menu to open.
    EXPECT_TRUE(view->IsInteractable());
    EXPECT_EQ(Selected(), view->GetOptionMenuButton()->GetGameObject());
}

TEST_F(MainTitleTest, TheSignInIsAskedForOnceARunOverTwoVisits)
{
    // The mark is kept for the whole process, and an earlier test may already have booted the
    // title. Reading it before the boot tells whether this run should count one sign-in or none.
    const bool askedBefore = MainTitleScreen::IsAuthAchievementRequested();
    int signIns = 0;
    MainTitleScreen::Achievements().authenticate = [&] { ++signIns; };
    // The title selection's way back: the registry's "MainTitleScreen".
    TestMaker<> titleSelect("TitleSelectScreen", [] {
        return std::make_shared<ProbeScreen>([](ProbeScreen& probe) {
            probe.ChangeScreen(ScreenRegistry::Make("MainTitleScreen"));
        });
    });
    ReachMainTitle();
    EXPECT_TRUE(MainTitleScreen::IsAuthAchievementRequested());
    // Keeping the first screen alive prevents the second from being created at the same address,
    // so the comparison below reliably tells them apart.
    auto first = screen;
    Touch(view->GetGameStartButton());
    ASSERT_GE(StepUntil([&] {
                  auto again = Open<MainTitleScreen>();
                  return again && again != first && IsUpdating("MainTitleScreen");
              }),
              0);
    EXPECT_EQ(signIns, askedBefore ? 0 : 1);
}

TEST_F(MainTitleTest, KeysReachTheButtonsAndAnyOtherMenuKeyStartsWhileTheStartButtonIsSelected)
{
    // Each entry gives one key press for one frame and what may follow from it. A null name in
    // opens means that no screen opens.
    struct Case {
        const char* what;
        KeyState keys;
        bool selectOption;  // the option button selected instead of the start button
        const char* opens;  // the probe opened, or none
        int overviews;      // requests of the achievements overview
        bool optionDecide;  // the option button's animator went to "Decide"
    };
    // Up and cancel start the game like decide, because the start button is selected. ZR and the
    // option menu key go to the option menu whatever is selected here, L asks for the
    // achievements, and ZL does nothing. With the option button selected, decide no longer starts
    // the game.
    const Case cases[] = {
        {"decide", Keys({Key::Decide}), false, "TitleSelectScreen", 0, false},
        {"up", Keys({Key::Up}), false, "TitleSelectScreen", 0, false},
        {"cancel", Keys({Key::Cancel}), false, "TitleSelectScreen", 0, false},
        {"ZR", Keys({Key::ZR}), false, "OptionMenuScreen", 0, true},
        {"option menu key", Keys({Key::GameOptionMenu}), false, "OptionMenuScreen", 0, true},
        {"L", Keys({Key::L}), false, nullptr, 1, false},
        {"ZL", Keys({Key::ZL}), false, nullptr, 0, false},
        {"decide with the option button selected", Keys({Key::Decide}), true, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string opened;
        TestMaker<> titleSelect("TitleSelectScreen", [&] {
            opened = "TitleSelectScreen";
            return std::make_shared<ProbeScreen>();
        });
        TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> menu(
            "OptionMenuScreen", [&](OptionMenuType, std::shared_ptr<OptionMenuWork>) {
                opened = "OptionMenuScreen";
                return std::make_shared<ProbeScreen>();
            });
        int overviews = 0;
        bool autoAuth = false;
        // Answers at once with false, so the title does not stay blocked and can be checked as
        // usable at the end of the round.
        MainTitleScreen::Achievements().showAchievementsUI = [&](bool automatic, std::function<void(bool)> done) {
            ++overviews;
            autoAuth = automatic;
            done(false);
        };
        ReachMainTitle();
        if (c.selectOption) view->SetSelectOption();
        // Held for one frame and then released, so the press is seen once and does not repeat.
        application->SetKeys(c.keys);
        ASSERT_TRUE(Frames(1));
        application->SetKeys({});
        EXPECT_FALSE(view->IsControllerInput());  // only while the report runs
        const platform::Animator* option = view->GetOptionMenuButton()->GetGameObject()->GetComponent<platform::Animator>();
        ASSERT_NE(option, nullptr);
        // StepUntil gives -1 when the state is not reached within 10 frames, so the comparison
        // turns the wait into a yes or no. Entries that expect no animation use up the 10 frames.
        const bool decide = StepUntil([&] {
                                return option->GetCurrentAnimatorStateInfo(0).shortNameHash ==
                                       platform::Animator::StringToHash("Decide");
                            },
                            10) >= 0;
        EXPECT_EQ(decide, c.optionDecide);
        // One second is the longest time that the start test above allows for the way to the title
        // selection, so a screen that is going to open has opened by then.
        ASSERT_TRUE(Frames(FramesOf(1)));
        EXPECT_EQ(opened, c.opens ? c.opens : "");
        EXPECT_EQ(overviews, c.overviews);
        if (c.overviews) {
            EXPECT_TRUE(autoAuth);
        }
        if (!c.opens) {
            EXPECT_TRUE(view->IsInteractable());
        }
        application.reset();
    }
}

// A key press plays the animation on the option button, a touch must not. The state is looked at
// after each of 20 frames, since a short animation could begin and end between two distant checks.
TEST_F(MainTitleTest, ATouchOnTheOptionButtonPlaysNoDecideAnimation)
{
    TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> menu(
        "OptionMenuScreen", [](OptionMenuType, std::shared_ptr<OptionMenuWork>) { return std::make_shared<ProbeScreen>(); });
    ReachMainTitle();
    const platform::Animator* option = view->GetOptionMenuButton()->GetGameObject()->GetComponent<platform::Animator>();
    ASSERT_NE(option, nullptr);
    Touch(view->GetOptionMenuButton());
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Frames(1));
        EXPECT_NE(option->GetCurrentAnimatorStateInfo(0).shortNameHash, platform::Animator::StringToHash("Decide"));
    }
    EXPECT_NE(Open<ProbeScreen>(), nullptr);
}

}  // namespace

namespace {

// The overview's answer comes from outside and may arrive at a time when the screen that asked no
// longer exists. It must then neither crash nor disturb the screen that took its place.
TEST_F(MainTitleTest, AnOverviewThatAnswersAfterTheTitleIsGoneChangesNothing)
{
    std::function<void(bool)> answer;
    MainTitleScreen::Achievements().showAchievementsUI = [&](bool, std::function<void(bool)> done) {
        answer = std::move(done);  // answered later
    };
    ReachMainTitle();
    application->SetKeys(Keys({Key::L}));
    ASSERT_TRUE(Frames(1));
    application->SetKeys({});
    // An empty function here would mean that L did not ask for the overview, and calling it below
    // would throw.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(view->IsInteractable());  // until the overview answers
    // The title goes meanwhile (as when the game screen takes over).
    screen->ChangeScreen(std::make_shared<ProbeScreen>());
    // The test drops its own pointers so that it does not keep the title alive. Otherwise the late
    // answer would still find the screen, and the case would not be tested.
    screen.reset();
    view.reset();
    ASSERT_GE(StepUntil([&] { return Open<MainTitleScreen>() == nullptr; }), 0);
    // The answer is true, the opposite of the one given in the key test, and two frames follow so
    // that anything it put off can show itself.
    answer(true);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
    EXPECT_NE(Open<ProbeScreen>(), nullptr);
}

}  // namespace
