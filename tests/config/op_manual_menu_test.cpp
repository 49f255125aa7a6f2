// The key guide through the application: opened with --open
// OpManualMenuScreen under each keyboard layout the input manager reports,
// answered by touches on its tabs and the platform's back key.
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "frame/DescriptionView.h"
#include "frame/MessageManager.h"
#include "input/GameKeyboardInput.h"

namespace {

using Tab = OpManualMenuView::eTab;
using Msg = MenuMessage::Label;
using Layout = GameInputManager::eKeyboardLayout;

constexpr std::int32_t C(char letter) { return LetterCode(letter); }
// The key code expected on the cancel row, which is the same under all three layouts.
constexpr std::int32_t kShift = 304;

// In row order: entry i is the caption of row i on both tabs. The key tables of the tests below
// use the same index, so a row that moves has to move in all of them.
const Msg kCaptions[] = {
    Msg::OPMANUALMENU_CAPTION_CURSOR_UP,   Msg::OPMANUALMENU_CAPTION_CURSOR_DOWN, Msg::OPMANUALMENU_CAPTION_CURSOR_LEFT,
    Msg::OPMANUALMENU_CAPTION_CURSOR_RIGHT, Msg::OPMANUALMENU_CAPTION_DECIDE,     Msg::OPMANUALMENU_CAPTION_CANCEL,
    Msg::OPMANUALMENU_CAPTION_CHANGE_LANGUAGE, Msg::OPMANUALMENU_CAPTION_OPTION_MENU,
};

// Opens the guide under a chosen layout and gives the tests its rows in one order for both
// arrangements.
class KeyGuideTest : public ConfigFixture {
protected:
    // The layout is set through a static call and would carry over into the next test, so it goes
    // back to QWERTY before the base fixture takes the rest down.
    void TearDown() override
    {
        GameInputManager::SetKeyboardLayout(Layout::QWERTY);
        ConfigFixture::TearDown();
    }
    std::shared_ptr<OpManualMenuScreen> Screen() { return Find<OpManualMenuScreen>(); }
    OpManualMenuView& View() { return *Screen()->View(); }
    // A failed ASSERT in here leaves only this helper, and the calling test runs on after it.
    void OpenGuide(Layout layout, int width = 960, int height = 540)
    {
        // The layout has to be in place before the screen opens, because the tests expect the rows
        // to match it from the start.
        GameInputManager::SetKeyboardLayout(layout);
        Open("OpManualMenuScreen", width, height);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(View().IsInteractable());
    }
    // The rows of a page in reading order: landscape left then right, or portrait.
    std::vector<ViewComponentCollection*> Rows(O o, Tab tab)
    {
        std::vector<ViewComponentCollection*> rows;
        // Portrait keeps all its rows in the list asked for with left = true, so its loop stops
        // before the second pass. Landscape joins two lists: with four rows in each, row 5 of the
        // page is index 0 of the right list and index 4 here.
        for (bool left : {true, false}) {
            if (o == O::Portrait && !left) break;
            for (const auto& row : View().GetMenuItem(o, tab, left)->m_menuItem) rows.push_back(row.Get());
        }
        return rows;
    }
};

TEST_F(KeyGuideTest, TheKeyboardRowsFollowTheLayoutInBothArrangements)
{
    const struct {
        Layout layout;
        std::vector<std::int32_t> keys;
    } layouts[] = {
        {Layout::QWERTY, {C('W'), C('S'), C('A'), C('D'), C('X'), kShift, C('Q'), C('R')}},
        {Layout::QWERTZ, {C('W'), C('S'), C('A'), C('D'), C('X'), kShift, C('Q'), C('R')}},
        {Layout::AZERTY, {C('Z'), C('S'), C('Q'), C('D'), C('X'), kShift, C('A'), C('R')}},
    };
    // Each layout gets a newly opened guide; the layout is not switched under an open one.
    for (const auto& l : layouts) {
        OpenGuide(l.layout);
        EXPECT_EQ(View().GetTab(), Tab::Keyboard);
        // Landscape: rows 1-4 on the left, 5-8 on the right; portrait: all eight.
        EXPECT_EQ(View().GetMenuItem(O::Landscape, Tab::Keyboard, true)->m_menuItem.size(), 4u);
        EXPECT_EQ(View().GetMenuItem(O::Landscape, Tab::Keyboard, false)->m_menuItem.size(), 4u);
        for (O o : {O::Landscape, O::Portrait}) {
            const auto rows = Rows(o, Tab::Keyboard);
            // A fatal check, since the loop below indexes kCaptions and the layout's keys by row
            // and both hold eight entries.
            ASSERT_EQ(rows.size(), 8u);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(OpManualMenuView::RowText(rows[i], o)->GetLabel(), kCaptions[i]) << i;
                const auto glyphs = OpManualMenuView::RowKeyImages(rows[i], o);
                // A row carries two key images. A keyboard row uses the first and keeps the second
                // hidden, so the count is checked before either is read.
                ASSERT_EQ(glyphs.size(), 2u);
                EXPECT_EQ(glyphs[0]->GetKeyCode(), l.keys[i]) << static_cast<int>(l.layout) << " row " << i;
                EXPECT_FALSE(glyphs[1]->GetGameObject()->GetActiveSelf());
            }
        }
        // What the guide says is what the window's keyboard does in the menus.
        const auto& menuKeys = GameKeyboardInput::MenuDataList(l.layout);
        // The logical keys in caption order. Paired with the layout's key codes they must equal
        // the keyboard's own menu table entry by entry: under AZERTY entry 0 is Key::Up with Z,
        // and entry 6 is Key::ChangeLanguage with A.
        const GameInputManager::Key said[] = {Key::Up,     Key::Down,   Key::Left,           Key::Right,
                                              Key::Decide, Key::Cancel, Key::ChangeLanguage, Key::GameOptionMenu};
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(menuKeys[i], GameKeyboardInput::InputData(said[i], l.keys[i])) << i;
    }
}

TEST_F(KeyGuideTest, TheControllerTabShowsLogicalKeysWithDecideAndCancelCrossed)
{
    OpenGuide(Layout::QWERTY, 540, 960);
    EXPECT_TRUE(View().GetRootKeyboard(O::Portrait)->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().GetRootController(O::Portrait)->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), MessageManager::GetText(Msg::OPMANUALMENU_HELP));
    // Tab button 1 is the controller tab and button 0 the keyboard tab.
    Touch(View().GetTabButton(O::Portrait)[1]);
    EXPECT_EQ(View().GetTab(), Tab::Controller);
    // The window is upright here, but the touch has to switch the hidden landscape page too, or
    // turning the window would bring back the old tab.
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_FALSE(View().GetRootKeyboard(o)->GetGameObject()->GetActiveSelf());
        EXPECT_TRUE(View().GetRootController(o)->GetGameObject()->GetActiveSelf());
    }
    // Cancel stands before Decide, the reverse of the captions: row 4 reads "decide" and shows the
    // Cancel key, row 5 reads "cancel" and shows the Decide key. The last two rows, language and
    // option menu, show ZL and ZR.
    const Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Cancel, Key::Decide, Key::ZL, Key::ZR};
    for (O o : {O::Landscape, O::Portrait}) {
        const auto rows = Rows(o, Tab::Controller);
        ASSERT_EQ(rows.size(), 8u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(OpManualMenuView::RowText(rows[i], o)->GetLabel(), kCaptions[i]);
            EXPECT_EQ(OpManualMenuView::RowKeyImages(rows[i], o)[0]->GetGameKey(), keys[i]) << i;
        }
    }
    // Keys do not change the tab; the back key closes from this tab.
    Press({Key::Left});
    Press({Key::Right});
    EXPECT_EQ(View().GetTab(), Tab::Controller);
    BackKey();
    // The condition never holds, so this waits for the run to end, for 120 frames at most;
    // `running` then tells whether it did.
    StepUntil([] { return false; }, 120);
    EXPECT_FALSE(running);
}

TEST_F(KeyGuideTest, ItOpensOnTheKeyboardTabEachTimeAndTheBackButtonCloses)
{
    OpenGuide(Layout::QWERTY);
    // Goes to the controller tab and back first, so the touches are seen to work in both
    // directions.
    Touch(View().GetTabButton(O::Landscape)[1]);
    EXPECT_EQ(View().GetTab(), Tab::Controller);
    Touch(View().GetTabButton(O::Landscape)[0]);
    EXPECT_EQ(View().GetTab(), Tab::Keyboard);
    Touch(View().GetBackButton(O::Landscape));
    StepUntil([] { return false; }, 120);
    EXPECT_FALSE(running);

    OpenGuide(Layout::QWERTY);
    // The new guide has to start from the keyboard tab whatever the last one was showing.
    EXPECT_EQ(View().GetTab(), Tab::Keyboard);
    BackKey();  // from the keyboard tab
    StepUntil([] { return false; }, 120);
    EXPECT_FALSE(running);
}

}  // namespace
