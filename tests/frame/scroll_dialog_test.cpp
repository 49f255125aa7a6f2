// The scrolling text dialog: the Medium body's blocks against the viewport,
// and the dialog screen on the stand-in layout.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "ViewFixture.h"
#include "frame/ScrollDialog.h"

namespace {

using O = SystemManager::ScreenOrientation;
using Size = ScrollDialogView::TextSize;

// One arrangement at scale 1: a 48-unit viewport over four text blocks whose
// lines (font size 10) are 12 units high.
class MediumBodyTest : public ViewFixture {
protected:
    // Writes the layout first, because the view's Load reads it, then binds, loads and shows the
    // view. The tests start with a loaded and active view that has no text set.
    void SetUp() override
    {
        ViewFixture::SetUp();
        std::string blocks, records;
        for (int i = 0; i < 4; ++i) {
            // Block i and record i are built together and must agree on the name: the object "B2"
            // is found through the path "Canvas/Scroll/Content/B2:Text". The comma goes before
            // each entry but the first, which keeps the JSON valid.
            blocks += std::string(i ? "," : "") + R"({"name": "B)" + std::to_string(i) + R"(", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [180, 12]},
                {"type": "Text", "fontSize": 10, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow"}]})";
            records += std::string(i ? ", " : "") + "\"Canvas/Scroll/Content/B" + std::to_string(i) + ":Text\"";
        }
        WriteLayout("UI/ScrollDialog", R"({"root": {"name": "ScrollDialog", "components": [{"type": "ViewComponentCollection",
            "components": {"shared": [
                {"enum": "ScrollDialog", "label": "TextMedium", "components": [)" + records + R"(]},
                {"enum": "ScrollDialog", "label": "Content", "components": ["Canvas/Scroll/Content:RectTransform"]},
                {"enum": "ScrollDialog", "label": "ScrollRect", "components": ["Canvas/Scroll:ScrollRect"]}]}}],
            "children": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Scroll", "components": [{"type": "RectTransform", "sizeDelta": [200, 48]},
                    {"type": "ScrollRect", "content": "Canvas/Scroll/Content", "horizontal": false}],
                 "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                    "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 10]}], "children": [)" + blocks + "]}]}]}]}}");
        view = ViewManager::Bind<ScrollDialogView>();
        view->Load(SystemManager::UIRoot());
        Frames(1);
        // The layout is there only after a frame has run; without a root object the tests would
        // have nothing to scroll.
        ASSERT_NE(view->RootObject(), nullptr);
        view->SetActive(true);
    }
    // Reads each block's own active flag, in block order, so an inactive parent would not show
    // here.
    std::vector<bool> Shown()
    {
        std::vector<bool> out;
        for (auto* t : view->GetTextMedium(O::Landscape)) out.push_back(t->GetGameObject()->GetActiveSelf());
        return out;
    }
    void ScrollTo(float d)
    {
        // The content hangs from its top edge, so a positive y moves it up and puts d units of
        // text above the viewport. The frame gives the view its turn to choose the blocks again.
        view->GetContent(O::Landscape)->anchoredPosition = {0, d};
        Frames(1);
    }
    std::shared_ptr<ScrollDialogView> view;
};

TEST_F(MediumBodyTest, LinesAreSpreadInOrderAndOnlyBlocksMeetingTheViewportAreFilled)
{
    view->SetText(MenuMessage::Label::CREDIT_TITLE, "L0\nL1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\nL9", Size::Medium);
    EXPECT_EQ(view->Blocks(), (std::vector<std::string>{"L0\nL1\nL2", "L3\nL4", "L5\nL6\nL7", "L8\nL9"}));
    // The lines are spread evenly and not filled from the front: ten lines over four blocks put
    // the block ends at 2.5, 5, 7.5 and 10, which rounded up are 3, 5, 8 and 10.
    EXPECT_EQ(view->BlockLines(), (std::vector<int>{3, 2, 3, 2}));
    EXPECT_FLOAT_EQ(view->GetContent(O::Landscape)->Size().y, 120);  // 10 lines of 12
    // From the top of the content the blocks cover 0 to 36, 36 to 60, 60 to 96 and 96 to 120. The
    // viewport shows 0 to 48, which meets the first two.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    // Block 1 starts below the three lines of block 0, 3 times 12 units, and y is negative
    // downwards.
    EXPECT_FLOAT_EQ(platform::ui::RectOf(view->GetTextMedium(O::Landscape)[1])->anchoredPosition.y, -36);

    struct Case {
        float offset;
        std::vector<bool> shown;
    };
    // A block that merely touches an edge is hidden. At 36 the viewport covers 36 to 84 and block
    // 0 ends at 36; at 12 it covers 12 to 60 and block 2 starts at 60. At 72 it covers 72 to 120,
    // the end of the text.
    for (const Case& c : {Case{36, {false, true, true, false}},   // block 0's bottom at the top edge
                          Case{12, {true, true, false, false}},   // block 2's top at the bottom edge
                          Case{72, {false, false, true, true}}}) {
        ScrollTo(c.offset);
        EXPECT_EQ(Shown(), c.shown) << c.offset;
    }
    EXPECT_EQ(view->GetTextMedium(O::Landscape)[3]->text, "L8\nL9");

    // Fewer lines than blocks: the last blocks stay empty.
    view->SetText(MenuMessage::Label::CREDIT_TITLE, "only\ntwo", Size::Medium);
    // The same spreading with two lines puts the block ends at 0.5, 1, 1.5 and 2, rounded up to 1,
    // 1, 2 and 2, so blocks 0 and 2 get one line each.
    EXPECT_EQ(view->BlockLines(), (std::vector<int>{1, 0, 1, 0}));
    // Three line feeds make four lines: "a", an empty one, "b" and the empty one after the last
    // feed. The carriage return adds none.
    EXPECT_EQ(ScrollDialogView::LineCount("a\n\nb\r\n"), 4);
}

class ScrollDialogScreenTest : public DialogFixture {
protected:
    // Opens the dialog as the child of a fresh opener, since the callback that reports its end is
    // given to AddScreen. It keeps a reference to closed, which must therefore outlive the dialog.
    // Returns once the view takes input, so that a key sent by the test is not lost to the
    // opening.
    std::shared_ptr<ScrollDialogScreen> OpenDialog(bool& closed)
    {
        opener = std::make_shared<TraceScreen>("opener", trace);
        GameScreenManager::OpenScreen(opener);
        Frames(1);
        auto dialog = std::make_shared<ScrollDialogScreen>(std::make_shared<MenuMessageTextObject>(MenuMessage::Label::CREDIT_TITLE),
                                                           std::make_shared<StringTextObject>("A body\nof two lines"),
                                                           Size::Large);
        opener->AddScreen(dialog, [&closed] { closed = true; });
        FramesUntil([&] { return dialog->View() && dialog->View()->IsInteractable(); });
        return dialog;
    }
    std::vector<std::string> trace;
    std::shared_ptr<TraceScreen> opener;
};

TEST_F(ScrollDialogScreenTest, OnlyTheCancelAndBackKeysOrATouchCloseItWithItsSoundAndAnimation)
{
    bool closed = false;
    auto dialog = OpenDialog(closed);
    auto view = dialog->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTitleText(O::Landscape)->text, "Credits");
    EXPECT_EQ(view->GetTextLarge(O::Portrait)->text, "A body\nof two lines");
    EXPECT_TRUE(view->GetTextLarge(O::Landscape)->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(view->GetTextSmall(O::Landscape)->GetGameObject()->GetActiveSelf());
    Keys(InputFlags::Decide | InputFlags::Down);
    Frames(20);
    EXPECT_TRUE(view->IsInteractable());  // the decide key never closes it

    // The sounds so far are the baseline; the checks below look at the difference alone.
    const int sounds = Sounds();
    Keys(InputFlags::BackButton);
    // Input goes off with the request itself, long before the dialog has closed, and that is why
    // the Cancel key below has no effect and no sound.
    EXPECT_FALSE(view->IsInteractable());
    EXPECT_EQ(Sounds(), sounds + 1);
    auto* close = view->GetCloseButton(O::Landscape)->GetGameObject()->GetComponent<platform::Animator>();
    // The close button shows its selected state although a key, not a touch on it, closed the
    // dialog.
    EXPECT_TRUE(close->GetBool("Select"));
    Keys(InputFlags::Cancel);  // a second request is ignored
    EXPECT_EQ(Sounds(), sounds + 1);
    EXPECT_LT(FramesUntil([&] { return closed; }), 60);
    EXPECT_EQ(view->RootObject(), nullptr);  // not kept loaded between uses

    // The callback can only set the flag, so it is cleared by hand; otherwise the wait below would
    // end at once.
    closed = false;
    dialog = OpenDialog(closed);
    Touch(dialog->View()->GetCloseButton(O::Landscape));
    EXPECT_LT(FramesUntil([&] { return closed; }), 60);
}

}  // namespace
