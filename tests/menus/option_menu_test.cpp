// The option menu in the running application: the rows of each opener, the
// cursor and help line, touches and keys, the back buttons, every action,
// the rotation lock, and callbacks that come after the menu is gone.
#include <string>
#include <vector>

#include "OptionMenuFixture.h"
#include "frame/DescriptionView.h"
#include "frame/MessageManager.h"
#include "frame/ScreenRegistry.h"
#include "host/Achievements.h"
#include "menus/CreditScreen.h"
#include "menus/LicenseScreen.h"
#include "menus/VolumeScreen.h"
#include "platform/Application.h"

namespace {

using M = MenuMessage::Label;
using ButtonType = ConstParams::OptionMenu::ButtonType;
using State = GameScreenManager::eScreenState;

// Adds readers for the help line and the cursor to the fixture. The tests open the menu from the
// real main title or as a child of a given type, act by touch or key, and then compare view,
// settings record and file.
class OptionMenuTest : public OptionMenuFixture {
protected:
    // The help line's text now.
    std::string HelpLine()
    {
        // Without a view or a text the result is an empty string, so a missing help line shows as
        // a failed comparison and not as a crash.
        auto description = Shared<DescriptionView>();
        platform::ui::Text* text = description ? description->GetText() : nullptr;
        return text ? text->text : "";
    }
    // The cursor animators that have "Select" set, as row indices of the
    // current orientation.
    std::vector<int> CursorRows(O o)
    {
        // Collecting the rows instead of asking for one finds both faults a cursor can have: an
        // empty list when no row is marked, and two entries when an old mark was left behind.
        std::vector<int> rows;
        for (int i = 0; i < OptionMenuView::SlotCount; ++i)
            if (platform::Animator* c = view->GetCursor(i, o); c && c->GetBool("Select")) rows.push_back(i);
        return rows;
    }
    // Runs an action and waits until the menu takes input again.
    ::testing::AssertionResult ActionOver() { return WaitMenuReady(); }
};

// The menu has a fixed number of slots, and the opener decides how many of them are used and in
// what order.
TEST_F(OptionMenuTest, EachOpenerShowsItsRowsWithTextsAndTheOtherSlotsAreHiddenInBothOrientations)
{
    struct Case {
        OptionMenuType type;
        std::vector<M> rows;
    };
    // The order counts, since row i is compared with entry i. The language row is last in the
    // three lists, while the rest differs by opener.
    const Case cases[] = {
        {OptionMenuType::MainTitle,
         {M::OPTION_TOP_GBMODE, M::OPTION_TOP_VOLUME, M::OPTION_TOP_CREDIT, M::OPTION_TOP_LICENSE, M::OPTION_TOP_LANGUAGE}},
        {OptionMenuType::TitleSelect,
         {M::OPTION_TOP_GBMODE, M::OPTION_TOP_VOLUME, M::OPTION_TOP_BACK_MAIN_TITLE, M::OPTION_TOP_CREDIT,
          M::OPTION_TOP_LICENSE, M::OPTION_TOP_LANGUAGE}},
        {OptionMenuType::GameMain,
         {M::OPTION_TOP_CHANGE_WALLPAPER, M::OPTION_TOP_GBMODE, M::OPTION_TOP_POSITION_VPAD, M::OPTION_TOP_VOLUME,
          M::OPTION_TOP_OPERATION_HELP, M::OPTION_TOP_BACK_MAIN_TITLE, M::OPTION_TOP_BACK_TITLE_SELECT,
          M::OPTION_TOP_LANGUAGE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ReachMainTitle();
        // The main title opens the menu through its own button; the other two types are opened
        // directly as a child, so neither the title selection nor a game has to run.
        if (c.type == OptionMenuType::MainTitle)
            OpenFromMainTitle();
        else
            OpenAsChild(c.type);
        EXPECT_EQ(menu->GetOptionMenuType(), c.type);
        EXPECT_EQ(view->ButtonTypes().size(), c.rows.size());
        // Landscape and portrait have separate sets of buttons. Both are checked, because the
        // hidden set must be right as well when the screen turns.
        for (O o : {O::Landscape, O::Portrait}) {
            ASSERT_EQ(view->Button(o).size(), static_cast<std::size_t>(OptionMenuView::SlotCount));
            for (int i = 0; i < OptionMenuView::SlotCount; ++i) {
                // With the main title's five rows, slots 0 to 4 are shown and slot 5 and up are
                // hidden.
                const bool shown = i < static_cast<int>(c.rows.size());
                EXPECT_EQ(view->GetButton(i, o)->GetGameObject()->GetActiveSelf(), shown) << i;
                if (shown) {
                    EXPECT_EQ(view->GetText(i, o)->GetLabel(), c.rows[static_cast<std::size_t>(i)]) << i;
                }
            }
        }
        // Row 0 is selected: the cursor there alone, its help text shown.
        EXPECT_EQ(Selected(), Row(0)->GetGameObject());
        EXPECT_EQ(CursorRows(O::Landscape), std::vector<int>{0});
        EXPECT_EQ(CursorRows(O::Portrait), std::vector<int>{0});
        // Not every type has a help text, so the label is optional. Reading it directly is allowed
        // because the first row of each opener has one.
        EXPECT_EQ(HelpLine(), MessageManager::GetText(*OptionMenuView::GetHelpLabel(view->ButtonTypes()[0])));
        application.reset();
    }
}

TEST_F(OptionMenuTest, TheOpeningUnlocksTheAchievementAndDrawsThePanelOverTheShadedOpener)
{
    ReachMainTitle();
    ASSERT_TRUE(application->StepAndDraw());
    // Taken before the menu opens, as proof that this spot shows the plain background. The same
    // spot is read again below, once shaded.
    EXPECT_TRUE(PixelIs(10, 54, StandInColour::MainTitleBackground));
    OpenFromMainTitle();
    ASSERT_TRUE(application->StepAndDraw(2));
    EXPECT_TRUE(Achievements::IsUnlock(Achievements::Achievement::OptionMenu));
    // The panel on the right (its colour between the rows), the opener half
    // shaded on the left.
    EXPECT_TRUE(PixelIs(131, 8, 0x1c3048, 4));
    // 0x72 is 114, so half shade gives a blue of 114 / 255 / 2, about 0.224. The tolerance accepts
    // 0.194 to 0.254, far from the unshaded 0.447.
    const platform::Color left = Pixel(10, 54);
    EXPECT_NEAR(left.b, 0x72 / 255.0f / 2, 0.03f);
}

// Input is held by waiting for an animation to end. This checks that the wait is neither skipped
// at the start nor endless when the animation cannot be reached.
TEST_F(OptionMenuTest, TheInAnimationHoldsInputUntilItHasPlayedAndAnAnimationThatNeverEndsHoldsItThreeSeconds)
{
    ReachMainTitle();
    // The menu is taken as soon as it has a view, since the moments before it becomes ready are
    // what is measured here.
    Touch(mainTitle->View()->GetOptionMenuButton());
    ASSERT_GE(StepUntil([&] { return Open<OptionMenuScreen>() && Open<OptionMenuScreen>()->View(); }), 0);
    auto opening = Open<OptionMenuScreen>();
    // The clip lasts 0.25 s: the old state's end must not end the wait.
    ASSERT_TRUE(Frames(3));
    EXPECT_FALSE(opening->View()->IsInteractable());
    const int frames = StepUntil([&] { return opening->View()->IsInteractable(); });
    // Less than the clip's 0.25 s, because some frames went by before the counting began.
    EXPECT_GE(frames, FramesOf(0.15));
    EXPECT_LE(frames, FramesOf(0.5));

    // A controller without the trigger: the out-animation's wait gives up after 3 s.
    auto still = std::make_shared<platform::AnimatorController>();
    still->states.push_back({});
    still->states.back().name = "Still";
    still->states.back().length = 1;
    still->states.back().loop = true;
    for (platform::Animator* a : opening->View()->MenuInOutAnimation()) {
        a->controller = still;
        // Makes the animator start over on the controller it has just been given.
        a->Rebind();
    }
    Touch(opening->View()->GetBackButton());
    // Five seconds is more than the limit under test, so a close that comes late fails on the
    // bounds below with its frame count.
    const int closing = StepUntil([&] { return Open<OptionMenuScreen>() == nullptr; }, FramesOf(5));
    EXPECT_GE(closing, FramesOf(2.8));
    EXPECT_LE(closing, FramesOf(3.3));
}

// Wrapping around the ends needs a new press. A held key repeats but stops at the end, so that a
// player who holds it does not run past the last row.
TEST_F(OptionMenuTest, KeysMoveTheSelectionAndWrapOnlyOnAFreshPress)
{
    ReachMainTitle();
    OpenFromMainTitle();
    // The main title's menu has five rows, so this is 4.
    const int last = static_cast<int>(view->ButtonTypes().size()) - 1;
    Press(Keys({Key::Down}));
    EXPECT_EQ(view->GetSelectIndex(), 1);
    EXPECT_EQ(CursorRows(O::Landscape), std::vector<int>{1});
    EXPECT_EQ(HelpLine(), MessageManager::GetText(M::OPTION_TOP_VOLUME_HELP));
    // Held down: steps on the repeats, stays at the last row.
    application->SetKeys(Keys({Key::Down}));
    // Three seconds is long enough for the repeats to go from row 1 to row 4, and for further ones
    // to show that the selection stays there.
    ASSERT_TRUE(Seconds(3));
    EXPECT_EQ(view->GetSelectIndex(), last);
    application->SetKeys({});
    // One frame without the key is needed so that the next press counts as new. It then wraps from
    // row 4 to row 0.
    ASSERT_TRUE(Frames(1));
    Press(Keys({Key::Down}));
    EXPECT_EQ(view->GetSelectIndex(), 0);
    // Up on row 0 held: one wrap at the press, then up the rows on the repeats.
    application->SetKeys(Keys({Key::Up}));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(view->GetSelectIndex(), last);
    // The press already wrapped from 0 to 4. The repeats now climb through 3, 2 and 1 to row 0 and
    // stop, without wrapping a second time.
    ASSERT_TRUE(Seconds(3));
    EXPECT_EQ(view->GetSelectIndex(), 0);
    application->SetKeys({});
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(CursorRows(O::Landscape), std::vector<int>{0});
    EXPECT_EQ(CursorRows(O::Portrait), std::vector<int>{0});
}

// The slots exist even when they are hidden, so touch, selection by index and a direct report are
// each tried on one.
TEST_F(OptionMenuTest, InactiveSlotsTakeNoTouchAndAreNeverSelected)
{
    ReachMainTitle();
    OpenFromMainTitle();
    // Where slot 6 would be: the panel below the rows.
    platform::ui::Button* hidden = Row(6);
    ASSERT_FALSE(hidden->GetGameObject()->IsActiveInHierarchy());
    // The touched point is in the middle of the fifth row's width and two row heights below its
    // lower edge.
    const platform::Rect five = platform::ui::RectOf(Row(4))->WorldRect();
    application->GetBackend().TouchDown(0, five.x + five.width / 2, five.y - five.height * 2);
    ASSERT_TRUE(Frames(1));
    application->GetBackend().TouchUp(0, five.x + five.width / 2, five.y - five.height * 2);
    // Ten frames give a wrongly accepted touch the time to block the menu or open a list or
    // dialog, which the next three checks would notice.
    ASSERT_TRUE(Frames(10));
    EXPECT_TRUE(MenuReady());
    EXPECT_EQ(Open<SubMenuScreen>(), nullptr);
    EXPECT_EQ(Open<DialogScreen>(), nullptr);
    view->SelectIndex(6);  // past the list: ignored
    EXPECT_EQ(view->GetSelectIndex(), 0);
    // The hidden slots' own reports reach no row handler either.
    hidden->Press();
    ASSERT_TRUE(Frames(5));
    EXPECT_TRUE(MenuReady());
}

// The list comes from the caller and may be longer than the layout. The surplus is dropped, and
// the highest index that can be selected is the last slot.
TEST_F(OptionMenuTest, AListLongerThanTheSlotsIsCut)
{
    ReachMainTitle();
    OpenFromMainTitle();
    // Twenty entries for the list, more than there are slots. The first differs from the rest.
    std::vector<ButtonType> many(20, ButtonType::Credit);
    many[0] = ButtonType::Volume;
    view->SetActive(many);
    EXPECT_EQ(view->ButtonTypes().size(), static_cast<std::size_t>(OptionMenuView::SlotCount));
    for (O o : {O::Landscape, O::Portrait})
        for (int i = 0; i < OptionMenuView::SlotCount; ++i) EXPECT_TRUE(view->GetButton(i, o)->GetGameObject()->GetActiveSelf());
    view->SelectIndex(OptionMenuView::SlotCount);  // past the slots: ignored
    view->SelectIndex(OptionMenuView::SlotCount - 1);
    EXPECT_EQ(view->GetSelectIndex(), OptionMenuView::SlotCount - 1);
    // The last slot scrolls into view.
    ASSERT_TRUE(Frames(3));
    const platform::Rect row = platform::ui::RectOf(Row(OptionMenuView::SlotCount - 1))->WorldRect();
    EXPECT_GE(row.y, 0.0f);
}

// By touch the menu closes without the button's animation, by key the animation is played first.
// The cancel sound is heard once either way.
TEST_F(OptionMenuTest, TheBackButtonsCloseTheMenuByTouchAtOnceAndByKeyAfterTheirAnimation)
{
    struct Case {
        const char* what;
        bool key;
        bool shade;
        bool decide;  // the back button's "Decide" played
    };
    // The shade has a button of its own behind the same action. ZR closes the menu here because it
    // was opened from the main title; the game's menu treats that key differently, as the next
    // test shows.
    const Case cases[] = {
        {"back button touched", false, false, false},
        {"shade touched", false, true, false},
        {"back key", true, false, true},
        {"ZR", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachMainTitle();
        OpenFromMainTitle();
        // Called for its side effect: it uses up the sounds so far, so that the count after the
        // key or touch starts from zero.
        NewSounds(MenuSeType::Cancel);
        platform::Animator* back = view->GetBackButton()->GetGameObject()->GetComponent<platform::Animator>();
        bool decide = false;
        // Looks at the animator in every step of the wait and remembers a hit. After the wait it
        // would be too late, since the view is hidden by then.
        auto watch = [&] {
            decide = decide || back->GetBool("Decide");
            return Open<OptionMenuScreen>() == nullptr;
        };
        if (!c.key)
            Touch(c.shade ? view->GetBackButtonNoAnimation() : view->GetBackButton());
        else if (std::string(c.what) == "ZR")
            Press(Keys({Key::ZR}));
        else
            ASSERT_TRUE(BackKey());
        EXPECT_EQ(NewSounds(MenuSeType::Cancel), 1);
        ASSERT_GE(StepUntil(watch), 0);
        EXPECT_EQ(decide, c.decide);
        EXPECT_FALSE(view->RootObject()->GetActiveSelf());  // hidden at the release
        // The main title takes input again, its options button selected.
        ASSERT_GE(StepUntil([&] { return mainTitle->View()->IsInteractable(); }), 0);
        EXPECT_EQ(Selected(), mainTitle->View()->GetOptionMenuButton()->GetGameObject());
        application.reset();
    }
}

TEST_F(OptionMenuTest, TheGameMenuClosesOnTheOptionMenuKeyAndNotOnZR)
{
    ReachMainTitle();
    OpenAsChild(OptionMenuType::GameMain);
    Press(Keys({Key::ZR}));
    // Thirty frames would be enough for a close to begin and finish, so a menu that is still open
    // did not react to ZR.
    ASSERT_TRUE(Frames(30));
    EXPECT_TRUE(MenuOpen());
    Press(Keys({Key::GameOptionMenu}));
    ASSERT_GE(StepUntil([&] { return !MenuOpen(); }), 0);
    // The opener is told once that the menu ended, not once for each key.
    EXPECT_EQ(menuEnded, 1);
}

// After a sub-screen the player should be back on the row that was used. The row is looked up by
// its type, and the selection, the cursor and the input must agree on it.
TEST_F(OptionMenuTest, AfterAnActionTheRowOfTheSameTypeIsSelectedAgain)
{
    ReachMainTitle();
    OpenFromMainTitle();
    for (ButtonType type : {ButtonType::Credit, ButtonType::License, ButtonType::Volume}) {
        SCOPED_TRACE(static_cast<int>(type));
        NewSounds(MenuSeType::Decision);
        TouchRow(type);
        EXPECT_EQ(NewSounds(MenuSeType::Decision), 1);
        // The menu stops taking input with the touch itself, before the sub-screen is open, so a
        // second touch cannot start another action.
        EXPECT_FALSE(MenuReady());
        // The sub-screen opens as the menu's child, over it.
        ASSERT_GE(StepUntil([&] {
                      return type == ButtonType::Credit    ? Open<CreditScreen>() != nullptr
                             : type == ButtonType::License ? Open<LicenseScreen>() != nullptr
                                                           : Open<VolumeScreen>() != nullptr;
                  }),
                  0);
        const auto stack = application->ScreenStack();
        // The parent is an index into the same stack, with a negative value for none, so it is
        // checked before it is used.
        for (const auto& s : stack)
            if (s.type == "CreditScreen" || s.type == "LicenseScreen" || s.type == "VolumeScreen") {
                ASSERT_GE(s.parent, 0);
                EXPECT_EQ(stack[static_cast<std::size_t>(s.parent)].type, "OptionMenuScreen");
            }
        // Gives the sub-screen time to finish opening, so that the back key is meant for it and is
        // accepted.
        ASSERT_TRUE(Seconds(1));
        ASSERT_TRUE(BackKey());
        ASSERT_TRUE(ActionOver());
        EXPECT_EQ(view->GetSelectIndex(), RowOf(type));
        EXPECT_EQ(Selected(), Row(RowOf(type))->GetGameObject());
        EXPECT_EQ(CursorRows(O::Landscape), std::vector<int>{RowOf(type)});
        // The row's press is released again.
        EXPECT_FALSE(Row(RowOf(type))->GetGameObject()->GetComponent<platform::Animator>()->GetBool("Select"));
    }
}

// A choice must reach the record, the file, the text table, the rows and the other open screens.
// Backing out must reach none of them.
TEST_F(OptionMenuTest, TheLanguageListSavesItsChoiceAndTellsEveryViewAndScreen)
{
    struct Case {
        const char* what;
        SystemSave::Language saved;
        int initial;
        int pick;  // -1: backed out
        SystemSave::Language after;
        bool written;
    };
    // Choosing the language already in force still writes the file and still sends one notice, as
    // the second entry shows. Only backing out leaves both undone.
    const Case cases[] = {
        {"English to Japanese", SystemSave::Language::English, 0, 1, SystemSave::Language::Japanese, true},
        {"Japanese kept", SystemSave::Language::Japanese, 1, 1, SystemSave::Language::Japanese, true},
        {"backed out", SystemSave::Language::English, 0, -1, SystemSave::Language::English, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSettings([&](SystemSaveData& s) { s.Language = c.saved; });
        ReachMainTitle();
        OpenFromMainTitle();
        // A screen that counts the language notices.
        struct Listener : GameScreenBase {
            int notices = 0;
            void OnChangeLanguage(SystemSave::Language) override { ++notices; }
        };
        auto listener = std::make_shared<Listener>();
        // Opened as a screen of its own, beside the main title and the menu, to show that the
        // notice goes beyond the menu and its parents.
        GameScreenManager::OpenScreen(listener);
        // Makes SystemFileWritten answer for what happens from here on, and not for the file that
        // the set-up wrote.
        ForgetSystemFile();
        TouchRow(ButtonType::Language);
        ASSERT_TRUE(WaitList());
        EXPECT_EQ(List()->GetSelectIndex(), c.initial);
        EXPECT_EQ(List()->Work()->buttons.size(), 2u);
        if (c.pick < 0)
            BackOutOfList();
        else
            PickInList(c.pick);
        ASSERT_TRUE(ActionOver());
        EXPECT_EQ(Record().Language, c.after);
        EXPECT_EQ(SystemFileWritten(), c.written);
        EXPECT_EQ(MessageManager::Language(), c.after);
        EXPECT_EQ(listener->notices, c.pick < 0 ? 0 : 1);
        // The rows show the language in force.
        EXPECT_EQ(Row(RowOf(ButtonType::Language))->GetGameObject()->GetComponentInChildren<platform::ui::Text>()->text,
                  MessageManager::GetText(M::OPTION_TOP_LANGUAGE));
        EXPECT_EQ(view->GetSelectIndex(), RowOf(ButtonType::Language));
        // The listener's type is local to this loop, and it is closed before the application goes.
        listener->RequestDead();
        application.reset();
    }
}

// The list has one choice for two settings. It opens on the landscape wallpaper, and the choice is
// stored for both orientations.
TEST_F(OptionMenuTest, TheWallpaperListSetsBothWallpapersToTheChosenType)
{
    // The two types differ on purpose: Type3 is index 2 and Type5 would be index 4, so the index
    // shown tells which one the list reads.
    SaveSettings([](SystemSaveData& s) {
        s.LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type3;
        s.PortraitWallpaper = SystemSave::PortraitWallpaper::Type5;
    });
    ReachMainTitle();
    OpenAsChild(OptionMenuType::GameMain);
    TouchRow(ButtonType::WallpaperSelect);
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(List()->GetSelectIndex(), 2);  // the landscape one's
    EXPECT_EQ(List()->Work()->buttons.size(), 8u);
    ForgetSystemFile();
    // Index 6 stands for Type7, since the types count from 1 and the rows from 0.
    PickInList(6);
    ASSERT_TRUE(ActionOver());
    EXPECT_EQ(Record().LandscapeWallpaper, SystemSave::LandscapeWallpaper::Type7);
    EXPECT_EQ(Record().PortraitWallpaper, SystemSave::PortraitWallpaper::Type7);
    EXPECT_TRUE(SystemFileWritten());
    // Backed out: nothing changes, nothing is written.
    ForgetSystemFile();
    TouchRow(ButtonType::WallpaperSelect);
    BackOutOfList();
    ASSERT_TRUE(ActionOver());
    EXPECT_EQ(Record().LandscapeWallpaper, SystemSave::LandscapeWallpaper::Type7);
    EXPECT_FALSE(SystemFileWritten());
}

// The chosen mode acts on the screen at once, but the device may not turn it again before the menu
// is released. The orientations allowed by the new mode come into force at that point.
TEST_F(OptionMenuTest, TheDisplayModeTurnsAPortraitScreenAtOnceAndTheRotationStaysLockedUntilTheRelease)
{
    ReachMainTitle(Portrait());
    OpenFromMainTitle();
    // Opening in portrait keeps the screen as it is, and locks it.
    EXPECT_EQ(SystemManager::GetScreenOrientation(), O::Portrait);
    EXPECT_FALSE(platform::Screen::AutorotateToPortrait());
    EXPECT_FALSE(platform::Screen::AutorotateToLandscapeLeft());
    TouchRow(ButtonType::GBMode);
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(List()->GetSelectIndex(), 2);  // auto-rotation, the default
    PickInList(0);                             // Landscape
    EXPECT_EQ(Record().GBMode, SystemSave::GBMode::Landscape);
    EXPECT_EQ(SystemManager::GetScreenOrientation(), O::Landscape);
    ASSERT_TRUE(Frames(2));
    EXPECT_FALSE(menu->IsFixGBMode());
    // The four directions are read one by one, since a single one left allowed would let the
    // device turn the screen under the open menu.
    for (bool allowed : {platform::Screen::AutorotateToPortrait(), platform::Screen::AutorotateToPortraitUpsideDown(),
                         platform::Screen::AutorotateToLandscapeLeft(), platform::Screen::AutorotateToLandscapeRight()})
        EXPECT_FALSE(allowed);
    ASSERT_TRUE(ActionOver());
    EXPECT_EQ(view->GetSelectIndex(), RowOf(ButtonType::GBMode));
    // The views follow: the landscape copy of the row is the selected one.
    EXPECT_EQ(Selected(), view->GetButton(RowOf(ButtonType::GBMode), O::Landscape)->GetGameObject());
    // Closing releases the lock. Landscape was chosen, so the two landscape directions are allowed
    // and the two portrait ones stay forbidden.
    Touch(view->GetBackButton());
    ASSERT_GE(StepUntil([&] { return !MenuOpen(); }), 0);
    EXPECT_TRUE(platform::Screen::AutorotateToLandscapeLeft());
    EXPECT_TRUE(platform::Screen::AutorotateToLandscapeRight());
    EXPECT_FALSE(platform::Screen::AutorotateToPortrait());
    EXPECT_FALSE(platform::Screen::AutorotateToPortraitUpsideDown());
}

TEST_F(OptionMenuTest, OpeningAndClosingTheMenuLeavesTheScreenAsItWas)
{
    // With every orientation allowed (the default mode), in both shapes: the
    // lock while open and its release turn nothing.
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        ReachMainTitle(portrait ? Portrait() : Landscape());
        // The size is noted before the first opening and compared after each step, because a
        // turned screen would show as width and height changing places.
        const int width = SystemManager::GetScreenWidth(), height = SystemManager::GetScreenHeight();
        // The second pass starts from the state that the first release left, so a lock that was
        // not fully undone would show here.
        for (int i = 0; i < 2; ++i) {
            OpenFromMainTitle();
            EXPECT_EQ(SystemManager::GetScreenWidth(), width);
            EXPECT_EQ(SystemManager::GetScreenHeight(), height);
            Touch(view->GetBackButton());
            ASSERT_GE(StepUntil([&] { return !MenuOpen(); }), 0);
            ASSERT_TRUE(Frames(2));
            EXPECT_EQ(SystemManager::GetScreenWidth(), width);
            EXPECT_EQ(SystemManager::GetScreenHeight(), height);
            // The default mode allows the four directions, so each of them must be back after the
            // release.
            EXPECT_TRUE(platform::Screen::AutorotateToPortrait() && platform::Screen::AutorotateToPortraitUpsideDown() &&
                        platform::Screen::AutorotateToLandscapeLeft() && platform::Screen::AutorotateToLandscapeRight());
            // The menu can be opened again only when the main title takes input.
            ASSERT_GE(StepUntil([&] { return mainTitle->View()->IsInteractable(); }), 0);
        }
        // The device may turn again.
        application->GetEngine().GetScreen().RotateDevice(portrait ? platform::ScreenOrientation::LandscapeLeft
                                                                   : platform::ScreenOrientation::Portrait);
        ASSERT_TRUE(Frames(2));
        EXPECT_EQ(SystemManager::GetScreenOrientation(), portrait ? O::Landscape : O::Portrait);
        application.reset();
    }
}

TEST_F(OptionMenuTest, TheDisplayModeListOpensOnTheSavedModeAndItsTextsSayWhatTheyApply)
{
    struct Case {
        SystemSave::GBMode saved;
        int initial;
    };
    // The default, auto-rotation, is the last item at index 2, after landscape at 0 and portrait
    // at 1.
    for (Case c : {Case{SystemSave::GBMode::Landscape, 0}, Case{SystemSave::GBMode::Portrait, 1},
                   Case{SystemSave::GBMode::AutoRotation, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.saved));
        SaveSettings([&](SystemSaveData& s) { s.GBMode = c.saved; });
        ReachMainTitle();
        OpenFromMainTitle();
        TouchRow(ButtonType::GBMode);
        ASSERT_TRUE(WaitList());
        EXPECT_EQ(List()->GetSelectIndex(), c.initial);
        BackOutOfList();
        application.reset();
    }
    // Item 0 applies landscape, item 1 portrait: so they read.
    SaveSettings([](SystemSaveData& s) { s.Language = SystemSave::Language::English; });
    // The texts are read after a boot with English saved, so that the table loaded is the one they
    // are compared with.
    ReachMainTitle();
    EXPECT_EQ(MessageManager::GetText(M::OPTION_GBMODE_DEFAULT), "Landscape");
    EXPECT_EQ(MessageManager::GetText(M::OPTION_GBMODE_GBMODE), "Portrait");
    EXPECT_EQ(MessageManager::GetText(M::OPTION_GBMODE_DEFAULT_HELP), "Always play in landscape.");
    EXPECT_EQ(MessageManager::GetText(M::OPTION_GBMODE_GBMODE_HELP), "Always play in portrait.");
}

// The same list is opened twice. A choice is stored and becomes the item shown first the next
// time; backing out keeps it.
TEST_F(OptionMenuTest, TheVirtualPadListSetsTheVisibility)
{
    ReachMainTitle();
    OpenFromMainTitle();
    // Puts the view in the state in which a touched row would have left it, since the action is
    // called here without a touch.
    view->SetInteractable(false);
    // The type is in no list; its action runs all the same.
    int ended = 0;
    menu->OnClickButtonEvent(ButtonType::VPadOnOff, [&] { ++ended; });
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(List()->GetSelectIndex(), 0);
    ForgetSystemFile();
    PickInList(1);
    // The action reports its end through the callback. No row belongs to this type, so the count
    // is waited for instead of a selected row.
    ASSERT_GE(StepUntil([&] { return ended == 1; }), 0);
    EXPECT_EQ(Record().VPadVisible, SystemSave::VPadVisible::Off);
    EXPECT_TRUE(SystemFileWritten());
    menu->OnClickButtonEvent(ButtonType::VPadOnOff, [&] { ++ended; });
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(List()->GetSelectIndex(), 1);
    BackOutOfList();
    // The callback also runs when the list is left without a choice. Otherwise the menu would stay
    // blocked after backing out.
    ASSERT_GE(StepUntil([&] { return ended == 2; }), 0);
    EXPECT_EQ(Record().VPadVisible, SystemSave::VPadVisible::Off);
}

// The menu does not change the screen itself. It writes the wish into the record it shares with
// its opener and stays blocked, open and without reporting its end, until the opener acts.
TEST_F(OptionMenuTest, GoingBackAsksFirstAndAYesSetsTheRequestAndLeavesTheMenuBlocked)
{
    struct Case {
        const char* what;
        OptionMenuType type;
        ButtonType row;
        bool record;
        DialogButtonId answer;
        bool mainTitleBack, titleSelectBack;
        bool blocked;
    };
    // A cancel leaves both wishes unset and the menu usable. A yes without a record has nowhere to
    // put the wish, so the menu must become usable again as well, or the player would be stuck.
    const Case cases[] = {
        {"title selection, back to the main title", OptionMenuType::TitleSelect, ButtonType::BackMainTitle, true,
         DialogButtonId::Positive, true, false, true},
        {"game, back to the main title", OptionMenuType::GameMain, ButtonType::BackMainTitle, true,
         DialogButtonId::Positive, true, false, true},
        {"game, back to the title selection", OptionMenuType::GameMain, ButtonType::BackTitleSelect, true,
         DialogButtonId::Positive, false, true, true},
        {"cancelled", OptionMenuType::GameMain, ButtonType::BackTitleSelect, true, DialogButtonId::Negative, false,
         false, false},
        {"yes without a record", OptionMenuType::TitleSelect, ButtonType::BackMainTitle, false,
         DialogButtonId::Positive, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachMainTitle();
        // A null pointer stands for an opener that gave no record.
        auto work = c.record ? std::make_shared<OptionMenuWork>() : nullptr;
        OpenAsChild(c.type, work);
        TouchRow(c.row);
        ASSERT_TRUE(WaitDialog());
        const bool toMain = c.row == ButtonType::BackMainTitle;
        EXPECT_EQ(Open<DialogScreen>()->Param().titleText,
                  MessageManager::GetText(toMain ? M::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE
                                                 : M::OPTION_BACK_TITLE_SELECT_CONFIRM_TITLE));
        EXPECT_EQ(Open<DialogScreen>()->Param().buttonSet, DialogButtonSet::DecideCancel);
        Answer(c.answer);
        // One second lets the dialog close and the answer take effect before the record and the
        // input are read.
        ASSERT_TRUE(Seconds(1));
        if (work) {
            EXPECT_EQ(work->mainTitleBack, c.mainTitleBack);
            EXPECT_EQ(work->titleSelectBack, c.titleSelectBack);
        }
        EXPECT_EQ(MenuReady(), !c.blocked);
        EXPECT_TRUE(MenuOpen());
        // Not ended in any of these cases: a yes leaves the closing to the opener, a cancel
        // returns to the menu.
        EXPECT_EQ(menuEnded, 0);
        application.reset();
    }
}

// The change happens behind a full fade in both directions, so that neither the menu nor the new
// screen is seen half built.
TEST_F(OptionMenuTest, TheManualPadEditorAndKeyGuideFadeOutOpenFullScreenAndFadeInAfter)
{
    struct Case {
        ButtonType type;
        const char* name;
    };
    for (Case c : {Case{ButtonType::OpManual, "OpManualScreen"}, Case{ButtonType::VPadPosition, "VPadEditScreen"},
                   Case{ButtonType::OpManualMenu, "OpManualMenuScreen"}}) {
        SCOPED_TRACE(c.name);
        ReachMainTitle();
        OpenAsChild(OptionMenuType::GameMain);
        auto fade = Shared<FadeView>();
        if (c.type == ButtonType::OpManualMenu) {
            // In no list; its action runs all the same.
            view->SetInteractable(false);
            // The callback gives input back, as the row handler does after a touched row. Without
            // it the wait for a ready menu further down would time out.
            menu->OnClickButtonEvent(c.type, [this] { view->SetInteractable(true); });
        } else {
            TouchRow(c.type);
        }
        // The fade covers the screen before the screen opens, as the menu's child.
        ASSERT_GE(StepUntil([&] { return OpenCount(c.name) == 1; }), 0);
        // Read in the step in which the screen first appears: an alpha of 1 means that the cover
        // was complete before it opened.
        EXPECT_NEAR(fade->FadeImage()->color.a, 1.0f, 0.01f);
        const auto stack = application->ScreenStack();
        for (const auto& s : stack)
            if (s.type == c.name) {
                ASSERT_GE(s.parent, 0);
                EXPECT_EQ(stack[static_cast<std::size_t>(s.parent)].type, "OptionMenuScreen");
            }
        ASSERT_GE(StepUntil([&] { return IsUpdating(c.name); }), 0);
        ASSERT_TRUE(Seconds(0.5));
        EXPECT_NEAR(fade->FadeImage()->color.a, 0.0f, 0.01f);
        // The fade has cleared, but the menu beneath must still refuse input while the full screen
        // is open.
        EXPECT_FALSE(MenuReady());
        ASSERT_TRUE(BackKey());
        ASSERT_GE(StepUntil([&] { return OpenCount(c.name) == 0; }), 0);
        // Faded out with the screen, then in again over the menu.
        ASSERT_TRUE(WaitMenuReady());
        EXPECT_NEAR(fade->FadeImage()->color.a, 0.0f, 0.01f);
        // The key guide's menu was started without a row, so there is no row to return to.
        if (c.type != ButtonType::OpManualMenu) {
            EXPECT_EQ(view->GetSelectIndex(), RowOf(c.type));
        }
        application.reset();
    }
}

TEST_F(OptionMenuTest, WithoutAFullScreenRegisteredTheMenuFadesBackAtOnce)
{
    ReachMainTitle();
    OpenAsChild(OptionMenuType::GameMain);
    // Takes the editor out of the registry, after the menu is open and before the row is touched.
    ScreenRegistry::Register<>("VPadEditScreen", nullptr);
    testing::internal::CaptureStderr();
    TouchRow(ButtonType::VPadPosition);
    // The fade out has already begun when the missing screen is noticed. The menu must fade in
    // again and take input, or it would be left behind a black cover.
    ASSERT_TRUE(WaitMenuReady());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("VPadEditScreen"), std::string::npos);
    EXPECT_NEAR(Shared<FadeView>()->FadeImage()->color.a, 0.0f, 0.01f);
}

TEST_F(OptionMenuTest, QuitAsksFirst)
{
    for (DialogButtonId answer : {DialogButtonId::Negative, DialogButtonId::Positive}) {
        ReachMainTitle();
        OpenFromMainTitle();
        view->SetInteractable(false);
        int ended = 0;
        menu->OnClickButtonEvent(ButtonType::GameQuit, [&] { ++ended; });
        ASSERT_TRUE(WaitDialog());
        EXPECT_EQ(Open<DialogScreen>()->Param().mainText, MessageManager::GetText(M::OPTION_QUIT_GAME_CONFIRM));
        // The position of a button depends on the set the dialog shows, so it is looked up by its
        // meaning.
        const int index = Dialog()->GetButtonIndex(answer);
        const platform::Rect r = platform::ui::RectOf(Dialog()->GetButton()[static_cast<std::size_t>(index)])->WorldRect();
        // The touch is sent by hand because a yes ends the run, which the stepping below has to
        // observe as a result and not as a failed wait.
        application->GetBackend().TouchDown(0, r.x + r.width / 2, r.y + r.height / 2);
        ASSERT_TRUE(Frames(1));
        application->GetBackend().TouchUp(0, r.x + r.width / 2, r.y + r.height / 2);
        bool running = true;
        // Stops at whichever comes first: the end of the run, the callback, or two seconds without
        // either.
        for (int n = 0; n < FramesOf(2) && running && ended == 0; ++n) running = application->Step(1);
        if (answer == DialogButtonId::Positive) {
            EXPECT_FALSE(running);  // the run ended
            // The callback stands for a return to the menu, so it must not run when the
            // application quits.
            EXPECT_EQ(ended, 0);
        } else {
            EXPECT_TRUE(running);
            EXPECT_EQ(ended, 1);
        }
        application.reset();
    }
}

// When a layout cannot be loaded, the screen that needed it has to close and hand input back, or
// what lies beneath would stay blocked for good.
TEST_F(OptionMenuTest, WithoutItsLayoutTheMenuOrThePanelClosesAtOnceAndWhatOpenedItTakesInputAgain)
{
    struct Case {
        const char* address;
        const char* says;
    };
    for (Case c : {Case{"UI/OptionMenu", "the option menu closes at once"}, Case{"UI/Volume", "the volume panel closes at once"}}) {
        SCOPED_TRACE(c.address);
        // Set before the boot, so that the failure is in place whenever the layout is asked for.
        platform::AssetLoader::InjectFailure(c.address, "no such layout");
        testing::internal::CaptureStderr();
        ReachMainTitle();
        Touch(mainTitle->View()->GetOptionMenuButton());
        // For the volume panel the menu itself opens normally and is what must recover. In the
        // other case the menu is the one that fails, and the main title must recover.
        if (std::string(c.address) == "UI/Volume") {
            TakeMenu();
            TouchRow(ButtonType::Volume);
            ASSERT_TRUE(WaitMenuReady());
            EXPECT_EQ(Open<VolumeScreen>(), nullptr);
            EXPECT_EQ(view->GetSelectIndex(), RowOf(ButtonType::Volume));
        } else {
            ASSERT_GE(StepUntil([&] { return !MenuOpen() && mainTitle->View()->IsInteractable(); }), 0);
            EXPECT_EQ(Selected(), mainTitle->View()->GetOptionMenuButton()->GetGameObject());
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        application.reset();
        // Removes the failure, so that the second round fails on its own layout alone.
        platform::AssetLoader::ClearInjectedFailures();
    }
}

TEST_F(OptionMenuTest, AnUnknownTypeEndsAtOnce)
{
    ReachMainTitle();
    OpenFromMainTitle();
    int ended = 0;
    // 14 and -1 have no action, one above the known types and one below. The callback runs inside
    // the call, as no frame is stepped before the count is read.
    menu->OnClickButtonEvent(static_cast<ButtonType>(14), [&] { ++ended; });
    menu->OnClickButtonEvent(static_cast<ButtonType>(-1), [&] { ++ended; });
    EXPECT_EQ(ended, 2);
    // An unknown type gets the default label instead of an error, and no help label at all.
    EXPECT_EQ(OptionMenuView::GetTextLabel(static_cast<ButtonType>(14)), M{});
    EXPECT_FALSE(OptionMenuView::GetHelpLabel(static_cast<ButtonType>(-1)).has_value());
}

// The view is shared and outlives the menu. An action still pending when the menu is released must
// not switch that view on again or take the selection away from the opener.
TEST_F(OptionMenuTest, CallbacksAfterTheReleaseLeaveTheSharedViewAlone)
{
    struct Case {
        const char* what;
        std::function<void()> start;  // leaves the action pending
    };
    // One entry for each kind of wait: a list, a dialog, a fade under way and an open sub-screen.
    // Each stops at the point where its callback is still to come.
    const Case cases[] = {
        {"a list",
         [this] {
             TouchRow(ButtonType::Language);
             ASSERT_TRUE(WaitList());
         }},
        {"a dialog",
         [this] {
             TouchRow(ButtonType::BackTitleSelect);
             ASSERT_TRUE(WaitDialog());
         }},
        {"a fade",
         [this] {
             TouchRow(ButtonType::OpManual);
             // A tenth of a second leaves the fade in progress.
             ASSERT_TRUE(Frames(FramesOf(0.1)));
         }},
        {"a sub-screen",
         [this] {
             TouchRow(ButtonType::Volume);
             ASSERT_GE(StepUntil([&] { return Open<VolumeScreen>() != nullptr; }), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachMainTitle();
        OpenAsChild(OptionMenuType::GameMain);
        c.start();
        // The opener goes: the menu is released without its end phase; the
        // pending action's callback finds nobody.
        auto released = menu;
        // Released directly, so the out-animation does not run and the action has no chance to
        // finish first.
        menu->RequestDead();
        ASSERT_GE(StepUntil([&] { return !MenuOpen(); }), 0);
        // What the opener selects stays selected.
        mainTitle->View()->SetSelectOption();
        platform::GameObject* option = mainTitle->View()->GetOptionMenuButton()->GetGameObject();
        // Two seconds give a pending fade or load the time to end and try its callback.
        ASSERT_TRUE(Seconds(2));
        // A list or dialog that is still there is answered now, so that its callback runs after
        // the release. One that went with the menu needs no answer.
        if (auto list = List()) Touch(list->GetBackButton());
        if (auto dialog = Dialog()) Touch(dialog->GetButton()[0]);
        ASSERT_TRUE(Seconds(2));
        EXPECT_FALSE(view->IsInteractable());
        EXPECT_FALSE(view->RootObject()->GetActiveSelf());
        // Still the button chosen above, so no late callback moved the selection back to a menu
        // row.
        EXPECT_EQ(Selected(), option);
        application.reset();
    }
}

// Loading the new language outlasts the list. The load belongs to the application and must finish
// for the other views, even though the menu that started it has gone.
TEST_F(OptionMenuTest, TheLanguageLoadEndingAfterTheReleaseStillTellsTheViewsButNotTheMenu)
{
    SaveSettings([](SystemSaveData& s) { s.Language = SystemSave::Language::English; });
    ReachMainTitle();
    OpenFromMainTitle();
    TouchRow(ButtonType::Language);
    ASSERT_TRUE(WaitList());
    auto list = List();
    // Item 1 is Japanese. The list is touched directly so that the test can step in as soon as it
    // has closed.
    Touch(list->GetMenuButton(1, SystemManager::GetScreenOrientation()));
    // The list closes; the new table is on its way when the menu goes.
    ASSERT_GE(StepUntil([&] { return Open<SubMenuScreen>() == nullptr; }), 0);
    menu->RequestDead();
    ASSERT_TRUE(Seconds(1));
    // The new table is in force although the menu was released while it was loading, and the next
    // check shows that the menu's own view stayed off.
    EXPECT_EQ(MessageManager::Language(), SystemSave::Language::Japanese);
    EXPECT_FALSE(view->IsInteractable());
    // The main title's marker shows the new language.
    for (SpriteList* marker : mainTitle->View()->LanguageSprite())
        EXPECT_EQ(marker->Image()->sprite, marker->Sprites()[1]);
}

}  // namespace
