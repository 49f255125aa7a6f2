// The game view over its stand-in layout in the running application: its
// controls, the arrangement per orientation, the wired clicks, the back key,
// the press animations and the save-data notice.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameViewFixture.h"
#include "platform/KeyCode.h"

namespace {

using Click = std::pair<GameMainView::Label, int>;

// Sizes are checked as well as presence because later tests index straight into these lists. Where
// a control has two copies, the click test below shows copy 0 answering in landscape and copy 1 in
// portrait; the screen size button has a single copy.
TEST_F(GameViewTest, TheLayoutHoldsEveryControlTheViewLooksUp)
{
    Boot();
    Open();
    GameMainView& v = View();
    // The element type is spelled out so that each pointer converts to const Component*; a bare
    // braced list would need them all to have one type. EXPECT rather than ASSERT lets the loop go
    // on past a null control.
    for (const platform::Component* c :
         std::initializer_list<const platform::Component*>{v.LandscapeGbScreen1(), v.LandscapeGbScreen2(), v.PortraitGbScreen1(),
                                                           v.PrevGbScreen(), v.Root(), v.LandscapeRoot(), v.PortraitRoot(),
                                                           v.LandscapeWallpaperRoot(), v.PortraitWallpaperRoot(),
                                                           v.LandscapeObjAttach(), v.PortraitObjAttach(), v.ScreenSizeButton()})
        EXPECT_NE(c, nullptr);
    EXPECT_EQ(v.GameSpeedButton().size(), 2u);
    EXPECT_EQ(v.GameSpeedButtonText().size(), 2u);
    EXPECT_EQ(v.OptionMenuButton().size(), 2u);
    EXPECT_EQ(v.OptionMenuButtonText().size(), 2u);
    EXPECT_EQ(v.ScreenSizeButtonText().size(), 1u);
    EXPECT_EQ(v.SwitchOnly().size(), 2u);
    EXPECT_EQ(v.NonSwitchOnly().size(), 2u);
    EXPECT_EQ(v.MouseOverLandscape().size(), 3u);
    EXPECT_EQ(v.MouseOverPortrait().size(), 2u);
    // The other names are the same controls.
    EXPECT_EQ(v.GetObjLandscapeObjAttach(), v.LandscapeObjAttach());
    EXPECT_EQ(v.GetObjPortraitObjAttach(), v.PortraitObjAttach());
    EXPECT_EQ(v.GetObjLandscapeWallpaperRoot(), v.LandscapeWallpaperRoot());
    EXPECT_EQ(v.GetObjPortraitWallpaperRoot(), v.PortraitWallpaperRoot());
    EXPECT_EQ(v.GetObjLandscapeGbScreen1RawImg(), v.LandscapeGbScreen1());
    EXPECT_EQ(v.GetObjLandscapeGbScreen2RawImg(), v.LandscapeGbScreen2());
    EXPECT_EQ(v.GetObjPortraitGbScreen1RawImg(), v.PortraitGbScreen1());
    EXPECT_EQ(v.GetObjPrevGbScreenRawImg(), v.PrevGbScreen());
    EXPECT_EQ(v.GetObjRootTransform(), v.Root());
    // The newest-picture image is not shown; the label of the back key has
    // no control.
    EXPECT_FALSE(v.PrevGbScreen()->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(v.GetComponents(static_cast<int>(GameMainView::Label::BackTitleSelect), -1).empty());
}

TEST_F(GameViewTest, InitializeHidesTheGlyphsAndShowsTheTouchButtons)
{
    Boot();
    Open();
    // Both groups are first put into the opposite state, so the checks pass only if Initialize
    // itself switches them, not because the layout or Open already left them right.
    for (auto* r : View().SwitchOnly()) r->GetGameObject()->SetActive(true);
    for (auto* r : View().NonSwitchOnly()) r->GetGameObject()->SetActive(false);
    View().Initialize();
    for (auto* r : View().SwitchOnly()) EXPECT_FALSE(r->GetGameObject()->GetActiveSelf());
    for (auto* r : View().NonSwitchOnly()) EXPECT_TRUE(r->GetGameObject()->GetActiveSelf());
}

// Starts in landscape and turns to portrait and back, so hiding and showing is checked in both
// directions for both roots.
TEST_F(GameViewTest, OnlyTheRootOfTheCurrentOrientationIsShown)
{
    Boot();
    Open();
    EXPECT_TRUE(View().LandscapeRoot()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().PortraitRoot()->GetGameObject()->GetActiveSelf());
    Rotate(540, 960);
    EXPECT_FALSE(View().LandscapeRoot()->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(View().PortraitRoot()->GetGameObject()->GetActiveSelf());
    Rotate(960, 540);
    EXPECT_TRUE(View().LandscapeRoot()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().PortraitRoot()->GetGameObject()->GetActiveSelf());
}

// Two listeners are attached at once: the screen's own, recorded in screen->clicks, and a local
// one. Both must hear the same labels and copy indices in the order of the taps.
TEST_F(GameViewTest, EachWiredButtonCallsTheListenerItWasGivenWithItsLabelAndCopy)
{
    Boot();
    Open();
    std::vector<Click> second;
    struct Second {
        std::vector<Click>* heard;
        void On(GameMainView::Label label, int index) { heard->emplace_back(label, index); }
    } other{&second};
    // Adds to the screen's listener instead of replacing it. It calls into the local `other`, so
    // it must not be called after this test's scope ends.
    View().AddListener(GameMainView::OnClickListenerDelegate::Member(&other, &Second::On));

    Tap(View().GameSpeedButton()[0]);
    Tap(View().ScreenSizeButton());
    Tap(View().OptionMenuButton()[0]);
    // The copies with index 1 sit under the portrait root, which is hidden until this turn.
    Rotate(540, 960);
    Tap(View().GameSpeedButton()[1]);
    Tap(View().OptionMenuButton()[1]);
    // The number is the copy's index: the speed button gives 0 when tapped in landscape and 1 in
    // portrait, while the lone screen size button gives 0.
    const std::vector<Click> expected{{Label::GameSpeedButton, 0}, {Label::ScreenSizeButton, 0}, {Label::OptionMenuButton, 0},
                                      {Label::GameSpeedButton, 1}, {Label::OptionMenuButton, 1}};
    EXPECT_EQ(screen->clicks, expected);  // once each, not once per listener of the chain
    EXPECT_EQ(second, expected);

    // This drops the screen's listener along with the local one. The view is still in portrait, so
    // the taps below land on shown copies, and both records must stay at five entries.
    View().RemoveAllListeners();
    EXPECT_FALSE(View().HasListeners());
    Tap(View().GameSpeedButton()[1]);
    Tap(View().OptionMenuButton()[1]);
    EXPECT_EQ(screen->clicks.size(), expected.size());
    EXPECT_EQ(second.size(), expected.size());
}

// Escape is held for one frame and released for another, and the whole press must give exactly one
// click, with index 0.
TEST_F(GameViewTest, TheBackKeyCallsTheListenersWithBackTitleSelect)
{
    Boot();
    Open();
    Backend().KeyDown(platform::KeyCode::Escape);
    Frames(1);
    Backend().KeyUp(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(screen->clicks, (std::vector<Click>{{Label::BackTitleSelect, 0}}));

    // Not while the view takes no input, nor without a listener.
    View().SetInteractable(false);
    Backend().KeyDown(platform::KeyCode::Escape);
    Frames(1);
    Backend().KeyUp(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(screen->clicks.size(), 1u);
    // Input is turned back on first, so that the missing listener is the only thing left that can
    // keep the count at 1.
    View().SetInteractable(true);
    View().RemoveAllListeners();
    Backend().KeyDown(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(screen->clicks.size(), 1u);
}

TEST_F(GameViewTest, ThePressAnimationPlaysOnTheCopiesOfTheButtonAsked)
{
    Boot();
    Open();
    // `decide` is a member function pointer, so one loop can drive all three animations. The
    // numbers in `pressed` are positions in the `buttons` list built inside that loop.
    struct Case {
        const char* what;
        void (GameMainView::*decide)();
        std::vector<int> pressed;  // 0, 1 speed copies, 2 size, 3, 4 option copies
    };
    const Case cases[] = {
        {"speed", &GameMainView::DecideSpdButton, {0, 1}},
        {"size", &GameMainView::DecideScreenSizeButton, {2}},
        {"option", &GameMainView::DecideOptionButton, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this wait a button pressed by the previous case could still be in its Press
        // state and fail the check that it is not pressed now.
        Frames(30);  // every button back at rest
        (View().*c.decide)();
        // The animators need a frame to move into the state just asked for.
        Frames(1);
        const std::vector<platform::ui::Button*> buttons{View().GameSpeedButton()[0], View().GameSpeedButton()[1],
                                                         View().ScreenSizeButton(), View().OptionMenuButton()[0],
                                                         View().OptionMenuButton()[1]};
        for (int i = 0; i < 5; ++i) {
            // The animator is required before hidden buttons are skipped, so the copies of the
            // other orientation must have one too.
            auto* animator = buttons[static_cast<std::size_t>(i)]->GetGameObject()->GetComponent<platform::Animator>();
            ASSERT_NE(animator, nullptr);
            const bool expected = std::find(c.pressed.begin(), c.pressed.end(), i) != c.pressed.end();
            // The other orientation's copies are hidden, their animators idle.
            if (!buttons[static_cast<std::size_t>(i)]->GetGameObject()->IsActiveInHierarchy()) continue;
            // Buttons that were not asked for must stay out of Press as well. In landscape, the
            // option case expects Press on button 3 and not on 0 and 2, while 1 and 4 are skipped
            // as hidden.
            EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Press"), expected) << "button " << i;
        }
    }
}

TEST_F(GameViewTest, TheSaveDataNoticeCallsEveryCallbackUntilItIsRemoved)
{
    Boot();
    Open();
    struct Counter {
        int calls = 0;
        void On() { ++calls; }
    } a, b;
    // Despite its name, the setter adds: after both calls a single notice must reach a and b
    // alike.
    View().SetUpdateSaveDataCallback(GameMainView::UpdateSaveDataCallback::Member(&a, &Counter::On));
    View().SetUpdateSaveDataCallback(GameMainView::UpdateSaveDataCallback::Member(&b, &Counter::On));
    View().OnUpdateSaveDataCallback();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    // A callback made again for the same object and function is the same one.
    View().RemoveUpdateSaveDataCallback(GameMainView::UpdateSaveDataCallback::Member(&a, &Counter::On));
    // After the removal only b hears the second notice, so a stays at 1 while b goes to 2. This
    // also shows that removing one callback leaves the other in place.
    View().OnUpdateSaveDataCallback();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
}

}  // namespace
