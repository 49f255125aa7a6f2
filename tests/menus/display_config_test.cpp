// The desktop display settings flow: the lists' first choices, backing out
// of any list, the display types and window sizes applied to the window, a
// size larger than the display refused with the record left as it was.
#include <functional>
#include <memory>

#include "OptionMenuFixture.h"
#include "frame/MessageManager.h"
#include "menus/DisplayConfigScreen.h"

namespace {

using M = MenuMessage::Label;
using platform::FullScreenMode;
using platform::Resolution;

// A test saves window settings, starts a flow and drives it list by list with PickInList and
// BackOutOfList. It then compares three things: the record, what the backend has applied, and
// `ended`, the number of times the flow reported its end.
class DisplayConfigTest : public OptionMenuFixture {
protected:
    // Changes the display only; the window keeps the size that Landscape gives it. The display
    // decides which sizes fit and what the size list's last entry is.
    static platform::HeadlessBackend::Options OnDisplay(int width, int height)
    {
        platform::HeadlessBackend::Options o = Landscape();
        o.display = {width, height};
        return o;
    }
    // The window settings in memory (the file does not keep the type: it is
    // the platform's mode at each start).
    void Saved(std::int32_t type, float width, float height)
    {
        // As the cases below use them, type 0 is exclusive full screen, 1 a full-screen window, 2
        // a maximised window and 3 an ordinary window. This writes the record alone and applies
        // nothing to the backend.
        Record().ScreenType = type;
        Record().ScreenWidth = width;
        Record().ScreenHeight = height;
    }
    // Starts a flow that nobody but its lists holds.
    void StartFlow()
    {
        // Counts from zero for each flow, since a test may start several.
        ended = 0;
        auto made = std::make_shared<DisplayConfigScreen>([this] { ++ended; });
        made->StartDisplayConfigScreen();
        // The fixture keeps a weak pointer, and `made` goes at the end of this function. From then
        // on an expired `flow` means that the lists have released it.
        flow = made;
    }
    // The list now up, its title and its first choice.
    M Title() { return static_cast<MenuMessageTextObject&>(*List()->Work()->title).GetLabel(); }
    int Choice() { return List()->GetSelectIndex(); }
    // Asks for both: the flow object is destroyed and no list is left open.
    bool Gone() { return flow.expired() && Open<SubMenuScreen>() == nullptr; }

    platform::HeadlessBackend& Backend() { return application->GetBackend(); }

    // Raised by the callback given to the flow. One whole flow must bring it to exactly 1, however
    // many lists it went through.
    int ended = 0;
    std::weak_ptr<DisplayConfigScreen> flow;
};

// The first list opens on 1 for type 1 and on 0 for the other types here. The type list has no
// item for type 2, so types 0, 1, 2 and 3 open on 0, 1, 0 and 2. The orientation is portrait when
// the height is at least the width: 1000 x 1000 opens on 1.
TEST_F(DisplayConfigTest, TheFirstThreeListsOpenOnTheSavedTypeAndShape)
{
    struct Case {
        std::int32_t type;
        float width, height;
        int sizeOrType, displayType, orientation;
    };
    const Case cases[] = {
        {0, 1920, 1080, 0, 0, 0},
        {1, 1280, 720, 1, 1, 0},
        {2, 1080, 1920, 0, 0, 1},  // a maximised window: item 0 in both
        {3, 1000, 1000, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ReachMainTitle();
        Saved(c.type, c.width, c.height);
        StartFlow();
        ASSERT_TRUE(WaitList());
        EXPECT_EQ(Title(), M::OPTION_DISPLAY_TYPE_CONFIG_TITLE);
        EXPECT_EQ(Choice(), c.sizeOrType);
        PickInList(0);
        ASSERT_TRUE(WaitList());
        EXPECT_EQ(Title(), M::OPTION_DISPLAY_CONFIG_CONFIRM_TITLE);
        EXPECT_EQ(Choice(), c.displayType);
        BackOutOfList();
        // Backing out ended the first flow, so the other branch, the orientation list, needs a new
        // one.
        StartFlow();
        PickInList(1);
        ASSERT_TRUE(WaitList());
        EXPECT_EQ(Title(), M::OPTION_DISPLAY_SIZE_CONFIRM_TITLE);
        EXPECT_EQ(Choice(), c.orientation);
        BackOutOfList();
        application.reset();
    }
}

// An entry fits when neither side exceeds the saved size, and equal sides count as fitting. Of the
// entries that fit the last one wins, even if an earlier one is larger; with none, the choice is
// 0.
TEST_F(DisplayConfigTest, TheSizeListOpensOnTheLastEntryInListOrderThatFitsIntoTheSavedSize)
{
    struct Case {
        const char* what;
        int displayWidth, displayHeight;
        float width, height;
        bool vertical;
        int choice;
    };
    // In the first case the last entry is the 2560 x 1440 display, too large for 1920 x 1080, so
    // entry 2 stays. In the second the display itself is 1920 x 1080, so entry 9 fits and comes
    // later than 2. In the portrait case that same entry is too wide for 1080, which leaves 2.
    const Case cases[] = {
        {"1920 x 1080 on a larger display", 2560, 1440, 1920, 1080, false, 2},
        {"the display's own size fits", 1920, 1080, 1920, 1080, false, 9},
        {"list order, not size", 5120, 2880, 3840, 2160, false, 8},
        {"nothing fits", 1920, 1080, 800, 500, false, 0},
        {"portrait sizes", 1920, 1080, 1080, 1920, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot(OnDisplay(c.displayWidth, c.displayHeight));
        ASSERT_TRUE(Frames(2));
        Saved(3, c.width, c.height);
        // Never started: the test only asks it to build the list's settings, so the end callback
        // has nothing to do.
        DisplayConfigScreen made([] {});
        const auto work = made.OptionDisplaySizeSetting(c.vertical);
        EXPECT_EQ(work->selectIndex, c.choice);
        EXPECT_EQ(work->buttons.size(), 10u);
        ASSERT_TRUE(work->descriptions.has_value());
        for (const auto& help : *work->descriptions)
            EXPECT_EQ(static_cast<MenuMessageTextObject&>(*help).GetLabel(),
                      c.vertical ? M::OPTION_DISPLAY_SIZE_VERTICAL_HELP : M::OPTION_DISPLAY_SIZE_HORIZONTAL_HELP);
        // The size list reuses the size lists' texts.
        const auto& sizes = c.vertical ? made.VerticalSizeList() : made.HorizontalSizeList();
        // Pointers are compared, so each button must be the very text object of the size list, not
        // an equal copy.
        for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(work->buttons[i], sizes[i].first);
        application.reset();
    }
}

// The portrait list turns its fixed sizes but not the display's. On a landscape display its last
// entry is therefore a landscape size.
TEST_F(DisplayConfigTest, TheLastSizeIsTheDisplayAsItWasAtTheStartAndTheSameInBothLists)
{
    Boot(OnDisplay(2560, 1440));
    ASSERT_TRUE(Frames(2));
    DisplayConfigScreen made([] {});
    ASSERT_EQ(made.HorizontalSizeList().size(), 10u);
    ASSERT_EQ(made.VerticalSizeList().size(), 10u);
    const platform::Vector2 h = made.HorizontalSizeList().back().second, v = made.VerticalSizeList().back().second;
    EXPECT_EQ(h.x, 2560);
    EXPECT_EQ(h.y, 1440);
    EXPECT_EQ(v.x, 2560);  // not turned
    EXPECT_EQ(v.y, 1440);
    EXPECT_EQ(static_cast<MenuMessageTextObject&>(*made.VerticalSizeList().back().first).GetLabel(), M::OPTION_DISPLAY_SIZE_MAX);
    // Entry 5 shows the turning of a fixed size: 2520 is its width in one list and its height in
    // the other.
    EXPECT_EQ(made.HorizontalSizeList()[5].second.x, 2520);  // FHD+, 2520 wide
    EXPECT_EQ(made.VerticalSizeList()[5].second.y, 2520);
}

// Each row walks to one list and backs out there. {1, 0, 0} picks size, landscape and the first
// size, which brings the orientation list up again; backing out of that must end everything, not
// return to the list before.
TEST_F(DisplayConfigTest, BackingOutOfAnyListEndsTheWholeFlowOnce)
{
    struct Case {
        const char* what;
        std::vector<int> picks;  // then back out of the list that comes up
    };
    const Case cases[] = {
        {"type or size", {}},
        {"display type", {0}},
        {"type or size again after a type", {0, 2}},
        {"orientation", {1}},
        {"size", {1, 0}},
        {"orientation again after a size", {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachMainTitle();
        Saved(3, 1024, 576);
        StartFlow();
        for (int pick : c.picks) {
            PickInList(pick);
            // Checked after every pick, since a flow that ended or was destroyed between two lists
            // would otherwise show only at the end.
            EXPECT_EQ(ended, 0);
            EXPECT_FALSE(flow.expired());  // held by its next list
        }
        BackOutOfList();
        ASSERT_GE(StepUntil([&] { return Gone(); }), 0);
        // Further frames in which a second end callback or a late list would appear.
        ASSERT_TRUE(Frames(30));
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Open<SubMenuScreen>(), nullptr);
        application.reset();
    }
}

// Picking either full-screen type overwrites the saved 1280 x 720 with the display's 1920 x 1080;
// picking the window leaves the saved size and applies it.
TEST_F(DisplayConfigTest, AFullScreenTypeTakesTheDisplaySizeAndTheWindowTypeKeepsTheSavedOne)
{
    struct Case {
        int item;
        std::int32_t type;
        FullScreenMode mode;
        Resolution size;
    };
    // The list's items are not the type numbers: item 2 stands for type 3, as type 2 has no item
    // of its own.
    for (Case c : {Case{0, 0, FullScreenMode::ExclusiveFullScreen, {1920, 1080}},
                   Case{1, 1, FullScreenMode::FullScreenWindow, {1920, 1080}},
                   Case{2, 3, FullScreenMode::Windowed, {1280, 720}}}) {
        SCOPED_TRACE(c.item);
        ReachMainTitle(OnDisplay(1920, 1080));
        // The saved type always differs from the one picked, so a pick that wrote nothing could
        // not pass.
        Saved(c.item == 2 ? 0 : 3, 1280, 720);
        StartFlow();
        // Clears what earlier steps may have written, so that the check for the file below speaks
        // of this flow alone.
        ForgetSystemFile();
        PickInList(0);
        PickInList(c.item);
        EXPECT_EQ(Record().ScreenType, c.type);
        EXPECT_EQ(Record().ScreenWidth, static_cast<float>(c.size.width));
        EXPECT_EQ(Record().ScreenHeight, static_cast<float>(c.size.height));
        EXPECT_EQ(Backend().AppliedFullScreenMode(), c.mode);
        EXPECT_EQ(Backend().AppliedResolution(), c.size);
        // The first list again, on its last choice; the record stays in memory.
        ASSERT_TRUE(WaitList());
        EXPECT_EQ(Title(), M::OPTION_DISPLAY_TYPE_CONFIG_TITLE);
        // The first list's choice was 0, the display type, whichever type was picked in the list
        // after it.
        EXPECT_EQ(Choice(), 0);
        EXPECT_FALSE(SystemFileWritten());
        BackOutOfList();
        EXPECT_EQ(ended, 1);
        application.reset();
    }
}

// Starts from exclusive full screen to show that choosing a size also changes the type: the record
// goes from 0 to 3 and the backend to a window.
TEST_F(DisplayConfigTest, ASizeThatFitsIsAppliedAsAWindowAndTheOrientationListComesBack)
{
    ReachMainTitle(OnDisplay(2560, 1440));
    Saved(0, 1920, 1080);
    StartFlow();
    PickInList(1);  // size
    PickInList(1);  // portrait sizes
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(Choice(), 0);  // of the portrait sizes only 576 x 1024 fits into 1920 x 1080
    PickInList(1);           // 720 x 1280
    EXPECT_EQ(Record().ScreenType, 3);
    EXPECT_EQ(Record().ScreenWidth, 720.0f);
    EXPECT_EQ(Record().ScreenHeight, 1280.0f);
    // The backend must agree with the record: the size is applied at the pick, without a further
    // confirmation.
    EXPECT_EQ(Backend().AppliedResolution(), (Resolution{720, 1280}));
    EXPECT_EQ(Backend().AppliedFullScreenMode(), FullScreenMode::Windowed);
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(Title(), M::OPTION_DISPLAY_SIZE_CONFIRM_TITLE);
    EXPECT_EQ(Choice(), 1);  // the orientation list, on its last choice
    EXPECT_EQ(List()->Work()->buttons.size(), 2u);
    BackOutOfList();
    EXPECT_EQ(ended, 1);
}

// 2560 x 1440 exceeds the 1920 x 1080 display, so the pick leads to a notice with a single button
// and then back to the size list.
TEST_F(DisplayConfigTest, ASizeLargerThanTheDisplayIsRefusedBeforeAnythingIsWritten)
{
    ReachMainTitle(OnDisplay(1920, 1080));
    Saved(1, 1280, 720);
    // Taken from the backend and not from the record, because Saved does not touch the window:
    // what is applied need not be 1280 x 720.
    const Resolution applied = Backend().AppliedResolution();
    const FullScreenMode mode = Backend().AppliedFullScreenMode();
    StartFlow();
    PickInList(1);
    PickInList(0);  // landscape sizes
    PickInList(3);  // 2560 x 1440
    ASSERT_TRUE(WaitDialog());
    EXPECT_EQ(Open<DialogScreen>()->Param().mainText, MessageManager::GetText(M::OPTION_DISPLAY_CONFIG_ERROR));
    EXPECT_EQ(Open<DialogScreen>()->Param().titleText, MessageManager::GetText(M::OPTION_DISPLAY_CONFIG_CONFIRM_TITLE));
    EXPECT_EQ(Open<DialogScreen>()->Param().buttonSet, DialogButtonSet::Ok);
    // The notice says the settings in force stay: so they do.
    EXPECT_EQ(Record().ScreenType, 1);
    EXPECT_EQ(Record().ScreenWidth, 1280.0f);
    EXPECT_EQ(Record().ScreenHeight, 720.0f);
    EXPECT_EQ(Backend().AppliedResolution(), applied);
    EXPECT_EQ(Backend().AppliedFullScreenMode(), mode);
    // The notice has to be answered first; the size list comes up after it.
    Answer(DialogButtonId::Positive);
    // The size list again, on the refused size.
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(List()->Work()->buttons.size(), 10u);
    EXPECT_EQ(Choice(), 3);
    // The refusal leaves the flow usable: a size equal to the display's is accepted and turns the
    // saved type 1 into 3.
    PickInList(2);  // 1920 x 1080 fits
    EXPECT_EQ(Backend().AppliedResolution(), (Resolution{1920, 1080}));
    EXPECT_EQ(Record().ScreenType, 3);
    BackOutOfList();
    EXPECT_EQ(ended, 1);
}

// Calls the menu's handler directly and follows the input lock: off before the flow, still off
// while its lists are up, on again through the callback at the end.
TEST_F(DisplayConfigTest, TheOptionMenusRowStartsTheFlowAndTakesInputAgainAtItsEnd)
{
    ReachMainTitle();
    OpenFromMainTitle();
    // Its row stands in no list; the action runs all the same.
    view->SetInteractable(false);
    // The second argument runs when the flow ends. Nothing else in this test makes the view
    // interactable again, so the wait for the menu below depends on it.
    menu->OnClickButtonEvent(ButtonType::DisplayConfig, [this] { view->SetInteractable(true); });
    ASSERT_TRUE(WaitList());
    EXPECT_EQ(Title(), M::OPTION_DISPLAY_TYPE_CONFIG_TITLE);
    // The lists stand alone, not under the menu.
    for (const auto& s : application->ScreenStack())
        if (s.type == "SubMenuScreen") {
            // A parent of -1 marks a screen that was opened under no other.
            EXPECT_EQ(s.parent, -1);
        }
    EXPECT_FALSE(MenuReady());
    PickInList(0);
    BackOutOfList();
    // Backing out of the type list ends the whole flow, so the menu is ready without passing the
    // first list again.
    ASSERT_TRUE(WaitMenuReady());
    // The button type keeps its label even though no list shows its row.
    EXPECT_EQ(OptionMenuView::GetTextLabel(ButtonType::DisplayConfig), M::OPTION_DISPLAY_CONFIG_BUTTON);
}

}  // namespace
