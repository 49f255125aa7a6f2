// The key configuration screen through the application: opened with --open
// KeyConfigScreen, answered by touches on its controls, the scripted menu
// keys and the platform's back key.
#include <string>

#include "ConfigFixture.h"
#include "frame/DescriptionView.h"
#include "frame/MessageManager.h"
#include "input/KeyConfigDefault.h"

namespace {

using Label = KeyConfigView::Label;
using Msg = MenuMessage::Label;
using Tab = KeyConfigView::Tab;
using Icon = SwitchButtonImage::Icon;

// Rows of the pad tab, top to bottom.
enum Row { RowUp = 0, RowDown = 1, RowRight = 2, RowLeft = 3, RowA = 4, RowB = 5, RowStart = 6, RowSelect = 7 };
// Entries of the pick-one list of a pad row.
enum Pick { PickUp = 0, PickDown = 1, PickRight = 2, PickLeft = 3, PickA = 4, PickB = 5 };

class KeyConfigTest : public ConfigFixture {
protected:
    std::shared_ptr<KeyConfigScreen> Screen() { return Find<KeyConfigScreen>(); }
    KeyConfigView& View() { return *Screen()->View(); }
    void OpenScreen(int title = -1, int width = 960, int height = 540)
    {
        Open("KeyConfigScreen", width, height, title);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(View().IsInteractable());
    }
    bool Interactable()
    {
        StepUntil([&] { return Screen() && View().IsInteractable(); }, 240);
        return Screen() && View().IsInteractable();
    }

    Msg RowName(int row, O o = O::Landscape) { return View().GetMenuText(row, o)->GetLabel(); }
    bool SaveCovered()
    {
        const bool l = View().GetSaveButtonDisable(O::Landscape)->GetGameObject()->GetActiveSelf();
        EXPECT_EQ(View().GetSaveButtonDisable(O::Portrait)->GetGameObject()->GetActiveSelf(), l);
        return l;
    }
    // A touch on a row (brought into view first, as a user scrolls to it).
    void TouchRow(int row)
    {
        View().SetScrollItemVisiblePos(platform::ui::RectOf(View().GetMenuButton(row, O::Landscape)), false);
        Frames(1);
        Touch(View().GetMenuButton(row, O::Landscape));
    }
    // A row given a key through its list.
    void Assign(int row, int pick)
    {
        TouchRow(row);
        PickInList(pick);
        ASSERT_TRUE(Interactable());
    }
    Key Work(B button)
    {
        const auto& map = Screen()->WorkCopy()->VPad;
        auto it = map->find(button);
        return it == map->end() ? Key::None : it->second;
    }
    static Key Saved(B button)
    {
        const auto& map = SaveDataManager::SystemSaveData()->KeyConfig->VPad;
        auto it = map->find(button);
        return it == map->end() ? Key::None : it->second;
    }
    // A saved pad map: the defaults with some entries changed (None: taken out).
    void SavePadMap(std::initializer_list<std::pair<B, Key>> changes)
    {
        WriteSettings([&](SystemSaveData& record) {
            auto map = KeyConfigDefault::GetDefaultVPad(true).Own();
            for (const auto& [button, key] : changes)
                if (key == Key::None)
                    map->erase(button);
                else
                    (*map)[button] = key;
            record.KeyConfig->VPad = map;
        });
    }
    static std::string Text(Msg label) { return MessageManager::GetText(label); }
    platform::Animator* SaveAnimator() { return ViewBase::SelectAnimator(View().GetSaveButton(O::Landscape)); }
};

TEST_F(KeyConfigTest, ItOpensOnThePadTabWithSaveCoveredAndResetAsks)
{
    OpenScreen(1);  // the second title: B is named by its default style here
    EXPECT_EQ(View().GetTab(), Tab::VPad);
    EXPECT_EQ(View().GetMenuItemActiveCount(), 8);
    const Msg rows[] = {Msg::KEYCONFIG_CONTROL_UP,    Msg::KEYCONFIG_CONTROL_DOWN,    Msg::KEYCONFIG_CONTROL_RIGHT,
                        Msg::KEYCONFIG_CONTROL_LEFT,  Msg::KEYCONFIG_CONTROL_2_A,     Msg::KEYCONFIG_CONTROL_2_B,
                        Msg::KEYCONFIG_CONTROL_2_START, Msg::KEYCONFIG_CONTROL_2_SELECT};
    for (O o : {O::Landscape, O::Portrait}) {
        for (int row = 0; row < 8; ++row) EXPECT_EQ(RowName(row, o), rows[row]) << row;
        // Pictures only on the pad tab's rows, each its own.
        EXPECT_EQ(View().GetMenuIcon(RowStart, o)->Image()->sprite, View().GetMenuIcon(RowStart, o)->Sprites()[2]);
        EXPECT_FALSE(View().GetMenuIconSwitch(RowA, o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetTabButton(o)[0]->GetGameObject()->GetActiveSelf());  // the handheld tab
        EXPECT_TRUE(View().GetTabButton(o)[1]->GetGameObject()->GetActiveSelf());
        EXPECT_TRUE(View().GetTopVPad(o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetTopHandheld(o)->GetGameObject()->GetActiveSelf());
    }
    EXPECT_EQ(View().GetImageVPad(O::Landscape)->GetIconType(), Icon::Up);
    EXPECT_TRUE(SaveCovered());
    const auto help = ViewBase::GetCurrentDescription();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text->GetText(), Text(Msg::KEYCONFIG_VPAD_HELP));
    // The rows' texts as the layout shows them.
    EXPECT_EQ(View().GetMenuText(RowA, O::Landscape)->text()->text, Text(Msg::KEYCONFIG_CONTROL_2_A));

    // Nothing changed: save does nothing.
    Touch(View().GetSaveButton());
    Frames(10);
    EXPECT_EQ(OpenCount("DialogScreen"), 0);
    EXPECT_TRUE(View().IsInteractable());
    // Reset asks all the same; No leaves everything as it was.
    Touch(View().GetResetButton());
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_RESET_CONFIRM));
    AnswerDialog(false);
    ASSERT_TRUE(Interactable());
    EXPECT_TRUE(SaveCovered());
    EXPECT_EQ(Work(B::VPadA), Key::GameA);
}

TEST_F(KeyConfigTest, ASwapRenamesBothRowsAndAConfirmedBackSavesItForTheNextRun)
{
    OpenScreen();
    TouchRow(RowA);
    auto list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Work()->selectIndex, PickA);  // opened on the row's key
    EXPECT_EQ(list->Work()->buttons.size(), 8u);
    EXPECT_EQ(list->Work()->title->GetText(), Text(Msg::KEYCONFIG_SUB_MENU_TITLE));
    PickInList(PickB);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(Work(B::VPadA), Key::GameB);
    EXPECT_EQ(Work(B::VPadB), Key::GameA);
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(RowName(RowA, o), Msg::KEYCONFIG_CONTROL_1_B);
        EXPECT_EQ(RowName(RowB, o), Msg::KEYCONFIG_CONTROL_1_A);
    }
    EXPECT_FALSE(SaveCovered());
    EXPECT_EQ(Saved(B::VPadA), Key::GameA);  // only the work copy changed

    // The key it had again: equal to the saved map, nothing to save.
    Assign(RowA, PickA);
    EXPECT_EQ(Work(B::VPadA), Key::GameA);
    EXPECT_EQ(Work(B::VPadB), Key::GameB);
    EXPECT_TRUE(SaveCovered());
    // Choosing the key a row has changes nothing either.
    Assign(RowB, PickB);
    EXPECT_TRUE(SaveCovered());

    Assign(RowA, PickB);
    Touch(View().GetBackButton());
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_UNSAVE_CONFIRM));
    AnswerDialog(true);
    StepUntil([] { return false; }, 60);
    EXPECT_FALSE(running);  // the screen closed, and the run opened for it ended

    // The next run: the settings hold the swap, and the manual shows it.
    WriteSettings([](SystemSaveData& record) { record.KeyPresetVPad = SystemSave::KeyPreset::User; });
    Open("OpManualScreen");
    EXPECT_EQ(Saved(B::VPadA), Key::GameB);
    EXPECT_EQ(Saved(B::VPadB), Key::GameA);
    auto manual = Find<OpManualScreen>()->View();
    EXPECT_EQ(manual->GetMenuText(OpManualView::MenuItemType::VPad_A, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
    EXPECT_EQ(manual->GetMenuText(OpManualView::MenuItemType::VPad_B, O::Portrait)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
}

TEST_F(KeyConfigTest, BackWithoutAChangeClosesAtOnceAndNoRefusesTheSave)
{
    OpenScreen();
    BackKey();  // the platform's back key
    StepUntil([] { return false; }, 60);
    EXPECT_FALSE(running);
    EXPECT_FALSE(platform::DataFolder::IsFile(DataFolder() + "/System.dat"));

    OpenScreen();
    Assign(RowA, PickB);
    BackKey();
    AnswerDialog(false);
    StepUntil([] { return false; }, 60);
    EXPECT_FALSE(running);
    EXPECT_FALSE(platform::DataFolder::IsFile(DataFolder() + "/System.dat"));
}

TEST_F(KeyConfigTest, ResetPutsBackThePresetMapWithoutWriting)
{
    SavePadMap({{B::VPadA, Key::GameB}, {B::VPadB, Key::GameA}});
    OpenScreen();
    Touch(View().GetResetButton());
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(RowName(RowA), Msg::KEYCONFIG_CONTROL_1_A);
    EXPECT_EQ(Work(B::VPadA), Key::GameA);
    EXPECT_FALSE(SaveCovered());             // differs from the saved map
    EXPECT_EQ(Saved(B::VPadA), Key::GameB);  // nothing written
    // The reset map is the screen's own: the built-in one stays as it is.
    EXPECT_NE(Screen()->WorkCopy()->VPad.get(), KeyConfigDefault::GetDefaultVPad(false).get().get());
    Assign(RowA, PickB);
    EXPECT_EQ(KeyConfigDefault::GetDefaultVPad(false)->at(B::VPadA), Key::GameA);
}

TEST_F(KeyConfigTest, ASavedMapSendingAKeyTwiceCannotBeLeftUntilTheMissingKeysAreAssigned)
{
    // Left and Right both send Up: the game's Left and Right are missing.
    SavePadMap({{B::VPadLeft, Key::GameUp}, {B::VPadRight, Key::GameUp}});
    OpenScreen();
    auto leak = [&](const std::string& lines) {
        const std::string item = Text(Msg::KEYCONFIG_SET_LEAK_ITEM);
        std::string body = Text(Msg::KEYCONFIG_SET_LEAK_TYPE_VPAD);
        body.replace(body.find("{0}"), 3, lines);
        std::string all = Text(Msg::KEYCONFIG_SET_LEAK_WARNING);
        return all.replace(all.find("{0}"), 3, body);
    };
    auto line = [&](Msg key) {
        std::string item = Text(Msg::KEYCONFIG_SET_LEAK_ITEM);
        return item.replace(item.find("{0}"), 3, Text(key));
    };
    auto dialogBody = [&]() -> std::string {
        auto dialog = Find<ScrollDialogScreen>();
        if (!dialog || !dialog->View() || !dialog->View()->IsInteractable()) return "";
        EXPECT_EQ(dialog->View()->GetTitleText(O::Landscape)->text, Text(Msg::KEYCONFIG_SET_LEAK_TITLE));
        return dialog->View()->GetTextLarge(O::Landscape)->text;
    };

    BackKey();
    StepUntil([&] { return !dialogBody().empty(); });
    // Listed in the order of the required keys: Left before Right.
    EXPECT_EQ(dialogBody(), leak(line(Msg::KEYCONFIG_CONTROL_LEFT) + "\n" + line(Msg::KEYCONFIG_CONTROL_RIGHT)));
    BackKey();  // closes the dialog; the screen stays, nothing saved
    ASSERT_TRUE(Interactable());
    EXPECT_TRUE(running);
    EXPECT_EQ(OpenCount("KeyConfigScreen"), 1);

    // No other row sends Left: the row just takes it.
    Assign(RowLeft, PickLeft);
    EXPECT_EQ(Work(B::VPadLeft), Key::GameLeft);
    EXPECT_EQ(Work(B::VPadUp), Key::GameUp);
    EXPECT_EQ(Work(B::VPadRight), Key::GameUp);
    // Save, now that something changed: Right is still missing.
    Touch(View().GetSaveButton());
    StepUntil([&] { return !dialogBody().empty(); });
    EXPECT_EQ(dialogBody(), leak(line(Msg::KEYCONFIG_CONTROL_RIGHT)));
    Touch(Find<ScrollDialogScreen>()->View()->GetCloseButton());
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(Saved(B::VPadLeft), Key::GameUp);

    Assign(RowRight, PickRight);
    EXPECT_EQ(Screen()->KeyCheck(), std::nullopt);
    Touch(View().GetSaveButton());
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_SAVE_CONFIRM));
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(Saved(B::VPadLeft), Key::GameLeft);
    EXPECT_EQ(Saved(B::VPadRight), Key::GameRight);
    EXPECT_TRUE(SaveCovered());
    // The settings hold copies of their own: later edits stay in the screen.
    Assign(RowA, PickB);
    EXPECT_EQ(Saved(B::VPadA), Key::GameA);
    EXPECT_NE(SaveDataManager::SystemSaveData()->KeyConfig->VPad.get(), Screen()->WorkCopy()->VPad.get());
}

TEST_F(KeyConfigTest, TheSwapWalksTheMapInButtonOrder)
{
    // A and B both send A. Choosing A for Up gives the first of them in
    // button order (VPadA before VPadB) Up's previous key.
    SavePadMap({{B::VPadB, Key::GameA}});
    OpenScreen();
    Assign(RowUp, PickA);
    EXPECT_EQ(Work(B::VPadUp), Key::GameA);
    EXPECT_EQ(Work(B::VPadA), Key::GameUp);
    EXPECT_EQ(Work(B::VPadB), Key::GameA);
    EXPECT_EQ(RowName(RowA), Msg::KEYCONFIG_CONTROL_UP);
    EXPECT_EQ(RowName(RowB), Msg::KEYCONFIG_CONTROL_1_A);
    EXPECT_EQ(RowName(RowUp), Msg::KEYCONFIG_CONTROL_1_A);
}

TEST_F(KeyConfigTest, AMapWithAButtonOfAnotherPadAndWithoutARowsButtonEditsAndSavesCleanly)
{
    // The physical A sends Up; the pad's Up has no entry.
    SavePadMap({{B::A, Key::GameUp}, {B::VPadUp, Key::None}});
    OpenScreen();
    EXPECT_EQ(RowName(RowUp), Msg::KEYCONFIG_CONTROL_NONE);
    TouchRow(RowUp);
    auto list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Work()->selectIndex, 0);  // no key: the list's first entry
    PickInList(PickDown);
    ASSERT_TRUE(Interactable());
    // A button without an entry takes the key; nothing else changes.
    EXPECT_EQ(Work(B::VPadUp), Key::GameDown);
    EXPECT_EQ(Work(B::VPadDown), Key::GameDown);
    EXPECT_EQ(Work(B::A), Key::GameUp);
    EXPECT_EQ(RowName(RowUp), Msg::KEYCONFIG_CONTROL_DOWN);
    Assign(RowUp, PickUp);  // swaps with the physical A, which has no row here
    EXPECT_EQ(Work(B::VPadUp), Key::GameUp);
    EXPECT_EQ(Work(B::A), Key::GameDown);
    EXPECT_EQ(RowName(RowUp), Msg::KEYCONFIG_CONTROL_UP);
    for (int row = 1; row < 8; ++row) EXPECT_NE(RowName(row), Msg::KEYCONFIG_CONTROL_NONE) << row;

    Touch(View().GetSaveButton());
    AnswerDialog(true);
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(Saved(B::VPadUp), Key::GameUp);
    EXPECT_EQ(Saved(B::A), Key::GameDown);
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
}

TEST_F(KeyConfigTest, ALongPressOnARowOpensNoList)
{
    OpenScreen();
    Touch(View().GetMenuButton(RowDown, O::Landscape), 40);  // held for two thirds of a second
    Frames(20);
    EXPECT_EQ(OpenCount("SubMenuScreen"), 0);
    EXPECT_TRUE(View().IsInteractable());
    TouchRow(RowDown);  // a short one does
    EXPECT_NE(OpenList(), nullptr);
}

TEST_F(KeyConfigTest, KeysMoveTheRowsAndWrapOnlyOnAFreshPress)
{
    OpenScreen();
    Press({Key::Up});  // a fresh press on the first row wraps to the last
    EXPECT_EQ(View().GetSelectIndex(), RowSelect);
    Press({Key::Down});
    EXPECT_EQ(View().GetSelectIndex(), RowUp);
    // Held: the rows follow the repeat and stop at the last one.
    GameInputManager::KeyState down;
    down.Set(Key::Down);
    application->SetKeys(down);
    bool reachedLast = false, wrapped = false;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        if (View().GetSelectIndex() == RowSelect) reachedLast = true;
        if (reachedLast && View().GetSelectIndex() != RowSelect) wrapped = true;
    }
    application->SetKeys({});
    Frames(1);
    EXPECT_TRUE(reachedLast);
    EXPECT_FALSE(wrapped);
    // The selected row is the one in view.
    const platform::Rect row = platform::ui::RectOf(View().GetMenuButton(RowSelect, O::Landscape))->WorldRect();
    const platform::Rect viewport =
        platform::ui::RectOf(View().GetMenuItemTop(O::Landscape))->Parent()->Parent()->WorldRect();
    EXPECT_GE(row.y, viewport.y - 0.5f);
    EXPECT_LE(row.y + row.height, viewport.y + viewport.height + 0.5f);
    Press({Key::Down});
    EXPECT_EQ(View().GetSelectIndex(), RowUp);
}

TEST_F(KeyConfigTest, DecideWithXIsDecideAndXWithYIsSave)
{
    OpenScreen();
    Press({Key::Down});
    Press({Key::Decide, Key::X});
    auto list = OpenList();
    ASSERT_NE(list, nullptr);  // the list of the row in focus, not the save
    EXPECT_EQ(list->Work()->selectIndex, PickDown);
    EXPECT_EQ(OpenCount("DialogScreen"), 0);
    BackKey();  // out of the list: nothing changed
    ASSERT_TRUE(Interactable());
    EXPECT_EQ(Work(B::VPadDown), Key::GameDown);
    Press({Key::X, Key::Y});  // save, which has nothing to do; not reset
    Frames(20);
    EXPECT_EQ(OpenCount("DialogScreen"), 0);
    Press({Key::Y});
    EXPECT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_RESET_CONFIRM));
}

TEST_F(KeyConfigTest, ATouchOnSaveGoesOnAtOnceAKeyWaitsForThePress)
{
    OpenScreen();
    Assign(RowA, PickB);
    Touch(View().GetSaveButton());
    EXPECT_LE(StepUntil([&] { return OpenCount("DialogScreen") > 0; }), 1);
    EXPECT_FALSE(SaveAnimator()->GetBool("Decide"));  // no press shown
    AnswerDialog(false);
    ASSERT_TRUE(Interactable());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Press({Key::X});
        EXPECT_TRUE(SaveAnimator()->GetBool("Decide"));
        const int frames = StepUntil([&] { return OpenCount("DialogScreen") > 0; });
        // Its press plays first (a quarter second), and a second round does
        // not wait on a look left pressed.
        EXPECT_GE(frames, 8);
        EXPECT_LE(frames, 40);
        AnswerDialog(false);
        ASSERT_TRUE(Interactable());
        EXPECT_FALSE(SaveAnimator()->GetBool("Decide"));  // let go with the answer
    }
}

TEST_F(KeyConfigTest, TheStartRowPutsTheMarkerOnPlusAlsoAfterTheScreenTurns)
{
    OpenScreen();
    for (int i = 0; i < RowStart; ++i) Press({Key::Down});
    ASSERT_EQ(View().GetSelectIndex(), RowStart);
    EXPECT_EQ(View().GetImageVPad(O::Landscape)->GetIconType(), Icon::Plus);
    application->GetBackend().Resize(540, 960);
    StepUntil([&] { return View().GetImageVPad(O::Portrait)->GetIconType() == Icon::Plus; }, 30);
    KeyConfigImageVPad* portrait = View().GetImageVPad(O::Portrait);
    EXPECT_EQ(portrait->GetIconType(), Icon::Plus);
    int shown = 0;
    for (const PointImage& p : portrait->m_pointImage) {
        shown += p.obj->GetActiveSelf() ? 1 : 0;
        if (p.iconType == Icon::Plus) {
            EXPECT_TRUE(p.obj->GetActiveSelf());
        }
    }
    EXPECT_EQ(shown, 1);
    Press({Key::Down});
    EXPECT_EQ(portrait->GetIconType(), Icon::Minus);

    // Drawn: the marker's ring is on the picture where START is.
    ASSERT_TRUE(application->StepAndDraw(2));
    platform::GameObject* minus = nullptr;
    for (const PointImage& p : portrait->m_pointImage)
        if (p.iconType == Icon::Minus) minus = p.obj.Get();
    const platform::Rect ring = platform::ui::RectOf(minus)->WorldRect();
    const platform::Color edge = application->GetBackend().LastFrame().Pixel(
        static_cast<int>(ring.x + ring.width / 2), static_cast<int>(ring.y + ring.height * 0.08f));
    EXPECT_GT(edge.r, 0.8f);  // the yellow ring
    EXPECT_GT(edge.g, 0.6f);
    EXPECT_LT(edge.b, 0.3f);
}

TEST_F(KeyConfigTest, TheHandheldTabWithoutAMapNamesNoKeysAndOpensNoList)
{
    OpenScreen();
    ASSERT_EQ(Screen()->WorkCopy()->Dual, nullptr);  // the settings never make one
    Screen()->OnClick(Label::TabButton, 0);
    EXPECT_EQ(View().GetTab(), Tab::Handheld);
    EXPECT_EQ(View().GetMenuItemActiveCount(), 16);
    for (O o : {O::Landscape, O::Portrait}) {
        for (int row = 0; row < 16; ++row) EXPECT_EQ(RowName(row, o), Msg::KEYCONFIG_CONTROL_NONE) << row;
        EXPECT_TRUE(View().GetTopHandheld(o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetTopVPad(o)->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(View().GetMenuIcon(0, o)->GetGameObject()->GetActiveSelf());  // glyphs, not pictures
    }
    EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), Text(Msg::KEYCONFIG_CONTROLLER_HELP));
    EXPECT_EQ(View().GetImageHandheld(O::Landscape)->GetIconType(), Icon::Up);
    Touch(View().GetMenuButton(0, O::Landscape));
    Frames(20);
    EXPECT_EQ(OpenCount("SubMenuScreen"), 0);
    EXPECT_TRUE(View().IsInteractable());

    // Back on the pad tab: its eight rows and their remembered row.
    Screen()->OnClick(Label::TabButton, 1);
    EXPECT_EQ(View().GetMenuItemActiveCount(), 8);
    EXPECT_EQ(RowName(RowA), Msg::KEYCONFIG_CONTROL_1_A);
    EXPECT_FALSE(View().GetMenuButton(8, O::Landscape)->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(KeyConfigTest, TabsAndRowsOutsideTheTablesAreIgnored)
{
    OpenScreen();
    Screen()->OnClick(Label::TabButton, 2);  // a layout with a third tab button
    View().SetTab(static_cast<Tab>(7), true);
    EXPECT_EQ(View().GetTab(), Tab::VPad);
    EXPECT_EQ(View().GetMenuItemActiveCount(), 8);
    for (int row : {8, 20, -1}) Screen()->OnClick(Label::MenuButton, row);
    Frames(20);
    EXPECT_EQ(OpenCount("SubMenuScreen"), 0);
    EXPECT_TRUE(View().IsInteractable());
    View().OnSelect(static_cast<int>(Label::MenuButton), 12);
    View().UpdateButton(12);
    EXPECT_EQ(View().GetSelectIndex(), 0);
    EXPECT_EQ(View().GetButtonId(8), B::None);
    EXPECT_EQ(View().GetButtonId(-1), B::None);
    EXPECT_EQ(View().GetIndex(B::A), 8);
    EXPECT_EQ(View().GetIndex(B::VPadSelect), RowSelect);
}

TEST_F(KeyConfigTest, WithoutItsLayoutTheScreenClosesAtOnce)
{
    platform::AssetLoader::InjectFailure("UI/KeyConfig");
    testing::internal::CaptureStderr();
    Open("KeyConfigScreen");
    StepUntil([] { return false; }, 60);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(running);
    EXPECT_NE(err.find("the key configuration closes"), std::string::npos) << err;
}

}  // namespace
