// The debug window in the running application: opening and the focus by
// four touches or F1, the input layer, the close button, expanding and the
// items' widths, bound values, pages, foldouts, the wheel and the drag
// handles.
#include <functional>
#include <string>

#include "tests/debug/DebugWindowFixture.h"

namespace {

using Type = DebugWindowDrag::DragType;
using W = DebugWindow;
using platform::Vector2;

// Each test boots its own application through the fixture, so window state does not carry over. A
// test that loops over cases calls Boot and TearDown itself for every case.
class DebugWindowTest : public DebugWindowFixture {
protected:
    // The gesture held down (true) or let go (false).
    using Gesture = std::function<void(DebugWindowTest&, bool)>;

    // Only changes the key state in the backend. The window notices it in a later frame, so the
    // caller has to run Frames after the press and again after the release.
    static void F1(DebugWindowTest& t, bool down)
    {
        down ? t.Backend().KeyDown(platform::KeyCode::F1) : t.Backend().KeyUp(platform::KeyCode::F1);
    }
    // Four fingers in the corners of the screen, away from the window.
    static void FourTouches(DebugWindowTest& t, bool down)
    {
        // Each point lies 8 pixels in from two edges of a 960 x 540 screen: 952 = 960 - 8 and 532
        // = 540 - 8.
        const Vector2 corners[] = {{8, 8}, {952, 8}, {8, 532}, {952, 532}};
        // The touch ids run from 1 to 4 and are the same for down and up, so each release ends the
        // touch that was started at that corner.
        for (int id = 0; id < 4; ++id)
            down ? t.Backend().TouchDown(id + 1, corners[id].x, corners[id].y) : t.Backend().TouchUp(id + 1, corners[id].x, corners[id].y);
    }
    // Focus shows in three places that have to agree: the flag, the opacity (1 with focus, 0.8
    // without) and the fade object, which is active only with focus.
    void ExpectFocused(bool focused)
    {
        EXPECT_EQ(window->IsFocus(), focused);
        EXPECT_FLOAT_EQ(window->canvasGroup->alpha, focused ? 1.0f : 0.8f);
        EXPECT_EQ(window->fade->GetActiveSelf(), focused);
    }
    // The local pointer ends with this method, so the returned reference is good only while the
    // item group still holds the button.
    DebugWindow::ContentButton& AddButton()
    {
        auto b = DebugWindow::Button()->Text("B");
        Items().Add(b);
        return *b;
    }
    // World rectangles have y pointing up with their origin at the bottom left, so the top edge is
    // y + height.
    static Vector2 TopLeft(const platform::Component* c)
    {
        const platform::Rect r = platform::ui::RectOf(c)->WorldRect();
        return {r.x, r.y + r.height};
    }
    // The counterpart of TopLeft: the right edge needs the width added, while the bottom edge is y
    // itself. Together the two corners pin down all four edges in the resize test.
    static Vector2 BottomRight(const platform::Component* c)
    {
        const platform::Rect r = platform::ui::RectOf(c)->WorldRect();
        return {r.x + r.width, r.y};
    }
};

// Runs the same script once for each gesture. The first press opens and focuses, holding does
// nothing more, and a second press after a release only gives the focus back.
TEST_F(DebugWindowTest, TheGestureOpensAndFocusesTheWindowAndAgainGivesTheFocusBack)
{
    const std::pair<const char*, Gesture> gestures[] = {{"F1", &F1}, {"four touches", &FourTouches}};
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        Boot();
        auto answer = std::make_shared<std::string>();
        OpenList(answer);
        // Remembered because the second gesture has to restore exactly this selection. It must lie
        // outside the window, or the later comparison would prove nothing.
        Selectable* outside = Selected();
        ASSERT_NE(outside, nullptr);
        ASSERT_FALSE(window->IsChild(outside));
        EXPECT_FALSE(window->IsOpenWindow());
        ExpectFocused(false);

        gesture(*this, true);
        Frames(1);
        EXPECT_TRUE(window->IsOpenWindow());
        ExpectFocused(true);
        EXPECT_EQ(ViewManager::InputLayer(), 1000);
        // The layer that was active before is stored when the window takes layer 1000, and it is
        // the one that comes back below.
        EXPECT_EQ(view->OldInputLayer(), 0);
        EXPECT_EQ(Selected(), window->openButton.Get());  // nothing focused before: the header toggle
        Frames(3);  // held: nothing more
        ExpectFocused(true);
        EXPECT_EQ(ViewManager::InputLayer(), 1000);

        // The gesture has to be let go before it can count again, as the held frames above changed
        // nothing.
        gesture(*this, false);
        Frames(2);  // an ended touch still counts in the frame it ends
        gesture(*this, true);
        Frames(1);
        EXPECT_TRUE(window->IsOpenWindow());  // stays open
        ExpectFocused(false);
        EXPECT_EQ(ViewManager::InputLayer(), 0);
        EXPECT_EQ(Selected(), outside);
        gesture(*this, false);
        Frames(1);

        // The list hears the back key again.
        PressBackKey();
        // Waits for the list to answer, for at most 60 frames, so a list that never answers fails
        // the comparison instead of hanging the test.
        for (int i = 0; i < 60 && answer->empty(); ++i) Frames(1);
        EXPECT_EQ(*answer, "backed out 1");
        // Ends this case so that the next gesture boots afresh. The test framework calls TearDown
        // once more after the body, so the fixture's version has to tolerate a second call.
        TearDown();
    }
}

// Follows the focus out of the window and back by taps alone: the list takes it with a tap on one
// of its buttons, the window regains it with a tap on its toggle.
TEST_F(DebugWindowTest, ATapOutsideTakesTheFocusAndGivesTheLayerBack)
{
    Boot();
    auto answer = std::make_shared<std::string>();
    OpenList(answer);
    PressF1();
    ASSERT_TRUE(window->IsFocus());
    // The back key goes to the window, not to the list.
    PressBackKey();
    // Gives the list ample time to react, so that the empty answer means the key never reached it
    // and not that it was checked too early.
    Frames(30);
    EXPECT_EQ(*answer, "");

    // This one tap does two things: it takes the focus from the window and also presses the list's
    // button, so no second tap is needed to pick.
    Tap(ListView()->GetMenuButton(2, SystemManager::GetScreenOrientation()));
    EXPECT_TRUE(window->IsOpenWindow());
    ExpectFocused(false);
    EXPECT_EQ(ViewManager::InputLayer(), 0);
    for (int i = 0; i < 60 && answer->empty(); ++i) Frames(1);
    EXPECT_EQ(*answer, "picked 2");

    // A tap on the window's own toggle takes the focus again.
    Tap(window->openButton.Get());
    ExpectFocused(true);
    EXPECT_EQ(ViewManager::InputLayer(), 1000);
}

// Closing gives back the input layer but not the focus flag, so the two are checked separately
// here.
TEST_F(DebugWindowTest, TheCloseButtonClosesTheWindowAndTheLayerComesBack)
{
    Boot();
    auto closed = std::make_shared<int>(0);
    window->SetOnCloseWindow([closed] { ++*closed; });
    EXPECT_TRUE(window->closeWindowButton->GetGameObject()->GetActiveSelf());  // the view shows it
    EXPECT_EQ(window->headerText->text, "System Debug");
    PressF1();
    ASSERT_EQ(ViewManager::InputLayer(), 1000);

    Tap(window->closeWindowButton.Get());
    EXPECT_FALSE(window->IsOpenWindow());
    EXPECT_EQ(*closed, 1);
    EXPECT_TRUE(window->IsFocus());  // the button leaves the focus as it was
    // The layer is read after one more frame, since closing by itself is not expected to have
    // handed it back yet.
    Frames(1);
    EXPECT_EQ(ViewManager::InputLayer(), 0);

    // F1 opens it again, focused.
    PressF1();
    EXPECT_TRUE(window->IsOpenWindow());
    EXPECT_EQ(ViewManager::InputLayer(), 1000);
    // Still one: opening the window again does not run the close callback.
    EXPECT_EQ(*closed, 1);
}

// Items get their controls only once the window is expanded. Until then GetBehaviour is null, and
// code that reaches for a control has to allow for that.
TEST_F(DebugWindowTest, ANewWindowIsCollapsedAndExpandingMakesItsItemsAtTheWidthLess31)
{
    Boot();
    auto button = DebugWindow::Button()->Text("Go");
    auto label = DebugWindow::Label()->Label("Text");
    auto slider = DebugWindow::Slider();
    Items().Add({button, label, slider});
    PressF1();
    EXPECT_FALSE(window->IsExpanded());
    EXPECT_EQ(window->headerButtonText->text, "\xE2\x96\xB6");
    // Collapsed, the window rectangle shrinks to the header alone. It grows to 400 when expanded.
    EXPECT_FLOAT_EQ(Height(window->windowRect.Get()), Height(window->headerRect.Get()));
    // There are two sets of drag handles, one for the expanded and one for the collapsed window,
    // and just one of them is active at a time.
    EXPECT_FALSE(window->dragOpenTop->GetActiveSelf());
    EXPECT_TRUE(window->dragCloseTop->GetActiveSelf());
    EXPECT_FALSE(window->windowContentTop->GetActiveSelf());
    // Lets several frames pass to show that waiting alone does not create the controls.
    Frames(3);
    // The three pointers have different types, so each is cast to the common base to let one list
    // hold them.
    for (auto* item : {static_cast<DebugWindow::Content*>(button.get()), static_cast<DebugWindow::Content*>(label.get()),
                       static_cast<DebugWindow::Content*>(slider.get())})
        EXPECT_EQ(item->GetBehaviour(), nullptr);

    Tap(window->openButton.Get());
    EXPECT_TRUE(window->IsExpanded());
    EXPECT_EQ(window->headerButtonText->text, "\xE2\x96\xBC");
    EXPECT_FLOAT_EQ(Height(window->windowRect.Get()), 400.0f);
    EXPECT_TRUE(window->dragOpenTop->GetActiveSelf());
    EXPECT_FALSE(window->dragCloseTop->GetActiveSelf());
    Frames(1);
    // The window is 431 wide, so 431 - 31 leaves 400 for each item.
    const float width = Width(window) - 31;
    EXPECT_FLOAT_EQ(width, 400.0f);
    for (auto* item : {static_cast<DebugWindow::Content*>(button.get()), static_cast<DebugWindow::Content*>(label.get()),
                       static_cast<DebugWindow::Content*>(slider.get())}) {
        ASSERT_NE(item->GetBehaviour(), nullptr);
        EXPECT_TRUE(item->GetBehaviour()->GetGameObject()->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(Width(item->GetBehaviour()), width);
    }
    EXPECT_EQ(button->Control()->text->text, "Go");
    // A slider without bindings runs from 0 to 1 and starts at 0.
    EXPECT_FLOAT_EQ(slider->Control()->slider->MinValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->Control()->slider->MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->Control()->slider->Value(), 0.0f);
    EXPECT_EQ(slider->Control()->valueText->text, "0");

    // A wider window gives wider items.
    platform::ui::RectOf(window)->sizeDelta.x = 531;
    // The widths are brought up to date in the next frame, not when the size is set: 531 - 31 =
    // 500.
    Frames(1);
    EXPECT_FLOAT_EQ(Width(button->GetBehaviour()), 500.0f);
}

// Covers the sharing of a row's width and the page control at its limits: no pages at all, a start
// page beyond the last one, and turning back to the first.
TEST_F(DebugWindowTest, ARowOfFourSharesTheWidthAndPagesCountAndTurn)
{
    Boot();
    auto row = DebugWindow::HorizontalGroup();
    std::vector<std::shared_ptr<DebugWindow::ContentButton>> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(DebugWindow::Button()->Text(std::to_string(i)));
        row->Add(cells.back());
    }
    auto none = DebugWindow::Page();
    auto opened = std::make_shared<std::vector<int>>();
    // Page indices count from 0, so 5 is out of range for three pages. It is held at the last
    // index, 2, which the label shows as 3/3.
    auto three = DebugWindow::Page()->Page(5);
    for (int p = 0; p < 3; ++p)
        three->AddPage([p, opened](DebugWindow::Group& g) {
            // Records the order in which pages are filled. The index is captured by value because
            // the callback runs long after the loop has moved on.
            opened->push_back(p);
            g.Add(DebugWindow::Button()->Text("on page " + std::to_string(p)));
        });
    Items().Add({row, none, three});
    OpenExpanded();

    EXPECT_FLOAT_EQ(Width(row->GetBehaviour()), 400.0f);
    // Four cells share the row's 400 evenly, 100 each.
    for (const auto& c : cells) EXPECT_FLOAT_EQ(Width(c->GetBehaviour()), 100.0f);

    EXPECT_EQ(none->Control()->pageCount->text, "PAGE 0/0");
    EXPECT_FALSE(none->Control()->left->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(none->Control()->right->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(none->group->Count(), 0);

    EXPECT_EQ(three->Control()->pageCount->text, "PAGE 3/3");
    EXPECT_TRUE(three->Control()->left->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(three->Control()->right->GetGameObject()->GetActiveSelf());
    // Only the page on show is filled. Pages 0 and 1 have not been asked for their items yet.
    EXPECT_EQ(*opened, std::vector<int>{2});
    ASSERT_EQ(three->group->Count(), 1);
    Frames(1);
    ASSERT_NE(three->group->Contents()[0]->GetBehaviour(), nullptr);
    // The page's items come after the page control in the same container.
    EXPECT_EQ(three->group->Contents()[0]->GetBehaviour()->GetGameObject()->GetParent(), window->contentTop->GetGameObject());

    Tap(three->Control()->left.Get());  // page 2
    EXPECT_EQ(three->Control()->pageCount->text, "PAGE 2/3");
    Tap(three->Control()->left.Get());  // page 1: the left arrow goes, the right one is selected
    EXPECT_EQ(three->Control()->pageCount->text, "PAGE 1/3");
    EXPECT_FALSE(three->Control()->left->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(Selected(), three->Control()->right.Get());
    // Turning a page runs the callback of the page it arrives at, so the indices follow the taps:
    // 2 at the start, then 1, then 0.
    EXPECT_EQ(*opened, (std::vector<int>{2, 1, 0}));
    Frames(1);
    // The items of the page left behind are removed on turning. Otherwise the group would hold
    // three by now.
    ASSERT_EQ(three->group->Count(), 1);
    EXPECT_EQ(static_cast<DebugWindow::ContentButton&>(*three->group->Contents()[0]).Control()->text->text, "on page 0");
}

// A row or page reads its list of contents when its control is made. Later additions are kept in
// the list but show only after the control has been destroyed and made again.
TEST_F(DebugWindowTest, ItemsAddedToALiveRowOrPageWaitForItsNextControl)
{
    Boot();
    auto row = W::HorizontalGroup()->Add(W::Button()->Text("a"));
    auto page = W::Page()->AddPage([](W::Group& g) { g.Add(W::Label()); });
    // The row keeps this very list and not a copy, which is why the button pushed into it further
    // down turns up once the row is rebuilt.
    auto shared = std::make_shared<W::ContentHorizontalGroup::List>();
    auto other = W::HorizontalGroup()->Contents(shared);  // the caller's own list
    Items().Add({row, page, other});
    OpenExpanded();
    ASSERT_EQ(row->group->Count(), 1);
    EXPECT_EQ(other->group->Count(), 0);
    EXPECT_EQ(page->Control()->pageCount->text, "PAGE 1/1");

    row->Add(W::Button()->Text("b"));
    page->AddPage([](W::Group& g) { g.Add(W::Label()); });
    shared->push_back(W::Button()->Text("c"));
    Frames(1);
    // The new cell is not in the live group, so the first one still has the full 400 to itself.
    EXPECT_EQ(row->group->Count(), 1);
    EXPECT_FLOAT_EQ(Width(row->group->Contents()[0]->GetBehaviour()), 400.0f);
    EXPECT_EQ(page->Control()->pageCount->text, "PAGE 1/1");
    EXPECT_EQ(other->group->Count(), 0);

    // Destroys the controls but leaves the items in the window's group, so the following frames
    // build new controls from the lists as they now stand.
    for (W::Content* item : {static_cast<W::Content*>(row.get()), static_cast<W::Content*>(page.get()),
                             static_cast<W::Content*>(other.get())})
        item->DestroyComponents();
    Frames(2);
    ASSERT_EQ(row->group->Count(), 2);
    // Two cells now share the row: 400 / 2 = 200.
    EXPECT_FLOAT_EQ(Width(row->group->Contents()[1]->GetBehaviour()), 200.0f);
    EXPECT_EQ(page->Control()->pageCount->text, "PAGE 1/2");
    EXPECT_EQ(other->group->Count(), 1);
}

// Compares a label left at its defaults, one with each setting changed and one with no text, which
// shows an empty string.
TEST_F(DebugWindowTest, ALabelTakesItsAlignmentAndOverflowAtCreation)
{
    Boot();
    auto plain = W::Label()->Label("plain");
    auto set = W::Label()
                   ->Label("set")
                   ->Alignment(platform::ui::TextAnchor::UpperRight)
                   ->HorizontalOverflow(platform::ui::HorizontalWrapMode::Wrap)
                   ->VerticalOverflow(platform::ui::VerticalWrapMode::Overflow);
    auto empty = W::Label();
    Items().Add({plain, set, empty});
    OpenExpanded();
    const platform::ui::Text* p = plain->Control()->text.Get();
    EXPECT_EQ(p->alignment, platform::ui::TextAnchor::MiddleLeft);
    EXPECT_EQ(p->horizontalOverflow, platform::ui::HorizontalWrapMode::Overflow);
    EXPECT_EQ(p->verticalOverflow, platform::ui::VerticalWrapMode::Truncate);
    const platform::ui::Text* s = set->Control()->text.Get();
    EXPECT_EQ(s->text, "set");
    EXPECT_EQ(s->alignment, platform::ui::TextAnchor::UpperRight);
    EXPECT_EQ(s->horizontalOverflow, platform::ui::HorizontalWrapMode::Wrap);
    EXPECT_EQ(s->verticalOverflow, platform::ui::VerticalWrapMode::Overflow);
    EXPECT_EQ(empty->Control()->text->text, "");
    EXPECT_EQ(plain->NextSelectObject(window->openButton.Get()), nullptr);  // nothing to select
}

// A value given as a function is read again in later frames, while one given directly is applied
// when the control is made. The functions here refer to a local variable, which decides how the
// test has to end.
TEST_F(DebugWindowTest, BoundValuesFollowTheirFunctionsAndPlainOnesStay)
{
    Boot();
    int n = 0;
    std::string plain = "first";
    auto live = DebugWindow::Label()->Label([&n] { return "n=" + std::to_string(n); });
    auto fixed = DebugWindow::Label()->Label(plain);
    // The number of options follows n: 0 % 3 + 1 gives one entry, and 1 % 3 + 1 gives two.
    auto options = DebugWindow::Dropdown()->Options([&n] { return std::vector<std::string>(static_cast<std::size_t>(n % 3 + 1), "o"); });
    auto toggle = DebugWindow::Toggle()->Value([&n] { return n % 2 == 1; });
    auto slider = DebugWindow::Slider()->MinMax(0.0f, 10.0f)->Value([&n] { return static_cast<float>(n); });
    auto heard = std::make_shared<std::vector<float>>();
    slider->OnValueChanged([heard](float v) { heard->push_back(v); });
    Items().Add({live, fixed, options, toggle, slider});
    OpenExpanded();
    EXPECT_EQ(live->Control()->text->text, "n=0");
    EXPECT_EQ(fixed->Control()->text->text, "first");
    EXPECT_EQ(options->Control()->dropdown->options.size(), 1u);
    EXPECT_FALSE(toggle->Control()->toggle->IsOn());

    // Both sources change at once, so the single frame after them separates the bound label, which
    // follows, from the plain one, which does not.
    n = 1;
    plain = "second";
    Frames(1);
    EXPECT_EQ(live->Control()->text->text, "n=1");
    EXPECT_EQ(fixed->Control()->text->text, "first");  // applied once
    EXPECT_EQ(options->Control()->dropdown->options.size(), 2u);
    EXPECT_TRUE(toggle->Control()->toggle->IsOn());
    EXPECT_FLOAT_EQ(slider->Control()->slider->Value(), 1.0f);
    EXPECT_EQ(slider->Control()->valueText->text, "1");
    // A change that comes from the binding is reported to the listener just like one made by the
    // user.
    EXPECT_EQ(*heard, std::vector<float>{1.0f});  // the value set at creation reached nobody
    live->DestroyComponents();                     // before `n` goes
    options->DestroyComponents();
    toggle->DestroyComponents();
    slider->DestroyComponents();
    // Destroying the controls is not enough, as a later frame would make them again and call the
    // functions. With the group empty, nothing reads n after this test returns.
    Items().Clear();
}

// OnOpen runs on the first opening and its items are then kept. Closing and reopening does not run
// it again, but a newly made control starts closed and does.
TEST_F(DebugWindowTest, AFoldoutFillsItsGroupOnceUntilItsControlIsMadeAgain)
{
    Boot();
    auto fills = std::make_shared<int>(0);
    auto foldout = DebugWindow::Foldout()->Label("More")->OnOpen([fills](DebugWindow::Group& g) {
        ++*fills;
        g.Add(DebugWindow::Button()->Text("inner"));
        g.Add(DebugWindow::Button()->Text("inner 2"));
    });
    Items().Add(foldout);
    OpenExpanded();
    DebugWindowFoldout* control = foldout->Control();
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(foldout->isOpen);
    EXPECT_EQ(control->toggleText->text, "\xE2\x96\xB6");
    // Closed, the foldout is only as high as its header. Open, it is the header plus the content,
    // as checked further down.
    EXPECT_FLOAT_EQ(Height(control), Height(control->header.Get()));

    Tap(control->button.Get());
    EXPECT_TRUE(foldout->isOpen);
    EXPECT_EQ(control->toggleText->text, "\xE2\x96\xBC");
    Frames(2);
    ASSERT_EQ(foldout->group->Count(), 2);
    auto* inner = foldout->group->Contents()[0]->GetBehaviour();
    ASSERT_NE(inner, nullptr);
    // Sub-items are 20 narrower than the foldout itself: 400 - 20 = 380.
    EXPECT_FLOAT_EQ(Width(inner), 400.0f - 20.0f);
    EXPECT_FLOAT_EQ(Height(control), Height(control->header.Get()) + Height(control->content.Get()));
    EXPECT_GT(Height(control->content.Get()), 0.0f);

    Tap(control->button.Get());  // closed: the sub-items lose their controls, keep their place
    EXPECT_FALSE(foldout->isOpen);
    EXPECT_EQ(foldout->group->Contents()[0]->GetBehaviour(), nullptr);
    Tap(control->button.Get());
    Frames(1);
    // The reopening made new controls for the items already in the group. Filling again would have
    // added both buttons a second time.
    EXPECT_EQ(*fills, 1);
    EXPECT_NE(foldout->group->Contents()[0]->GetBehaviour(), nullptr);

    // A foldout whose control was destroyed is made anew and fills again.
    foldout->DestroyComponents();
    Frames(1);
    ASSERT_NE(foldout->Control(), nullptr);
    EXPECT_FALSE(foldout->isOpen);
    // Calls the click handler directly in place of a tap. The foldout is closed at this point, so
    // this opens it and fills the group again.
    foldout->OnClick();
    EXPECT_EQ(*fills, 2);
}

// While the field is being edited its binding is held off, and it takes over again once the
// editing has ended.
TEST_F(DebugWindowTest, AnEditedFieldIsNotOverwrittenByItsBinding)
{
    Boot();
    auto field = DebugWindow::InputField()->Value([] { return std::string("bound"); })->Placeholder("type");
    auto ended = std::make_shared<std::vector<std::string>>();
    field->OnEndEdit([ended](const std::string& t) { ended->push_back(t); });
    Items().Add(field);
    OpenExpanded();
    platform::ui::InputField* input = field->Control()->inputField.Get();
    EXPECT_EQ(input->GetText(), "bound");
    EXPECT_EQ(static_cast<platform::ui::Text*>(input->placeholder.Get())->text, "type");

    Tap(field->Control()->button.Get());  // the button starts editing
    ASSERT_TRUE(input->IsFocused());
    Backend().TypeText("!");
    // Several frames, so that a binding still being applied would have had its chance to replace
    // the typed text.
    Frames(3);
    EXPECT_EQ(input->GetText(), "bound!");
    Backend().KeyDown(platform::KeyCode::Return);
    Frames(1);
    Backend().KeyUp(platform::KeyCode::Return);
    // The listener gets the edited text, once, even though the binding puts the old value back
    // right after.
    EXPECT_EQ(*ended, std::vector<std::string>{"bound!"});
    Frames(1);
    EXPECT_EQ(input->GetText(), "bound");  // not editing: the binding again
}

// The scroll position runs from 1 at the top to 0 at the bottom. One wheel step moves it by 100
// divided by the content height, here 100 / 1000 = 0.1.
TEST_F(DebugWindowTest, TheWheelScrollsAHundredUnitsOfTheContentHeight)
{
    Boot();
    for (int i = 0; i < 25; ++i) AddButton();  // 25 x 40: a content 1000 high
    OpenExpanded();
    Frames(1);
    ASSERT_FLOAT_EQ(window->scroll->content->sizeDelta.y, 1000.0f);
    EXPECT_TRUE(window->VerticalScrollbar()->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(window->scroll->vertical);
    // The wheel works only with a selection inside the window, so the first item is selected
    // before scrolling.
    Select(static_cast<DebugWindow::ContentButton&>(*Items().Contents()[0]).Control()->button.Get());
    Frames(1);
    EXPECT_FLOAT_EQ(window->scroll->GetVerticalNormalizedPosition(), 1.0f);

    // Each step starts where the one before ended: 1 - 0.1 = 0.9, the two tiny movements are
    // ignored, 0.9 - 0.2 = 0.7, and 0.7 + 0.5 is held at 1.
    const std::pair<float, float> steps[] = {{-1, 0.9f}, {0.001f, 0.9f}, {-0.001f, 0.9f}, {-2, 0.7f}, {5, 1.0f}};
    for (const auto& [wheel, expected] : steps) {
        Backend().Scroll(0, wheel);
        Frames(1);
        EXPECT_NEAR(window->scroll->GetVerticalNormalizedPosition(), expected, 1e-4) << wheel;
    }

    // Without a selection in the window the wheel does nothing.
    Tap(Vector2{8, 8});  // outside the window (the screen below may take the selection)
    // Either nothing is selected or the selection belongs to the screen below. Both count as no
    // selection in the window.
    ASSERT_FALSE(Selected() && window->IsChild(Selected()));
    Backend().Scroll(0, -1);
    Frames(1);
    EXPECT_NEAR(window->scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4);
}

// Each case starts from a new window of 431 x 400 and drags one handle. The size changes on the
// dragged side only and stops at 100.
TEST_F(DebugWindowTest, AResizeStopsAtAHundredWithTheOppositeEdgeFixedAndThePivotComesBack)
{
    // The two flags say which edges must not move: the top or else the bottom, and the left or
    // else the right.
    struct Case {
        Type handle;
        Vector2 move;   // screen pixels
        bool keepTop;   // which corner stays put
        bool keepLeft;
        Vector2 size;   // afterwards
    };
    // One pixel is one canvas unit here. Dragging the left edge out by 40 gives 431 + 40 = 471;
    // moving the bottom up by 500 would give 400 - 500, so the height stops at 100.
    const Case cases[] = {
        {Type::ResizeBottom, {0, 500}, true, true, {431, 100}},      // up, past the minimum
        {Type::ResizeBottom, {0, -50}, true, true, {431, 450}},      // down: taller
        {Type::ResizeRight, {-600, 0}, true, true, {100, 400}},      // in from the right
        {Type::ResizeLeft, {-40, 0}, true, false, {471, 400}},       // out to the left
        {Type::ResizeTopLeft, {30, -30}, false, false, {401, 370}},  // in from the top-left corner
        {Type::ResizeBottomRight, {20, -20}, true, true, {451, 420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.handle));
        Boot();
        OpenExpanded();
        DebugWindowDrag* handle = Handle(c.handle);
        ASSERT_NE(handle, nullptr);
        // Taken before the drag, as the fixed edges are compared with where they stood at the
        // start.
        const Vector2 topLeft = TopLeft(window), bottomRight = BottomRight(window);
        const Vector2 from = Centre(handle);
        Drag(from, from + c.move, 2);
        EXPECT_FLOAT_EQ(Width(window), c.size.x);
        EXPECT_FLOAT_EQ(Height(window), c.size.y);
        EXPECT_FLOAT_EQ(window->SizeDelta().x, c.size.x);
        EXPECT_FLOAT_EQ(window->SizeDelta().y, c.size.y);
        EXPECT_FLOAT_EQ(Height(window->windowRect.Get()), c.size.y);
        const Vector2 tl = TopLeft(window), br = BottomRight(window);
        // Each axis is checked on its own, since a handle on the left side holds the right edge
        // while the top may still be the fixed one.
        if (c.keepTop) EXPECT_FLOAT_EQ(tl.y, topLeft.y); else EXPECT_FLOAT_EQ(br.y, bottomRight.y);
        if (c.keepLeft) EXPECT_FLOAT_EQ(tl.x, topLeft.x); else EXPECT_FLOAT_EQ(br.x, bottomRight.x);
        // The pivot is back at the centre after the drag, whichever handle was used.
        EXPECT_EQ(platform::ui::RectOf(window)->pivot, (Vector2{0.5f, 0.5f}));
        Frames(1);
        EXPECT_EQ(TopLeft(window), tl);  // no jump after the drag
        TearDown();
    }
}

// Pointer movement arrives in screen pixels but the window's position is in canvas units, so the
// distance has to be scaled by the ratio of the two.
TEST_F(DebugWindowTest, AMoveFollowsThePointerInCanvasUnits)
{
    // 480 x 270 pixels: the canvas (960 x 540 units) is twice the screen.
    Boot(480, 270);
    PressF1();
    DebugWindowDrag* move = Handle(Type::Move, false);  // collapsed: the header's handle of its own set
    ASSERT_NE(move, nullptr);
    platform::ui::RectTransform* rect = platform::ui::RectOf(window);
    const Vector2 before = rect->anchoredPosition;
    const Vector2 from = Centre(move);
    Drag(from, from + Vector2{10, 0});
    // 10 pixels on a canvas of twice the screen's size make 20 units.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x - before.x, 20.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y - before.y, 0.0f);
    // The handle has moved along with the window, so its centre is worked out again. The first
    // drag left y alone, so -15 pixels show as -30 units from the original position.
    Drag(Centre(move), Centre(move) + Vector2{0, -15});
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y - before.y, -30.0f);
    EXPECT_EQ(rect->pivot, (Vector2{0.5f, 0.5f}));
}

// A resize relies on this: the pivot can be changed without a visible jump only if the position is
// corrected at the same time.
TEST_F(DebugWindowTest, SetPivotMovesThePivotButNotTheWindow)
{
    Boot();
    OpenExpanded();
    DebugWindowDrag* handle = Handle(Type::ResizeTopRight);
    const platform::Rect before = platform::ui::RectOf(window)->WorldRect();
    // The pivots are set one after another without a reset, so each change starts from the
    // previous pivot and not from the centre.
    for (const Vector2& pivot : DebugWindowDrag::DragPivot) {
        handle->SetPivot(pivot);
        EXPECT_EQ(platform::ui::RectOf(window)->pivot, pivot);
        const platform::Rect now = platform::ui::RectOf(window)->WorldRect();
        // Compared with the rectangle from before the loop, so small shifts that add up over
        // several pivots would show as well.
        EXPECT_FLOAT_EQ(now.x, before.x);
        EXPECT_FLOAT_EQ(now.y, before.y);
    }
}

}  // namespace
