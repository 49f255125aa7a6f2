// The debug window where it used to go wrong: a validator that never settles,
// divisions by an empty range, content or row, a page list that shrinks, a
// drop-down whose options are rebuilt every frame, and the view going while
// it holds the input layer.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/debug/DebugWindowFixture.h"

namespace {

using W = DebugWindow;
using Bit = DebugWindow::InputKey;

// Drives the debug window through its edge cases: validators, empty ranges, empty layouts,
// shrinking lists, rebuilt options and the release of the input layer. Most tests add items to the
// window, open it, act by tap, key or direct call, and then compare the state with what it was
// before. Callbacks report through shared pointers, so a test can count calls or change their
// input while the window still holds them.
class DebugWindowFaultsTest : public DebugWindowFixture {
protected:
    // The whole text arrives before the one frame that handles it, so a call counts as a single
    // edit.
    void Type(const std::string& text)
    {
        Backend().TypeText(text);
        Frames(1);
    }
};

TEST_F(DebugWindowFaultsTest, AValidatorRunsOncePerEditAndItsAnswerIsNotValidatedAgain)
{
    Boot();
    auto calls = std::make_shared<int>(0);
    // Never settles: every answer differs from what it was given.
    auto appending = W::InputField()->OnValidate([calls](const std::string& t) {
        ++*calls;
        return t + "!";
    });
    auto digits = W::InputField()->OnValidate([](const std::string& t) {
        std::string out;
        for (char c : t)
            if (c >= '0' && c <= '9') out += c;
        return out;
    });
    Items().Add({appending, digits});
    OpenExpanded();

    Tap(appending->Control()->button.Get());
    platform::ui::InputField* field = appending->Control()->inputField.Get();
    ASSERT_TRUE(field->IsFocused());
    Type("a");
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(field->GetText(), "a!");
    // The field holds "a!", so the validator is given "a!b" and answers "a!b!", still with one
    // call.
    Type("b");
    EXPECT_EQ(*calls, 2);
    EXPECT_EQ(field->GetText(), "a!b!");

    Tap(digits->Control()->button.Get());
    // All three characters come in one edit and the filter drops the x, leaving "12".
    Type("1x2");
    EXPECT_EQ(digits->Control()->inputField->GetText(), "12");
}

TEST_F(DebugWindowFaultsTest, SlidersWithoutARangeMoveNothingAndStayFinite)
{
    // The three cases are an empty range in whole steps (3 to 3), a reversed one (5 to 2) and an
    // empty one without steps. A position computed as (value - min) / (max - min) would divide by
    // zero in the first and last.
    Boot();
    auto equal = W::Slider()->MinMax(3.0f, 3.0f)->WholeNumbers(true);
    auto reversed = W::Slider()->MinMax(5.0f, 2.0f)->WholeNumbers(true);
    auto flat = W::Slider()->MinMax(1.0f, 1.0f);
    Items().Add({equal, reversed, flat});
    OpenExpanded();
    for (const auto& s : {equal, reversed, flat}) {
        platform::ui::Slider* slider = s->Control()->slider.Get();
        // Compared with the slider's own starting value, so the test does not settle which value a
        // reversed range begins with.
        const float before = slider->Value();
        for (Bit key : {Bit::L, Bit::R}) {
            // A fresh input for each key, because OnInput clears the key it has handled.
            W::InputWork input;
            input.Set(key);
            s->OnInput(input, slider);
            EXPECT_FALSE(input.Is(key));  // used up
            EXPECT_TRUE(std::isfinite(slider->Value()));
            EXPECT_FLOAT_EQ(slider->Value(), before);
        }
        // The caption is checked apart from the value, since a bad number could show up in the
        // text alone.
        EXPECT_EQ(s->Control()->valueText->text.find("nan"), std::string::npos);
    }
    // Through the keys as well.
    Select(equal->Control()->slider.Get());
    Frames(1);
    Press(Key::R);
    Press(Key::L);
    EXPECT_FLOAT_EQ(equal->Control()->slider->Value(), 3.0f);
}

TEST_F(DebugWindowFaultsTest, AnEmptyWindowAndAnEmptyRowScrollAndLayOutNothing)
{
    Boot();
    OpenExpanded();
    ASSERT_EQ(Selected(), window->openButton.Get());
    // With no items the content is 0 high, so there is no distance to scroll by wheel, by key or
    // by scrollbar.
    ASSERT_FLOAT_EQ(window->scroll->content->sizeDelta.y, 0.0f);
    const float before = window->scroll->GetVerticalNormalizedPosition();
    Backend().Scroll(0, -1);
    Frames(1);
    Press(Key::X);
    Press(Key::Y);
    W::InputWork keys;  // the scrollbar's own keys, as if it were selected
    keys.Set(Bit::Down);
    // Switched on by hand, so that the scrollbar can be the selected control when OnInput gets the
    // Down key.
    window->VerticalScrollbar()->GetGameObject()->SetActive(true);
    Select(window->VerticalScrollbar());
    window->OnInput(keys);
    const float after = window->scroll->GetVerticalNormalizedPosition();
    EXPECT_TRUE(std::isfinite(after));
    EXPECT_FLOAT_EQ(after, before);

    // The toggle still collapses and expands.
    Select(window->openButton.Get());
    Frames(1);
    Press(Key::Decide);
    EXPECT_FALSE(window->IsExpanded());
    Press(Key::Decide);
    EXPECT_TRUE(window->IsExpanded());

    // A row without items.
    auto empty = W::HorizontalGroup();
    auto below = W::Button()->Text("below");
    Items().Add({empty, below});
    Frames(2);
    ASSERT_NE(empty->Control(), nullptr);
    EXPECT_FLOAT_EQ(Width(empty->Control()), 400.0f);
    // An empty row has no control to offer and answers null, which lets the Down key below go from
    // the toggle straight to the button under the row.
    EXPECT_EQ(empty->NextSelectObject(window->openButton.Get()), nullptr);
    Press(Key::Down);  // passes the row
    EXPECT_EQ(Selected(), below->Control()->button.Get());
}

TEST_F(DebugWindowFaultsTest, APageOfTheCallersListThatShrankFillsNothing)
{
    Boot();
    auto filled = std::make_shared<std::vector<int>>();
    // Shared with the page rather than copied, so the resize further down changes the very list
    // the page reads from.
    auto list = std::make_shared<W::ContentPage::List>();
    for (int p = 0; p < 3; ++p) list->push_back([p, filled](W::Group& g) {
        filled->push_back(p);
        g.Add(W::Label()->Label("page " + std::to_string(p)));
    });
    auto page = W::Page()->PageGroups(list);
    Items().Add(page);
    OpenExpanded();
    // Opening fills the first page only; the others wait until they are turned to.
    ASSERT_EQ(*filled, std::vector<int>{0});
    EXPECT_EQ(page->Control()->pageCount->text, "PAGE 1/3");

    // The page still counts 3 pages, but only index 0 has a callback now. Turning right leads to
    // indices 1 and 2, which must be left empty instead of being read past the end.
    list->resize(1);  // the caller's list, after the count was taken
    Tap(page->Control()->right.Get());
    EXPECT_EQ(page->Control()->pageCount->text, "PAGE 2/3");
    EXPECT_EQ(*filled, std::vector<int>{0});
    EXPECT_EQ(page->group->Count(), 0);
    Tap(page->Control()->right.Get());
    EXPECT_EQ(page->group->Count(), 0);
    Tap(page->Control()->left.Get());
    // Two steps left go from page 3 over the empty page 2 to page 1, whose callback runs a second
    // time. That is why the record becomes 0, 0.
    Tap(page->Control()->left.Get());
    EXPECT_EQ(*filled, (std::vector<int>{0, 0}));

    // A list given as a copy is the page's own.
    std::vector<W::GroupCallback> copy(2, [](W::Group& g) { g.Add(W::Label()); });
    auto own = W::Page()->PageGroups(copy);
    // Clearing the caller's vector must not matter here, so the count stays at 2 and the first
    // page still gets its label.
    copy.clear();
    Items().Add(own);
    Frames(2);
    EXPECT_EQ(own->Control()->pageCount->text, "PAGE 1/2");
    EXPECT_EQ(own->group->Count(), 1);
}

TEST_F(DebugWindowFaultsTest, ADropDownRebuiltEveryFrameKeepsTheChoiceWhileItHasIt)
{
    Boot();
    // Read by the options callback at every rebuild, so changing it changes the list from the next
    // frame on.
    auto count = std::make_shared<int>(3);
    auto chosen = std::make_shared<std::vector<int>>();
    auto dropdown = W::Dropdown()
                        ->Options([count] {
                            std::vector<std::string> o;
                            for (int i = 0; i < *count; ++i) o.push_back("option " + std::to_string(i));
                            return o;
                        })
                        ->OnValueChanged([chosen](int i) { chosen->push_back(i); });
    Items().Add(dropdown);
    OpenExpanded();
    platform::ui::Dropdown* d = dropdown->Control()->dropdown.Get();
    Tap(d);
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_EQ(d->Items().size(), 3u);
    Tap(d->Items()[2]);
    EXPECT_EQ(*chosen, std::vector<int>{2});
    // Several rebuilds pass, and each must find index 2 again among three options.
    Frames(5);
    EXPECT_EQ(d->Value(), 2);
    EXPECT_EQ(d->captionText->text, "option 2");

    *count = 2;  // the choice is gone from the options
    Frames(1);
    // With two options the valid indices are 0 and 1, so the choice of 2 falls back to 0.
    EXPECT_EQ(d->Value(), 0);
    *count = 3;
    Frames(1);
    // The old option exists again, but the lost choice is not remembered.
    EXPECT_EQ(d->Value(), 0);
    EXPECT_EQ(*chosen, std::vector<int>{2});  // rebuilding tells nobody
}

TEST_F(DebugWindowFaultsTest, AViewThatGoesWhileFocusedGivesTheLayerBack)
{
    Boot();
    auto answer = std::make_shared<std::string>();
    OpenList(answer);
    // Focusing the window raises the input layer to 1000, which keeps the list behind it from
    // hearing keys until the layer is given back.
    PressF1();
    ASSERT_TRUE(window->IsFocus());
    ASSERT_EQ(ViewManager::InputLayer(), 1000);

    view->Unload();
    ViewManager::Unbind<DebugWindowCanvasView>();
    EXPECT_TRUE(view->IsDisposed());
    // Drops the test's own reference; window is cleared with it because it points into the view.
    view.reset();
    window = nullptr;
    // Checked before another frame runs, so the layer has to be released by the unload itself and
    // not by a later update.
    EXPECT_EQ(ViewManager::InputLayer(), 0);
    Frames(1);

    PressBackKey();  // the list hears it
    // Waits up to 60 frames for the list to answer, stopping as soon as it does.
    for (int i = 0; i < 60 && answer->empty(); ++i) Frames(1);
    EXPECT_EQ(*answer, "backed out 1");
}

TEST_F(DebugWindowFaultsTest, AViewThatGoesAfterAnotherTookTheLayerLeavesItAlone)
{
    Boot();
    PressF1();
    ASSERT_EQ(ViewManager::InputLayer(), 1000);
    ViewManager::SetInputLayer(7);  // someone else's since
    view->Unload();
    ViewManager::Unbind<DebugWindowCanvasView>();
    view.reset();
    // The view may reset the layer only while it is still the one it set; here 7 has replaced 1000
    // and must survive.
    EXPECT_EQ(ViewManager::InputLayer(), 7);
    // The layer belongs to the static ViewManager, not to this test, so it is put back by hand.
    ViewManager::SetInputLayer(0);
}

}  // namespace
