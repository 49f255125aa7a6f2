// The operation manual and the key configuration reached the way a player
// reaches them: a running game (the demo cartridge under Qrn1), its option
// button, the option menu's manual row, and from the manual's user preset
// its key-configuration button. What they change plays in the game below
// them: the pad is placed for the preset chosen, and the user's own map
// decides which button a touch on the pad sends to the core.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConfigFixture.h"
#include "frame/MessageManager.h"
#include "host/GameMainScreen.h"
#include "host/GbEmulator.h"
#include "menus/OptionMenuScreen.h"

namespace {

using P = SystemSave::KeyPreset;
using T = OpManualView::MenuItemType;
using Msg = MenuMessage::Label;
using K = SystemSave::VPadPosList;
using V = platform::Vector2;

// Rows of the key configuration's pad tab, and entries of a row's list.
enum Row { RowA = 4, RowB = 5 };
enum Pick { PickA = 4, PickB = 5 };

class FromGameTest : public ConfigFixture {
protected:
    void TearDown() override
    {
        platform::DataFolder::InjectedFaults() = {};
        ConfigFixture::TearDown();
    }

    // ---- the option menu of the game ----
    std::shared_ptr<OptionMenuScreen> Menu() { return Find<OptionMenuScreen>(); }
    bool MenuReady()
    {
        auto m = Menu();
        return m && m->View() && m->View()->IsInteractable();
    }
    // The game's option button, once the menu takes input.
    void OpenMenu()
    {
        Touch(Shown(Game()->View()->OptionMenuButton()));
        StepUntil([&] { return MenuReady(); });
        ASSERT_TRUE(MenuReady());
        ASSERT_EQ(Menu()->GetOptionMenuType(), OptionMenuType::GameMain);
    }
    void TouchMenuRow(ConstParams::OptionMenu::ButtonType type)
    {
        const auto& rows = Menu()->View()->ButtonTypes();
        const auto row = std::find(rows.begin(), rows.end(), type);
        ASSERT_NE(row, rows.end());
        Touch(Menu()->View()->GetButton(static_cast<int>(row - rows.begin()), SystemManager::GetScreenOrientation()));
    }
    // The menu's back key, until the menu has gone and the game takes input.
    void CloseMenu()
    {
        StepUntil([&] { return MenuReady(); });
        ASSERT_TRUE(MenuReady());
        BackKey();
        StepUntil([&] { return OpenCount("OptionMenuScreen") == 0 && Game()->View()->IsInteractable(); });
        ASSERT_EQ(OpenCount("OptionMenuScreen"), 0);
        ASSERT_TRUE(Game()->View()->IsInteractable());
    }

    // ---- the manual ----
    std::shared_ptr<OpManualScreen> Manual() { return Find<OpManualScreen>(); }
    OpManualView& ManualView() { return *Manual()->View(); }
    bool ManualReady()
    {
        auto m = Manual();
        return m && m->View() && m->View()->IsInteractable();
    }
    // The game's option menu, then its manual row, until the manual takes input.
    void OpenManual()
    {
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        ASSERT_NO_FATAL_FAILURE(TouchMenuRow(ConstParams::OptionMenu::ButtonType::OpManual));
        StepUntil([&] { return ManualReady(); });
        ASSERT_TRUE(ManualReady());
    }
    // The manual's back button, until the option menu takes input again.
    void LeaveManual()
    {
        Touch(ManualView().GetBackButton());
        StepUntil([&] { return OpenCount("OpManualScreen") == 0 && MenuReady(); });
        ASSERT_EQ(OpenCount("OpManualScreen"), 0);
        ASSERT_TRUE(MenuReady());
    }
    // Which preset the manual's preset cursors show (none when they disagree).
    std::optional<P> PresetShown()
    {
        const int hash = ViewBase::GetAnimatorHash("Select");
        const std::pair<P, const std::vector<platform::Animator*>*> cursors[] = {
            {P::PresetA, &ManualView().PresetACursor()},
            {P::PresetB, &ManualView().PresetBCursor()},
            {P::User, &ManualView().PresetUserCursor()}};
        std::optional<P> shown;
        for (const auto& [preset, list] : cursors)
            for (platform::Animator* a : *list)
                if (a->GetBool(hash)) {
                    if (shown && *shown != preset) return std::nullopt;
                    shown = preset;
                }
        return shown;
    }

    // ---- the key configuration ----
    std::shared_ptr<KeyConfigScreen> Keys() { return Find<KeyConfigScreen>(); }
    KeyConfigView& KeysView() { return *Keys()->View(); }
    bool KeysReady()
    {
        auto k = Keys();
        return k && k->View() && k->View()->IsInteractable();
    }
    bool WaitKeysReady()
    {
        StepUntil([&] { return KeysReady(); }, 240);
        return KeysReady();
    }
    bool SaveCovered()
    {
        const bool l = KeysView().GetSaveButtonDisable(O::Landscape)->GetGameObject()->GetActiveSelf();
        EXPECT_EQ(KeysView().GetSaveButtonDisable(O::Portrait)->GetGameObject()->GetActiveSelf(), l);
        return l;
    }
    // A row given a key through its list (the row brought into view first).
    void Assign(int row, int pick)
    {
        platform::ui::Button* button = KeysView().GetMenuButton(row, SystemManager::GetScreenOrientation());
        KeysView().SetScrollItemVisiblePos(platform::ui::RectOf(button), false);
        Frames(1);
        Touch(button);
        PickInList(pick);
        ASSERT_TRUE(WaitKeysReady());
    }

    // ---- the game's pad ----
    // The part shown for `index` (GameMainPads' numbering) in the current orientation.
    platform::GameObject* PadPart(int index)
    {
        auto& parts = SystemManager::GetScreenOrientation() == O::Landscape ? Game()->pads.m_landscapeVPads
                                                                              : Game()->pads.m_portraitVPads;
        return parts[static_cast<std::size_t>(index)].Get();
    }
    // Where every part of both sets stands (landscape x1, then portrait).
    std::vector<V> PadPlaces()
    {
        std::vector<V> places;
        for (auto* set : {&Game()->pads.m_landscapeVPads, &Game()->pads.m_portraitVPads})
            for (const auto& part : *set) places.push_back(platform::ui::RectOf(part.Get())->GetLocalPosition());
        return places;
    }
    // Whether every part stands where `want` says (PadPlaces' order).
    ::testing::AssertionResult PadAt(const std::vector<V>& want)
    {
        const std::vector<V> have = PadPlaces();
        if (have.size() != want.size()) return ::testing::AssertionFailure() << have.size() << " parts";
        for (std::size_t i = 0; i < have.size(); ++i)
            if (!(have[i] == want[i]))
                return ::testing::AssertionFailure()
                       << (i < GameMainPads::vpadBtnNum ? "landscape" : "portrait") << " part "
                       << i % GameMainPads::vpadBtnNum << " at (" << have[i].x << ", " << have[i].y << "), not ("
                       << want[i].x << ", " << want[i].y << ")";
        return ::testing::AssertionSuccess();
    }
    // Where a preset puts every part of both sets: its saved positions (the
    // keys of the landscape set at size x1, then the portrait set's).
    static std::vector<V> PresetPlaces(P preset)
    {
        SystemSaveData& record = *SaveDataManager::SystemSaveData();
        const GameMainPads keys;
        std::vector<V> places;
        for (const auto* list : {&keys.landscape1KeyList, &keys.portraitKeyList})
            for (K key : *list) {
                const SystemSave::VPadPos& p = record.GetVPadPos(preset)->at(key);
                places.push_back({p.Position.x, p.Position.y});
            }
        return places;
    }
    // A touch held on the pad's A part for a frame: the pad byte the demo
    // read in that frame (it keeps it in work RAM C000).
    int PadByteOfATouchOnA()
    {
        const platform::Rect r = platform::ui::RectOf(PadPart(GameMainPads::vpadBtnA))->WorldRect();
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        EXPECT_EQ(GbEmulator::GetRam0()[0], 0);
        application->GetBackend().TouchDown(0, x, y);
        Frames(1);
        const int pad = GbEmulator::GetRam0()[0];
        application->GetBackend().TouchUp(0, x, y);
        Frames(2);
        return pad;
    }

    // ---- the settings file ----
    std::string SystemFile() const { return DataFolder() + "/" + SaveDataManager::SystemSaveDataName; }
    nlohmann::json SystemDat() const
    {
        const auto bytes = platform::DataFolder::ReadFile(SystemFile(), SaveDataManager::SystemSaveFileLimit);
        if (!bytes) return nullptr;
        return nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    }
    // The key the file's user pad map gives `button` (None without an entry).
    Key StoredKey(B button) const
    {
        const nlohmann::json doc = SystemDat();
        if (doc.is_discarded() || !doc.contains("m_KeyConfig")) return Key::None;
        for (const auto& e : doc["m_KeyConfig"]["m_VPad"])
            if (e.value("m_buttonId", std::int64_t{-1}) == static_cast<std::int64_t>(button))
                return static_cast<Key>(e.value("m_key", 0));
        return Key::None;
    }
    // Counts every whole-file write from here on (none of them fails).
    static void CountWrites()
    {
        platform::DataFolder::InjectedFaults() = {};
        auto& f = platform::DataFolder::InjectedFaults();
        f.writeFault = platform::DataFolder::WriteFault::Create;
        f.writeFaultCount = 1;
        f.writesBeforeFault = kWriteBudget;
    }
    static int Writes() { return kWriteBudget - platform::DataFolder::InjectedFaults().writesBeforeFault; }
    static constexpr int kWriteBudget = 1 << 20;

    template <class C>
    static C* Shown(const std::vector<C*>& controls)
    {
        for (C* c : controls)
            if (c && c->GetGameObject()->IsActiveInHierarchy()) return c;
        return nullptr;
    }
    static bool Active(const platform::Component* c) { return c && c->GetGameObject()->GetActiveSelf(); }
    static SystemSaveData& Record() { return *SaveDataManager::SystemSaveData(); }
    static std::string Text(Msg label) { return MessageManager::GetText(label); }
};

TEST_F(FromGameTest, TheManualOpensOnThePadPageWithThePresetInForceInBothShapes)
{
    const struct {
        int width, height;
        O shape;
    } screens[] = {{960, 540, O::Landscape}, {540, 960, O::Portrait}};
    for (const auto& s : screens)
        for (P preset : {P::PresetA, P::PresetB, P::User}) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " preset " +
                         std::to_string(static_cast<int>(preset)));
            WriteSettings([preset](SystemSaveData& r) {
                r.KeyPresetVPad = preset;
                r.GameTitle = SystemSave::GameTitle::Zolt1;
            });
            ASSERT_NO_FATAL_FAILURE(BootGame(s.width, s.height));
            ASSERT_EQ(SystemManager::GetScreenOrientation(), s.shape);
            ASSERT_NO_FATAL_FAILURE(OpenManual());
            EXPECT_EQ(SystemManager::GetScreenOrientation(), s.shape);  // the menu held the shape
            EXPECT_EQ(Manual()->GetTitle(), SystemSave::GameTitle::Zolt1);
            EXPECT_EQ(ManualView().GetTab(), OpManualView::Tab::VPad);
            EXPECT_EQ(ManualView().GetPreset(OpManualView::Tab::VPad), preset);
            EXPECT_EQ(PresetShown(), preset);
            for (O o : {O::Landscape, O::Portrait}) {
                ASSERT_EQ(ManualView().GetTabButton(o).size(), 4u);
                EXPECT_FALSE(Active(ManualView().GetTabButton(o)[0]));  // the handheld tab
                EXPECT_TRUE(Active(ManualView().GetTopVPad(o)));
                EXPECT_FALSE(Active(ManualView().GetTopHandheld(o)));
                EXPECT_EQ(Active(ManualView().GetKeyConfigButton(o)), preset == P::User);
                // Every preset here sends the pad's A as the game's A (the
                // two built-in ones differ in their layout only).
                EXPECT_EQ(ManualView().GetMenuText(T::VPad_A, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
                EXPECT_EQ(ManualView().GetMenuText(T::VPad_Up, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_UP);
            }
            // The copy of the screen's shape is the one on screen.
            EXPECT_TRUE(ManualView().GetBackButton(s.shape)->GetGameObject()->IsActiveInHierarchy());
            EXPECT_EQ(ViewBase::GetCurrentDescription()->text->GetText(), Text(Msg::OPMANUAL_HELP));
            // The game waits under the menu and the manual.
            EXPECT_NE(Game()->PauseFlag(), 0);
            EXPECT_FALSE(Game()->View()->IsInteractable());
        }
}

TEST_F(FromGameTest, PresetBChosenThereSwapsThePictureMovesTheGamesPadAndBackWritesOnce)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::PresetA;
        r.GameViewSize = SystemSave::GameViewSize::x1;
        r.GameTitle = SystemSave::GameTitle::Zolt1;
    });
    ASSERT_NO_FATAL_FAILURE(BootGame());
    const std::vector<V> placesA = PresetPlaces(P::PresetA), placesB = PresetPlaces(P::PresetB);
    ASSERT_NE(placesA, placesB);
    ASSERT_TRUE(PadAt(placesA));
    ASSERT_NO_FATAL_FAILURE(OpenManual());
    platform::DataFolder::DeleteFile(SystemFile());
    CountWrites();

    const V left = ManualView().GetPosVPadL(), right = ManualView().GetPosVPadR();
    ASSERT_LT(left.x, right.x);
    Touch(ManualView().GetPresetBButton());
    EXPECT_EQ(Record().KeyPresetVPad, P::PresetB);  // in memory at once
    EXPECT_EQ(PresetShown(), P::PresetB);
    EXPECT_EQ(ManualView().GetVPadLeft(O::Landscape)->GetLocalPosition(), right);
    EXPECT_EQ(ManualView().GetVPadRight(O::Landscape)->GetLocalPosition(), left);
    EXPECT_FALSE(Active(ManualView().GetVPadImagePreset_A(O::Landscape)));
    EXPECT_TRUE(Active(ManualView().GetVPadImagePreset_B(O::Landscape)));
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(ManualView().GetMenuText(T::VPad_A, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
        EXPECT_EQ(ManualView().GetMenuText(T::VPad_B, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
        EXPECT_FALSE(Active(ManualView().GetKeyConfigButton(o)));
    }
    // The game below saw the new preset and placed its pad for it.
    EXPECT_EQ(Game()->pads.m_saveKeyPreset, P::PresetB);
    EXPECT_TRUE(PadAt(placesB));
    EXPECT_EQ(Writes(), 0);  // the file waits for back
    EXPECT_FALSE(platform::DataFolder::IsFile(SystemFile()));

    ASSERT_NO_FATAL_FAILURE(LeaveManual());
    EXPECT_EQ(Writes(), 1);
    const nlohmann::json doc = SystemDat();
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc.value("m_KeyPresetVPad", -1), static_cast<int>(P::PresetB));
    EXPECT_TRUE(PadAt(placesB));  // once the manual has gone
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
    EXPECT_TRUE(PadAt(placesB));
    EXPECT_EQ(Writes(), 1);
    // A touch where preset B put the A part presses A.
    EXPECT_EQ(PadByteOfATouchOnA(), GbEmulator::PadBit_A);
}

TEST_F(FromGameTest, LeavingTheManualWithoutAPressWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(BootGame());
    const std::vector<V> places = PadPlaces();
    ASSERT_NO_FATAL_FAILURE(OpenManual());
    platform::DataFolder::DeleteFile(SystemFile());
    CountWrites();
    ASSERT_NO_FATAL_FAILURE(LeaveManual());
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(platform::DataFolder::IsFile(SystemFile()));
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(PadAt(places));
    EXPECT_EQ(PadByteOfATouchOnA(), GbEmulator::PadBit_A);
}

TEST_F(FromGameTest, TheUsersOwnSwapMadeFromTheManualIsSavedAndPlaysInTheGameAfterARestart)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::User;
        r.GameTitle = SystemSave::GameTitle::Zolt1;
    });
    ASSERT_NO_FATAL_FAILURE(BootGame());
    ASSERT_NO_FATAL_FAILURE(OpenManual());
    ASSERT_TRUE(Active(ManualView().GetKeyConfigButton(SystemManager::GetScreenOrientation())));
    Touch(ManualView().GetKeyConfigButton());
    ASSERT_TRUE(WaitKeysReady());
    EXPECT_EQ(Keys()->GetTitle(), SystemSave::GameTitle::Zolt1);
    EXPECT_FALSE(ManualView().IsInteractable());
    EXPECT_EQ(KeysView().GetTab(), KeyConfigView::Tab::VPad);
    for (O o : {O::Landscape, O::Portrait})
        EXPECT_FALSE(Active(KeysView().GetTabButton(o)[0]));  // the handheld tab
    EXPECT_TRUE(SaveCovered());

    // Nothing changed: save does nothing; reset asks all the same.
    Touch(KeysView().GetSaveButton());
    Frames(10);
    EXPECT_EQ(OpenCount("DialogScreen"), 0);
    EXPECT_TRUE(KeysView().IsInteractable());
    Touch(KeysView().GetResetButton());
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_RESET_CONFIRM));
    AnswerDialog(false);
    ASSERT_TRUE(WaitKeysReady());
    EXPECT_TRUE(SaveCovered());

    // A takes the game's B: both rows renamed, something to save.
    ASSERT_NO_FATAL_FAILURE(Assign(RowA, PickB));
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(KeysView().GetMenuText(RowA, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
        EXPECT_EQ(KeysView().GetMenuText(RowB, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
    }
    EXPECT_FALSE(SaveCovered());
    // A again: as saved, nothing to save.
    ASSERT_NO_FATAL_FAILURE(Assign(RowA, PickA));
    EXPECT_EQ(KeysView().GetMenuText(RowA, O::Landscape)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
    EXPECT_TRUE(SaveCovered());

    // B once more, and back: the unsaved change is asked about; Yes saves it.
    ASSERT_NO_FATAL_FAILURE(Assign(RowA, PickB));
    platform::DataFolder::DeleteFile(SystemFile());
    Touch(KeysView().GetBackButton());
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(*DialogText(), Text(Msg::KEYCONFIG_UNSAVE_CONFIRM));
    AnswerDialog(true);
    StepUntil([&] { return OpenCount("KeyConfigScreen") == 0 && ManualReady(); });
    ASSERT_EQ(OpenCount("KeyConfigScreen"), 0);
    ASSERT_TRUE(ManualReady());
    EXPECT_EQ(StoredKey(B::VPadA), Key::GameB);
    EXPECT_EQ(StoredKey(B::VPadB), Key::GameA);
    // The manual's rows follow the map the key configuration left.
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(ManualView().GetMenuText(T::VPad_A, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
        EXPECT_EQ(ManualView().GetMenuText(T::VPad_B, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
    }
    ASSERT_NO_FATAL_FAILURE(LeaveManual());
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
    // The running game takes the new map at once.
    EXPECT_EQ(PadByteOfATouchOnA(), GbEmulator::PadBit_B);

    // The next run over the same data folder.
    application.reset();
    running = false;
    ASSERT_NO_FATAL_FAILURE(BootGame());
    EXPECT_EQ(Record().KeyPresetVPad, P::User);
    EXPECT_EQ(Record().KeyConfig->VPad->at(B::VPadA), Key::GameB);
    EXPECT_EQ(Record().KeyConfig->VPad->at(B::VPadB), Key::GameA);
    ASSERT_NO_FATAL_FAILURE(OpenManual());
    EXPECT_EQ(PresetShown(), P::User);
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(ManualView().GetMenuText(T::VPad_A, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_B);
        EXPECT_EQ(ManualView().GetMenuText(T::VPad_B, o)->GetLabel(), Msg::KEYCONFIG_CONTROL_1_A);
    }
    ASSERT_NO_FATAL_FAILURE(LeaveManual());
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
    EXPECT_EQ(PadByteOfATouchOnA(), GbEmulator::PadBit_B);
}

}  // namespace
