// The operation manual through the application: opened with --open
// OpManualScreen, answered by touches, the scripted menu keys and the
// platform's back key.
#include <string>

#include "ConfigFixture.h"
#include "frame/MessageManager.h"
#include "input/KeyConfigDefault.h"

namespace {

using P = SystemSave::KeyPreset;
using T = OpManualView::MenuItemType;
using Msg = MenuMessage::Label;

// Opens the manual with a saved preset and reads back what its controls, its record and its system
// file say. The record changes with a press, the file only on the way out, so tests have to ask
// for the right one of the two.
class OpManualTest : public ConfigFixture {
protected:
    std::shared_ptr<OpManualScreen> Screen() { return Find<OpManualScreen>(); }
    OpManualView& View() { return *Screen()->View(); }
    // The preset is written before the screen opens, so the manual finds it on starting. For
    // PresetA nothing is written, and the tests that expect no system file rely on that.
    void OpenManual(P preset = P::PresetA, int width = 960, int height = 540)
    {
        if (preset != P::PresetA)  // the default
            WriteSettings([preset](SystemSaveData& record) { record.KeyPresetVPad = preset; });
        Open("OpManualScreen", width, height);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(View().IsInteractable());
    }
    bool Interactable()
    {
        StepUntil([&] { return Screen() && View().IsInteractable(); }, 240);
        return Screen() && View().IsInteractable();
    }
    // A null component counts as hidden.
    static bool Shown(platform::Component* c) { return c && c->GetGameObject()->GetActiveSelf(); }
    // Reads the record in memory, which follows a press at once and says nothing about the file.
    static P Preset() { return SaveDataManager::SystemSaveData()->KeyPresetVPad; }
    std::string SystemFile() const { return DataFolder() + "/System.dat"; }
    // One active animator is enough for an announcement to count as shown.
    bool Announced()
    {
        for (platform::Animator* a : View().AnnounceAnimation())
            if (a->GetGameObject()->GetActiveSelf()) return true;
        return false;
    }
    // Which preset the preset controls show (none when they disagree).
    std::optional<P> PresetShown()
    {
        const int hash = ViewBase::GetAnimatorHash("Select");
        const std::pair<P, const std::vector<platform::Animator*>*> cursors[] = {
            {P::PresetA, &View().PresetACursor()}, {P::PresetB, &View().PresetBCursor()}, {P::User, &View().PresetUserCursor()}};
        std::optional<P> shown;
        // Each preset has two cursors, and one that is set is enough to name the preset. Cursors
        // of two different presets set at once, say A and User, give no answer, and neither does a
        // state with none set.
        for (const auto& [preset, list] : cursors) {
            EXPECT_EQ(list->size(), 2u);
            for (platform::Animator* a : *list)
                if (a->GetBool(hash)) {
                    if (shown && *shown != preset) return std::nullopt;
                    shown = preset;
                }
        }
        return shown;
    }
    // Waits up to 90 frames for the run to end by itself; the frame limit keeps a manual that
    // stays open from blocking the test.
    void RunsOut()
    {
        StepUntil([] { return false; }, 90);
        EXPECT_FALSE(running);
    }
};

TEST_F(OpManualTest, ItOpensOnThePadPageWithThePresetInForceAndTheHandheldTabHidden)
{
    // The manual is opened anew for each preset, in an upright window, and both arrangements are
    // looked at whichever one is in use.
    for (P preset : {P::PresetA, P::PresetB, P::User}) {
        SCOPED_TRACE(static_cast<int>(preset));
        OpenManual(preset, 540, 960);
        EXPECT_EQ(View().GetTab(), OpManualView::Tab::VPad);
        EXPECT_EQ(View().GetPreset(OpManualView::Tab::VPad), preset);
        EXPECT_EQ(PresetShown(), preset);
        for (O o : {O::Landscape, O::Portrait}) {
            ASSERT_EQ(View().GetTabButton(o).size(), 4u);
            // Button 0 belongs to the handheld page. It is hidden but still in the list, so the
            // other buttons keep their indices.
            EXPECT_FALSE(Shown(View().GetTabButton(o)[0]));
            EXPECT_TRUE(Shown(View().GetTopVPad(o)));
            EXPECT_FALSE(Shown(View().GetTopHandheld(o)));
            // The way into the key configuration is offered for the user preset alone.
            EXPECT_EQ(Shown(View().GetKeyConfigButton(o)), preset == P::User);
            // Expected under all three presets: the user's map has not been edited here, so its A
            // and Select read as they do in A and B.
            EXPECT_EQ(View().GetMenuText(T::VPad_A, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
            EXPECT_EQ(View().GetMenuText(T::VPad_Select, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_SELECT);
            EXPECT_EQ(View().GetMenuIcon(T::VPad_Start, o)->Image()->sprite, View().GetMenuIcon(T::VPad_Start, o)->Sprites()[2]);
        }
        EXPECT_FALSE(Announced());
        EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), MessageManager::GetText(Msg::OPMANUAL_HELP));
    }
}

TEST_F(OpManualTest, PresetBSwapsThePicturesHalvesAtOnceAndBackWritesTheSettings)
{
    OpenManual();
    // Taken before any press, as the places the layout gave the halves; the exchange and the way
    // back are both measured against these two.
    const platform::Vector2 left = View().GetPosVPadL(), right = View().GetPosVPadR();
    // If the halves did not start out in this order, the comparisons of x further down would prove
    // nothing.
    ASSERT_LT(left.x, right.x);
    Touch(View().GetPresetBButton());
    // The record takes the new preset on the press itself, while the file is still missing at that
    // point.
    EXPECT_EQ(Preset(), P::PresetB);  // the record at once
    EXPECT_EQ(PresetShown(), P::PresetB);
    EXPECT_TRUE(Announced());
    for (platform::ui::Text* t : View().AnnounceText()) EXPECT_EQ(t->text, MessageManager::GetText(Msg::OPMANUAL_ANNOUNCE_PRESET_2));
    // The landscape picture: halves exchanged, the B frame.
    EXPECT_EQ(View().GetVPadLeft(O::Landscape)->GetLocalPosition(), right);
    EXPECT_EQ(View().GetVPadRight(O::Landscape)->GetLocalPosition(), left);
    EXPECT_FALSE(Shown(View().GetVPadImagePreset_A(O::Landscape)));
    EXPECT_TRUE(Shown(View().GetVPadImagePreset_B(O::Landscape)));
    // The portrait copy is left as it is.
    EXPECT_TRUE(Shown(View().GetVPadImagePreset_A(O::Portrait)));
    // Unlike the landscape halves, the portrait ones keep their order under preset B.
    EXPECT_LT(View().GetVPadLeft(O::Portrait)->GetLocalPosition().x, View().GetVPadRight(O::Portrait)->GetLocalPosition().x);
    EXPECT_FALSE(platform::DataFolder::IsFile(SystemFile()));  // the file waits for back

    // Drawn: the left half of the landscape picture shows the buttons now.
    ASSERT_TRUE(application->StepAndDraw(1));
    // Centres are compared in world space after a drawn frame. A half at x 100 with width 80 has
    // its centre at 140; inside a frame from 90 with width 200, whose centre is 190, it lies on
    // the left.
    const platform::Rect half = platform::ui::RectOf(View().GetVPadRight(O::Landscape))->WorldRect();
    const platform::Rect frame = platform::ui::RectOf(View().GetVPadImagePreset_B(O::Landscape))->WorldRect();
    EXPECT_LT(half.x + half.width / 2, frame.x + frame.width / 2);

    Touch(View().GetPresetAButton());  // and back where the layout had them
    // Returning to A must give exactly the first positions, so the exchange may not add up over
    // several presses.
    EXPECT_EQ(View().GetVPadLeft(O::Landscape)->GetLocalPosition(), left);
    EXPECT_EQ(View().GetVPadRight(O::Landscape)->GetLocalPosition(), right);
    EXPECT_TRUE(Shown(View().GetVPadImagePreset_A(O::Landscape)));
    // B is chosen once more because it differs from the default; a saved A could not be told from
    // no saved preset at all.
    Touch(View().GetPresetBButton());
    Touch(View().GetBackButton());
    EXPECT_TRUE(platform::DataFolder::IsFile(SystemFile()));
    RunsOut();

    Open("OpManualScreen");  // the next run
    // B is not the default, so finding it in a newly opened manual shows that the choice outlived
    // the first run.
    EXPECT_EQ(Preset(), P::PresetB);
    EXPECT_EQ(PresetShown(), P::PresetB);
}

TEST_F(OpManualTest, LeavingWithoutAPressWritesNothingAndThePresetInForceStillCountsAsAPress)
{
    OpenManual();
    BackKey();
    RunsOut();
    // Back alone is no reason to write: without a press on a preset, leaving creates no file.
    EXPECT_FALSE(platform::DataFolder::IsFile(SystemFile()));

    OpenManual();
    Touch(View().GetPresetAButton());  // the preset in force: no announcement, rows drawn again
    EXPECT_FALSE(Announced());
    EXPECT_EQ(PresetShown(), P::PresetA);
    Touch(View().GetBackButton());
    RunsOut();
    // The preset is the same as before, yet the file exists now. The press decides whether back
    // writes, not a change of value.
    EXPECT_TRUE(platform::DataFolder::IsFile(SystemFile()));
}

TEST_F(OpManualTest, KeysWalkThePresetsAndWrapOnlyOnAFreshPress)
{
    OpenManual();
    // The order is A, B, User, and from either end a fresh press goes round to the other.
    Press({Key::Right});
    EXPECT_EQ(Preset(), P::PresetB);
    // Held from B: one step to the user preset, and no wrap while held.
    Press({Key::Right}, 90);
    EXPECT_EQ(Preset(), P::User);
    Press({Key::Right});  // a fresh press wraps
    EXPECT_EQ(Preset(), P::PresetA);
    // Moves on to B, so that the held Left after it has one step to take before it reaches the
    // end.
    Press({Key::Right});
    Press({Key::Left}, 90);  // from B, held: to A and no further
    EXPECT_EQ(Preset(), P::PresetA);
    // Left from A wraps round to the user preset, the mirror of Right from User to A.
    Press({Key::Left});
    EXPECT_EQ(Preset(), P::User);
    Press({Key::Left});
    EXPECT_EQ(Preset(), P::PresetB);
    EXPECT_EQ(PresetShown(), P::PresetB);
}

TEST_F(OpManualTest, XOpensTheKeyConfigurationOnlyOnTheUserPresetAndItsChangesShowAfterwards)
{
    OpenManual();
    Press({Key::X});
    // Gives a wrongly accepted X time to open the screen before the count is read.
    Frames(40);
    EXPECT_EQ(OpenCount("KeyConfigScreen"), 0);
    EXPECT_TRUE(View().IsInteractable());
    // Holding Right for 90 frames repeats the step from A through B to User and stays there, since
    // a held key does not wrap.
    Press({Key::Right}, 90);  // to the user preset (through B)
    ASSERT_EQ(Preset(), P::User);
    EXPECT_TRUE(Shown(View().GetKeyConfigButton()));
    Press({Key::X});
    // The screen can be found before its view exists or takes input, so the wait asks for all
    // three in this order and tests each pointer before using it.
    StepUntil([&] {
        auto config = Find<KeyConfigScreen>();
        return config && config->View() && config->View()->IsInteractable();
    });
    auto config = Find<KeyConfigScreen>();
    ASSERT_NE(config, nullptr);
    // The key configuration has to work on the manual's title, or its rows would name the keys of
    // another one.
    EXPECT_EQ(config->GetTitle(), Screen()->GetTitle());
    // The manual underneath takes no input while the key configuration is open.
    EXPECT_FALSE(View().IsInteractable());

    // A gets B there, and is saved on the way back.
    KeyConfigView& keys = *config->View();
    // Menu button 4 is the row of A, and entry 5 of the list is the function of B, as the labels
    // read after the return confirm.
    Touch(keys.GetMenuButton(4, O::Landscape));
    PickInList(5);
    StepUntil([&] { return keys.IsInteractable(); });
    Touch(keys.GetBackButton());
    // Back asks first when the map was changed; true accepts the saving.
    AnswerDialog(true);
    // Both conditions are needed: the key configuration has to be gone and the manual has to take
    // input again before its rows are read.
    StepUntil([&] { return !Find<KeyConfigScreen>() && View().IsInteractable(); });
    ASSERT_TRUE(View().IsInteractable());
    // The choice exchanged the two functions: A now reads as B, and B took over what A had. One
    // label is read in landscape and the other in portrait, so both arrangements must have been
    // drawn again.
    EXPECT_EQ(View().GetMenuText(T::VPad_A, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
    EXPECT_EQ(View().GetMenuText(T::VPad_B, O::Portrait)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
    // The button's "Decide" flag has to be down again after the return.
    EXPECT_FALSE(ViewBase::SelectAnimator(View().GetKeyConfigButton(O::Landscape))->GetBool("Decide"));
    // And the key configuration opens again without waiting on the button.
    Press({Key::X});
    // StepUntil returns the frames it took, and more than 60 would mean that the second opening
    // waits on something left over from the first.
    EXPECT_LE(StepUntil([&] { return Find<KeyConfigScreen>() != nullptr; }), 60);
}

TEST_F(OpManualTest, TheUserPresetOfAMapWithoutAButtonReadsNotAssigned)
{
    // Starts from the default pad map and changes two buttons in a copy of its own: Up loses its
    // entry and B gets Start. The preset and the title are saved along with it, so the manual
    // opens on this map with the second title's names.
    WriteSettings([](SystemSaveData& record) {
        auto map = KeyConfigDefault::GetDefaultVPad(true).Own();
        map->erase(SystemSave::ButtonId::VPadUp);
        (*map)[SystemSave::ButtonId::VPadB] = Key::GameStart;
        record.KeyConfig->VPad = map;
        record.KeyPresetVPad = P::User;
        record.GameTitle = SystemSave::GameTitle::Zolt2;
    });
    Open("OpManualScreen");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->GetTitle(), SystemSave::GameTitle::Zolt2);  // the saved title without --title
    for (O o : {O::Landscape, O::Portrait}) {
        // A button missing from the map is no error; its row shows the "none" label.
        EXPECT_EQ(View().GetMenuText(T::VPad_Up, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_NONE);
        EXPECT_EQ(View().GetMenuText(T::VPad_B, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_2_START);
    }
    // Preset A's rows name B by the pad's style in the second title.
    Touch(View().GetPresetAButton());
    // Preset A does not read the user's map: Up has its name back, and B is the second title's B
    // again under the name of the pad's style.
    EXPECT_EQ(View().GetMenuText(T::VPad_B, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_2_B_VPAD);
    EXPECT_EQ(View().GetMenuText(T::VPad_Up, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_UP);
}

TEST_F(OpManualTest, TheHiddenHandheldPageShowsTheTwoHandedPresetsMap)
{
    OpenManual();
    // The tab button is hidden and cannot be touched, so the click is handed straight to the
    // screen.
    Screen()->OnClick(OpManualView::Label::TabButton, 0);
    EXPECT_EQ(View().GetTab(), OpManualView::Tab::Handheld);
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_TRUE(Shown(View().GetTopHandheld(o)));
        EXPECT_FALSE(Shown(View().GetTopVPad(o)));
        // The page opens with preset A's functions for this controller, the same in both
        // arrangements. The stick's press has none and shows the "none" label.
        EXPECT_EQ(View().GetMenuText(T::Handheld_A, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
        EXPECT_EQ(View().GetMenuText(T::Handheld_ZR, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_OPTION);
        EXPECT_EQ(View().GetMenuText(T::Handheld_Y, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_START);
        EXPECT_EQ(View().GetMenuText(T::Handheld_LStick, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_CROSS);
        EXPECT_EQ(View().GetMenuText(T::Handheld_LStickPress, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_NONE);
    }
    // Its preset is the two-handed one; a press there changes that one.
    Touch(View().GetPresetBButton());
    // Each page has its own preset field in the record: the press on this page sets KeyPresetDual
    // to B and leaves KeyPresetVPad on A.
    EXPECT_EQ(SaveDataManager::SystemSaveData()->KeyPresetDual, P::PresetB);
    EXPECT_EQ(Preset(), P::PresetA);
    EXPECT_EQ(View().GetMenuText(T::Handheld_A, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_RIGHT);
    // The user's own two-handed map does not exist: its rows stay as they were.
    Touch(View().GetPresetUserButton());
    // The cursor moves to the user preset, but with no map to read the row keeps preset B's label.
    // Cursor and rows therefore disagree here, and that is the expected result.
    EXPECT_EQ(View().GetMenuText(T::Handheld_A, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_RIGHT);
    EXPECT_EQ(PresetShown(), P::User);
    // Tab button 3 is the pad page. Coming back must show that page's preset A and not the user
    // preset just chosen on the other page.
    Screen()->OnClick(OpManualView::Label::TabButton, 3);
    EXPECT_EQ(View().GetTab(), OpManualView::Tab::VPad);
    EXPECT_EQ(PresetShown(), P::PresetA);
}

TEST_F(OpManualTest, WithoutItsLayoutTheManualClosesAtOnce)
{
    // Has to come before Open, because the screen asks for its layout while it opens.
    platform::AssetLoader::InjectFailure("UI/OpManual");
    // Capturing starts before the screen opens and ends after the wait, so the message is caught
    // on whichever frame it is written.
    testing::internal::CaptureStderr();
    Open("OpManualScreen");
    StepUntil([] { return false; }, 60);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(running);
    EXPECT_NE(err.find("the operation manual closes"), std::string::npos) << err;
}

}  // namespace
