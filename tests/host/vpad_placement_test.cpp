// The game screen's pad steps: ten parts made from the five templates, placed
// and scaled from the saved positions of the preset in force (portrait,
// landscape at x1 or x2), shown by the saved visibility; a part whose
// template did not load is left out.
#include <string>

#include "GameViewFixture.h"
#include "host/VPadUDRLGrp.h"
#include "save/VPadInitPosData.h"

namespace {

using K = SystemSave::VPadPosList;
using platform::GameObject;

// Checks where the pad parts stand, how large they are and whether they show, by changing the save
// data and reading the parts back. Most tests prepare the saved map or the view size before Open,
// which makes and places the parts. After that, a size switch or the view's save notice places
// them at once, while a change of preset or visibility is picked up by the next frame. Landscape
// and portrait have separate sets of parts, and both exist whichever way the screen is turned.
class VPadPlacementTest : public GameViewTest {
protected:
    // The index counts from 0 to 4 in the order of the GameMainPads part constants and is not
    // checked here. The result is null for a part whose template did not load.
    GameObject* Part(int index, O orientation = O::Landscape)
    {
        auto& parts = orientation == O::Landscape ? screen->pads.m_landscapeVPads : screen->pads.m_portraitVPads;
        return parts[static_cast<std::size_t>(index)].Get();
    }
    static platform::Vector2 Place(GameObject* part) { return platform::ui::RectOf(part)->GetLocalPosition(); }
    static float Scale(GameObject* part) { return platform::ui::RectOf(part)->localScale.x; }
    // The saved map of the preset in force.
    static SystemSave::VPadPosMap& Saved() { return *Save().GetCurVPadPos(); }
};

TEST_F(VPadPlacementTest, TenPartsUnderTheAttachPointsInPartOrder)
{
    Boot();
    Open();
    // The position in this list is the part's index, so the order must match the GameMainPads
    // constants.
    const char* names[] = {"VPadUDRL", "VPadA", "VPadB", "VPadStart", "VPadSelect"};
    for (O o : {O::Landscape, O::Portrait}) {
        GameObject* attach = (o == O::Landscape ? View().LandscapeObjAttach() : View().PortraitObjAttach())->GetGameObject();
        ASSERT_EQ(attach->GetChildCount(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Part(i, o)->GetName(), names[i]);
            EXPECT_EQ(Part(i, o)->GetParent(), attach);
        }
    }
    EXPECT_NE(Part(GameMainPads::vpadBtnUDRL)->GetComponent<VPadUDRLGrp>(), nullptr);
}

TEST_F(VPadPlacementTest, SizeX2UsesTheL2PlacesAndSwitchingToX1MovesToTheL1PlacesAtOnce)
{
    Boot();
    Save().GameViewSize = SystemSave::GameViewSize::x2;
    // The three keys of the A part get different places and scales, so each result tells which key
    // was read: -100, -50 at 0.8 can only be L2_A.
    Saved()[K::L1_A] = SystemSave::VPadPos({100, 50}, 1.5f);
    Saved()[K::L2_A] = SystemSave::VPadPos({-100, -50}, 0.8f);
    Saved()[K::P1_A] = SystemSave::VPadPos({10, -300}, 1.2f);
    Open();
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnA)), (platform::Vector2{-100, -50}));
    EXPECT_FLOAT_EQ(Scale(Part(GameMainPads::vpadBtnA)), 0.8f);
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnA, O::Portrait)), (platform::Vector2{10, -300}));
    EXPECT_FLOAT_EQ(Scale(Part(GameMainPads::vpadBtnA, O::Portrait)), 1.2f);

    screen->SetLandscapeScreenNo(0);  // no frame in between
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnA)), (platform::Vector2{100, 50}));
    EXPECT_FLOAT_EQ(Scale(Part(GameMainPads::vpadBtnA)), 1.5f);
    // The portrait part has a key of its own and must not move when the landscape size changes.
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnA, O::Portrait)), (platform::Vector2{10, -300}));
    screen->SetLandscapeScreenNo(1);
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnA)), (platform::Vector2{-100, -50}));
}

TEST_F(VPadPlacementTest, AKeyTheSavedMapLacksTakesTheDefaultAndAKeyWithNeitherKeepsTheAuthoredPlace)
{
    Boot();
    Save().GameViewSize = SystemSave::GameViewSize::x2;
    // L2_B is saved and L1_B is removed, so the same part takes its place from the saved map at x2
    // and from the default table at x1.
    Saved()[K::L2_B] = SystemSave::VPadPos({0, 300}, 2.0f);
    Saved().erase(K::L1_B);
    auto s = std::make_shared<GameViewScreen>();
    // A key no table holds: the landscape Select part stays where its
    // template put it (the attach point's centre).
    s->pads.landscape1KeyList[GameMainPads::vpadBtnSelect] = K::_Count;
    // Both lists are changed because the test shows both sizes. With only one changed, the switch
    // below would place the part by its ordinary key. It has to happen before Open, which does the
    // first placing.
    s->pads.landscape2KeyList[GameMainPads::vpadBtnSelect] = K::_Count;
    Open(s);
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnB)), (platform::Vector2{0, 300}));
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnSelect)), (platform::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(Scale(Part(GameMainPads::vpadBtnSelect)), 1.0f);

    screen->SetLandscapeScreenNo(0);
    const SystemSaveData::DefaultVPadPos* d = Save().GetDefaultVPadPos(K::L1_B);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnB)), (platform::Vector2{d->m_pos.x, d->m_pos.y}));
    // The fixed numbers pin the default table itself; the comparison above would still hold if the
    // table changed.
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnB)), (platform::Vector2{590, -115}));
    EXPECT_FLOAT_EQ(Scale(Part(GameMainPads::vpadBtnB)), 1.0f);
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnSelect)), (platform::Vector2{0, 0}));
}

TEST_F(VPadPlacementTest, ANewPresetIsPlacedAtTheNextUpdateAndTheEditorsNoticePlacesAgain)
{
    Boot();
    Open();
    ASSERT_EQ(screen->pads.m_saveKeyPreset, Save().KeyPresetVPad);
    // Makes sure that the assignment below is a real change, since an equal preset would give the
    // update nothing to react to.
    ASSERT_NE(Save().KeyPresetVPad, SystemSave::KeyPreset::PresetB);
    Save().KeyPresetVPad = SystemSave::KeyPreset::PresetB;
    Frames(1);
    EXPECT_EQ(screen->pads.m_saveKeyPreset, SystemSave::KeyPreset::PresetB);
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnUDRL)), (platform::Vector2{686, -200}));  // the left-handed layout

    // Saved elsewhere (the pad editor), then the view's notice.
    Save().SetVPadPos(SystemSave::KeyPreset::PresetB, K::P1_Start, {-20, -600}, 1.4f);
    // The preset stays the same here, so comparing presets would not reveal the new position. The
    // notice places the parts within the call, with no frame run.
    View().OnUpdateSaveDataCallback();
    EXPECT_EQ(Place(Part(GameMainPads::vpadBtnStart, O::Portrait)), (platform::Vector2{-20, -600}));
    EXPECT_FLOAT_EQ(Scale(Part(GameMainPads::vpadBtnStart, O::Portrait)), 1.4f);
}

TEST_F(VPadPlacementTest, PadVisibilityOffHidesAllTenPartsAndReleasesWhatTheyHeld)
{
    Boot();
    Open();
    Frames(10);  // the demo cartridge clears its RAM at its first start
    // The middle of the part's world rectangle, used as the touch point so that the finger lands
    // on the A part wherever it was placed.
    const platform::Vector2 a = [&] {
        const platform::Rect r = platform::ui::RectOf(Part(GameMainPads::vpadBtnA))->WorldRect();
        return platform::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    }();
    Backend().TouchDown(0, a.x, a.y);
    Frames(1);
    ASSERT_EQ(DemoPad(), 16);

    // The finger is still down while the parts are hidden, so the pad byte falling to 0 is due to
    // the hiding and not to a touch up, which is sent only after the check.
    Save().VPadVisible = SystemSave::VPadVisible::Off;
    Frames(1);
    for (O o : {O::Landscape, O::Portrait})
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(Part(i, o)->GetActiveSelf()) << i;
    EXPECT_EQ(DemoPad(), 0);  // in the same frame
    Backend().TouchUp(0, a.x, a.y);

    Save().VPadVisible = SystemSave::VPadVisible::On;
    Frames(1);
    for (O o : {O::Landscape, O::Portrait})
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(Part(i, o)->GetActiveSelf()) << i;
}

TEST_F(VPadPlacementTest, APartWhoseTemplateDidNotLoadIsLeftOutOfBothSets)
{
    Boot();
    // The failure must be set before Open, which loads the templates. Both sets are made from the
    // same five templates, so one failure empties the same slot in each.
    platform::AssetLoader::InjectFailure("VPad/VPadB");
    testing::internal::CaptureStderr();
    Open();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("VPad/VPadB"), std::string::npos) << err;
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(Part(GameMainPads::vpadBtnB, o), nullptr);
        // The other parts keep their own indices and do not move up to fill the gap.
        for (int i : {0, 1, 3, 4}) EXPECT_NE(Part(i, o), nullptr) << i;
    }
    EXPECT_EQ(View().LandscapeObjAttach()->GetGameObject()->GetChildCount(), 4u);
    // The steps skip the empty slot.
    Save().VPadVisible = SystemSave::VPadVisible::Off;
    // The size switch runs the placing step over a set with an empty slot, and the frames after it
    // run the visibility step.
    screen->SetLandscapeScreenNo(1);
    Frames(2);
    EXPECT_FALSE(Part(GameMainPads::vpadBtnA)->GetActiveSelf());
}

TEST_F(VPadPlacementTest, TheEndDestroysThePartsAndReleasesTheTemplates)
{
    Boot();
    // Counted after Boot and before Open, so the comparison at the end covers just the handles
    // taken by the screen.
    const int handles = platform::AssetLoader::LiveHandleCount();
    Open();
    // This reference does not keep the part alive; it turns false once the object is destroyed,
    // which is what the test looks for after closing.
    platform::Ref<GameObject> part = Part(GameMainPads::vpadBtnUDRL);
    screen->CloseScreen();
    Frames(4);
    EXPECT_FALSE(part);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);
}

}  // namespace
