/*
 * Drives the settings file through SaveDataManager in a temporary data folder. Put() or a save
 * creates System.dat, LoadSystem reads it, and Record() and Broken() show the result: either a
 * record read from the file and repaired, or the defaults, with the broken flag set if something
 * unreadable was found. The manager is shared state that exists only between SetUp and TearDown,
 * and its record is filled by LoadSystem, so each test loads before it looks at or saves the
 * record. Most damaged files are made from one known text by replacing a single member, which ties
 * each outcome to that member.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "input/KeyConfigDefault.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveDataJson.h"
#include "save/VPadInitPosData.h"
#include "tests/save/SaveDevice.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace SystemSave;
namespace df = platform::DataFolder;
using Bytes = std::vector<std::uint8_t>;
using Key = GameInputManager::Key;

namespace {

// The default User and PresetA position lists (the two layouts are equal).
const std::string kUserList =
    R"([{"m_VPadPosList":0,"m_Position":{"x":-300.0,"y":-440.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":1,"m_Position":{"x":390.0,"y":-400.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":2,"m_Position":{"x":210.0,"y":-470.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":3,"m_Position":{"x":150.0,"y":-690.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":4,"m_Position":{"x":-30.0,"y":-690.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":5,"m_Position":{"x":-690.0,"y":-200.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":6,"m_Position":{"x":825.0,"y":-40.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":7,"m_Position":{"x":590.0,"y":-115.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":8,"m_Position":{"x":825.0,"y":-345.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":9,"m_Position":{"x":590.0,"y":-345.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":10,"m_Position":{"x":-755.0,"y":-195.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":11,"m_Position":{"x":825.0,"y":-40.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":12,"m_Position":{"x":645.0,"y":-115.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":13,"m_Position":{"x":825.0,"y":-345.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":14,"m_Position":{"x":645.0,"y":-345.0},"m_Scale":1.0}])";

// "System.dat" as written from the defaults of an English device on a
// 1920 x 1080 landscape screen.
const std::string kDefaultsText =
    R"({"m_SaveDataVersion":2,"m_Language":1,"m_GameVersion":1,"m_GameTitle":0,"m_GameSpeed":0,)"
    R"("m_GameViewSize":0,"m_VPadVisible":0,"m_VPadPos":)" +
    kUserList +
    R"(,"m_VPadPosA":)" +
    kUserList +
    R"(,"m_VPadPosB":[{"m_VPadPosList":0,"m_Position":{"x":296.0,"y":-440.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":1,"m_Position":{"x":-394.0,"y":-400.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":2,"m_Position":{"x":-214.0,"y":-470.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":3,"m_Position":{"x":-154.0,"y":-690.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":4,"m_Position":{"x":26.0,"y":-690.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":5,"m_Position":{"x":686.0,"y":-200.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":6,"m_Position":{"x":-829.0,"y":-40.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":7,"m_Position":{"x":-594.0,"y":-115.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":8,"m_Position":{"x":-829.0,"y":-345.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":9,"m_Position":{"x":-594.0,"y":-345.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":10,"m_Position":{"x":751.0,"y":-195.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":11,"m_Position":{"x":-829.0,"y":-40.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":12,"m_Position":{"x":-649.0,"y":-115.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":13,"m_Position":{"x":-829.0,"y":-345.0},"m_Scale":1.0},)"
    R"({"m_VPadPosList":14,"m_Position":{"x":-649.0,"y":-345.0},"m_Scale":1.0}],)"
    R"("m_PortraitWallpaper":0,"m_LandscapeWallpaper":0,"m_GBMode":2,"m_KeyPresetDual":1,)"
    R"("m_KeyPresetSingle":1,"m_KeyPresetVPad":1,"m_KeyConfig":{"m_Dual":[],)"
    R"("m_Single":[],)"
    R"("m_VPad":[{"m_buttonId":4294967296,"m_key":20},)"
    R"({"m_buttonId":8589934592,"m_key":21},)"
    R"({"m_buttonId":17179869184,"m_key":22},)"
    R"({"m_buttonId":34359738368,"m_key":23},)"
    R"({"m_buttonId":68719476736,"m_key":18},)"
    R"({"m_buttonId":137438953472,"m_key":16},)"
    R"({"m_buttonId":274877906944,"m_key":19},)"
    R"({"m_buttonId":549755813888,"m_key":17}]},"m_Qrn1GameClear":0,"m_Qrn2GameClear":0,)"
    R"("m_Qrn3GameClear":0,"m_Wtb1GameClear":0,"m_Wtb2GameClear":0,"m_Wtb3GameClear":0,"m_VolumeBGM":0.5,)"
    R"("m_VolumeSE":0.5,"m_ScreenType":1,"m_ScreenWidth":1920.0,"m_ScreenHeight":1080.0,)"
    R"("m_KeyboardDataList":[],)"
    R"("m_PadButtonList":[],)"
    R"("m_PadStickList":[]})";

// The folder and device are members, so they are built before SetUp and destroyed after TearDown.
// The manager therefore never outlives the folder it works in.
class SystemFileTest : public ::testing::Test {
protected:
    platform::TempDataFolder folder;
    SaveDevice device;

    // A manager for each test keeps the record and the broken flag of one test out of the next.
    void SetUp() override { SaveDataManager::Create(); }
    void TearDown() override { SaveDataManager::Release(); }

    std::string Path() const { return folder.DataPath() + "/System.dat"; }
    void Put(const std::string& text) const
    {
        // Binary mode and an explicit length keep zero bytes and line ends as given. The temporary
        // stream closes at the end of the statement, so the whole text is on disk before a load
        // starts. An existing file is replaced.
        std::ofstream(Path(), std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::string File() const
    {
        const auto bytes = df::ReadFile(Path(), 1 << 20);
        // The marker keeps a file that could not be read apart from an empty one, which gives an
        // empty string.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }
    // Dereferences the manager's record, so LoadSystem has to come first; a load that returns
    // false also leaves a record here.
    static ::SystemSaveData& Record() { return *SaveDataManager::SystemSaveData(); }
    static bool Broken() { return SaveDataManager::Instance()->IsBrokenSystemSave; }
    static ::SystemSaveData Defaults()
    {
        ::SystemSaveData d;
        d.SetDefault();
        return d;
    }
};

// The defaults text with one member's value replaced.
std::string WithMember(const std::string& key, const std::string& value, std::string text = kDefaultsText)
{
    // The quotes and colon make the match exact: "m_VPadPos" would otherwise also be found at the
    // start of "m_VPadPosA" and "m_VPadPosList".
    const std::string tag = "\"" + key + "\":";
    // The key must occur in the text, because a failed search is not caught here. The first
    // occurrence is taken, so keys that repeat, such as "x" or "m_Scale", change the first entry
    // of m_VPadPos.
    const auto at = text.find(tag) + tag.size();
    auto end = at;
    if (text[at] == '[' || text[at] == '{') {
        // A list or object: up to its matching bracket.
        int depth = 0;
        do {
            // Adds 1 for an opening bracket and takes 1 away for a closing one. For "[]" the depth
            // goes to 1 and then 0, leaving end two characters past the start. Brackets inside
            // quoted text would be counted too, but the defaults text has none there.
            depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
            ++end;
        } while (depth > 0);
    } else {
        // A plain value ends at the next comma or closing brace, so this does not suit a text
        // value that contains either.
        end = text.find_first_of(",}", at);
    }
    // The text was taken by value, so the constant stays intact and calls can be nested to change
    // several members.
    return text.replace(at, end - at, value);
}

}  // namespace

TEST_F(SystemFileTest, DefaultsAreWrittenExactlyAndReadBackUnchanged)
{
    // With no file the load returns false but still puts the defaults in the manager, and those
    // are what the next line saves.
    EXPECT_FALSE(SaveDataManager::LoadSystem());
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    // The whole text is compared, so the member order and the number format, such as 1.0 and not
    // 1, are part of what is fixed here.
    ASSERT_EQ(File(), kDefaultsText);

    ASSERT_TRUE(SaveDataManager::LoadSystem());
    EXPECT_FALSE(Broken());
    ::SystemSaveData expected = Defaults();
    // A file's maps are always present, empty ones included.
    expected.KeyConfig->Dual = std::make_shared<const KeyMap>();
    expected.KeyConfig->Single = std::make_shared<const KeyMap>();
    EXPECT_EQ(Record(), expected);

    // The first save had null Dual and Single maps and this one has empty maps; both must be
    // written as [].
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    EXPECT_EQ(File(), kDefaultsText);
}

TEST_F(SystemFileTest, StartUpReadsOrFallsBackToDefaults)
{
    const ::SystemSaveData defaults = Defaults();
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: no file
        bool read;
        // Set when something was found but could not be used. A missing file also makes the load
        // return false, but leaves this false.
        bool broken;
    };
    std::string repeatedButton = kDefaultsText;
    // The 11 characters replaced are "m_Dual":[] including the quotes. Both new entries have
    // button id 1, and such a repeat makes the whole file count as broken; neither entry wins.
    repeatedButton.replace(repeatedButton.find("\"m_Dual\":[]"), 11,
                           R"("m_Dual":[{"m_buttonId":1,"m_key":20},{"m_buttonId":1,"m_key":21}])");
    // Damage to the text as a whole, or a repeated map key, rejects the file. Damage confined to
    // one member does not: the load succeeds and the broken flag stays clear.
    const Case cases[] = {
        {"no file", std::nullopt, false, false},
        {"empty file", "", false, true},
        {"byte-order mark", "\xEF\xBB\xBF" + kDefaultsText, false, true},
        {"empty list", "[]", false, true},
        {"plain words", "settings", false, true},
        {"cut short", kDefaultsText.substr(0, 200), false, true},
        {"trailing text", kDefaultsText + "x", false, true},
        {"not UTF-8", "{\"a\":\"\xFF\"}", false, true},
        {"repeated position key", WithMember("m_VPadPos", R"([{"m_VPadPosList":1},{"m_VPadPosList":1}])"), false,
         true},
        {"repeated button", repeatedButton, false, true},
        // A member of the wrong kind or width reads as missing (see
        // HostileFilesInTheDataFolder for what becomes of each).
        {"text for a number", WithMember("m_Language", "\"1\""), true, false},
        {"object for a list", WithMember("m_VPadPosA", "{}"), true, false},
        {"number beyond 32 bits", WithMember("m_GameTitle", "4294967296"), true, false},
        {"fraction for a whole number", WithMember("m_GameTitle", "1.5"), true, false},
        {"float beyond 32 bits", WithMember("m_VolumeSE", "1e39"), true, false},
        {"empty object", "{}", true, false},
        {"the defaults", kDefaultsText, true, false},
        {"unknown member", "{\"m_Extra\":[1,2],\"m_SaveDataVersion\":2}", true, false},
        {"null member", WithMember("m_KeyConfig", "null"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so a case without text really finds none.
        df::DeleteFile(Path());
        if (c.text) {
            Put(*c.text);
        }
        EXPECT_EQ(SaveDataManager::LoadSystem(), c.read);
        EXPECT_EQ(Broken(), c.broken);
        ASSERT_NE(SaveDataManager::SystemSaveData(), nullptr);
        // Only a failed load promises the exact defaults; after a successful one the record
        // depends on the file's contents.
        if (!c.read) {
            EXPECT_EQ(Record(), defaults);
        }
        // Nothing is written while loading.
        EXPECT_EQ(File(), c.text.value_or("<none>"));
    }
}

TEST_F(SystemFileTest, AnEmptyObjectReadsAsVersionZeroAndIsMigrated)
{
    // A width that differs from the 1920 in the defaults text shows below that the migration took
    // it from the device.
    device.Resolution(1280, 1080);
    Put("{}");
    ASSERT_TRUE(SaveDataManager::LoadSystem());
    const ::SystemSaveData& d = Record();
    // The missing version reads as 0, which starts the full migration; that is where the volumes
    // of 0.5 and PresetA come from, instead of zeros.
    EXPECT_EQ(d.SaveDataVersion, 2);
    EXPECT_EQ(d.VolumeBGM, 0.5f);
    EXPECT_EQ(d.VolumeSE, 0.5f);
    EXPECT_EQ(d.ScreenType, 3);
    EXPECT_EQ(d.ScreenWidth, 1280.0f);
    EXPECT_EQ(d.KeyPresetVPad, KeyPreset::PresetA);
    EXPECT_EQ(d.GBMode, GBMode::AutoRotation);
    // The missing position lists read as empty and are then filled with all 15 default entries.
    EXPECT_EQ(d.VPadPosB->size(), 15u);
    EXPECT_EQ(d.VPadPosB->at(VPadPosList::P1_Cross), VPadPos({296.0f, -440.0f}, 1.0f));
    ASSERT_TRUE(d.KeyConfig && d.KeyConfig->Dual && d.KeyConfig->Single && d.KeyConfig->VPad);
    // A missing key configuration in a file gives three present but empty maps. Because the pad
    // map is not null, it is not replaced by the preset map, unlike in a record whose KeyConfig is
    // absent.
    EXPECT_TRUE(d.KeyConfig->VPad->empty());
    EXPECT_TRUE(d.KeyConfig->Dual->empty());
}

TEST_F(SystemFileTest, VersionsAndOutOfRangeNumbersAreRepairedAfterReading)
{
    struct Case {
        const char* what;
        std::string text;
        void (*check)(const ::SystemSaveData&);
    };
    // Where two members change, the inner WithMember call edits the defaults and the outer one
    // edits that result. Version 0 loses its volume of 0.25 to the migration, while version 2
    // keeps the same volume and its Landscape mode.
    const Case cases[] = {
        {"version 0", WithMember("m_VolumeBGM", "0.25", WithMember("m_SaveDataVersion", "0")),
         [](const ::SystemSaveData& d) {
             EXPECT_EQ(d.SaveDataVersion, 2);
             EXPECT_EQ(d.VolumeBGM, 0.5f);
         }},
        {"version 1", WithMember("m_GBMode", "0", WithMember("m_SaveDataVersion", "1")),
         [](const ::SystemSaveData& d) {
             EXPECT_EQ(d.SaveDataVersion, 2);
             EXPECT_EQ(d.GBMode, GBMode::AutoRotation);
             EXPECT_EQ(d.VolumeBGM, 0.5f);
         }},
        {"version 2", WithMember("m_VolumeBGM", "0.25", WithMember("m_GBMode", "1")),
         [](const ::SystemSaveData& d) {
             EXPECT_EQ(d.GBMode, GBMode::Landscape);
             EXPECT_EQ(d.VolumeBGM, 0.25f);
         }},
        {"language -1", WithMember("m_Language", "-1"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.Language, Language::English); }},
        {"title 3", WithMember("m_GameTitle", "3"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.GameTitle, GameTitle::Zolt1); }},
        {"pad preset 3", WithMember("m_KeyPresetVPad", "3"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.KeyPresetVPad, KeyPreset::PresetA); }},
        {"display mode 7", WithMember("m_GBMode", "7"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.GBMode, GBMode::AutoRotation); }},
        {"wallpaper 8", WithMember("m_LandscapeWallpaper", "8"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.LandscapeWallpaper, LandscapeWallpaper::Type1); }},
        {"volume 1.5", WithMember("m_VolumeSE", "1.5"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.VolumeSE, 1.0f); }},
        {"missing positions", WithMember("m_VPadPosA", "[]"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.VPadPosA->size(), 15u); }},
        {"screen type", WithMember("m_ScreenType", "3"),
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.ScreenType, 2); }},
    };
    // Set before the loads for the last case: its file says screen type 3, yet 2 is expected with
    // this mode, so the saved number does not survive loading.
    device.FullScreenMode(platform::FullScreenMode::MaximizedWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.text);
        ASSERT_TRUE(SaveDataManager::LoadSystem());
        // A repaired value does not make the file broken; the flag concerns files that could not
        // be used at all.
        EXPECT_FALSE(Broken());
        c.check(Record());
    }
}

TEST_F(SystemFileTest, WideButtonIdsAndFloatsComeBackExactly)
{
    // There is no file yet, so this only fills the manager with defaults. The reference taken next
    // points into the manager, so the edits below are what SaveSystem writes.
    ASSERT_FALSE(SaveDataManager::LoadSystem());
    ::SystemSaveData& d = Record();
    // These are values that careless formatting or parsing would alter: fractions without an exact
    // binary form, the largest and smallest floats, a subnormal, and negative zero. 16777217 is
    // 2^24 + 1, which a float cannot hold, so the stored value is already 16777216.
    const float floats[] = {0.1f, 1.0f / 3.0f, 7.038531e-26f, -7.038531e-26f, FLT_MAX, -FLT_MAX, FLT_MIN,
                            FLT_TRUE_MIN, -0.0f, 16777217.0f, 123456.789f, 0.3f};
    int i = 0;
    for (float f : floats) {
        // The 12 values go to keys 0 to 11, and the remaining three keys keep their defaults.
        // Storing f and -f covers both signs of each value.
        d.SetVPadPos(KeyPreset::User, VPadPosList{i}, {f, -f}, f);
        ++i;
    }
    d.VolumeBGM = 0.1f;
    d.ScreenWidth = 7.038531e-26f;
    d.ScreenHeight = FLT_MAX;
    // The extreme ids would not survive a reader that goes through double, which is exact only up
    // to 2^53. Key{-7} shows that a key number without a name is kept too.
    auto keys = std::make_shared<KeyMap>();
    (*keys)[ButtonId::VPadDown] = Key::GameDown;
    (*keys)[ButtonId{INT64_MIN}] = Key::GameA;
    (*keys)[ButtonId{INT64_MAX}] = Key{-7};
    d.KeyConfig = std::make_shared<KeyConfigData>();
    // Single is left null in the new configuration and has to come back as an empty map, as the
    // last check shows.
    d.KeyConfig->VPad = keys;
    d.KeyConfig->Dual = std::make_shared<const KeyMap>(KeyMap{{ButtonId::RightSR, Key::GameOptionMenu}});
    // The copy keeps the expected values apart from the manager's record, which the reload fills
    // again.
    const ::SystemSaveData saved = d;
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    EXPECT_NE(File().find(R"({"m_buttonId":549755813888,"m_key":17})"), std::string::npos);
    // The float is written in its short form; widening it to double first would give digits like
    // 0.10000000149.
    EXPECT_NE(File().find(R"("m_VolumeBGM":0.1,)"), std::string::npos);

    ASSERT_TRUE(SaveDataManager::LoadSystem());
    const ::SystemSaveData& back = Record();
    for (int k = 0; k < i; ++k) {
        const VPadPos& a = saved.VPadPos->at(VPadPosList{k});
        const VPadPos& b = back.VPadPos->at(VPadPosList{k});
        // Compares bytes because == treats 0.0 and -0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << floats[k];
    }
    EXPECT_EQ(back.VolumeBGM, 0.1f);
    EXPECT_EQ(back.ScreenWidth, 7.038531e-26f);
    EXPECT_EQ(back.ScreenHeight, FLT_MAX);
    EXPECT_EQ(*back.KeyConfig->VPad, *keys);
    EXPECT_EQ(*back.KeyConfig->Dual, *saved.KeyConfig->Dual);
    EXPECT_TRUE(back.KeyConfig->Single && back.KeyConfig->Single->empty());
}

TEST_F(SystemFileTest, ARecordWithoutItsMapsIsNotWritten)
{
    // No file exists, so the result is known and ignored; the save that follows creates the file
    // that must survive.
    SaveDataManager::LoadSystem();
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    // Set by hand to show that a refused save leaves the flag as it was.
    SaveDataManager::Instance()->IsBrokenSystemSave = true;
    // A null pad map blocks saving, while the null Dual and Single maps of the defaults have just
    // been written without trouble.
    Record().KeyConfig->VPad.reset();
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    EXPECT_TRUE(Broken());
    // The refused save must leave the earlier file complete, neither emptied nor half written.
    EXPECT_EQ(File(), kDefaultsText);
}

namespace {

// The defaults text with all six cleared flags set, so that each case below
// can show that the members around a bad one are kept.
std::string ClearedText()
{
    std::string text = kDefaultsText;
    for (const char* key : {"m_Qrn1GameClear", "m_Qrn2GameClear", "m_Qrn3GameClear", "m_Wtb1GameClear",
                            "m_Wtb2GameClear", "m_Wtb3GameClear"}) {
        // Passes the growing text back in; using the default argument would keep only the last
        // flag.
        text = WithMember(key, "1", text);
    }
    return text;
}

// The defaults have no flag set, so a count of 6 proves that the values came from the file.
int ClearedFlags(const ::SystemSaveData& d)
{
    int n = 0;
    for (GameClear c : {d.Qrn1GameClear, d.Qrn2GameClear, d.Qrn3GameClear, d.Wtb1GameClear, d.Wtb2GameClear,
                        d.Wtb3GameClear}) {
        n += c == GameClear::Clear;
    }
    return n;
}

}  // namespace

TEST_F(SystemFileTest, HostileFilesInTheDataFolder)
{
    const std::string cleared = ClearedText();
    const ::SystemSaveData defaults = Defaults();
    // The target for the link case lies under the temporary root, next to what the test already
    // cleans up.
    const std::string elsewhere = folder.Root() + "/elsewhere.dat";
    // The limit is inclusive. Padding with limit - cleared.size() spaces gives a file of exactly
    // that size, which is read, and one space more is refused. Spaces after the closing brace are
    // valid JSON, so size is the only difference between the two. The cleared text must be shorter
    // than the limit, or the unsigned subtraction would wrap.
    const std::size_t limit = SaveDataManager::SystemSaveFileLimit;
    using Check = std::function<void(const ::SystemSaveData&)>;
    const Check keepsFlags = [](const ::SystemSaveData& d) { EXPECT_EQ(ClearedFlags(d), 6); };
    struct Case {
        const char* what;
        // Creates the item at the file's path. It runs inside the loop, after the previous case's
        // item has been removed.
        std::function<void()> make;
        bool read;
        bool broken;
        Check check;  // after a read: what became of the record
    };
    // The inner lambda copies the text, so each case owns its contents until make() is called.
    auto file = [this](std::string text) { return [this, text] { Put(text); }; };
    // The special files matter because a plain read of them may not return: opening a FIFO for
    // reading waits for a writer, and /dev/zero has no end. They must be turned down as broken,
    // not waited for. A link that leads to a regular file is still followed.
    const Case cases[] = {
        // Broken: defaults, flag set.
        {"empty", file(""), false, true, {}},
        {"zeros", file(std::string(4096, '\0')), false, true, {}},
        {"a brace, then zeros", file("{" + std::string(4096, '\0')), false, true, {}},
        {"invalid UTF-8 in a text", file(WithMember("m_PadStickList", "[{\"AxixName\":\"\xC3\x28\"}]", cleared)),
         false, true, {}},
        {"invalid UTF-8 in a key", file("{\"m_\xFF\":1}"), false, true, {}},
        {"a FIFO", [this] { ASSERT_EQ(::mkfifo(Path().c_str(), 0644), 0); }, false, true, {}},
        {"a link to a device", [this] { std::filesystem::create_symlink("/dev/zero", Path()); }, false, true, {}},
        {"a loop of links", [this] { std::filesystem::create_symlink("System.dat", Path()); }, false, true, {}},
        {"huge and sparse",
         [this] {
             Put("{");
             // Extends the one-byte file to 2,000,000,000 bytes without writing them, so the size
             // is far over the limit while little disk space is used where sparse files are
             // supported.
             ASSERT_EQ(::truncate(Path().c_str(), 2'000'000'000), 0);
         },
         false, true, {}},
        {"one byte over the limit", file(cleared + std::string(limit + 1 - cleared.size(), ' ')), false, true, {}},
        // Read.
        {"exactly at the limit", file(cleared + std::string(limit - cleared.size(), ' ')), true, false, keepsFlags},
        {"a link to a file",
         [&] {
             std::ofstream(elsewhere) << cleared;
             std::filesystem::create_symlink(elsewhere, Path());
         },
         true, false, keepsFlags},
        // A folder is no file: defaults without the broken flag.
        {"a folder", [this] { std::filesystem::create_directory(Path()); }, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the last case left, a folder included, since mkfifo and the link and
        // folder calls fail on an existing path. A link is removed itself, not its target, which
        // is why elsewhere is deleted separately.
        std::filesystem::remove_all(Path());
        std::filesystem::remove(elsewhere);
        c.make();
        ::alarm(20);  // a read that blocks ends the test here
        EXPECT_EQ(SaveDataManager::LoadSystem(), c.read);
        ::alarm(0);
        EXPECT_EQ(Broken(), c.broken);
        ASSERT_NE(SaveDataManager::SystemSaveData(), nullptr);
        // The failing cases carry an empty function, and calling that would throw, so check runs
        // only after a read.
        if (c.read) {
            c.check(Record());
        } else {
            EXPECT_EQ(Record(), defaults);
        }
    }
}

TEST_F(SystemFileTest, AMemberOfTheWrongKindOrWidthReadsAsMissingAndTheRestIsKept)
{
    using Check = std::function<void(const ::SystemSaveData&)>;
    struct Case {
        const char* key;
        const char* value;
        Check check;
        // Flags expected to remain set; only the case that damages a flag overrides the default.
        int clearedFlags = 6;
    };
    const VPadPos userA({390.0f, -400.0f}, 1.0f);
    // A missing member reads as zero, not as its default. The text has language 1, yet the damaged
    // value gives 0, Japanese: the version is still 2, so nothing is migrated, and 0 is in range,
    // so nothing is repaired. In the same way a damaged volume becomes 0.0 and not 0.5. The
    // oversized numbers must not be cut to 32 bits: -2147483649 is one below the lowest value.
    const Case cases[] = {
        {"m_Language", "\"1\"", [](const ::SystemSaveData& d) { EXPECT_EQ(d.Language, Language::Japanese); }},
        {"m_GameVersion", "true", [](const ::SystemSaveData& d) { EXPECT_EQ(d.GameVersion, GameVersion::Qrn); }},
        {"m_GameTitle", "4294967296", [](const ::SystemSaveData& d) { EXPECT_EQ(d.GameTitle, GameTitle::Zolt1); }},
        {"m_GameTitle", "1.5", [](const ::SystemSaveData& d) { EXPECT_EQ(d.GameTitle, GameTitle::Zolt1); }},
        {"m_KeyPresetVPad", "1099511627776",
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.KeyPresetVPad, KeyPreset::User); }},
        {"m_GBMode", "[2]", [](const ::SystemSaveData& d) { EXPECT_EQ(d.GBMode, GBMode::Portrait); }},
        {"m_GBMode", "-2147483649", [](const ::SystemSaveData& d) { EXPECT_EQ(d.GBMode, GBMode::Portrait); }},
        {"m_VolumeSE", "1e39", [](const ::SystemSaveData& d) { EXPECT_EQ(d.VolumeSE, 0.0f); }},
        {"m_VolumeBGM", "\"0.5\"", [](const ::SystemSaveData& d) { EXPECT_EQ(d.VolumeBGM, 0.0f); }},
        {"m_ScreenWidth", "{}", [](const ::SystemSaveData& d) { EXPECT_EQ(d.ScreenWidth, 0.0f); }},
        // The version is missing, so the record is migrated as version 0.
        {"m_SaveDataVersion", "\"2\"",
         [](const ::SystemSaveData& d) {
             EXPECT_EQ(d.SaveDataVersion, 2);
             // The text has screen type 1, so 3 shows that the version 0 migration ran.
             EXPECT_EQ(d.ScreenType, 3);
         }},
        // A list that is no list is empty and refilled from the defaults.
        {"m_VPadPosA", "{}", [](const ::SystemSaveData& d) { EXPECT_EQ(d.VPadPosA->size(), 15u); }},
        {"m_VPadPos", "7",
         [&](const ::SystemSaveData& d) { EXPECT_EQ(d.VPadPos->at(VPadPosList::P1_A), userA); }},
        // An element that is no entry is skipped; the entry after it counts.
        {"m_VPadPos", R"([5,"x",{"m_VPadPosList":1,"m_Position":{"x":7.0,"y":8.0},"m_Scale":2.0}])",
         [](const ::SystemSaveData& d) {
             // One entry came from the file, and the other 14 were filled in from the defaults.
             EXPECT_EQ(d.VPadPos->size(), 15u);
             EXPECT_EQ(d.VPadPos->at(VPadPosList::P1_A), VPadPos({7.0f, 8.0f}, 2.0f));
         }},
        // Inside an entry (the first is P1_Cross): the member is missing.
        {"m_Position", "[1,2]",
         [](const ::SystemSaveData& d) {
             // Only the position is lost. The entry still counts as present with its scale of 1.0,
             // so it is not replaced by the default entry.
             EXPECT_EQ(d.VPadPos->at(VPadPosList::P1_Cross), VPadPos({0.0f, 0.0f}, 1.0f));
         }},
        {"m_Scale", "1e39",
         [](const ::SystemSaveData& d) {
             EXPECT_EQ(d.VPadPos->at(VPadPosList::P1_Cross), VPadPos({-300.0f, -440.0f}, 0.0f));
         }},
        {"x", "null",
         [](const ::SystemSaveData& d) {
             // The loss is confined to x; y keeps its -440.
             EXPECT_EQ(d.VPadPos->at(VPadPosList::P1_Cross), VPadPos({0.0f, -440.0f}, 1.0f));
         }},
        // The key configuration: three empty maps when it is no object.
        {"m_KeyConfig", "5",
         [](const ::SystemSaveData& d) {
             ASSERT_TRUE(d.KeyConfig && d.KeyConfig->VPad && d.KeyConfig->Dual);
             EXPECT_TRUE(d.KeyConfig->VPad->empty());
         }},
        {"m_VPad", "\"none\"", [](const ::SystemSaveData& d) { EXPECT_TRUE(d.KeyConfig->VPad->empty()); }},
        // The first button (VPadA) beyond 64 bits reads as button 0.
        {"m_buttonId", "18446744073709551616",
         [](const ::SystemSaveData& d) {
             // Id 18446744073709551616 is 2^64. The entry moves from VPadA to button 0 and keeps
             // its key, so the count stays at 8.
             EXPECT_EQ(d.KeyConfig->VPad->size(), 8u);
             EXPECT_EQ(d.KeyConfig->VPad->at(ButtonId{0}), Key::GameA);
             EXPECT_EQ(d.KeyConfig->VPad->count(ButtonId::VPadA), 0u);
         }},
        {"m_key", "\"A\"",
         [](const ::SystemSaveData& d) { EXPECT_EQ(d.KeyConfig->VPad->at(ButtonId::VPadA), Key{0}); }},
        // A cleared flag of the wrong kind is not cleared; the other five are.
        {"m_Qrn2GameClear", "\"1\"", [](const ::SystemSaveData& d) { EXPECT_EQ(d.Qrn2GameClear, GameClear::None); },
         5},
    };
    const std::string cleared = ClearedText();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // Each case starts from the same cleared text, so damage does not build up from one to the
        // next.
        const std::string text = WithMember(c.key, c.value, cleared);
        Put(text);
        ASSERT_TRUE(SaveDataManager::LoadSystem());
        EXPECT_FALSE(Broken());
        const ::SystemSaveData& d = Record();
        c.check(d);
        EXPECT_EQ(ClearedFlags(d), c.clearedFlags);
        // The members next to the bad one are kept.
        if (std::string(c.key) != "m_GameVersion") {
            EXPECT_EQ(d.GameVersion, GameVersion::Wtb);
        }
        // The version case is left out because its migration sets the volume to 0.5 itself, so the
        // check would not show that the file's value was kept.
        if (std::string(c.key) != "m_VolumeBGM" && std::string(c.key) != "m_SaveDataVersion") {
            EXPECT_EQ(d.VolumeBGM, 0.5f);
        }
        EXPECT_EQ(File(), text);  // nothing is written while loading
    }
}

TEST_F(SystemFileTest, AFolderInThePlaceOfTheFileIsReportedOnce)
{
    std::filesystem::create_directory(Path());
    // Covers two loads and one save. All three meet the folder, but together they may print only
    // one line.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveDataManager::LoadSystem());
    EXPECT_FALSE(SaveDataManager::LoadSystem());
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    const std::string err = testing::internal::GetCapturedStderr();
    // A folder does not count as a broken file, so the defaults are used without the flag.
    EXPECT_FALSE(Broken());
    const std::string line = "error: \"" + Path() + "\" is a folder; the settings cannot be saved\n";
    EXPECT_EQ(err, line);
    // The failed save must neither remove the folder nor put a file in its place.
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

TEST_F(SystemFileTest, TheLargestFileTheApplicationWritesIsFarBelowTheReadLimit)
{
    SaveDataManager::LoadSystem();
    ::SystemSaveData& d = Record();
    // Every position with the longest numbers, 64 buttons in every key map.
    for (KeyPreset preset : {KeyPreset::User, KeyPreset::PresetA, KeyPreset::PresetB}) {
        for (int k = 0; k < 15; ++k) {
            // Nine significant digits, a sign and a two-digit exponent make 15 characters, as in
            // -1.17549435e-38, the longest form a float needs here. Three presets with 15 keys
            // each give 45 such entries.
            d.SetVPadPos(preset, VPadPosList{k}, {-1.17549435e-38f, -3.40282347e+38f}, -1.23456791e-37f);
        }
    }
    KeyMap full;
    for (int bit = 0; bit < 64; ++bit) {
        // The shift is done unsigned so that bit 63 is well defined; the cast then turns it into
        // the lowest 64-bit id. One bit per entry gives 64 different ids, and INT32_MIN is the
        // longest 32-bit number at 11 characters.
        full[ButtonId{static_cast<std::int64_t>(std::uint64_t{1} << bit)}] = Key{INT32_MIN};
    }
    d.KeyConfig = std::make_shared<KeyConfigData>();
    // Pointers to the three members let one loop fill them all, giving 192 button entries in the
    // file.
    for (KeyMapPtr* map : {&d.KeyConfig->Dual, &d.KeyConfig->Single, &d.KeyConfig->VPad}) {
        *map = std::make_shared<const KeyMap>(full);
    }
    d.SaveDataVersion = INT32_MIN;
    d.VolumeBGM = d.VolumeSE = d.ScreenWidth = d.ScreenHeight = -1.17549435e-38f;
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    const std::size_t size = File().size();
    EXPECT_LT(size, 16u * 1024) << size;
    // Keeps the limit at no less than four times this size. Adding members to the record or
    // lowering the limit can break this, and a file over the limit would be treated as broken at
    // the next start.
    EXPECT_LE(4 * size, SaveDataManager::SystemSaveFileLimit);
    // The odd numbers in the record do not stop its file from being read again.
    EXPECT_TRUE(SaveDataManager::LoadSystem());
}
