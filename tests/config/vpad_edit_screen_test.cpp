// The pad editor screen: save, reset and leave with their dialogs, what is
// stored (only the edited set, in the map of the preset in force), the
// editing area's size on screens of every shape, and the editor's faults
// (the orientation under automatic rotation, stored scales out of range, a
// screen without width).
#include <cmath>
#include <string>

#include "VPadEditFixture.h"
#include "frame/MessageManager.h"
#include "save/VPadInitPosData.h"

namespace {

using E = VPadEditScreen;
using P = SystemSave::KeyPreset;
using M = MenuMessage::Label;

// Drives the editor as a player would, with touches, drags, the back key and answers to dialogs,
// then compares what the parts show with the entries in the settings file. The helpers here add
// only what several of the tests below share.
class VPadEditScreenTest : public VPadEditTest {
protected:
    // Drags part A's body by `delta` pixels (the part selected on the way).
    void MoveA(V delta, O o = O::Landscape)
    {
        // The part belongs to one orientation's set, so `o` must name the one on screen. At 1920 x
        // 1080 and 1080 x 1920 a pixel is one layout unit, which is why the tests can add `delta`
        // straight to a part's place.
        VPadEdit* a = Part(E::vpadBtnA, o);
        Drag(Body(a), Body(a) + delta);
    }
    static std::string Text(M label) { return MessageManager::GetText(label); }
    // The dialog's text once one is up.
    std::string Asked()
    {
        // Without a dialog the empty string makes the caller's comparison fail, and DialogText()
        // is not dereferenced.
        if (!WaitForDialog()) return "";
        return *DialogText();
    }
    // Runs until the run has ended (the editor opened with --open is gone),
    // noting whether a dialog came up on the way.
    bool EndsWithoutADialog()
    {
        // Latched on each step, because a dialog that came up and went again would not show in a
        // single look at the end. The condition returns false throughout, so it never ends the
        // stepping itself; 120 is the limit.
        bool dialog = false;
        StepUntil([&] {
            dialog = dialog || OpenCount("DialogScreen") > 0;
            return false;
        }, 120);
        return !running && !dialog;
    }
};

TEST_F(VPadEditScreenTest, SaveStoresOnlyTheEditedSetInTheMapOfThePresetInForce)
{
    // Each case pairs a preset with the settings member that holds its map, and a screen shape and
    // view size with the key under which part A is then stored: x1 in landscape gives L1_A, x2
    // gives L2_A, and portrait gives P1_A even though its view size is x2.
    const struct {
        const char* what;
        int width, height;
        SystemSave::GameViewSize size;
        P preset;
        const char* member;
        K edited;
        O orientation;
        K others[2];
    } cases[] = {
        {"landscape x1, preset A", 1920, 1080, SystemSave::GameViewSize::x1, P::PresetA, "m_VPadPosA", K::L1_A,
         O::Landscape, {K::L2_A, K::P1_A}},
        {"landscape x2, preset B", 1920, 1080, SystemSave::GameViewSize::x2, P::PresetB, "m_VPadPosB", K::L2_A,
         O::Landscape, {K::L1_A, K::P1_A}},
        {"portrait, the user's", 1080, 1920, SystemSave::GameViewSize::x2, P::User, "m_VPadPos", K::P1_A, O::Portrait,
         {K::L1_A, K::L2_A}},
    };
    const char* members[] = {"m_VPadPos", "m_VPadPosA", "m_VPadPosB"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the editor opens, since the preset and view size decide which set it
        // shows and which map a save goes to.
        WriteSettings([&](SystemSaveData& r) {
            r.GameViewSize = c.size;
            r.KeyPresetVPad = c.preset;
        });
        OpenEditor(c.width, c.height);
        VPadEdit* a = Part(E::vpadBtnA, c.orientation);
        const V a0 = Place(a);
        // The sign keeps the part away from the edge of the area, where it would be held back and
        // the sum below would not come out. A part at x = 825, for instance, goes to 625.
        const V delta{a0.x > 0 ? -200.0f : 200.0f, 150};  // towards the middle
        MoveA(delta, c.orientation);
        // The upper-right handle 40 px out both ways: 200 / 160.
        const platform::Rect r = BodyRect(a);
        Drag({r.x + r.width, r.y + r.height}, {r.x + r.width + 40, r.y + r.height + 40});
        // Fatal, because the expected place below is worked out from this scale.
        ASSERT_FLOAT_EQ(Scale(a), 1.25f);
        // Scaling from one corner leaves the opposite corner where it is, so the centre follows by
        // half the handle's way: 40 / 2 = 20 on each axis.
        const V expected = a0 + delta + V{20, 20};
        ASSERT_EQ(Place(a), expected);

        // Taken after the edit but before the save: three maps of six keys, 18 entries. The check
        // after the save walks them by a running index, so both loops must keep the same order;
        // m_VPadPosA with L1_A, for example, is entry 1 * 6 + 1 = 7.
        std::vector<nlohmann::json> before;
        for (const char* m : members)
            for (K k : {K::P1_A, K::L1_A, K::L2_A, K::P1_B, K::L1_B, K::L2_B}) before.push_back(StoredEntry(m, k));

        Touch(Button(Label::SaveButton));
        EXPECT_EQ(Sounding(MenuSeType::Decision), 1);
        // The view takes no input while the question is open. It takes it again after the answer,
        // and the mode returns to None: saving, unlike leaving, keeps the editor open.
        EXPECT_FALSE(View().IsInteractable());
        EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_SAVE));
        Answer(true);
        // The wait gives up after its limit without failing, so the state is checked again
        // afterwards.
        StepUntil([&] { return View().IsInteractable(); }, 60);
        EXPECT_TRUE(View().IsInteractable());
        EXPECT_EQ(Editor()->DialogMode(), E::eDialogMode::None);

        const nlohmann::json saved = StoredEntry(c.member, c.edited);
        // Fatal, because a null entry cannot be indexed by member name.
        ASSERT_FALSE(saved.is_null());
        EXPECT_EQ(saved["m_Position"]["x"].get<float>(), expected.x);
        EXPECT_EQ(saved["m_Position"]["y"].get<float>(), expected.y);
        EXPECT_EQ(saved["m_Scale"].get<float>(), 1.25f);
        // Everything else as it was: the other sets and the other maps.
        std::size_t i = 0;
        for (const char* m : members)
            for (K k : {K::P1_A, K::L1_A, K::L2_A, K::P1_B, K::L1_B, K::L2_B}) {
                // The std::string makes this compare the characters; two `const char*` would be
                // compared by address.
                if (std::string(m) != c.member || k != c.edited) {
                    EXPECT_EQ(StoredEntry(m, k), before[i]) << m << " " << static_cast<int>(k);
                }
                // Counted for the edited entry too. If it were skipped, each later entry would be
                // compared with its neighbour's old value.
                ++i;
            }
        // Leaving now asks nothing: the stored places are the edited ones.
        BackKey();
        EXPECT_TRUE(EndsWithoutADialog());
    }
}

TEST_F(VPadEditScreenTest, LeavingAtOnceClosesWithoutADialogAndWritesNothing)
{
    // The edit changes no field; it puts a settings file in place whose bytes can be compared
    // after leaving.
    WriteSettings([](SystemSaveData&) {});
    const std::string file = SystemDat();
    OpenEditor();
    Touch(Button(Label::ReturnButton));
    EXPECT_TRUE(EndsWithoutADialog());
    EXPECT_EQ(SystemDat(), file);
}

TEST_F(VPadEditScreenTest, LeavingAfterAMoveAsksNoLeavesTheFileByteForByteAndYesSaves)
{
    WriteSettings([](SystemSaveData& r) { r.KeyPresetVPad = P::PresetA; });
    const std::string file = SystemDat();
    // No has to come first: its check needs the file as written above, and the Yes pass changes
    // it.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        OpenEditor();
        MoveA({-100, 60});
        // Read while the editor is still there; after the answer it is closed and its parts are
        // gone.
        const V moved = Place(Part(E::vpadBtnA));
        BackKey();  // the back key is the return button
        EXPECT_EQ(Sounding(MenuSeType::Cancel), 1);
        EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_SAVE_EXIT));
        Answer(yes);
        // A condition that never holds lets the closing, and with Yes the saving, run to its end
        // before the flag and the file are looked at.
        StepUntil([] { return false; }, 60);
        EXPECT_FALSE(running);  // closed on either answer
        if (!yes) {
            EXPECT_EQ(SystemDat(), file);
            continue;
        }
        const nlohmann::json saved = StoredEntry("m_VPadPosA", K::L1_A);
        EXPECT_EQ(saved["m_Position"]["x"].get<float>(), moved.x);
        EXPECT_EQ(saved["m_Position"]["y"].get<float>(), moved.y);
    }
}

TEST_F(VPadEditScreenTest, ResetGivesTheDefaultsAndLeavingThenAsksOnlyWhenTheyDifferFromTheStoredPlaces)
{
    // Nothing stored but the defaults: reset, then leave without a dialog.
    WriteSettings([](SystemSaveData& r) { r.KeyPresetVPad = P::PresetA; });
    // A is dragged from (825, -40) towards (525, 160) and the cross is moved as well, so the reset
    // has more than one part to put back.
    OpenEditor();
    MoveA({-300, 200});
    Drag(Body(Part(E::vpadBtnUDRL)), Body(Part(E::vpadBtnUDRL)) + V{100, 100});
    Touch(Button(Label::ResetButton));
    EXPECT_EQ(Sounding(MenuSeType::Decision), 1);
    EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_RESET));
    Answer(false);  // No: nothing moves
    // (825, -40) is A's default place, so being anywhere else shows that No did not carry out the
    // reset.
    EXPECT_NE(Place(Part(E::vpadBtnA)), (V{825, -40}));
    // The view must take input again before the reset button can be touched a second time.
    StepUntil([&] { return View().IsInteractable(); }, 60);
    OpenDialogBy(Label::ResetButton);
    Answer(true);
    EXPECT_EQ(Place(Part(E::vpadBtnA)), (V{825, -40}));
    EXPECT_EQ(Place(Part(E::vpadBtnUDRL)), (V{-690, -200}));
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnA)), 1.0f);
    StepUntil([&] { return View().IsInteractable(); }, 60);
    const std::string file = SystemDat();
    Touch(Button(Label::ReturnButton));
    EXPECT_TRUE(EndsWithoutADialog());
    EXPECT_EQ(SystemDat(), file);  // a reset stores nothing

    // Stored places other than the defaults: after a reset leaving asks.
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::PresetA;
        // Differs from Select's default, (590, -345) at scale 1, in both place and scale. After
        // the reset the screen shows the defaults while the file still holds this entry, and that
        // difference is what makes leaving ask.
        r.SetVPadPos(P::PresetA, K::L1_Select, {0, 0}, 1.5f);
    });
    const std::string stored = SystemDat();
    OpenEditor();
    EXPECT_EQ(Place(Part(E::vpadBtnSelect)), (V{0, 0}));
    OpenDialogBy(Label::ResetButton);
    Answer(true);
    EXPECT_EQ(Place(Part(E::vpadBtnSelect)), (V{590, -345}));
    StepUntil([&] { return View().IsInteractable(); }, 60);
    Touch(Button(Label::ReturnButton));
    EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_SAVE_EXIT));
    Answer(false);
    StepUntil([] { return false; }, 60);
    // With No the file keeps the stored places, even though the screen was showing the defaults.
    EXPECT_EQ(SystemDat(), stored);
}

TEST_F(VPadEditScreenTest, ResetInPortraitPutsBackOnlyThePortraitSet)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::User;
        // B gets the same odd place and scale in the portrait and the landscape set, so a reset
        // that reached beyond the active set would show in the landscape one.
        r.SetVPadPos(P::User, K::P1_B, {0, 100}, 1.5f);
        r.SetVPadPos(P::User, K::L1_B, {0, 100}, 1.5f);
    });
    OpenEditor(1080, 1920);
    EXPECT_EQ(Editor()->GetActiveMode(), E::ActiveMode::Portrait);
    OpenDialogBy(Label::ResetButton);
    Answer(true);
    EXPECT_EQ(Place(Part(E::vpadBtnB, O::Portrait)), (V{210, -470}));
    EXPECT_EQ(Place(Part(E::vpadBtnB, O::Landscape)), (V{0, 100}));  // left as it was
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnB, O::Landscape)), 1.5f);
}

TEST_F(VPadEditScreenTest, ReturnWithSaveInOneFrameLeavesAndResetWithSaveResets)
{
    OpenEditor();
    // The move is needed: with nothing changed, leaving would close the editor without any dialog
    // to tell the two buttons apart.
    MoveA({-100, 0});
    TouchTogether(Button(Label::ReturnButton), Button(Label::SaveButton));
    EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_SAVE_EXIT));
    EXPECT_EQ(Editor()->DialogMode(), E::eDialogMode::ExitWait);
    // Clicks while the dialog is up are dropped (the view takes none).
    Editor()->OnClick(Label::SaveButton, 0);
    // OnClick was called directly because a touch would not get through the view. A frame is run
    // so that a click which had been kept would have its effect before the mode is checked.
    Frames(1);
    EXPECT_EQ(Editor()->DialogMode(), E::eDialogMode::ExitWait);
    Answer(false);

    OpenEditor();
    MoveA({-100, 0});
    TouchTogether(Button(Label::ResetButton), Button(Label::SaveButton));
    EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_RESET));
    Answer(true);
    EXPECT_EQ(Place(Part(E::vpadBtnA)), (V{825, -40}));
}

TEST_F(VPadEditScreenTest, TheSixButtonsReportTheirLabelAndCopyAndTheBackKeyCountsOnlyWhileAListenerIsAttached)
{
    // The back key during the fade-in: no listener yet, nothing happens.
    application.reset();
    // The application is set up by hand because the test has to stop in the middle of the fade-in;
    // WaitForEditor, called further down, goes on until the editor is ready.
    app::Options options;
    options.open = "VPadEditScreen";
    options.width = 1920;
    options.height = 1080;
    options.data = DataFolder();
    application = std::make_unique<app::HeadlessApp>(options);
    running = true;
    // Stops as soon as the view's root is active. The conditions are in this order because the
    // editor, its view and the root object may each still be missing in the first frames.
    StepUntil([&] { return Editor() && Editor()->View() && Editor()->View()->RootObject() &&
                           Editor()->View()->RootObject()->GetActiveSelf(); });
    ASSERT_NE(Editor(), nullptr);
    // Proves that the key below is pressed before the listener is attached; without it the test
    // could pass for the wrong reason.
    ASSERT_FALSE(View().HasListener());
    BackKey();
    WaitForEditor();
    Frames(2);
    // The editor is ready by now, so a key press that had merely been held back would have opened
    // a dialog or closed the editor.
    EXPECT_EQ(Editor()->DialogMode(), E::eDialogMode::None);
    EXPECT_NE(Editor(), nullptr);

    // Each copy of each button reports its label and its index.
    std::vector<std::pair<Label, int>> heard;
    // The editor's own listener has to go first, or the clicks below would really leave, reset and
    // save.
    View().RemoveAllListeners();
    View().AddListener([&](Label label, int index) { heard.emplace_back(label, index); });
    for (const auto* buttons : {&View().ReturnButton(), &View().ResetButton(), &View().SaveButton()}) {
        // The expected list counts on two copies of each button, 3 * 2 = 6 reports, in the order
        // of these loops.
        ASSERT_EQ(buttons->size(), 2u);
        for (platform::ui::Button* b : *buttons) b->onClick.Invoke();
    }
    const std::vector<std::pair<Label, int>> expected = {
        {Label::ReturnButton, 0}, {Label::ReturnButton, 1}, {Label::ResetButton, 0},
        {Label::ResetButton, 1},  {Label::SaveButton, 0},   {Label::SaveButton, 1}};
    EXPECT_EQ(heard, expected);
    BackKey();
    ASSERT_EQ(heard.size(), 7u);
    // The back key arrives as the seventh report and looks just like a click on the first copy of
    // the return button.
    EXPECT_EQ(heard.back(), (std::pair<Label, int>{Label::ReturnButton, 0}));
    // Taken off: neither the buttons nor the back key report.
    View().RemoveAllListeners();
    for (platform::ui::Button* b : View().SaveButton()) b->onClick.Invoke();
    BackKey();
    EXPECT_EQ(heard.size(), 7u);
}

TEST_F(VPadEditScreenTest, TheEditingAreaTakesTheVisibleRegionOfEveryScreenShape)
{
    struct Shape {
        int width, height;
        float areaWidth, areaHeight;
    };
    // A screen narrower than 16:9 keeps the width of 1920 and grows in height: 1024 x 768 gives
    // 1920 * 768 / 1024 = 1440. 3000 x 1000 keeps the height of 1080 and gets 1080 * 3 = 3240.
    // 2400 x 1080 keeps its own ratio too, but both sides come out below the screen's pixels;
    // those figures are rounded, hence the tolerance of 0.01.
    const std::vector<Shape> landscape = {
        {1920, 1080, 1920, 1080}, {1024, 768, 1920, 1440}, {2400, 1080, 2345.63f, 1055.53f}, {3000, 1000, 3240, 1080},
        {960, 540, 1920, 1080},
    };
    // The same rules with the sides exchanged: 768 x 1024 gives 1440 x 1920, and 1080 x 2400 again
    // has its own rounded pair.
    const std::vector<Shape> portrait = {
        {1080, 1920, 1080, 1920}, {768, 1024, 1440, 1920}, {1080, 2400, 1065.32f, 2367.38f}, {540, 960, 1080, 1920},
    };
    for (bool isLandscape : {true, false}) {
        if (isLandscape)
            OpenEditor(1920, 1080);
        else
            OpenEditor(1080, 1920);
        platform::ui::RectTransform* other = isLandscape ? View().PortraitMask() : View().LandscapeMask();
        // The mask of the orientation not on screen is measured once after opening and must keep
        // that size through all the resizes.
        const V otherSize = other->Size();
        for (const auto& c : isLandscape ? landscape : portrait) {
            application->GetBackend().Resize(c.width, c.height);
            Frames(1);  // at the end of the same frame's update
            // Fatal, since the sizes below mean nothing unless the new screen size has arrived.
            ASSERT_EQ(SystemManager::GetScreenWidth(), c.width);
            const V size = (isLandscape ? View().LandscapeMask() : View().PortraitMask())->Size();
            EXPECT_NEAR(size.x, c.areaWidth, 0.01f) << c.width << "x" << c.height;
            EXPECT_NEAR(size.y, c.areaHeight, 0.01f) << c.width << "x" << c.height;
            EXPECT_EQ(other->Size(), otherSize);
        }
        EXPECT_EQ(Editor()->GetActiveMode(), isLandscape ? E::ActiveMode::Landscape1 : E::ActiveMode::Portrait);
    }
    // On 16:9 exactly the reference size: a part dragged to the right edge
    // of the screen ends flush with it.
    OpenEditor(960, 540);
    VPadEdit* a = Part(E::vpadBtnA);
    // At 960 x 540 a layout unit is half a pixel, so A's 160 units are 80 pixels wide. Centred on
    // x = 959 it would reach about 999; held inside the area it ends at 960.
    Drag(Body(a), {959, Body(a).y});
    EXPECT_NEAR(BodyRect(a).x + BodyRect(a).width, 960.0f, 1e-3);
}

TEST_F(VPadEditScreenTest, UnderAutomaticRotationTheEditorKeepsTheShapeItOpenedInAndTheDisplayModeComesBackAfter)
{
    // The platform's orientation is AutoRotation in both modes; what differs is which directions
    // are allowed. In the Landscape mode portrait must still be forbidden after the editor has
    // closed.
    const struct {
        SystemSave::GBMode mode;
        bool portraitAllowedAfter, landscapeAllowedAfter;
    } modes[] = {
        {SystemSave::GBMode::AutoRotation, true, true},
        {SystemSave::GBMode::Landscape, false, true},
    };
    for (const auto& c : modes) {
        WriteSettings([&](SystemSaveData& r) { r.GBMode = c.mode; });
        BootPlain(1920, 1080);
        ASSERT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::AutoRotation);
        // As the option menu leaves it: every rotation off, the setting automatic.
        SystemManager::FixGBMode();
        GameScreenManager::OpenScreen(ScreenRegistry::Make("VPadEditScreen"));
        // Counted on each step of the opening, because a turn to portrait lasting a frame or two
        // would have gone by the time the editor takes input.
        int portraitFrames = 0;
        StepUntil([&] {
            if (SystemManager::GetScreenWidth() < SystemManager::GetScreenHeight()) ++portraitFrames;
            auto e = Editor();
            return e && e->View() && e->View()->IsInteractable();
        });
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(portraitFrames, 0);
        EXPECT_EQ(Editor()->GetActiveMode(), E::ActiveMode::Landscape1);
        // Turning the device changes nothing while it is open.
        application->GetBackend().Resize(1080, 1920);
        Frames(3);
        // The backend now reports a portrait size, yet the screen the editor sees keeps its width
        // of 1920 and its landscape layout.
        EXPECT_EQ(SystemManager::GetScreenWidth(), 1920);
        EXPECT_TRUE(View().LandscapeRoot()->GetGameObject()->GetActiveSelf());

        Touch(Button(Label::ReturnButton));
        WaitForEditorGone();
        EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::AutoRotation);
        EXPECT_EQ(platform::Screen::AutorotateToPortrait(), c.portraitAllowedAfter);
        EXPECT_EQ(platform::Screen::AutorotateToLandscapeLeft(), c.landscapeAllowedAfter);
        EXPECT_EQ(SystemManager::GetScreenWidth(), 1920);
    }
}

TEST_F(VPadEditScreenTest, StoredScalesOutOfRangeArePlacedWithinTheLimitsAndTheHandlesStayFinite)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::PresetA;
        // The values lie on both sides of the allowed range of 0.8 to 2: 0 and -2 are raised to
        // 0.8, and 9 is lowered to 2. The portrait entry shows that the set not on screen is
        // limited as well.
        r.SetVPadPos(P::PresetA, K::L1_A, {0, 0}, 0.0f);
        r.SetVPadPos(P::PresetA, K::L1_B, {300, 0}, 9.0f);
        r.SetVPadPos(P::PresetA, K::L1_Start, {-300, 0}, -2.0f);
        r.SetVPadPos(P::PresetA, K::P1_A, {0, 0}, 0.0f);
    });
    // The file holds them as written.
    ASSERT_EQ(StoredEntry("m_VPadPosA", K::L1_A)["m_Scale"].get<float>(), 0.0f);
    OpenEditor();
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnA)), 0.8f);
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnB)), 2.0f);
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnStart)), 0.8f);
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnA, O::Portrait)), 0.8f);
    // A and B stand at the two ends of the range, 0.8 and 2. The handle measures 64 pixels on
    // both, so its size does not follow the part's scale.
    for (int i : {E::vpadBtnA, E::vpadBtnB}) {
        Touch(Part(i)->m_select.Get());
        Frames(1);
        const platform::Rect h = platform::ui::RectOf(Part(i)->m_scaleRU.Get())->WorldRect();
        EXPECT_TRUE(std::isfinite(h.width) && std::isfinite(h.x)) << i;
        EXPECT_NEAR(h.width, 64.0f, 1e-3) << i;
    }
    // What the editor shows is not what is stored: leaving asks.
    BackKey();
    // Nothing was dragged; the parts were only selected. The limited scales alone count as a
    // change from the stored ones.
    EXPECT_EQ(Asked(), Text(M::VPADEDIT_DIALOG_SAVE_EXIT));
    Answer(true);
    StepUntil([] { return false; }, 60);
    // Yes writes the limited values, so the file no longer holds 0 and 9.
    EXPECT_EQ(StoredEntry("m_VPadPosA", K::L1_A)["m_Scale"].get<float>(), 0.8f);
    EXPECT_EQ(StoredEntry("m_VPadPosA", K::L1_B)["m_Scale"].get<float>(), 2.0f);
}

TEST_F(VPadEditScreenTest, AScreenWithoutWidthLeavesTheAreaAndThePartsAsTheyWereAndASaveStoresFiniteNumbers)
{
    WriteSettings([](SystemSaveData& r) { r.KeyPresetVPad = P::PresetA; });
    OpenEditor();
    MoveA({-150, 50});
    // Area and places are noted after the move, so the check covers an edited layout and not just
    // the defaults.
    const V area = View().LandscapeMask()->Size();
    std::vector<V> places;
    for (int i = 0; i < 5; ++i) places.push_back(Place(Part(i)));
    application->GetBackend().Resize(0, 1080);
    Frames(3);
    ASSERT_TRUE(SystemManager::GetScreenWidth() == 0 || SystemManager::GetScreenHeight() == 0);
    EXPECT_EQ(View().LandscapeMask()->Size(), area);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Place(Part(i)), places[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(std::isfinite(Scale(Part(i)))) << i;
    }
    // A width of 0 is less than the height of 1080, which a plain comparison of the sides would
    // take for portrait.
    EXPECT_EQ(Editor()->GetActiveMode(), E::ActiveMode::Landscape1);
    // Saved in that state (the save button's report, the decide key's yes).
    Editor()->OnClick(Label::SaveButton, 0);
    Answer(true);
    const std::string file = SystemDat();
    // The JSON library writes NaN and infinity as null, so the word anywhere in the file would
    // give away a number that is not finite.
    EXPECT_EQ(file.find("null"), std::string::npos);
    const nlohmann::json saved = StoredEntry("m_VPadPosA", K::L1_A);
    ASSERT_TRUE(saved["m_Position"]["x"].is_number());
    EXPECT_EQ(saved["m_Position"]["x"].get<float>(), places[E::vpadBtnA].x);
    EXPECT_EQ(saved["m_Scale"].get<float>(), 1.0f);
    // The area follows the screen again once it has a size.
    application->GetBackend().Resize(1024, 768);
    Frames(1);
    EXPECT_EQ(View().LandscapeMask()->Size(), (V{1920, 1440}));
}

TEST_F(VPadEditScreenTest, ThePickingWeightsReadTheLayoutsParametersAndTheAngleUpTo45Degrees)
{
    OpenEditor();
    VPadParam* p = View().Param();
    ASSERT_NE(p, nullptr);
    // The stand-in's values: select 1 .. 2, loop 0.5 .. 1.5.
    EXPECT_FLOAT_EQ(Editor()->GetButtonWeight(0, 10), 10.0f);
    // The angle, held between 0 and 45, times the span from minimum to maximum is added to the
    // minimum, and the sum multiplies the distance: (1 + 10 * (2 - 1)) * 10 = 110. An angle of 90
    // counts as 45, giving 46 * 2 = 92, and -30 counts as 0.
    EXPECT_FLOAT_EQ(Editor()->GetButtonWeight(10, 10), (1 + 10 * 1.0f) * 10);
    EXPECT_FLOAT_EQ(Editor()->GetButtonWeight(90, 2), (1 + 45 * 1.0f) * 2);  // not divided by 45
    EXPECT_FLOAT_EQ(Editor()->GetButtonWeight(-30, 2), 2.0f);
    // The loop weight runs the other way: it is smallest at 45 degrees, 0.5 * 4 = 2, and largest
    // at 0, where all 45 degrees count: (0.5 + 45) * 4 = 182.
    EXPECT_FLOAT_EQ(Editor()->GetLoopBtnWeight(45, 4), 0.5f * 4);
    EXPECT_FLOAT_EQ(Editor()->GetLoopBtnWeight(0, 4), (0.5f + 45 * 1.0f) * 4);
    // A negative value reads as 0.
    p->m_buttonSelectMinParam = -3;
    EXPECT_FLOAT_EQ(View().GetButtomSelectMinParam(), 0.0f);
    // With the minimum read as 0 and the maximum still 2, one degree at distance 1 gives (0 + 1 *
    // 2) * 1 = 2. The changed parameter is used at the next call, without reopening the editor.
    EXPECT_FLOAT_EQ(Editor()->GetButtonWeight(1, 1), 2.0f);
}

TEST_F(VPadEditScreenTest, ThePopUpMovesATenthOfTheWayClearOfTheSelectedPartAndIsHiddenEveryFrame)
{
    OpenEditor();
    platform::ui::RectTransform* popup = View().LandscapePopup();
    // Read before anything is selected: this is the rest position from which the pushes below are
    // measured and to which the pop-up returns.
    const V base = popup->GetLocalPosition();  // (0, 120), 560 x 330
    // A (160 x 160) right on the pop-up's base: the clearances are
    // 80 + 280 + 60 = 420 across and 80 + 165 + 60 = 305 up; the smaller
    // push is the vertical one.
    Touch(Part(E::vpadBtnA)->m_select.Get());
    VPadEdit::SetLocal(*Part(E::vpadBtnA)->RectTrs(), base);
    // Called directly with no frame run in between, so each call is exactly one step of the
    // movement.
    Editor()->UpdatePopupPos();
    EXPECT_NEAR(popup->GetLocalPosition().x, base.x, 1e-3);
    EXPECT_NEAR(popup->GetLocalPosition().y, base.y + 30.5f, 1e-3);
    Editor()->UpdatePopupPos();
    // Each step covers a tenth of what is left, not of the whole way: 30.5 first, then 274.5 / 10
    // = 27.45, which makes 57.95 above the base.
    EXPECT_NEAR(popup->GetLocalPosition().y, base.y + 30.5f + (305 - 30.5f) / 10, 1e-3);
    // Clear on one axis: the target is the base.
    VPadEdit::SetLocal(*Part(E::vpadBtnA)->RectTrs(), base + V{500, 0});
    // A is now 500 away across, more than the 420 needed, so the pop-up heads back by a tenth of
    // its distance, from 57.95 to about 52.16 above the base.
    const V now = popup->GetLocalPosition();
    Editor()->UpdatePopupPos();
    EXPECT_NEAR(popup->GetLocalPosition().y, now.y + (base.y - now.y) / 10, 1e-3);
    Frames(1);
    EXPECT_FALSE(popup->GetGameObject()->GetActiveSelf());
}

}  // namespace
