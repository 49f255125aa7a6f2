// The title selection in the running application: what it shows at the
// start, the ways of choosing a title (title buttons, next and previous, the
// carousel, a flick on the logo, keys), the groups shown by platform and
// language, and numbers out of range.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TitleSelectFixture.h"
#include "frame/DescriptionView.h"
#include "host/Achievements.h"
#include "host/OptionMenuWork.h"
#include "input/PointerGestures.h"

namespace {

// Stands for the wait-transition screen: records what it was made from.
class GameProbe : public GameScreenBase {
public:
    // The suspend bytes are taken by value and moved into the member, so the probe owns its own
    // copy and depends on nothing the selection screen still holds.
    GameProbe(GameTitle game, std::optional<std::vector<std::uint8_t>> suspend) : title(game), bytes(std::move(suspend)) {}
    GameTitle title;
    std::optional<std::vector<std::uint8_t>> bytes;
};

// Builds a key state that holds exactly the keys given. Passing it to SetKeys stands for holding
// them down, and the tests pass an empty state to let go.
GameInputManager::KeyState KeysOf(std::initializer_list<GameInputManager::Key> keys)
{
    GameInputManager::KeyState s;
    for (auto k : keys) s.Set(k);
    return s;
}

// Puts a counting probe in the place of the screen a started title leads to, so a test can tell
// from the counter whether a title was started and from the probe which one.
class TitleSelectTest : public TitleSelectFixture {
protected:
    void SetUp() override
    {
        TitleSelectFixture::SetUp();
        // Registered under the screen's name after the base set-up. The lambda keeps this and
        // writes to started, so the maker must not be used once the fixture object is gone.
        games = std::make_unique<TestMaker<GameTitle, SuspendBytes>>(
            "WaitTransitionScreen", [this](GameTitle title, SuspendBytes bytes) {
                ++started;
                return std::make_shared<GameProbe>(title, std::move(bytes));
            });
    }
    void TearDown() override
    {
        // The base goes down first and the maker last, the reverse of SetUp, so the maker is still
        // there for anything that runs during the base's teardown.
        TitleSelectFixture::TearDown();
        games.reset();
    }

    // The menu sound effects of a kind playing now.
    int Playing(MenuSeType type)
    {
        // Counts by name: the source for the kind gives the name of its game object, and the
        // root's children with that name that are active and not destroyed are counted. Without a
        // sound view or its root the result is 0. Earlier sounds may still be playing, so callers
        // compare a count from before the action with one from after it.
        auto sound = Shared<MenuSoundView>();
        if (!sound || !sound->RootObject()) return 0;
        platform::AudioSource* source = type == MenuSeType::Cursor ? sound->SeCursor() : sound->SeDecision();
        const std::string name = source ? source->GetGameObject()->GetName() : "";
        int n = 0;
        platform::GameObject* root = sound->RootObject();
        for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
            platform::GameObject* c = root->GetChild(i);
            if (c->GetName() == name && c->IsActiveInHierarchy() && !c->IsDestroyed()) ++n;
        }
        return n;
    }
    // Both carousels show title `title` of the edition at rest.
    void ExpectCarouselsAt(int title, GameVersion edition)
    {
        // Checks landscape and portrait alike, since both copies have to follow the selection
        // whichever one is on screen. A failed ASSERT in here leaves this helper only; the calling
        // test goes on.
        for (O o : {O::Landscape, O::Portrait}) {
            SCOPED_TRACE(o == O::Landscape ? "landscape" : "portrait");
            SwipeSlidePanel* panel = view->GetSwipeSlidePanel(o);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->CurrentPanelNo(), title);
            EXPECT_EQ(panel->m_panelLNo, title);
            // The three pictures keep their places: picture i shows sprite i of its edition
            // whatever title is selected, and the panel number says which one is in front. The
            // sprite lists hold the three Qrn pictures first and the three Wtb ones after them,
            // hence the offset of 3.
            const auto& images = view->GetTitleImage(o);
            ASSERT_EQ(images.size(), 3u);
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(Shows(images[static_cast<std::size_t>(i)], view->ImageList(), i + (edition == GameVersion::Wtb ? 3 : 0)))
                    << i;
            ASSERT_EQ(view->GetLogoImage(o).size(), 2u);
            // Of the two logo pictures, the second is the one that carries the selected title at
            // rest. Title 1 in the Wtb edition gives sprite 1 + 3 = 4, in the Qrn edition sprite
            // 1.
            EXPECT_TRUE(Shows(view->GetLogoImage(o)[1], view->LogoList(), title + (edition == GameVersion::Wtb ? 3 : 0)));
        }
    }
    // Title `index` is selected: its "Select" and its cursor, no other.
    void ExpectSelected(int index)
    {
        // The index is compared first, then the animators in both orientations, so a selection
        // that changed the number but left one layout's buttons behind is caught.
        EXPECT_EQ(view->m_selectIndex, index);
        for (O o : {O::Landscape, O::Portrait}) {
            const auto& buttons = view->GetTitleSelectButton(o);
            const auto& cursors = view->GetTitleSelectButtonCursor(o);
            ASSERT_EQ(buttons.size(), 3u);
            ASSERT_EQ(cursors.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                const auto* a = buttons[static_cast<std::size_t>(i)]->GetGameObject()->GetComponent<platform::Animator>();
                EXPECT_EQ(a->GetBool("Select"), i == index) << i;
                const platform::GameObject* cursor = cursors[static_cast<std::size_t>(i)];
                // A cursor may be switched off altogether instead of having "Select" cleared. That
                // is accepted for the titles not selected; an inactive cursor on the selected
                // title fails in the else branch.
                if (Active(cursor)) {
                    EXPECT_EQ(cursor->GetComponent<platform::Animator>()->GetBool("Select"), i == index) << i;
                } else {
                    EXPECT_NE(i, index);
                }
            }
        }
    }

    std::unique_ptr<TestMaker<GameTitle, SuspendBytes>> games;
    // Counts the titles started since the fixture was made. It is not cleared when a test restarts
    // the application, so a test that expects starts in more than one case has to set it back to 0
    // itself.
    int started = 0;
};

TEST_F(TitleSelectTest, TheSavedTitleAndEditionAreShownAtTheStartWithTheHelpLineTheClearIconsAndTheMusicGoingOn)
{
    using C = SystemSave::GameClear;
    struct Case {
        const char* what;
        SystemSave::GameTitle title;
        GameVersion edition;
        std::uint32_t buttonColour;
    };
    const Case cases[] = {
        {"the second title, English", SystemSave::GameTitle::Zolt2, GameVersion::Wtb, TitleSelectColour::English},
        {"the third title, Japanese", SystemSave::GameTitle::Zolt3, GameVersion::Qrn, TitleSelectColour::Japanese},
        {"the first title, Japanese", SystemSave::GameTitle::Zolt1, GameVersion::Qrn, TitleSelectColour::Japanese},
    };
    // Each case runs a whole application of its own. The settings are saved before the title
    // selection is reached because what is shown at the start comes from them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSettings([&](SystemSaveData& s) {
            s.GameTitle = c.title;
            s.GameVersion = c.edition;
            // Cleared: the first title in the Japanese edition, the third in the English one.
            s.Qrn1GameClear = C::Clear;
            s.Wtb3GameClear = C::Clear;
        });
        ReachTitleSelect();
        // The saved title's numeric value is used directly as the button index, so the enumeration
        // has to keep running from 0 for the first title to 2 for the third.
        const int title = static_cast<int>(c.title);
        ExpectSelected(title);
        ExpectCarouselsAt(title, c.edition);
        // These pictures are ordered the other way round from the title images: here Wtb is sprite
        // 0 and Qrn sprite 1, whereas in the title list Qrn comes first.
        const int sprite = c.edition == GameVersion::Wtb ? 0 : 1;
        for (SpriteList* s : view->ButtonImageNext()) EXPECT_TRUE(Shows(s, sprite));
        for (SpriteList* s : view->LanguageImage()) EXPECT_TRUE(Shows(s, sprite));
        for (BindMenuMessage* t : view->LanguageButtonText())
            EXPECT_EQ(t->GetLabel(), c.edition == GameVersion::Wtb ? MenuMessage::Label::TITLE_SELECT_LANGUAGE_EN
                                                                    : MenuMessage::Label::TITLE_SELECT_LANGUAGE_JP);
        for (O o : {O::Landscape, O::Portrait})
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Active(view->GetClearIcon(o)[static_cast<std::size_t>(i)]),
                          c.edition == GameVersion::Qrn ? i == 0 : i == 2)
                    << i;
        // The help line, the menu music of the main title going on, the achievement.
        auto help = ViewBase::GetCurrentDescription();
        // The current description has to be the very object that the screen and the view hold, not
        // merely an equal one, so pointers are compared.
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help, screen->GetDescriptionWork());
        EXPECT_EQ(help, view->GetDescriptionWork());
        auto sound = Shared<MenuSoundView>();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->IsPlayBgm());
        // The achievement is looked at after two more frames, not at the moment the screen is
        // reached.
        ASSERT_TRUE(Frames(2));
        EXPECT_TRUE(Achievements::IsUnlock(Achievements::Achievement::TitleSelect));
        // On screen: the carousel's title image, the edition on every title button.
        ASSERT_TRUE(application->StepAndDraw());
        EXPECT_TRUE(CentreIs(view->GetSwipePanel(), TitleSelectColour::Title[title + (c.edition == GameVersion::Wtb ? 3 : 0)]));
        for (platform::ui::Button* b : view->GetTitleSelectButton()) EXPECT_TRUE(CentreIs(b, c.buttonColour));
        // Ends this application so that the next case starts afresh from the settings it saves.
        application.reset();
    }
}

TEST_F(TitleSelectTest, ATapOnAnotherTitleSelectsItWithOneCursorSoundAndALockAndATapOnTheSelectedOneStartsIt)
{
    ReachTitleSelect();
    ASSERT_EQ(view->m_selectIndex, 0);
    auto& b = application->GetBackend();
    // The touch goes through the backend at the button's centre instead of through Touch, because
    // the sound has to be counted between finger down and finger up.
    const platform::Rect r = platform::ui::RectOf(view->GetTitleSelectButton()[1])->WorldRect();
    b.TouchDown(0, r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(Frames(1));
    // Taken after the press and before the release, so the difference of 1 below belongs to the
    // release alone.
    const int before = Playing(MenuSeType::Cursor);
    b.TouchUp(0, r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Playing(MenuSeType::Cursor) - before, 1);
    ExpectSelected(1);
    // Locked for 0.25 s while both carousels slide left with the flag of a move by code.
    EXPECT_FALSE(view->IsInteractable());
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(view->GetSwipeSlidePanel(o)->State(), SwipeSlidePanel::eState::MoveLeft);
        EXPECT_TRUE(view->GetSwipeSlidePanel(o)->isOnclick());
    }
    // StepUntil gives the number of frames stepped, or a negative number if the condition is not
    // met in time, which the lower bound also catches. One frame has already passed since the
    // release, and the bounds leave a little room for where in a frame the lock starts and ends.
    const int locked = StepUntil([&] { return view->IsInteractable(); });
    EXPECT_GE(locked, FramesOf(0.25) - 2);
    EXPECT_LE(locked, FramesOf(0.25) + 1);
    // The lock ends before the carousels are known to be at rest, so the check of their resting
    // state waits another half second.
    ASSERT_TRUE(Seconds(0.5));
    ExpectCarouselsAt(1, GameVersion::Wtb);
    ExpectSelected(1);
    EXPECT_EQ(started, 0);

    // The same button again, now the selected one, so this tap starts the title. Up to four
    // seconds of frames are allowed for the probe to be made.
    Touch(view->GetTitleSelectButton()[1]);
    ASSERT_GE(StepUntil([&] { return started > 0; }, FramesOf(4)), 0);
    ASSERT_NE(Open<GameProbe>(), nullptr);
    // The probe must receive the title together with the edition: index 1 in the Wtb edition
    // becomes Wtb2.
    EXPECT_EQ(Open<GameProbe>()->title, GameTitle::Wtb2);
}

TEST_F(TitleSelectTest, NextAndPreviousWrapAndSlideTheCarouselsTheirWay)
{
    struct Case {
        const char* what;
        int from;
        Label button;
        int to;
        // The slide follows the button pressed, not the change of the number: next from title 2
        // goes to 0 and still slides left, previous from 0 goes to 2 and still slides right.
        SwipeSlidePanel::eState slide;
    };
    const Case cases[] = {
        {"next from the first", 0, Label::TitleSelectButton_R, 1, SwipeSlidePanel::eState::MoveLeft},
        {"next from the last", 2, Label::TitleSelectButton_R, 0, SwipeSlidePanel::eState::MoveLeft},
        {"previous from the first", 0, Label::TitleSelectButton_L, 2, SwipeSlidePanel::eState::MoveRight},
        {"previous from the second", 1, Label::TitleSelectButton_L, 0, SwipeSlidePanel::eState::MoveRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a saved title reaches the case's first position without any move
        // beforehand that could leave a lock or a slide under way.
        SaveSettings([&](SystemSaveData& s) { s.GameTitle = static_cast<SystemSave::GameTitle>(c.from); });
        ReachTitleSelect();
        Touch(c.button == Label::TitleSelectButton_R ? view->GetTitleSelectButton_R() : view->GetTitleSelectButton_L());
        ExpectSelected(c.to);
        EXPECT_EQ(view->GetSwipeSlidePanel(O::Landscape)->State(), c.slide);
        // The slide's direction can be read only while it is moving, so it is checked above,
        // before this wait; the resting state needs the slide to be over.
        ASSERT_TRUE(Seconds(0.6));
        ExpectCarouselsAt(c.to, GameVersion::Wtb);
        EXPECT_TRUE(view->IsInteractable());
        EXPECT_EQ(started, 0);
        application.reset();
    }
}

TEST_F(TitleSelectTest, ADragOfTheCarouselSelectsTheTitleItEndsOnAndStartsNothing)
{
    struct Case {
        const char* what;
        float dx;  // pixels
        int to;
    };
    // Both cases start on title 0, so the drag to the right also covers the wrap from the first
    // title to the last.
    const Case cases[] = {{"to the left: the next title", -20, 1}, {"to the right: the previous title", 20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachTitleSelect();
        auto& b = application->GetBackend();
        const platform::Rect r = platform::ui::RectOf(view->GetSwipePanel())->WorldRect();
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        b.TouchDown(0, x, y);
        ASSERT_TRUE(Frames(1));
        // The finger travels in four steps with a frame between them, so the movement arrives as a
        // drag and not as one jump. With dx = -20 it stands at -5, -10, -15 and -20 pixels from
        // the centre.
        for (int i = 1; i <= 4; ++i) {
            b.TouchMove(0, x + c.dx * static_cast<float>(i) / 4, y);
            ASSERT_TRUE(Frames(1));
        }
        const int before = Playing(MenuSeType::Cursor);
        b.TouchUp(0, x + c.dx, y);
        // Unlike a tap on a title button, a drag selects when the carousel arrives, not on
        // release. That is why the wait is for the index, and why the carousels can be checked at
        // rest straight afterwards.
        ASSERT_GE(StepUntil([&] { return view->m_selectIndex == c.to; }, 60), 0);
        EXPECT_EQ(Playing(MenuSeType::Cursor) - before, 1);
        ExpectSelected(c.to);
        ExpectCarouselsAt(c.to, GameVersion::Wtb);
        // A second passes before the counter is read, so that a start or a dialog set off late by
        // the release would show up.
        ASSERT_TRUE(Seconds(1));
        EXPECT_EQ(started, 0);
        EXPECT_FALSE(DialogUp());
        EXPECT_TRUE(view->IsInteractable());
        application.reset();
    }
}

TEST_F(TitleSelectTest, AFlickOnTheLogoMovesTheSelectionByOneAndStartsNothing)
{
    struct Case {
        const char* what;
        float dx;
        int to;
    };
    // The finger moving left shows the next title.
    const Case cases[] = {{"finger to the left", -36, 1}, {"finger to the right", 36, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachTitleSelect();
        auto& b = application->GetBackend();
        const platform::Rect r = platform::ui::RectOf(view->GetTitleLogoButton())->WorldRect();
        // The path is centred on the logo so that both ends lie the same distance from its middle:
        // for dx = -36 the finger goes down 18 pixels to the right of it and comes up 18 pixels to
        // the left, in steps of 6.
        const float x = r.x + r.width / 2 - c.dx / 2, y = r.y + r.height / 2;
        b.TouchDown(0, x, y);
        ASSERT_TRUE(Frames(1));
        for (int i = 1; i <= 6; ++i) {
            b.TouchMove(0, x + c.dx * static_cast<float>(i) / 6, y);
            ASSERT_TRUE(Frames(1));
        }
        b.TouchUp(0, x + c.dx, y);
        ASSERT_TRUE(Frames(1));
        // Here the selection has already changed one frame after the release, before the carousels
        // have settled. It is checked again a second later to show that one flick moves by one
        // title and no further.
        ExpectSelected(c.to);
        ASSERT_TRUE(Seconds(1));
        ExpectSelected(c.to);
        ExpectCarouselsAt(c.to, GameVersion::Wtb);
        EXPECT_EQ(started, 0);
        application.reset();
    }
}

TEST_F(TitleSelectTest, HeldRightStopsAtTheLastTitleAndOnlyAFreshPressWraps)
{
    ReachTitleSelect();
    application->SetKeys(KeysOf({Key::Right}));
    ASSERT_TRUE(Seconds(2));
    ExpectSelected(2);  // 1 at once, 2 at the first repeat, then no wrap
    // Two frames without keys make the next Right a fresh press. If the key stayed down it would
    // count as a repeat, and repeats do not wrap.
    application->SetKeys({});
    ASSERT_TRUE(Frames(2));
    application->SetKeys(KeysOf({Key::Right}));
    ASSERT_TRUE(Frames(1));
    ExpectSelected(0);
    application->SetKeys({});
    // A move locks the selection for a while, so the next key waits until the view takes input
    // again.
    ASSERT_TRUE(WaitUsable());
    // Left on the first title wraps on a fresh press too; held, nothing more.
    application->SetKeys(KeysOf({Key::Left}));
    ASSERT_TRUE(Frames(1));
    ExpectSelected(2);
    ASSERT_TRUE(Seconds(2));
    // The fresh press went from 0 to 2. The repeats then step down through 1 to 0 and stop there,
    // just as a held Right stops at 2.
    ExpectSelected(0);
    application->SetKeys({});
    ASSERT_TRUE(WaitUsable());
    // R and L always wrap.
    struct Step {
        Key key;
        int to;
    };
    // The steps build on one another, starting from title 0: L wraps to 2, R wraps back to 0, and
    // another R moves on to 1.
    for (const Step& s : {Step{Key::L, 2}, Step{Key::R, 0}, Step{Key::R, 1}}) {
        application->SetKeys(KeysOf({s.key}));
        ASSERT_TRUE(Frames(1));
        application->SetKeys({});
        // No frame has run since the keys were let go, so this is the state left by the single
        // frame in which the key was down.
        ExpectSelected(s.to);
        ASSERT_TRUE(WaitUsable());
    }
    EXPECT_EQ(started, 0);
}

TEST_F(TitleSelectTest, KeysBecomeTheButtonsReports)
{
    struct Case {
        const char* what;
        Key key;
        bool starts, dialog, option, language;
    };
    const Case cases[] = {
        {"decide starts the selected title", Key::Decide, true, false, false, false},
        {"ZL switches the edition", Key::ZL, false, false, false, true},
        {"ZR opens the option menu", Key::ZR, false, false, true, false},
        {"the option menu key opens it", Key::GameOptionMenu, false, false, true, false},
        {"cancel does nothing", Key::Cancel, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the fixture's counter, and the first one starts a title, so it is
        // cleared for each case.
        started = 0;
        int menus = 0;
        // Takes the place of the option menu screen and counts how often it is made. It refers to
        // the local menus, so the application is reset at the end of the loop body, while both
        // still exist.
        TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> menu(
            "OptionMenuScreen", [&](OptionMenuType, std::shared_ptr<OptionMenuWork>) {
                ++menus;
                return std::make_shared<GameScreenBase>();
            });
        ReachTitleSelect();
        application->SetKeys(KeysOf({c.key}));
        ASSERT_TRUE(Frames(1));
        application->SetKeys({});
        EXPECT_FALSE(view->IsControllerInput());  // only while the report runs
        // A key does not touch the button, so its press has to be played by code; "Decide" on the
        // animator shows that this happened.
        if (c.option) {
            // From a key, the option button plays its press.
            EXPECT_TRUE(view->GetOptionMenuButton()->GetGameObject()->GetComponent<platform::Animator>()->GetBool("Decide"));
        }
        if (c.language) {
            EXPECT_TRUE(view->GetLanguageButton()->GetGameObject()->GetComponent<platform::Animator>()->GetBool("Decide"));
        }
        // Starting a title or opening the menu does not happen in the frame of the key, so the
        // counters are read after time for the button's animation.
        ASSERT_TRUE(Seconds(1.5));
        EXPECT_EQ(started, c.starts ? 1 : 0);
        EXPECT_EQ(menus, c.option ? 1 : 0);
        // Read from the saved data rather than the view: switching the edition has to reach the
        // settings, and the other keys have to leave them at Wtb.
        EXPECT_EQ(SaveDataManager::SystemSaveData()->GameVersion, c.language ? GameVersion::Qrn : GameVersion::Wtb);
        // When a title was started or the menu opened, the selection is no longer in front, so its
        // being usable is asked only of the other cases.
        if (!c.starts && !c.option) {
            EXPECT_TRUE(view->IsInteractable());
        }
        application.reset();
    }
}

TEST_F(TitleSelectTest, NumbersOutOfRangeChangeNothingAndAStartWithoutATitleLeavesTheSelectionUsable)
{
    ReachTitleSelect();
    ASSERT_TRUE(Seconds(0.5));
    // Kept from before the bad calls, so the later comparisons show that the image index was left
    // alone and not set to some other valid value.
    const auto index = view->GetTitleImageIndex();
    // One below the range, the first number past the last title, and one well beyond it.
    for (int bad : {-1, 3, 7}) {
        SCOPED_TRACE(bad);
        view->SelectButton(bad, true, false);
        view->SwipeMoveEndCallback(bad, false);
        EXPECT_FALSE(view->SetTitleImage(GameVersion::Wtb, bad, true));
        EXPECT_EQ(view->m_selectIndex, 0);
        EXPECT_EQ(view->GetTitleImageIndex(), index);
        EXPECT_TRUE(view->IsInteractable());
    }
    // The title number 1 is valid here, so it is the edition that has to be refused, both above
    // and below its range.
    EXPECT_FALSE(view->SetTitleImage(static_cast<GameVersion>(2), 1, true));
    EXPECT_FALSE(view->SetTitleImage(static_cast<GameVersion>(-1), 1, true));
    EXPECT_EQ(view->GetTitleImageIndex(), index);
    ExpectCarouselsAt(0, GameVersion::Wtb);

    // No title to start: after the start button's animation the selection is usable again.
    view->m_selectIndex = 5;
    Touch(view->GetPushStartButton());
    // The tap locks the selection before it is known that there is no title to start, so the
    // unlocking has to come from the path that finds nothing.
    EXPECT_FALSE(view->IsInteractable());
    ASSERT_TRUE(WaitUsable(FramesOf(4)));
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(DialogUp());
    const auto* start = view->GetPushStartButton()->GetGameObject()->GetComponent<platform::Animator>();
    // Two more frames let the start button's animator get back to its resting state, without which
    // the button would stay in its pressed look.
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(start->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
    // An index of 5 used on a list of three would raise an exception inside the engine's frame;
    // the count shows that none was raised on the way.
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
}

TEST_F(TitleSelectTest, TheLanguageGroupsFollowTheSavedLanguageAndThePlatformGroupsThePhone)
{
    struct Case {
        // The device's language is the opposite of the saved one in both cases, so groups that
        // followed the device would fail.
        platform::SystemLanguage device;
        SystemSave::Language saved;
    };
    const Case cases[] = {{platform::SystemLanguage::English, SystemSave::Language::Japanese},
                          {platform::SystemLanguage::Japanese, SystemSave::Language::English}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.saved));
        SaveSettings([&](SystemSaveData& s) { s.Language = c.saved; }, c.device);
        ReachTitleSelect(Landscape(c.device));
        // Remembers the language at the start. It is not updated by the change further down, which
        // is why the expectations there are the other way round.
        const bool english = c.saved == SystemSave::Language::English;
        ASSERT_EQ(view->JapaneseOnly().size(), 2u);
        ASSERT_EQ(view->EnglishOnly().size(), 2u);
        for (platform::GameObject* o : view->JapaneseOnly()) EXPECT_EQ(Active(o), !english);
        for (platform::GameObject* o : view->EnglishOnly()) EXPECT_EQ(Active(o), english);
        // The application runs as a phone here: what is hidden on Switch shows, and the groups for
        // Switch and for Steam stay off.
        for (platform::GameObject* o : view->HideOnSwitch()) EXPECT_TRUE(Active(o));
        for (platform::GameObject* o : view->ShowOnlyOnSwitch()) EXPECT_FALSE(Active(o));
        for (platform::GameObject* o : view->ShowOnlyOnSteam()) EXPECT_FALSE(Active(o));
        // A language change made while the screen is open swaps the groups at once.
        SaveDataManager::SystemSaveData()->Language = english ? SystemSave::Language::Japanese : SystemSave::Language::English;
        // Storing the language does not tell the open view; this call does. No frame is stepped
        // before the groups are checked, so they have to be swapped within the call.
        SystemManager::ChangeLanguage();
        for (platform::GameObject* o : view->JapaneseOnly()) EXPECT_EQ(Active(o), english);
        for (platform::GameObject* o : view->EnglishOnly()) EXPECT_EQ(Active(o), !english);
        application.reset();
    }
}

TEST_F(TitleSelectTest, TheControlsOfEveryLabelAreFoundInBothOrientations)
{
    ReachTitleSelect(Portrait());
    // One row per kind of control: how many exist in all, how many belong to one orientation, and
    // a function that counts them for the orientation it is given.
    struct Count {
        const char* what;
        std::size_t all, each;
        std::function<std::size_t(O)> one;
    };
    // Turns an accessor that gives a single pointer into a count, 1 if found and 0 if null, so
    // single controls and lists go through the same checks.
    auto one = [](const auto* control) -> std::size_t { return control ? 1 : 0; };
    const Count counts[] = {
        {"title buttons", view->TitleSelectButton().size(), 3, [&](O o) { return view->GetTitleSelectButton(o).size(); }},
        {"cursors", view->TitleSelectButtonCursor().size(), 3, [&](O o) { return view->GetTitleSelectButtonCursor(o).size(); }},
        {"clear icons", view->ClearIcon().size(), 3, [&](O o) { return view->GetClearIcon(o).size(); }},
        {"title images", view->TitleImage().size(), 3, [&](O o) { return view->GetTitleImage(o).size(); }},
        {"logo images", view->LogoImage().size(), 2, [&](O o) { return view->GetLogoImage(o).size(); }},
        {"effects", view->LogoImageEffect().size(), 1, [&](O o) { return view->GetLogoImageEffect(o).size(); }},
        {"change animators", view->TitleChangeAnim().size(), 3, [&](O o) { return view->GetTitleChangeAnim(o).size(); }},
        {"next pictures", view->ButtonImageNext().size(), 3, [&](O o) { return view->GetButtonImageNext(o).size(); }},
        {"previous pictures", view->ButtonImagePrev().size(), 3, [&](O o) { return view->GetButtonImagePrev(o).size(); }},
        {"image buttons", view->TitleImageButton().size(), 3, [&](O o) { return view->GetTitleImageButton(o).size(); }},
        {"start", view->PushStartButton().size(), 1, [&](O o) { return one(view->GetPushStartButton(o)); }},
        {"language", view->LanguageButton().size(), 1, [&](O o) { return one(view->GetLanguageButton(o)); }},
        {"language text", view->LanguageButtonText().size(), 1, [&](O o) { return one(view->GetLanguageButtonText(o)); }},
        {"language animator", view->LanguageButtonAnimation().size(), 1,
         [&](O o) { return one(view->GetLanguageButtonAnimation(o)); }},
        {"options", view->OptionMenuButton().size(), 1, [&](O o) { return one(view->GetOptionMenuButton(o)); }},
        {"language left", view->LanguageLButton().size(), 1, [&](O o) { return one(view->GetLanguageLButton(o)); }},
        {"language right", view->LanguageRButton().size(), 1, [&](O o) { return one(view->GetLanguageRButton(o)); }},
        {"logo animator", view->LogoAnimator().size(), 1, [&](O o) { return one(view->GetLogoAnimator(o)); }},
        {"language image", view->LanguageImage().size(), 1, [&](O o) { return one(view->GetLanguageImage(o)); }},
        {"flash", view->FlashAnimation().size(), 1, [&](O o) { return one(view->GetFlashAnimation(o)); }},
        {"previous", view->TitleSelectButton_L().size(), 1, [&](O o) { return one(view->GetTitleSelectButton_L(o)); }},
        {"next", view->TitleSelectButton_R().size(), 1, [&](O o) { return one(view->GetTitleSelectButton_R(o)); }},
        {"carousel", view->SwipePanel().size(), 1, [&](O o) { return one(view->GetSwipeSlidePanel(o)); }},
        {"logo", view->TitleLogoButton().size(), 1, [&](O o) { return one(view->GetTitleLogoButton(o)); }},
        {"image list", 2, 1, [&](O o) { return one(view->GetImageList(o)); }},
        {"logo list", 2, 1, [&](O o) { return one(view->GetLogoList(o)); }},
    };
    for (const Count& c : counts) {
        SCOPED_TRACE(c.what);
        // The total must be exactly twice the number for one orientation, so a control that is
        // present in the list but belongs to neither layout is noticed.
        EXPECT_EQ(c.all, 2 * c.each);
        EXPECT_EQ(c.one(O::Landscape), c.each);
        EXPECT_EQ(c.one(O::Portrait), c.each);
        // An orientation that does not exist has to give an empty list or a null pointer, not the
        // controls of one of the two real ones.
        EXPECT_EQ(c.one(static_cast<O>(5)), 0u);
    }
    // Six sprites are three titles in two editions, which the offset of 3 between the editions
    // relies on.
    EXPECT_EQ(view->ImageList()->SpriteCount(), 6);
    EXPECT_EQ(view->LogoList()->SpriteCount(), 6);
    // The current orientation's copies; the landscape ones are listed first.
    EXPECT_EQ(view->GetPushStartButton(), view->PushStartButton()[1]);
    // Asking for landscape by name gives entry 0 even though the screen is in portrait, where the
    // call without an argument gives entry 1.
    EXPECT_EQ(view->GetPushStartButton(O::Landscape), view->PushStartButton()[0]);
    // Portrait: the pixel at each title button's centre shows the edition.
    ASSERT_TRUE(application->StepAndDraw());
    for (platform::ui::Button* b : view->GetTitleSelectButton()) EXPECT_TRUE(CentreIs(b, TitleSelectColour::English));
    // The first title in the Wtb edition has the colour at 0 + 3.
    EXPECT_TRUE(CentreIs(view->GetSwipePanel(), TitleSelectColour::Title[3]));
}

}  // namespace
