/*
 * Exercises the settings record in memory: its defaults, the repair done by Validate, the lookups
 * that depend on the chosen preset, and the all-clear rule. A test first sets the device figures,
 * then builds a record with Defaults(), changes some members and looks at what the record's
 * methods make of them. The order matters, because the defaults are taken from the figures in
 * force when the record is built. Validate edits the record in place, and the tests also check its
 * return value, which tells whether it changed something.
 */
#include <gtest/gtest.h>

#include "input/KeyConfigDefault.h"
#include "save/SystemSaveData.h"
#include "save/VPadInitPosData.h"
#include "tests/save/SaveDevice.h"

using namespace SystemSave;

namespace {

// Sets the figures the record reads from the running application.
class RecordTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one starts with its own SaveDevice.
    SaveDevice device;

    // Screen and Resolution are separate inputs. The tests use Screen to choose between the two
    // PresetB layouts and Resolution to supply ScreenWidth and ScreenHeight.
    void Screen(int w, int h) { device.Screen(w, h); }
    void Japanese(bool japanese) { device.Japanese(japanese); }
    void Resolution(int w, int h) { device.Resolution(w, h); }

    // Call this after the figures are set, since SetDefault reads them during the call.
    static SystemSaveData Defaults()
    {
        SystemSaveData d;
        d.SetDefault();
        return d;
    }
};

// With equal sizes and no repeated key in the table, finding each table entry in the map proves
// that the map holds nothing else. Without the size check a map with an extra key would pass.
bool MapMatches(const VPadPosMap& map, const VPadInitPosData::Table& table)
{
    if (map.size() != table.size()) {
        return false;
    }
    for (const auto& d : table) {
        auto it = map.find(d.m_key);
        if (it == map.end() || it->second != VPadPos(d.m_pos, d.m_scl)) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(RecordTest, DefaultsFollowTheLanguageTheScreenAndTheResolution)
{
    Japanese(true);
    Resolution(2560, 1440);
    SystemSaveData d = Defaults();
    EXPECT_EQ(d.SaveDataVersion, 2);
    EXPECT_EQ(d.Language, Language::Japanese);
    // The edition follows the device language: Qrn for Japanese here, Wtb for English further
    // down.
    EXPECT_EQ(d.GameVersion, GameVersion::Qrn);
    EXPECT_EQ(d.GameTitle, GameTitle::Zolt1);
    EXPECT_EQ(d.GameSpeed, GameSpeed::x1);
    EXPECT_EQ(d.GameViewSize, GameViewSize::x1);
    EXPECT_EQ(d.VPadVisible, VPadVisible::On);
    EXPECT_EQ(d.GBMode, GBMode::AutoRotation);
    EXPECT_EQ(d.KeyPresetDual, KeyPreset::PresetA);
    EXPECT_EQ(d.KeyPresetSingle, KeyPreset::PresetA);
    EXPECT_EQ(d.KeyPresetVPad, KeyPreset::PresetA);
    EXPECT_EQ(d.PortraitWallpaper, PortraitWallpaper::Type1);
    EXPECT_EQ(d.LandscapeWallpaper, LandscapeWallpaper::Type1);
    EXPECT_EQ(d.Wtb3GameClear, GameClear::None);
    EXPECT_EQ(d.VolumeBGM, 0.5f);
    EXPECT_EQ(d.VolumeSE, 0.5f);
    EXPECT_EQ(d.ScreenType, 1);
    EXPECT_EQ(d.ScreenWidth, 2560.0f);
    EXPECT_EQ(d.ScreenHeight, 1440.0f);
    // The three input lists start absent, not as empty lists.
    EXPECT_FALSE(d.KeyboardDataList || d.PadButtonDataList || d.PadAxisDataList);

    // The maps are dereferenced below, so the test has to stop here if one is absent.
    ASSERT_TRUE(d.VPadPos && d.VPadPosA && d.VPadPosB);
    EXPECT_TRUE(MapMatches(*d.VPadPos, VPadInitPosData::defaultVPadPosUser));
    EXPECT_TRUE(MapMatches(*d.VPadPosA, VPadInitPosData::defaultVPadPosA));
    EXPECT_TRUE(MapMatches(*d.VPadPosB, VPadInitPosData::defaultVPadPosB));

    // The pad map is an own copy of the preset A map, never the shared one.
    ASSERT_TRUE(d.KeyConfig);
    EXPECT_EQ(d.KeyConfig->Dual, nullptr);
    EXPECT_EQ(d.KeyConfig->Single, nullptr);
    ASSERT_NE(d.KeyConfig->VPad, nullptr);
    EXPECT_EQ(*d.KeyConfig->VPad, *KeyConfigDefault::GetDefaultVPad(false));
    EXPECT_NE(d.KeyConfig->VPad, KeyConfigDefault::GetDefaultVPad(false));

    Japanese(false);
    // The screen is now taller than it is wide, which makes the defaults fill PresetB from the
    // one-hand table.
    Screen(1080, 1920);
    d = Defaults();
    EXPECT_EQ(d.Language, Language::English);
    EXPECT_EQ(d.GameVersion, GameVersion::Wtb);
    EXPECT_TRUE(MapMatches(*d.VPadPosB, VPadInitPosData::defaultVPadPosB_OneHand));
}

TEST_F(RecordTest, ValidateMigratesOldVersionsOnly)
{
    Resolution(800, 600);
    struct Case {
        int version;
        GBMode mode;
        int expectVersion;
        GBMode expectMode;
        float expectVolume;
        int expectScreenType;
        KeyPreset expectPreset;
    };
    // Migration has two steps. Versions 0 and below get the volumes, screen type, screen size and
    // key presets reset, and also the display mode; version 1 gets only the display mode reset.
    // Both end at version 2. For example, version 1 with Portrait and volume 0.25 becomes
    // AutoRotation but keeps 0.25. Versions 2 and 3 keep everything, and 3 is not lowered to 2.
    const Case cases[] = {
        {0, GBMode::Portrait, 2, GBMode::AutoRotation, 0.5f, 3, KeyPreset::PresetA},
        {-4, GBMode::Landscape, 2, GBMode::AutoRotation, 0.5f, 3, KeyPreset::PresetA},
        {1, GBMode::Portrait, 2, GBMode::AutoRotation, 0.25f, 0, KeyPreset::PresetB},
        {2, GBMode::Portrait, 2, GBMode::Portrait, 0.25f, 0, KeyPreset::PresetB},
        {3, GBMode::Portrait, 3, GBMode::Portrait, 0.25f, 0, KeyPreset::PresetB},
    };
    for (const Case& c : cases) {
        SystemSaveData d = Defaults();
        d.SaveDataVersion = c.version;
        d.GBMode = c.mode;
        // These values are valid but differ from the defaults, so a change to them can only come
        // from the migration and not from a range check.
        d.VolumeBGM = d.VolumeSE = 0.25f;
        d.ScreenType = 0;
        d.ScreenWidth = 1920.0f;
        d.KeyPresetDual = d.KeyPresetSingle = d.KeyPresetVPad = KeyPreset::PresetB;
        // Everything except the version is valid, so Validate reports a change just for versions
        // below 2.
        EXPECT_EQ(d.Validate(), c.version < 2) << c.version;
        EXPECT_EQ(d.SaveDataVersion, c.expectVersion) << c.version;
        EXPECT_EQ(d.GBMode, c.expectMode) << c.version;
        EXPECT_EQ(d.VolumeBGM, c.expectVolume) << c.version;
        EXPECT_EQ(d.VolumeSE, c.expectVolume) << c.version;
        EXPECT_EQ(d.ScreenType, c.expectScreenType) << c.version;
        EXPECT_EQ(d.KeyPresetDual, c.expectPreset) << c.version;
        EXPECT_EQ(d.KeyPresetSingle, c.expectPreset) << c.version;
        EXPECT_EQ(d.KeyPresetVPad, c.expectPreset) << c.version;
        // Versions 0 and -4 take the device's width of 800 again, while the later ones keep the
        // saved 1920.
        EXPECT_EQ(d.ScreenWidth, c.version <= 0 ? 800.0f : 1920.0f) << c.version;
    }
}

TEST_F(RecordTest, ValidateReplacesOutOfRangeNumbersWithTheirFallbacks)
{
    // Each case damages one member and then checks that member alone. Plain function pointers are
    // enough because the lambdas capture nothing.
    struct Case {
        const char* name;
        void (*spoil)(SystemSaveData&);
        bool (*repaired)(const SystemSaveData&);
    };
    // Out-of-range enums drop to one fixed member, whereas volumes move to the nearer end of 0 to
    // 1: 1.5 becomes 1.0 and -0.25 becomes 0.0, not the default 0.5. The braces can build an enum
    // value that has no name, such as Language{5}, because the enums have a fixed underlying type.
    const Case cases[] = {
        {"Language -1", [](SystemSaveData& d) { d.Language = Language{-1}; },
         [](const SystemSaveData& d) { return d.Language == Language::English; }},
        {"Language 5", [](SystemSaveData& d) { d.Language = Language{5}; },
         [](const SystemSaveData& d) { return d.Language == Language::English; }},
        {"GameVersion 2", [](SystemSaveData& d) { d.GameVersion = GameVersion{2}; },
         [](const SystemSaveData& d) { return d.GameVersion == GameVersion::Wtb; }},
        {"GameTitle 3", [](SystemSaveData& d) { d.GameTitle = GameTitle{3}; },
         [](const SystemSaveData& d) { return d.GameTitle == GameTitle::Zolt1; }},
        {"GameSpeed -2", [](SystemSaveData& d) { d.GameSpeed = GameSpeed{-2}; },
         [](const SystemSaveData& d) { return d.GameSpeed == GameSpeed::x1; }},
        {"GameViewSize 2", [](SystemSaveData& d) { d.GameViewSize = GameViewSize{2}; },
         [](const SystemSaveData& d) { return d.GameViewSize == GameViewSize::x1; }},
        {"VPadVisible 2", [](SystemSaveData& d) { d.VPadVisible = VPadVisible{2}; },
         [](const SystemSaveData& d) { return d.VPadVisible == VPadVisible::On; }},
        {"PortraitWallpaper 8", [](SystemSaveData& d) { d.PortraitWallpaper = PortraitWallpaper{8}; },
         [](const SystemSaveData& d) { return d.PortraitWallpaper == PortraitWallpaper::Type1; }},
        {"LandscapeWallpaper -1", [](SystemSaveData& d) { d.LandscapeWallpaper = LandscapeWallpaper{-1}; },
         [](const SystemSaveData& d) { return d.LandscapeWallpaper == LandscapeWallpaper::Type1; }},
        {"GBMode 3", [](SystemSaveData& d) { d.GBMode = GBMode{3}; },
         [](const SystemSaveData& d) { return d.GBMode == GBMode::AutoRotation; }},
        {"KeyPresetDual 3", [](SystemSaveData& d) { d.KeyPresetDual = KeyPreset{3}; },
         [](const SystemSaveData& d) { return d.KeyPresetDual == KeyPreset::PresetA; }},
        {"KeyPresetSingle -1", [](SystemSaveData& d) { d.KeyPresetSingle = KeyPreset{-1}; },
         [](const SystemSaveData& d) { return d.KeyPresetSingle == KeyPreset::PresetA; }},
        {"KeyPresetVPad 3", [](SystemSaveData& d) { d.KeyPresetVPad = KeyPreset{3}; },
         [](const SystemSaveData& d) { return d.KeyPresetVPad == KeyPreset::PresetA; }},
        {"VolumeSE 1.5", [](SystemSaveData& d) { d.VolumeSE = 1.5f; },
         [](const SystemSaveData& d) { return d.VolumeSE == 1.0f; }},
        {"VolumeBGM -0.25", [](SystemSaveData& d) { d.VolumeBGM = -0.25f; },
         [](const SystemSaveData& d) { return d.VolumeBGM == 0.0f; }},
    };
    for (const Case& c : cases) {
        SystemSaveData d = Defaults();
        // These valid values differ from the fallbacks. They also show that a bad GameVersion
        // becomes Wtb even when the record's language is Japanese.
        d.Language = Language::Japanese;
        d.GameVersion = GameVersion::Qrn;
        d.GBMode = GBMode::Portrait;
        d.KeyPresetVPad = KeyPreset::PresetB;
        c.spoil(d);
        EXPECT_TRUE(d.Validate()) << c.name;
        EXPECT_TRUE(c.repaired(d)) << c.name;
    }

    // A valid, complete record is left alone.
    SystemSaveData d = Defaults();
    // Validate works in place, so the comparison needs a copy taken before the call.
    const SystemSaveData before = d;
    EXPECT_FALSE(d.Validate());
    EXPECT_EQ(d, before);
}

TEST_F(RecordTest, ValidateCompletesPositionMapsAndKeepsSavedEntries)
{
    Screen(1080, 1920);
    SystemSaveData d = Defaults();
    // The three maps are incomplete in different ways: User is absent, PresetA holds one known and
    // one unknown key, and PresetB is present but empty.
    d.VPadPos.reset();
    d.VPadPosA = VPadPosMap{{VPadPosList::P1_A, VPadPos({1.5f, -2.5f}, 0.75f)},
                            {VPadPosList{40}, VPadPos({9.0f, 9.0f}, 2.0f)}};
    d.VPadPosB = VPadPosMap{};
    EXPECT_TRUE(d.Validate());
    EXPECT_TRUE(MapMatches(*d.VPadPos, VPadInitPosData::defaultVPadPosUser));
    // Two saved entries plus the 14 known keys that were lacking make 16. The unknown key 40 is
    // kept, not dropped.
    ASSERT_EQ(d.VPadPosA->size(), 16u);
    EXPECT_EQ(d.VPadPosA->at(VPadPosList::P1_A), VPadPos({1.5f, -2.5f}, 0.75f));
    EXPECT_EQ(d.VPadPosA->at(VPadPosList{40}), VPadPos({9.0f, 9.0f}, 2.0f));
    EXPECT_EQ(d.VPadPosA->at(VPadPosList::P1_B), VPadPos({210.0f, -470.0f}, 1.0f));
    // On a tall screen PresetB is filled from the one-hand layout.
    EXPECT_TRUE(MapMatches(*d.VPadPosB, VPadInitPosData::defaultVPadPosB_OneHand));
}

TEST_F(RecordTest, ValidateGivesAMissingPadMapTheSharedPresetMap)
{
    SystemSaveData d = Defaults();
    d.KeyConfig.reset();
    EXPECT_TRUE(d.Validate());
    ASSERT_TRUE(d.KeyConfig);
    // The pointers are equal, so the repair stores the shared preset map itself, unlike
    // SetDefault, which stores a copy. The maps are held as pointers to const, so a change means
    // storing a new map and leaves the shared one alone.
    EXPECT_EQ(d.KeyConfig->VPad, KeyConfigDefault::GetDefaultVPad(false));
    // Only the pad map is filled in; Dual and Single may stay null.
    EXPECT_EQ(d.KeyConfig->Dual, nullptr);
    EXPECT_EQ(d.KeyConfig->Single, nullptr);

    // Present maps, empty ones included, are kept.
    d.KeyConfig = std::make_shared<KeyConfigData>();
    d.KeyConfig->VPad = std::make_shared<const KeyMap>();
    d.KeyConfig->Dual = std::make_shared<const KeyMap>();
    // Single is still null here, and Validate nevertheless reports no change.
    EXPECT_FALSE(d.Validate());
    EXPECT_TRUE(d.KeyConfig->VPad->empty());
    EXPECT_TRUE(d.KeyConfig->Dual->empty());
}

TEST_F(RecordTest, PresetChoosesKeyMapsPositionMapsAndDefaultEntries)
{
    SystemSaveData d = Defaults();
    // Gives Dual a map of its own while Single stays null, so the User checks below cover both a
    // present and an absent map.
    d.KeyConfig->Dual = std::make_shared<const KeyMap>();

    d.KeyPresetVPad = d.KeyPresetDual = d.KeyPresetSingle = KeyPreset::PresetA;
    EXPECT_EQ(d.GetKeyVPad(), d.GetKeyVPad());
    // Comparing pointers shows that the getter hands out the shared preset map, not a fresh copy.
    EXPECT_EQ(d.GetKeyVPad(), KeyConfigDefault::GetDefaultVPad(false));
    EXPECT_EQ(d.GetKeyDual(), KeyConfigDefault::GetDefaultDual(false));
    EXPECT_EQ(d.GetKeySingle(), KeyConfigDefault::GetDefaultSingle(false));
    // The result points at the map inside the record, so it must not be used after the record is
    // gone.
    EXPECT_EQ(d.GetCurVPadPos(), &*d.VPadPosA);

    d.KeyPresetVPad = d.KeyPresetDual = d.KeyPresetSingle = KeyPreset::PresetB;
    EXPECT_EQ(d.GetKeyVPad(), KeyConfigDefault::GetDefaultVPad_B(false));
    EXPECT_EQ(d.GetKeyDual(), KeyConfigDefault::GetDefaultDual_B(false));
    EXPECT_EQ(d.GetKeySingle(), KeyConfigDefault::GetDefaultSingle_B(false));
    EXPECT_EQ(d.GetCurVPadPos(), &*d.VPadPosB);

    d.KeyPresetVPad = d.KeyPresetDual = d.KeyPresetSingle = KeyPreset::User;
    EXPECT_EQ(d.GetKeyVPad(), d.KeyConfig->VPad);
    EXPECT_EQ(d.GetKeyDual(), d.KeyConfig->Dual);
    // User has no fallback: a null map in the record comes back as null, and callers have to
    // expect that.
    EXPECT_EQ(d.GetKeySingle(), nullptr);
    EXPECT_EQ(d.GetCurVPadPos(), &*d.VPadPos);

    struct Case {
        KeyPreset preset;
        int w, h;
        VPadPosList key;
        Vector2 pos;
    };
    // The one-hand layout needs a height strictly greater than the width, so 1000 x 1000 still
    // gives 296, -440. The screen shape affects PresetB only. The unknown preset 7 gives 390,
    // -400, the value that User and PresetA share, where PresetB has x = -394.
    const Case cases[] = {
        {KeyPreset::PresetB, 1080, 1920, VPadPosList::P1_Cross, {300.0f, -500.0f}},
        {KeyPreset::PresetB, 1920, 1080, VPadPosList::P1_Cross, {296.0f, -440.0f}},
        {KeyPreset::PresetB, 1000, 1000, VPadPosList::P1_Cross, {296.0f, -440.0f}},
        {KeyPreset::PresetA, 1080, 1920, VPadPosList::L2_Cross, {-755.0f, -195.0f}},
        {KeyPreset::User, 1080, 1920, VPadPosList::P1_Select, {-30.0f, -690.0f}},
        {KeyPreset{7}, 1080, 1920, VPadPosList::P1_A, {390.0f, -400.0f}},
    };
    for (const Case& c : cases) {
        // The record already exists at this point, so the lookup must follow the current screen
        // and not the one seen when the defaults were built.
        Screen(c.w, c.h);
        d.KeyPresetVPad = c.preset;
        const SystemSaveData::DefaultVPadPos* e = d.GetDefaultVPadPos(c.key);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_pos, c.pos) << static_cast<int>(c.preset) << " " << c.w;
        EXPECT_EQ(e->m_key, c.key);
    }
    // A key without a table entry gives null, so callers must check the result before using it.
    EXPECT_EQ(d.GetDefaultVPadPos(VPadPosList{15}), nullptr);
    EXPECT_EQ(d.GetDefaultVPadPos(VPadPosList::_Count), nullptr);
}

TEST_F(RecordTest, SetVPadPosChangesTheEntryInPlaceOrAddsIt)
{
    SystemSaveData d = Defaults();
    // Keeping the address proves that an existing entry is overwritten where it stands; erasing
    // and inserting it again would leave this pointer dangling.
    const VPadPos* entry = &d.VPadPosB->at(VPadPosList::L1_A);
    d.SetVPadPos(KeyPreset::PresetB, VPadPosList::L1_A, {1.0f, 2.0f}, 0.5f);
    EXPECT_EQ(entry, &d.VPadPosB->at(VPadPosList::L1_A));
    EXPECT_EQ(*entry, VPadPos({1.0f, 2.0f}, 0.5f));
    // PresetA's entry for the same key must not change along with PresetB's.
    EXPECT_EQ(d.VPadPosA->at(VPadPosList::L1_A), VPadPos({825.0f, -40.0f}, 1.0f));

    d.VPadPos->clear();
    // An unknown preset writes to the User map, and a key that is not there is added: the size
    // goes from 0 to 1.
    d.SetVPadPos(KeyPreset{9}, VPadPosList::P1_B, {3.0f, 4.0f}, 2.0f);
    EXPECT_EQ(d.VPadPos->size(), 1u);
    EXPECT_EQ(d.VPadPos->at(VPadPosList::P1_B), VPadPos({3.0f, 4.0f}, 2.0f));
}

TEST_F(RecordTest, AllClearNeedsEachTitleInEitherEdition)
{
    struct Case {
        std::array<GameClear, 6> flags;  // Qrn1 Qrn2 Qrn3 Wtb1 Wtb2 Wtb3
        bool all;
    };
    constexpr GameClear N = GameClear::None, C = GameClear::Clear;
    // In the first case titles 1 and 3 are cleared in Qrn and title 2 in Wtb, which is enough. In
    // the third case four flags are set, but title 3 is cleared in neither edition, so the result
    // is false.
    const Case cases[] = {
        {{C, N, C, N, C, N}, true},
        {{N, N, N, C, C, C}, true},
        {{C, C, N, C, C, N}, false},
        {{N, N, N, N, N, N}, false},
        {{C, C, C, N, N, N}, true},
    };
    for (const Case& c : cases) {
        SystemSaveData d;
        d.Qrn1GameClear = c.flags[0];
        d.Qrn2GameClear = c.flags[1];
        d.Qrn3GameClear = c.flags[2];
        d.Wtb1GameClear = c.flags[3];
        d.Wtb2GameClear = c.flags[4];
        d.Wtb3GameClear = c.flags[5];
        EXPECT_EQ(d.IsAllClear(), c.all);
    }
}
