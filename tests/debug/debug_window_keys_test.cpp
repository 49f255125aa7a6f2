// The debug window driven by the menu keys of the scripted provider: the
// header, items, rows, drop-downs, fields, sliders, foldouts and pages, the
// scrollbar and the scroll keys, and keeping the selection in view.
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/debug/DebugWindowFixture.h"

namespace {

using W = DebugWindow;
using Bit = DebugWindow::InputKey;

class DebugWindowKeysTest : public DebugWindowFixture {
protected:
    std::shared_ptr<W::ContentButton> AddButton(const std::string& text = "B")
    {
        auto b = W::Button()->Text(text);
        Items().Add(b);
        return b;
    }
    // A row of buttons with these texts; its cells.
    std::vector<std::shared_ptr<W::ContentButton>> AddRow(std::initializer_list<const char*> texts)
    {
        auto row = W::HorizontalGroup();
        std::vector<std::shared_ptr<W::ContentButton>> cells;
        for (const char* t : texts) {
            cells.push_back(W::Button()->Text(t));
            row->Add(cells.back());
        }
        Items().Add(row);
        return cells;
    }
    static Selectable* ButtonOf(const W::ContentPtr& item)
    {
        return static_cast<W::ContentButton&>(*item).Control()->button.Get();
    }
    static Selectable* ButtonOf(const std::shared_ptr<W::ContentButton>& item) { return item->Control()->button.Get(); }
    void SelectNow(Selectable* s)
    {
        Select(s);
        Frames(1);
    }
    float Position() const { return window->scroll->GetVerticalNormalizedPosition(); }
    void SetPosition(float p)
    {
        window->scroll->SetVerticalNormalizedPosition(p);
        Frames(1);
    }
};

TEST_F(DebugWindowKeysTest, TheHeaderTogglesCollapseAndMovesToTheCloseButtonAndTheNearestItem)
{
    Boot();
    const auto cells = AddRow({"a", "b", "c"});
    auto below = AddButton("below");
    OpenExpanded();
    ASSERT_EQ(Selected(), window->openButton.Get());

    // Down: the control nearest by |dx| + 100 |dy| is the row's first cell.
    Press(Key::Down);
    EXPECT_EQ(Selected(), ButtonOf(cells[0]));
    // Up on the first item: the header toggle again.
    Press(Key::Up);
    EXPECT_EQ(Selected(), window->openButton.Get());

    // Left or Right between the toggle and the close button.
    Press(Key::Right);
    EXPECT_EQ(Selected(), window->closeWindowButton.Get());
    Press(Key::Left);
    EXPECT_EQ(Selected(), window->openButton.Get());
    Press(Key::Left);
    EXPECT_EQ(Selected(), window->closeWindowButton.Get());
    Press(Key::Down);  // from the close button too: the cell nearest to it
    EXPECT_EQ(Selected(), ButtonOf(cells[2]));

    // Decide on the toggle collapses; Down then goes nowhere.
    SelectNow(window->openButton.Get());
    Press(Key::Decide);
    EXPECT_FALSE(window->IsExpanded());
    Press(Key::Down);
    EXPECT_EQ(Selected(), window->openButton.Get());
    Press(Key::Decide);
    EXPECT_TRUE(window->IsExpanded());

    // Without its close button the toggle keeps Left and Right.
    window->SetVisibleCloseWindowButton(false);
    Press(Key::Right);
    EXPECT_EQ(Selected(), window->openButton.Get());
    window->SetVisibleCloseWindowButton(true);

    // Decide on the close button closes the window.
    auto closed = std::make_shared<int>(0);
    window->SetOnCloseWindow([closed] { ++*closed; });
    SelectNow(window->closeWindowButton.Get());
    Press(Key::Decide);
    EXPECT_FALSE(window->IsOpenWindow());
    EXPECT_EQ(*closed, 1);
    (void)below;
}

TEST_F(DebugWindowKeysTest, ARowMovesSidewaysAndHandsOnWhatItDoesNotUse)
{
    Boot();
    auto above = AddButton("above");
    const auto cells = AddRow({"a", "b", "c"});
    auto below = AddButton("below");
    OpenExpanded();

    SelectNow(ButtonOf(cells[1]));
    Press(Key::Right);
    EXPECT_EQ(Selected(), ButtonOf(cells[2]));
    Press(Key::Right);  // nothing right of the third: Right stays unused (no scrollbar to take it)
    EXPECT_EQ(Selected(), ButtonOf(cells[2]));
    EXPECT_TRUE(view->LastInput().Is(Bit::Right));
    ASSERT_FALSE(window->VerticalScrollbar()->GetGameObject()->GetActiveSelf());
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_EQ(Selected(), ButtonOf(cells[0]));
    Press(Key::Up);  // out of the row: the previous item of the window's group
    EXPECT_EQ(Selected(), ButtonOf(above));
    Press(Key::Down);
    EXPECT_EQ(Selected(), ButtonOf(cells[1]));  // into the row: the cell nearest to the item above
    SelectNow(ButtonOf(cells[2]));
    Press(Key::Down);
    EXPECT_EQ(Selected(), ButtonOf(below));
}

TEST_F(DebugWindowKeysTest, DecideFiresButtonsAndFlipsToggles)
{
    Boot();
    auto clicks = std::make_shared<int>(0);
    auto states = std::make_shared<std::vector<bool>>();
    auto button = W::Button()->Text("go")->OnClick([clicks] { ++*clicks; });
    auto toggle = W::Toggle()->OnValueChanged([states](bool on) { states->push_back(on); });
    Items().Add({button, toggle});
    OpenExpanded();
    SelectNow(ButtonOf(button));
    Press(Key::Decide);
    EXPECT_EQ(*clicks, 1);
    Press(Key::Down);
    EXPECT_EQ(Selected(), toggle->Control()->toggle.Get());
    Press(Key::Decide);
    Press(Key::Decide);
    EXPECT_EQ(*states, (std::vector<bool>{true, false}));
    Tap(toggle->Control()->toggle.Get());  // the pointer too
    EXPECT_EQ(*states, (std::vector<bool>{true, false, true}));
}

TEST_F(DebugWindowKeysTest, ADropDownOpensWalksChoosesAndCancels)
{
    Boot();
    auto chosen = std::make_shared<std::vector<int>>();
    auto dropdown = W::Dropdown()
                        ->Options(std::vector<std::string>{"zero", "one", "two"})
                        ->OnValueChanged([chosen](int i) { chosen->push_back(i); });
    Items().Add(dropdown);
    OpenExpanded();
    platform::ui::Dropdown* d = dropdown->Control()->dropdown.Get();
    SelectNow(d);

    Press(Key::Decide);
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_EQ(d->Items().size(), 3u);
    EXPECT_EQ(Selected(), d->Items()[0]);
    Press(Key::Up);  // nothing above the first entry
    EXPECT_EQ(Selected(), d->Items()[0]);
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(Selected(), d->Items()[2]);
    Press(Key::Up);
    EXPECT_EQ(Selected(), d->Items()[1]);
    Press(Key::Decide);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->Value(), 1);
    EXPECT_EQ(Selected(), d);
    EXPECT_EQ(*chosen, std::vector<int>{1});

    Press(Key::Decide);
    ASSERT_TRUE(d->IsExpanded());
    Press(Key::Down);
    Press(Key::Cancel);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(Selected(), d);
    EXPECT_EQ(d->Value(), 1);
    EXPECT_EQ(*chosen, std::vector<int>{1});
}

TEST_F(DebugWindowKeysTest, AFieldKeepsTheArrowsWhileEditedAndItsButtonStartsEditing)
{
    Boot();
    auto before = AddButton("before");
    auto field = W::InputField();
    Items().Add(field);
    auto after = AddButton("after");
    OpenExpanded();
    SelectNow(ButtonOf(before));
    Press(Key::Down);
    ASSERT_EQ(Selected(), field->Control()->button.Get());  // the field is reached through its button
    Press(Key::Decide);
    platform::ui::InputField* input = field->Control()->inputField.Get();
    ASSERT_EQ(Selected(), input);
    ASSERT_TRUE(input->IsFocused());
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
        Press(k);
        EXPECT_EQ(Selected(), input);
        EXPECT_TRUE(input->IsFocused());
    }
    Backend().KeyDown(platform::KeyCode::Return);  // ends the editing
    Frames(1);
    Backend().KeyUp(platform::KeyCode::Return);
    Frames(1);
    ASSERT_FALSE(input->IsFocused());
    Press(Key::Down);  // not edited: the field hands over to its button, and Down moves on
    EXPECT_EQ(Selected(), ButtonOf(after));
}

TEST_F(DebugWindowKeysTest, LAndRStepSliders)
{
    Boot();
    auto plain = W::Slider();
    auto whole = W::Slider()->MinMax(0.0f, 10.0f)->WholeNumbers(true)->Value(3.0f);
    auto heard = std::make_shared<std::vector<float>>();
    whole->OnValueChanged([heard](float v) { heard->push_back(v); });
    Items().Add({plain, whole});
    OpenExpanded();
    platform::ui::Slider* p = plain->Control()->slider.Get();
    platform::ui::Slider* w = whole->Control()->slider.Get();

    SelectNow(p);
    Press(Key::R);
    Press(Key::R);
    EXPECT_NEAR(p->Value(), 0.02f, 1e-6);
    Press(Key::L);
    EXPECT_NEAR(p->Value(), 0.01f, 1e-6);
    Press(Key::L);
    Press(Key::L);  // held at the minimum
    EXPECT_FLOAT_EQ(p->Value(), 0.0f);
    EXPECT_EQ(plain->Control()->valueText->text, "0");

    Press(Key::Down);
    ASSERT_EQ(Selected(), w);
    Press(Key::R);
    EXPECT_FLOAT_EQ(w->Value(), 4.0f);
    Press(Key::L);
    Press(Key::L);
    EXPECT_FLOAT_EQ(w->Value(), 2.0f);
    EXPECT_EQ(whole->Control()->valueText->text, "2");
    EXPECT_EQ(*heard, (std::vector<float>{4.0f, 3.0f, 2.0f}));

    // L and R in one frame: both used up, nothing moves.
    DebugWindow::InputWork both;
    both.Set(Bit::L);
    both.Set(Bit::R);
    both.Set(Bit::Up);
    whole->OnInput(both, w);
    EXPECT_FALSE(both.Is(Bit::L));
    EXPECT_FALSE(both.Is(Bit::R));
    EXPECT_TRUE(both.Is(Bit::Up));
    EXPECT_FLOAT_EQ(w->Value(), 2.0f);
}

TEST_F(DebugWindowKeysTest, AFoldoutIsEnteredFromItsHeaderAndLeftAtBothEnds)
{
    Boot();
    auto before = AddButton("before");
    std::vector<std::shared_ptr<W::ContentButton>> inner;
    for (const char* t : {"one", "two"}) inner.push_back(W::Button()->Text(t));
    auto foldout = W::Foldout()->Label("More")->OnOpen([inner](W::Group& g) {
        for (const auto& b : inner) g.Add(b);
    });
    Items().Add(foldout);
    auto after = AddButton("after");
    OpenExpanded();
    Selectable* header = foldout->Control()->button.Get();

    SelectNow(ButtonOf(before));
    Press(Key::Down);
    EXPECT_EQ(Selected(), header);
    Press(Key::Down);  // closed: past it
    EXPECT_EQ(Selected(), ButtonOf(after));
    Press(Key::Up);
    EXPECT_EQ(Selected(), header);
    Press(Key::Decide);
    ASSERT_TRUE(foldout->isOpen);
    Frames(2);
    Press(Key::Down);
    EXPECT_EQ(Selected(), ButtonOf(inner[0]));
    Press(Key::Up);  // the first sub-item: the header
    EXPECT_EQ(Selected(), header);
    SelectNow(ButtonOf(inner[1]));
    Press(Key::Down);  // the last sub-item: the item after the foldout
    EXPECT_EQ(Selected(), ButtonOf(after));
    Press(Key::Up);  // from below: the nearest sub-item, not the header
    EXPECT_EQ(Selected(), ButtonOf(inner[1]));
}

TEST_F(DebugWindowKeysTest, PageArrowsAndPageItemsMoveBetweenEachOther)
{
    Boot();
    auto before = AddButton("before");
    // Three pages, opened on the middle one: both arrows shown; each page
    // holds a row of two buttons.
    auto pages = W::Page()->Page(1);
    static const char* const names[3][2] = {{"l0", "r0"}, {"l1", "r1"}, {"l2", "r2"}};
    for (int p = 0; p < 3; ++p)
        pages->AddPage([p](W::Group& g) {
            g.Add(W::HorizontalGroup()->Add(W::Button()->Text(names[p][0]))->Add(W::Button()->Text(names[p][1])));
        });
    Items().Add(pages);
    // One page: both arrows hidden.
    auto single = W::Page()->AddPage([](W::Group& g) { g.Add(W::Button()->Text("only")); });
    Items().Add(single);
    OpenExpanded();
    Frames(1);
    DebugWindowPage* c = pages->Control();
    auto cell = [&](int index) {
        auto& row = static_cast<W::ContentHorizontalGroup&>(*pages->group->Contents()[0]);
        return ButtonOf(row.group->Contents()[static_cast<std::size_t>(index)]);
    };

    SelectNow(cell(1));
    Press(Key::Up);  // both arrows shown: the nearer one
    EXPECT_EQ(Selected(), c->right.Get());
    SelectNow(cell(0));
    Press(Key::Up);
    EXPECT_EQ(Selected(), c->left.Get());
    Press(Key::Right);
    EXPECT_EQ(Selected(), c->right.Get());
    Press(Key::Down);
    EXPECT_EQ(Selected(), cell(1));  // the nearest item of the page

    SelectNow(c->right.Get());
    Press(Key::Decide);  // the last page: the right arrow goes, the left one is selected
    EXPECT_EQ(c->pageCount->text, "PAGE 3/3");
    EXPECT_EQ(Selected(), c->left.Get());
    Press(Key::Right);  // no next page: Right is used up, nothing moves
    EXPECT_EQ(Selected(), c->left.Get());
    EXPECT_FALSE(view->LastInput().Is(Bit::Right));
    Press(Key::Up);  // from an arrow: out of the page
    EXPECT_EQ(Selected(), ButtonOf(before));

    // Arrows hidden: Up goes on to the enclosing group.
    Selectable* only = ButtonOf(single->group->Contents()[0]);
    SelectNow(only);
    Press(Key::Up);
    EXPECT_NE(Selected(), only);
    EXPECT_TRUE(pages->IsChild(Selected()));
}

TEST_F(DebugWindowKeysTest, TheScrollbarAndTheScrollKeysMoveByTheContentHeight)
{
    Boot();
    for (int i = 0; i < 25; ++i) AddButton(std::to_string(i));  // 1000 high
    OpenExpanded();
    Frames(1);
    platform::ui::Scrollbar* bar = window->VerticalScrollbar();
    ASSERT_TRUE(bar->GetGameObject()->GetActiveSelf());
    Selectable* first = ButtonOf(Items().Contents()[0]);
    SelectNow(first);

    Press(Key::Right);  // an ordinary item: over to the scrollbar
    EXPECT_EQ(Selected(), bar);
    EXPECT_EQ(window->ScrollPrevSelectable(), first);
    Press(Key::Down);
    EXPECT_NEAR(Position(), 0.9f, 1e-4);
    Press(Key::Down);
    Press(Key::Up);
    EXPECT_NEAR(Position(), 0.9f, 1e-4);
    Press(Key::Left);  // back to the item selected before the scrollbar
    EXPECT_EQ(Selected(), first);

    SetPosition(1.0f);
    SelectNow(first);
    Press(Key::Y);  // towards the bottom by 500 / h
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    Press(Key::Y);
    EXPECT_NEAR(Position(), 0.0f, 1e-4);
    Press(Key::X);
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    Press({Key::X, Key::Y});  // both: both applied
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    EXPECT_EQ(Selected(), first);
}

TEST_F(DebugWindowKeysTest, AnItemSelectedByKeysOutsideTheViewIsScrolledJustIntoIt)
{
    Boot();
    for (int i = 0; i < 25; ++i) AddButton(std::to_string(i));  // 40 each: 1000 high
    OpenExpanded();
    Frames(1);
    const float viewport = Height(window->scroll->Viewport());
    ASSERT_FLOAT_EQ(viewport, 360.0f);  // 9 items
    auto item = [&](int i) { return ButtonOf(Items().Contents()[static_cast<std::size_t>(i)]); };

    SelectNow(item(8));  // the last one fully in view
    Press(Key::Down);
    EXPECT_EQ(Selected(), item(9));
    // Its bottom edge comes to the viewport's bottom edge: 40 of 640 scrolled.
    EXPECT_NEAR(Position(), 1.0f - 40.0f / 640.0f, 1e-4);
    Press(Key::Up);  // in view: no scroll
    EXPECT_NEAR(Position(), 1.0f - 40.0f / 640.0f, 1e-4);
    for (int i = 0; i < 8; ++i) Press(Key::Up);
    EXPECT_EQ(Selected(), item(0));  // its top edge to the viewport's top
    EXPECT_NEAR(Position(), 1.0f, 1e-4);

    // A content no taller than the viewport never scrolls.
    Items().Clear();
    for (int i = 0; i < 3; ++i) AddButton(std::to_string(i));
    Frames(2);
    const float still = Position();
    SelectNow(item(0));
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(Selected(), item(2));
    EXPECT_FLOAT_EQ(Position(), still);
    EXPECT_FALSE(window->VerticalScrollbar()->GetGameObject()->GetActiveSelf());
    Press(Key::Right);  // no scrollbar to go to
    EXPECT_EQ(Selected(), item(2));
}

TEST_F(DebugWindowKeysTest, KeysReachTheWindowOnlyWhileItHasTheFocus)
{
    Boot();
    auto clicks = std::make_shared<int>(0);
    auto button = W::Button()->OnClick([clicks] { ++*clicks; });
    Items().Add(button);
    OpenExpanded();
    SelectNow(ButtonOf(button));
    Press(Key::Decide);
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(button->Control()->text->text, "");  // no text binding: empty

    // The focus given away by the gesture: the layer is the application's
    // again and the window hears nothing.
    auto answer = std::make_shared<std::string>();
    OpenList(answer);
    ASSERT_FALSE(window->IsFocus());
    SelectNow(ButtonOf(button));  // a selection in the window takes the focus back...
    EXPECT_TRUE(window->IsFocus());
    PressF1();  // ...and the gesture gives it up again
    EXPECT_FALSE(window->IsFocus());
    EXPECT_EQ(ViewManager::InputLayer(), 0);
    Press(Key::Decide);
    EXPECT_EQ(*clicks, 1);
}

TEST(DebugWindowDistance, WeighsVerticalOffsetsAHundredTimes)
{
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
    auto* a = platform::GameObject::Create("a");
    auto* b = platform::GameObject::Create("b");
    auto* bare = platform::GameObject::Create("bare");
    auto* ra = a->AddComponent<platform::ui::RectTransform>();
    auto* rb = b->AddComponent<platform::ui::RectTransform>();
    auto* other = bare->AddComponent<platform::ui::Button>();
    ra->anchoredPosition = {10, 20};
    rb->anchoredPosition = {13, 18};
    EXPECT_FLOAT_EQ(DebugWindow::CheckComponentDistance(ra, rb), 3.0f + 200.0f);
    EXPECT_FLOAT_EQ(DebugWindow::CheckComponentDistance(rb, ra), 203.0f);
    constexpr float far = std::numeric_limits<float>::max();
    EXPECT_EQ(DebugWindow::CheckComponentDistance(ra, nullptr), far);
    EXPECT_EQ(DebugWindow::CheckComponentDistance(nullptr, rb), far);
    EXPECT_EQ(DebugWindow::CheckComponentDistance(ra, other), far);  // no rectangle
    engine.Shutdown();
}

TEST(DebugWindowInputWork, TakesKeysOutOneByOne)
{
    DebugWindow::InputWork w;
    w.Set(Bit::Up);
    w.Set(Bit::Decide);
    EXPECT_TRUE(w.Is(Bit::Up));
    EXPECT_TRUE(w.Is(static_cast<Bit>(static_cast<int>(Bit::Down) | static_cast<int>(Bit::Decide))));
    w.Reset(Bit::Up);
    EXPECT_FALSE(w.Is(Bit::Up));
    EXPECT_TRUE(w.Is(Bit::Decide));
    w.Clear();
    EXPECT_EQ(w.keys, Bit::None);
}

}  // namespace
