// The modal dialog on the stand-in layout, answered by touch and by keys,
// with its timing against its parent and against other dialogs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"

namespace {

using Id = DialogButtonId;
using O = SystemManager::ScreenOrientation;

// Drives the modal dialog on its shared view: a test opens a dialog, steps frames until the view
// takes input, answers it by touch or key flags, then steps on until the callback has stored an id
// in the test's vector. Showing finds the running dialog screen, View finds the bound view, and
// the button helpers read the landscape buttons through that view. The view is bound even with no
// dialog open, and one dialog at a time holds it, so an answer must arrive before the next dialog
// can be examined. Callbacks keep references to the vectors, which therefore have to outlive their
// dialogs.
class DialogTest : public DialogFixture {
protected:
    // The dialog now on the view (started), or none.
    std::shared_ptr<DialogScreen> Showing()
    {
        // A dialog queued behind another is passed over until it has a view and its container has
        // reached Update. The first match in container order is returned.
        for (const auto& c : Screens().Containers())
            if (auto d = std::dynamic_pointer_cast<DialogScreen>(c->m_screen); d && d->View() && !d->IsDead())
                if (c->m_state == GameScreenManager::eScreenState::Update) return d;
        return nullptr;
    }
    std::shared_ptr<DialogView> View()
    {
        // The bound type is compared before the cast, so other views are skipped. The helpers
        // below use the result without a null check.
        for (const auto& [type, view] : common->BoundViews())
            if (type == ViewTypeOf<DialogView>()) return std::dynamic_pointer_cast<DialogView>(view);
        return nullptr;
    }
    // Opens a dialog and runs until it takes input; the answer lands in `answers`.
    std::shared_ptr<DialogScreen> Open(DialogButtonSet set, std::vector<Id>& answers, GameScreenBase* parent = nullptr,
                                       const std::string& text = "Text")
    {
        DialogScreen::CreateDialog(parent, "Title", text, set, [this, &answers](Id id) {
            answers.push_back(id);
            // The dialog is off the screen by the time its caller hears of it.
            EXPECT_FALSE(View()->RootObject()->GetActiveSelf());
        });
        // Both halves are needed: interactability belongs to the shared view, and Showing ties it
        // to a live, started dialog.
        FramesUntil([&] { return Showing() && View()->IsInteractable(); });
        return Showing();
    }
    platform::ui::Button* ButtonAt(int index) { return View()->GetButton(O::Landscape).at(static_cast<std::size_t>(index)); }
    bool Selected(int index)
    {
        // The press is read from the button's animator flag, so it can be checked before any
        // answer has arrived.
        return ButtonAt(index)->GetGameObject()->GetComponent<platform::Animator>()->GetBool("Select");
    }
    int Close(std::vector<Id>& answers, std::size_t expected = 1)
    {
        // Counts every answer already in the vector, so a vector reused without clearing would end
        // the wait at once.
        return FramesUntil([&] { return answers.size() >= expected; });
    }
};

TEST_F(DialogTest, AYesNoDialogIsAnsweredByTouchByDecideAndByTheBackKey)
{
    struct Case {
        const char* how;
        Id expected;
    };
    // All five rounds use the same view, so anything one round left behind would disturb the next.
    for (const Case& c : {Case{"touch yes", Id::Positive}, Case{"touch no", Id::Negative}, Case{"decide", Id::Positive},
                          Case{"back key", Id::Negative}, Case{"cancel key", Id::Negative}}) {
        std::vector<Id> answers;
        auto dialog = Open(DialogButtonSet::YesNo, answers);
        ASSERT_NE(dialog, nullptr) << c.how;
        EXPECT_EQ(View()->GetTitleText(O::Landscape)->text, "Title");
        EXPECT_EQ(View()->GetButtonText(O::Landscape)[0]->text, "No");
        EXPECT_EQ(View()->GetButtonText(O::Portrait)[1]->text, "Yes");
        const std::string how = c.how;
        if (how == "touch yes") Touch(ButtonAt(1));
        if (how == "touch no") Touch(ButtonAt(0));
        if (how == "decide") Keys(InputFlags::Decide);
        if (how == "cancel key") Keys(InputFlags::Cancel);
        if (how == "back key") {
            // The key stays down for one frame so that the input manager can see it, and is
            // released so that the next round does not start with it held.
            backend->KeyDown(platform::KeyCode::Escape);  // through the input manager
            Frames(1);
            backend->KeyUp(platform::KeyCode::Escape);
        }
        EXPECT_FALSE(View()->IsInteractable()) << how;
        EXPECT_TRUE(answers.empty());  // not before the dialog has gone
        EXPECT_LT(Close(answers), 60) << how;
        EXPECT_EQ(answers, std::vector<Id>{c.expected}) << how;
        EXPECT_EQ(OpenCount<DialogScreen>(), 0);
    }
}

TEST_F(DialogTest, DecideAndCancelInOneFramePressBothAndTheLaterAnswerStands)
{
    std::vector<Id> answers;
    Open(DialogButtonSet::DecideCancel, answers);
    const int before = Sounds();
    Keys(InputFlags::Decide | InputFlags::Cancel);
    EXPECT_TRUE(Selected(0));
    EXPECT_TRUE(Selected(1));
    // Sounds is a running count, hence the comparison with the value taken before the keys: two
    // presses add two, though a single answer comes out.
    EXPECT_EQ(Sounds(), before + 2);
    Close(answers);
    EXPECT_EQ(answers, std::vector<Id>{Id::Positive});
}

TEST_F(DialogTest, AnOkDialogIgnoresTheBackKeyAndASecondChoiceChangesNothing)
{
    std::vector<Id> answers;
    Open(DialogButtonSet::Ok, answers);
    // A one-button set hides the second button rather than removing it, so index 1 still exists in
    // the list.
    EXPECT_FALSE(View()->GetButton(O::Landscape)[1]->GetGameObject()->GetActiveSelf());  // one button
    Keys(InputFlags::BackButton);
    Keys(InputFlags::Cancel);
    // Gives a wrongly accepted key time to play the closing animation and deliver its answer.
    Frames(30);
    EXPECT_TRUE(View()->IsInteractable());
    EXPECT_TRUE(answers.empty());
    Keys(InputFlags::Decide);
    Touch(ButtonAt(0));  // too late: nothing reaches the dialog any more
    Close(answers);
    // Button 0 is Positive too, so a second accepted press would show as a second entry, not as a
    // different id.
    EXPECT_EQ(answers, std::vector<Id>{Id::Positive});
}

TEST_F(DialogTest, CustomButtonsReportTheirIdsAndOnlyAAndBGlyphsHaveKeys)
{
    using B = SwitchButtonImage::Button;
    std::vector<Id> answers;
    DialogScreen::CreateDialog(nullptr, "", "Text",
                               std::vector<DialogButton>{{Id::Custom1, "one", B::X, MenuSeType::Cursor},
                                                         {Id::Custom1, "two", B::Y, MenuSeType::Cursor}},
                               [&](Id id) { answers.push_back(id); });
    FramesUntil([&] { return Showing() && View()->IsInteractable(); });
    EXPECT_TRUE(View()->GetNoTitle(O::Landscape)->GetGameObject()->GetActiveSelf());  // no title
    Keys(InputFlags::Decide | InputFlags::Cancel | InputFlags::BackButton);
    EXPECT_TRUE(View()->IsInteractable());
    // Both buttons carry Custom1. The touch on index 1 is followed up by id, and the search for
    // that id ends at index 0.
    Touch(ButtonAt(1));
    EXPECT_TRUE(Selected(0));  // the first button of that id animates
    EXPECT_FALSE(Selected(1));
    Close(answers);
    EXPECT_EQ(answers, std::vector<Id>{Id::Custom1});
}

TEST_F(DialogTest, ADialogWhoseParentGoesVanishesAnswersNoneAndLeavesTheViewQuiet)
{
    std::vector<std::string> trace;
    auto parent = std::make_shared<TraceScreen>("P", trace);
    GameScreenManager::OpenScreen(parent);
    Frames(1);
    std::vector<Id> answers;
    Open(DialogButtonSet::YesNo, answers, parent.get());
    // The parent was passed as a raw pointer, and the local shared_ptr keeps the object alive
    // while its death is handled.
    parent->RequestDead();
    Frames(1);
    EXPECT_EQ(answers, std::vector<Id>{Id::None});  // without the out-animation, in that frame
    EXPECT_FALSE(View()->IsInteractable());
    // The view outlives the dialog, so a listener left on it would still lead to the dialog that
    // has ended.
    EXPECT_FALSE(View()->HasListeners());
    Keys(InputFlags::Decide);  // nothing left to report to
    Frames(30);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DialogTest, ASecondDialogWaitsForTheFirstAndOneOpenedFromACallbackComesUpAsUsual)
{
    std::vector<Id> first, second, third;
    Open(DialogButtonSet::YesNo, first, nullptr, "first");
    // The third dialog is created inside the second one's callback, while the second is only just
    // finishing.
    DialogScreen::CreateDialog(nullptr, "", "second", DialogButtonSet::Ok, [&](Id id) {
        second.push_back(id);
        DialogScreen::CreateDialog(nullptr, "", "third", DialogButtonSet::Ok, [&](Id i) { third.push_back(i); });
    });
    Frames(20);
    EXPECT_EQ(View()->GetMainText(O::Landscape)->text, "first");  // the first keeps its view
    // Had the second dialog set up the view early, the set here would be Ok.
    EXPECT_EQ(View()->Param()->buttonSet, DialogButtonSet::YesNo);
    Keys(InputFlags::Decide);
    Close(first);
    EXPECT_EQ(first, std::vector<Id>{Id::Positive});
    // Open would create another dialog; this one is already queued, so the test just waits for it.
    FramesUntil([&] { return Showing() && View()->IsInteractable(); });
    EXPECT_EQ(View()->GetMainText(O::Landscape)->text, "second");
    Keys(InputFlags::Decide);
    Close(second);
    FramesUntil([&] { return Showing() && View()->IsInteractable(); });
    EXPECT_EQ(View()->GetMainText(O::Landscape)->text, "third");
    Keys(InputFlags::Decide);
    Close(third);
    EXPECT_EQ(second, std::vector<Id>{Id::Positive});
    EXPECT_EQ(third, std::vector<Id>{Id::Positive});
}

TEST_F(DialogTest, ButtonIndexAndIdFollowTheSet)
{
    struct Case {
        DialogButtonSet set;
        // An index of -1 means that the set has no button with that id.
        std::vector<std::pair<Id, int>> indexOf;
    };
    const Case cases[] = {
        {DialogButtonSet::Ok, {{Id::Positive, 0}, {Id::Negative, -1}, {Id::None, -1}}},
        {DialogButtonSet::YesNo, {{Id::Negative, 0}, {Id::Positive, 1}, {Id::BackButton, -1}}},
        {DialogButtonSet::DecideCancel, {{Id::Negative, 0}, {Id::Positive, 1}, {Id::Custom0, -1}}},
    };
    auto view = View();
    for (const Case& c : cases) {
        auto param = std::make_shared<DialogParam>();
        param->buttonSet = c.set;
        view->Setup(param);
        for (const auto& [id, index] : c.indexOf) {
            EXPECT_EQ(view->GetButtonIndex(id), index);
            // The way back is checked for real indices alone: in YesNo, Negative gives 0 and 0
            // gives Negative, while BackButton gives -1 and is not looked up.
            if (index >= 0) {
                EXPECT_EQ(view->GetButtonId(index), id);
            }
        }
        // Two buttons take indices 0 and 1, so 2 is the first index past them and yields None
        // instead of raising.
        EXPECT_EQ(view->GetButtonId(2), Id::None);
    }
}

}  // namespace
