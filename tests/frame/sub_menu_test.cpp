// The pick-one list on the stand-in layout: focus and keys, picking and
// backing out, help texts, rows kept between uses, and its timing against its
// opener and against another list.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "frame/DescriptionView.h"
#include "frame/ScrollText.h"
#include "frame/SubMenu.h"

namespace {

using O = SystemManager::ScreenOrientation;
using F = InputFlags;

// Each case runs a list as a child screen of `opener`. The outcome comes back in two ways: the
// test keeps its own pointer to the SubMenuWork and reads isDecide and selectIndex from it, and
// the callback given to AddScreen sets `closed`.
class SubMenuTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        opener = std::make_shared<TraceScreen>("opener", trace);
        GameScreenManager::OpenScreen(opener);
        Frames(1);
    }
    static TextObjectPtr Fixed(const std::string& text) { return std::make_shared<StringTextObject>(text); }
    // `descriptions` is the number of help texts and may be smaller than `rows`: Work(3, 0, 2)
    // gives help to rows 0 and 1 only. The default of -1 leaves the optional list unset, whereas 0
    // would set it to an empty list.
    std::shared_ptr<SubMenuWork> Work(int rows, int selectIndex, int descriptions = -1)
    {
        auto work = std::make_shared<SubMenuWork>();
        work->title = Fixed("Pick");
        for (int i = 0; i < rows; ++i) work->buttons.push_back(Fixed("row " + std::to_string(i)));
        if (descriptions >= 0) {
            work->descriptions.emplace();
            for (int i = 0; i < descriptions; ++i) work->descriptions->push_back(Fixed("help " + std::to_string(i)));
        }
        work->selectIndex = selectIndex;
        return work;
    }
    // Opens a list over the opener and runs until it takes input.
    void Open(const std::shared_ptr<SubMenuWork>& work, bool wait = true)
    {
        // A case may open several lists. A true left from the one before would let WaitClosed
        // return before the new list had ended.
        closed = false;
        opener->AddScreen(std::make_shared<SubMenuScreen>(work), [this] { closed = true; });
        if (wait) FramesUntil([&] { return View()->IsInteractable(); });
    }
    // Looks the view up afresh by its type among the bound views. It is still found after a list
    // has closed, so cases can inspect the hidden view, but the helpers below use the result
    // unchecked and need it to be bound.
    std::shared_ptr<SubMenuView> View()
    {
        for (const auto& [type, view] : common->BoundViews())
            if (type == ViewTypeOf<SubMenuView>()) return std::dynamic_pointer_cast<SubMenuView>(view);
        return nullptr;
    }
    bool CursorOn(int row) { return View()->GetMenuCursor(row, O::Landscape)->GetBool("Select"); }
    bool BackDecided() { return View()->GetBackButton(O::Landscape)->GetGameObject()->GetComponent<platform::Animator>()->GetBool("Decide"); }
    // "(none)" stands for no open help line, so a comparison fails with readable text instead of
    // following a null pointer.
    std::string Help() { return ViewBase::GetCurrentDescription() ? ViewBase::GetCurrentDescription()->text->GetText() : "(none)"; }
    void WaitClosed() { EXPECT_LT(FramesUntil([&] { return closed; }), 60); }

    std::vector<std::string> trace;
    std::shared_ptr<TraceScreen> opener;
    bool closed = false;
};

TEST_F(SubMenuTest, HeldKeysStopAtTheEndsAndOnlyAFreshPressWraps)
{
    Open(Work(3, 2));
    EXPECT_EQ(View()->GetSelectIndex(), 2);
    EXPECT_TRUE(CursorOn(2));
    // The text is read on the portrait side and the cursor on the landscape side, because one list
    // has to fill both arrangements.
    EXPECT_EQ(View()->GetMenuText(1, O::Portrait)->text, "row 1");
    struct Step {
        F keys;
        int row;
        int sounds;
    };
    // The steps share one list, so each starts on the row the last one left: 2 stays 2, wraps to
    // 0, stays 0, wraps to 2, then moves to 1. `sounds` is the number added in that step, 0 where
    // the focus did not move.
    const Step steps[] = {
        {F::Down, 2, 0},                 // held on the last row: stays
        {F::Down | F::CrossFirst, 0, 1}, // pressed again: wraps, with the cursor sound
        {F::Up, 0, 0},
        {F::Up | F::CrossFirst, 2, 1},
        {F::Up, 1, 1},                   // away from the ends a held key moves
    };
    for (const Step& s : steps) {
        const int before = Sounds();
        Keys(s.keys);
        EXPECT_EQ(View()->GetSelectIndex(), s.row);
        EXPECT_EQ(Sounds() - before, s.sounds);
    }
    EXPECT_TRUE(CursorOn(1));
    EXPECT_FALSE(CursorOn(2));
    // Only the focused row's marquee moves.
    EXPECT_FALSE(View()->GetMenuScrollText(1, O::Landscape)->forceScrollStop());
    EXPECT_TRUE(View()->GetMenuScrollText(0, O::Portrait)->forceScrollStop());
}

TEST_F(SubMenuTest, PickingByKeyOrTouchAndBackingOutReportThroughTheRequest)
{
    struct Case {
        const char* how;
        bool decided;
        int index;
        bool backAnimated;
    };
    // Each case starts on row 1, so only the touch on row 2 changes the reported index. Decide
    // wins when it arrives together with cancel. The back button's "Decide" flag is set by the
    // cancel key but not by a touch on the button itself.
    for (const Case& c : {Case{"decide", true, 1, false}, Case{"touch row 2", true, 2, false},
                          Case{"decide and cancel", true, 1, false}, Case{"cancel key", false, 1, true},
                          Case{"touch back", false, 1, false}}) {
        auto work = Work(3, 1, 3);
        Open(work);
        const std::string how = c.how;
        const int before = Sounds();
        if (how == "decide") Keys(F::Decide);
        if (how == "decide and cancel") Keys(F::Decide | F::Cancel);
        if (how == "cancel key") Keys(F::Cancel);
        if (how == "touch row 2") {
            Touch(View()->GetMenuButton(2, O::Landscape));
            EXPECT_TRUE(CursorOn(2)) << how;  // the focus moved first
        }
        if (how == "touch back") Touch(View()->GetBackButton(O::Landscape));
        // The view stops taking input as soon as the choice is made, while the list is still
        // closing.
        EXPECT_FALSE(View()->IsInteractable()) << how;
        // One sound in each case: touching row 2 both moves the focus and picks, yet adds no
        // second sound for the move.
        EXPECT_EQ(Sounds() - before, 1) << how;
        EXPECT_EQ(BackDecided(), c.backAnimated) << how;
        WaitClosed();
        EXPECT_EQ(work->isDecide, c.decided) << how;
        EXPECT_EQ(work->selectIndex, c.index) << how;
        EXPECT_FALSE(View()->RootObject()->GetActiveSelf());
    }
}

TEST_F(SubMenuTest, HelpTextsFollowTheFocusAndAListWithoutThemRaisesTheLineBelowIt)
{
    auto own = ViewBase::OpenDescription(opener.get(), Fixed("opener's help"));
    ASSERT_NE(own, nullptr);
    // A known value to recognise later. The list without help texts replaces it while open, and 5
    // has to be back once that list has closed.
    own->SetSortOrder(5);

    Open(Work(3, 0, 2));  // help for rows 0 and 1 only
    EXPECT_EQ(Help(), "help 0");
    Keys(F::Down);
    EXPECT_EQ(Help(), "help 1");
    Keys(F::Down);
    EXPECT_EQ(Help(), "help 1");  // row 2 has none: the line stays
    Keys(F::Cancel);
    WaitClosed();
    EXPECT_EQ(Help(), "opener's help");  // the list's own line closed with it

    // No `descriptions` here, so the opener's line stays in view and is given the list's special
    // sort order.
    Open(Work(2, 0));
    EXPECT_EQ(own->sortOrder, SubMenuScreen::NOT_DESCRIPTION_SORT_ORDER);
    Keys(F::Decide);
    WaitClosed();
    EXPECT_EQ(own->sortOrder, 5);
}

TEST_F(SubMenuTest, RowsAreKeptBetweenUsesAndSurplusRowsHidden)
{
    Open(Work(8, 7));
    Keys(F::Decide);
    WaitClosed();
    // Kept to tell a reused row from a rebuilt one: after a list of 5 rows and another of 8, row 7
    // must still be this same button.
    auto* eighth = View()->GetMenuButton(7, O::Portrait);
    Open(Work(5, 0));
    EXPECT_EQ(View()->RowCount(O::Landscape), 8);
    // The button's parent is the row object. With 5 rows in use, rows 0 to 4 are active and 5 to 7
    // exist but are inactive.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(View()->GetMenuButton(i, O::Landscape)->GetGameObject()->GetParent()->GetActiveSelf(), i < 5) << i;
    Keys(F::Decide);
    WaitClosed();
    Open(Work(8, 0));
    EXPECT_EQ(View()->GetMenuButton(7, O::Portrait), eighth);
    EXPECT_TRUE(eighth->GetGameObject()->GetParent()->GetActiveSelf());
    EXPECT_EQ(View()->GetMenuText(7, O::Landscape)->text, "row 7");
}

TEST_F(SubMenuTest, ASecondListWaitsAndAListWhoseOpenerGoesLeavesTheViewQuiet)
{
    auto first = Work(2, 0), second = Work(3, 2);
    Open(first);
    bool secondClosed = false;
    // Added directly because Open would reset and share the one `closed` flag, and its wait would
    // be met at once by the first list, which already takes input.
    opener->AddScreen(std::make_shared<SubMenuScreen>(second), [&] { secondClosed = true; });
    Frames(20);
    EXPECT_EQ(View()->Work(), first);  // the first keeps its view
    EXPECT_EQ(View()->GetSelectIndex(), 0);
    Keys(F::Decide);
    WaitClosed();
    EXPECT_TRUE(first->isDecide);
    FramesUntil([&] { return View()->IsInteractable(); });
    EXPECT_EQ(View()->Work(), second);
    EXPECT_EQ(View()->GetSelectIndex(), 2);

    // Ending the opener ends its child list too: the callback runs within a frame, but the work
    // keeps the values it was given, isDecide false and index 2.
    opener->RequestDead();
    Frames(1);
    EXPECT_TRUE(secondClosed);
    EXPECT_FALSE(View()->IsInteractable());
    Keys(F::Decide);  // nothing is left to report to
    Frames(10);
    EXPECT_FALSE(second->isDecide);
    EXPECT_EQ(second->selectIndex, 2);
}

}  // namespace
