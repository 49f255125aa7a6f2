// Message tables: the file format, the manager's loads, lookups and language
// changes, and the two tables the build makes from the message source.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/MessageManager.h"
#include "frame/MessageTable.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Label = MenuMessage::Label;

// ---- the file format ----------------------------------------------------------

struct DecodeCase {
    const char* what;
    Bytes bytes;
    // Two kinds of absence are kept apart: no list of messages at all, and a message in the list
    // that has no text. An empty string still counts as a text.
    std::optional<std::vector<MessageData>> messages;
};

TEST(MessageTableFormat, ReadsTablesAsTheFormatSays)
{
    // A table is an array whose first element is the list of messages, and a message is an array
    // of label and text. Trailing elements may be left out: a missing label reads as 0, a missing
    // text as none, a missing list as no list. Elements beyond the known ones are stepped over.
    const std::vector<DecodeCase> cases = {
        {"one message, label 1, abc", {0x91, 0x91, 0x92, 0x01, 0xA3, 'a', 'b', 'c'}, {{{1, "abc"}}}},
        {"a nil text is none", {0x91, 0x91, 0x92, 0x01, 0xC0}, {{{1, std::nullopt}}}},
        {"nil messages are none", {0x91, 0xC0}, std::nullopt},
        {"an empty table has no messages", {0x90}, std::nullopt},
        {"an empty message keeps its defaults", {0x91, 0x91, 0x90}, {{{0, std::nullopt}}}},
        {"a message without text", {0x91, 0x91, 0x91, 0x05}, {{{5, std::nullopt}}}},
        {"further elements are skipped", {0x92, 0x91, 0x93, 0x02, 0xA1, 'x', 0x81, 0x01, 0x02, 0xC3}, {{{2, "x"}}}},
        {"the smallest label", {0x91, 0x91, 0x92, 0xD2, 0x80, 0x00, 0x00, 0x00, 0xA0}, {{{INT32_MIN, ""}}}},
        {"a label in a wide form that fits",
         {0x91, 0x91, 0x92, 0xCF, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0xA0}, {{{INT32_MAX, ""}}}},
        {"bytes after the table are ignored", {0x91, 0xC0, 0xFF, 0xFF}, std::nullopt},
    };
    for (const DecodeCase& c : cases) {
        const MessageList list = DecodeMessageList(c.bytes);
        EXPECT_EQ(list.Messages, c.messages) << c.what;
    }
}

TEST(MessageTableFormat, RefusesWhatIsNoTableWithAClearError)
{
    // Each case pairs the bytes with a part of the error text. The largest label that fits is
    // 2147483647, so 2147483648 is refused by one. Lengths far beyond the data that follows must
    // also end in an error, not in a huge allocation or a read past the end.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{0xC0}, "typecode is null, struct not supported"},
        {{0x91, 0x91, 0xC0}, "message 0: typecode is null, struct not supported"},
        {{0xA1, 'x'}, "expected an array, found a string"},
        {{0x91, 0x80}, "the messages must be an array or nil, found a map"},
        {{0x91, 0x91, 0x92, 0xA1, 'a', 0xA1, 'b'}, "the label must be an integer, found a string"},
        {{0x91, 0x91, 0x92, 0xCA, 0, 0, 0, 0, 0xA0}, "the label must be an integer, found a float"},
        {{0x91, 0x91, 0x92, 0x01, 0x02}, "the text must be a string or nil, found an integer"},
        {{0x91, 0x91, 0x92, 0xCE, 0x80, 0x00, 0x00, 0x00, 0xA0}, "the label 2147483648 does not fit in 32 bits"},
        {{0x91, 0x91, 0x92, 0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xA0}, "does not fit in 32 bits"},
        {{0x91, 0x91, 0x92, 0x01, 0xA3, 'a', 'b'}, "cut short"},
        {{0x91, 0x91}, "cut short"},
        {{}, "empty"},
        {{0x91, 0xDD, 0x7F, 0xFF, 0xFF, 0xFF}, "beyond the reader's limits"},
        {{0x91, 0x91, 0x92, 0x01, 0xDB, 0x7F, 0xFF, 0xFF, 0xFF}, "cut short"},
        {{0xC1}, "not MessagePack data"},
    };
    for (const auto& [bytes, message] : cases) {
        try {
            DecodeMessageList(bytes);
            // Reached only if the decoder returned normally, so a wrongly accepted input fails
            // here instead of passing unnoticed.
            ADD_FAILURE() << "accepted, expected: " << message;
        } catch (const MessageTableError& e) {
            // Looks for a part of the text, which leaves the decoder free to add details such as
            // the position.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(MessageTableFormat, WritesTheShortestFormsAndReadsThemBack)
{
    EXPECT_EQ(EncodeMessageList(MessageList{{{{1, "abc"}}}}), (Bytes{0x91, 0x91, 0x92, 0x01, 0xA3, 'a', 'b', 'c'}));
    // A list without messages is written as nil and not as an empty array, so reading it back
    // gives no list again.
    EXPECT_EQ(EncodeMessageList(MessageList{}), (Bytes{0x91, 0xC0}));
    // Picked to leave the shortest MessagePack forms: 200 is above the 127 that fits in a single
    // byte, and 40 characters exceed the 31 a short string can hold. The -1 entry carries a
    // missing text through the round trip.
    const std::vector<MessageData> wide = {{-768292202, "Yes"}, {-1, std::nullopt}, {200, std::string(40, 'x')}};
    const Bytes bytes = EncodeMessageList(MessageList{wide});
    EXPECT_EQ(bytes[4], 0xD2);  // a 32-bit label
    EXPECT_EQ(DecodeMessageList(bytes).Messages, wide);
}

// ---- the tables the build makes --------------------------------------------------

std::vector<MessageData> ReadBuiltTable(const std::string& language)
{
    const std::string path = platform::AssetLoader::GeneratedRoot() + "/Message/" + language + "/Menu.bytes";
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened yields no bytes, which the decoder refuses as
    // empty, so a missing table fails the test.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const MessageList list = DecodeMessageList(bytes);
    // A table without a list becomes an empty vector, which the size check in the caller then
    // catches.
    return list.Messages.value_or(std::vector<MessageData>{});
}

TEST(MenuMessageTables, HoldEveryLabelOnceSortedWithATextInBothLanguages)
{
    // The parts listed below add up as 260 + 1 + 1 + 1 + 1 + 43 + 1 + 6 = 314. Adding or removing
    // a label means changing the count here.
    const auto labels = MenuMessage::Labels();
    // The menus' 260, the pick-one list's COMMON_BACK, the wallpapers' caption,
    // the main title's start button, the game screen's load failure, the debug
    // scenes' 43 captions, the title selection's start button and the six of
    // the write-failed dialog.
    ASSERT_EQ(labels.size(), 314u);
    // Pins both ends of the order in which the labels are listed, which is not the sorted order of
    // the tables.
    EXPECT_EQ(labels.front().name, "COMMON_YES");
    EXPECT_EQ(labels.back().name, "DEBUG_SIXAXIS_HANDHELD");
    for (const char* language : {"English", "Japanese"}) {
        const std::vector<MessageData> table = ReadBuiltTable(language);
        ASSERT_EQ(table.size(), labels.size()) << language;
        // Lookups depend on this order; a table that breaks it still loads but can miss labels it
        // holds, as a test further down shows.
        EXPECT_TRUE(IsSortedTable(table)) << language;
        std::map<std::int32_t, std::string> texts;
        // A missing text is stored as an empty one, and asking the map for an absent label also
        // gives an empty one, so the check below catches both. With as many rows as labels and a
        // text for each label, no row is left over for a duplicate.
        for (const MessageData& m : table) texts[m.Label] = m.Value.value_or("");
        for (const MenuMessage::Member& m : labels)
            EXPECT_FALSE(texts[static_cast<std::int32_t>(m.label)].empty()) << language << " " << m.name;
    }
}

TEST(MenuMessageTables, KeepTheNumbersTheLayoutsAndScreensCarry)
{
    // Data outside the enumeration refers to messages by these numbers, so renumbering a label
    // would leave those references pointing at nothing or at another message.
    const std::vector<std::pair<Label, std::int32_t>> fixed = {
        {Label::COMMON_YES, -768292202},
        {Label::COMMON_NO, -1220435927},
        {Label::COMMON_OK, -273361353},
        {Label::MAIN_TITLE_SAVEDATA_BROKEN, 685865656},
        {Label::LACK_OF_STORAGE_TITLE, 168402086},
        {Label::LACK_OF_STORAGE_TEXT, -130812007},
        {Label::CONTROLLERSTEAM_HELP, -1346764548},
        {Label::TITLE_SELECT_HELP, -678761467},
        {Label::TITLE_SELECT_RESUME_CONFIRM, 888707278},
        {Label::TITLE_SELECT_DELETE_NOTICE, -2123821815},
        {Label::OPTION_BACK_MAIN_TITLE_CONFIRM, 73560735},
        {Label::KEYCONFIG_CONTROL_NONE, -408657311},
        {Label::KEYCONFIG_CONTROL_2_B_VPAD, -2133239550},
        {Label::KEYCONFIG_SUB_MENU_TITLE, -1619217937},
        {Label::KEYCONFIG_SET_LEAK_WARNING, 534423373},
        {Label::KEYCONFIG_VPAD_HELP, 207013595},
    };
    for (const auto& [label, number] : fixed) EXPECT_EQ(static_cast<std::int32_t>(label), number) << MenuMessage::Name(label);
    EXPECT_EQ(MenuMessage::Find("COMMON_OK"), Label::COMMON_OK);
    EXPECT_FALSE(MenuMessage::Find("COMMON_MAYBE"));
}

// ---- the manager ---------------------------------------------------------------------

class MessageManagerTest : public FrameFixture {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override
    {
        // The engine goes first, while the loader still has the settings it was running with.
        engine.reset();
        // The loader's delay and root are static and outlast the engine. Restoring them here also
        // covers a test that stopped halfway, which would otherwise hand its slow loads or its
        // temporary folder to the next one.
        platform::AssetLoader::SetCompletionFrames(1);
        platform::AssetLoader::SetRoot("assets");
    }
    static std::optional<std::string> Text(Label label)
    {
        // The result distinguishes no message (nullopt) from an empty text, and the text is copied
        // so that it can be compared after the table has changed.
        auto m = MessageManager::GetMessage(label);
        return m ? std::optional<std::string>(std::string(*m)) : std::nullopt;
    }
};

TEST_F(MessageManagerTest, LoadsCountReferencesAndLookupsNeverRaise)
{
    ASSERT_TRUE(MessageManager::IsCreated());
    ASSERT_EQ(MessageManager::Language(), SystemSave::Language::English);
    // Never requested: the empty text.
    EXPECT_EQ(Text(Label::COMMON_YES), "");

    // The number of live handles before the load is the baseline for every later check that a
    // table was really freed.
    const int handles = platform::AssetLoader::LiveHandleCount();
    auto wait = MessageManager::Load(MessageType::Menu);
    EXPECT_FALSE(wait->IsCompleted());
    EXPECT_FALSE(MessageManager::IsLoad(MessageType::Menu));
    // A table that is still loading gives nullopt, whereas one that was never requested gave the
    // empty text above.
    EXPECT_EQ(Text(Label::COMMON_YES), std::nullopt);  // still loading
    Frames(1);
    EXPECT_TRUE(wait->IsCompleted());
    ASSERT_TRUE(MessageManager::IsLoad(MessageType::Menu));
    EXPECT_EQ(Text(Label::COMMON_YES), "Yes");
    EXPECT_EQ(Text(Label::CONTROLLERSTEAM_HELP), "Choose a controller action.");
    // For an unknown label in a loaded table the two lookups differ: GetMessage reports that there
    // is none, GetText turns that into an empty text.
    EXPECT_EQ(MessageManager::GetMessage(MessageType::Menu, 12345), std::nullopt);  // no such label
    EXPECT_EQ(MessageManager::GetText(MessageType::Menu, 12345), "");

    // Two references and one unload keep the table; the second frees it.
    MessageManager::Load(MessageType::Menu);
    // The second load only raises the count. From 2, the first unload leaves 1 and the table
    // stays; the next leaves 0 and the handle is released.
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 2);
    MessageManager::Unload(MessageType::Menu);
    EXPECT_TRUE(MessageManager::IsLoad(MessageType::Menu));
    MessageManager::Unload(MessageType::Menu);
    EXPECT_FALSE(MessageManager::IsLoad(MessageType::Menu));
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);
    EXPECT_EQ(Text(Label::COMMON_YES), "");
    // The count stops at 0. Were it to fall to -1, the next load would bring it only to 0 and the
    // table would not count as held.
    MessageManager::Unload(MessageType::Menu);  // nothing held: nothing happens
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 0);

    // A later load reads the asset again.
    MessageManager::Load(MessageType::Menu);
    // The handle is taken by the call itself, before any frame has run; the text becomes available
    // one frame later.
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles + 1);
    Frames(1);
    EXPECT_EQ(Text(Label::COMMON_NO), "No");

    // Other types are unknown; after the manager goes nothing is there.
    EXPECT_EQ(MessageManager::GetMessage(MessageType::_Count, 1), "");
    // Looking up an unknown type quietly gives an empty text, but loading one is an error, since
    // there is no asset to name.
    EXPECT_THROW(MessageManager::Load(MessageType::_Count), std::invalid_argument);
    try {
        MessageManager::GetResName(MessageType::_Count, SystemSave::Language::English);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "不明なメッセージタイプ:_Count");
    }
    // A language outside the known values falls back to the English table instead of raising.
    EXPECT_EQ(MessageManager::GetResName(MessageType::Menu, static_cast<SystemSave::Language>(7)), "Message/English/Menu");
    // One reference is still held at this point, so Release itself has to free the handle. Lookups
    // afterwards return the empty text and need no manager.
    MessageManager::Release();
    EXPECT_FALSE(MessageManager::IsCreated());
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);
    EXPECT_EQ(Text(Label::COMMON_NO), "");
    EXPECT_FALSE(MessageManager::IsLoad(MessageType::Menu));
}

TEST_F(MessageManagerTest, ALanguageChangeReloadsHeldTablesAndTheOldOneAnswersMeanwhile)
{
    // The current language, or nothing held: complete at once, nothing loaded.
    const int handles = platform::AssetLoader::LiveHandleCount();
    // With no table held there is nothing to reload, so both changes complete within the call. The
    // second still switches the language, which decides what the next load reads.
    EXPECT_TRUE(MessageManager::ChangeLanguage(SystemSave::Language::English)->IsCompleted());
    EXPECT_TRUE(MessageManager::ChangeLanguage(SystemSave::Language::Japanese)->IsCompleted());
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);
    EXPECT_EQ(MessageManager::Language(), SystemSave::Language::Japanese);
    MessageManager::Load(MessageType::Menu);
    Frames(1);
    EXPECT_EQ(Text(Label::COMMON_YES), "はい");  // the next load read the new language

    // This time a table is held, so the change has to wait for a load.
    auto wait = MessageManager::ChangeLanguage(SystemSave::Language::English);
    EXPECT_FALSE(wait->IsCompleted());
    // The reference count carries over to the new language, so a holder does not have to load
    // again and its single unload still matches.
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 1);
    EXPECT_EQ(Text(Label::COMMON_YES), "はい");  // the old table answers until the new one is read
    Frames(1);
    EXPECT_TRUE(wait->IsCompleted());
    EXPECT_EQ(Text(Label::COMMON_YES), "Yes");
    // One handle above the baseline: the old table's handle was given up once the new table took
    // its place.
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles + 1);

    // A new table that fails to load leaves the old one answering.
    platform::AssetLoader::InjectFailure("Message/Japanese/Menu");
    MessageManager::ChangeLanguage(SystemSave::Language::Japanese);
    Frames(1);
    // The frame has passed and the Japanese load has failed, yet the English text is still there
    // instead of an empty one.
    EXPECT_EQ(Text(Label::COMMON_YES), "Yes");
    // Injected failures stay set in the loader until cleared, so a later Japanese load would fail
    // as well.
    platform::AssetLoader::ClearInjectedFailures();
}

TEST_F(MessageManagerTest, AnOldLanguagesLoadNeverOverwritesTheNewTable)
{
    // The English load is slow, the Japanese one asked for after it is fast.
    platform::AssetLoader::SetCompletionFrames(4);
    // Requested with a delay of four frames; the request below gets a delay of one and so
    // overtakes it.
    MessageManager::Load(MessageType::Menu);
    platform::AssetLoader::SetCompletionFrames(1);
    MessageManager::ChangeLanguage(SystemSave::Language::Japanese);
    Frames(1);
    EXPECT_EQ(Text(Label::COMMON_NO), "いいえ");
    // With the frame above this makes seven, well past the fourth, when the English load would
    // arrive. A late result that was not discarded would turn the text into "No".
    Frames(6);
    EXPECT_EQ(Text(Label::COMMON_NO), "いいえ");

    // Back and forth before either arrives: the last language wins.
    MessageManager::ChangeLanguage(SystemSave::Language::English);
    // No frame runs between these changes, so none of the loads has arrived when the next is asked
    // for. Only the last request may decide the table, in whatever order the results come in.
    MessageManager::ChangeLanguage(SystemSave::Language::Japanese);
    MessageManager::ChangeLanguage(SystemSave::Language::English);
    Frames(2);
    EXPECT_EQ(Text(Label::COMMON_NO), "No");
}

// Points the loader at a temporary folder so that a test can supply the table's bytes itself. The
// base SetUp boots the engine under the usual root before the switch, and the base TearDown puts
// that root back. A test has to write its table before calling Load.
class MessageFileTest : public MessageManagerTest {
protected:
    void SetUp() override
    {
        MessageManagerTest::SetUp();
        m_root = std::filesystem::path(m_temp.Root()) / "assets";
        std::filesystem::create_directories(m_root / "Message/English");
        platform::AssetLoader::SetRoot(m_root.string());
    }
    void WriteTable(const Bytes& bytes)
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
        // before the loader looks. Opening it also discards the table written before.
        std::ofstream(m_root / "Message/English/Menu.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    platform::TempDataFolder m_temp;
    std::filesystem::path m_root;
};

TEST_F(MessageFileTest, AnUnsortedTableLoadsAndItsLookupsMayMiss)
{
    // Sorted as unsigned numbers: the negative labels come last.
    WriteTable(EncodeMessageList(MessageList{{{{1, "one"}, {2, "two"}, {3, "three"}, {-5, "minus five"}}}}));
    MessageManager::Load(MessageType::Menu);
    Frames(1);
    // The wrong order is no reason to refuse the table: it counts as loaded, and only some lookups
    // suffer.
    ASSERT_TRUE(MessageManager::IsLoad(MessageType::Menu));
    EXPECT_EQ(MessageManager::GetText(MessageType::Menu, 2), "two");
    EXPECT_EQ(MessageManager::GetText(MessageType::Menu, 3), "three");
    // The miss fits a search by halving: 1, 2 and 3 are all greater than -5, so each step turns
    // left and the last place, where -5 stands, is not reached.
    EXPECT_EQ(MessageManager::GetMessage(MessageType::Menu, -5), std::nullopt);  // held, not found
}

TEST_F(MessageFileTest, ADamagedTableIsReportedAndLeavesEveryTextEmpty)
{
    // One table breaks off inside a text, one is nil instead of a table, and one has a number
    // where the text belongs. The outcome must be the same for all three: one reported error and
    // no table.
    for (const Bytes& bytes : {Bytes{0x91, 0x91, 0x92, 0x01, 0xA3, 'a'}, Bytes{0xC0}, Bytes{0x91, 0x91, 0x92, 0x01, 0x02}}) {
        WriteTable(bytes);
        platform::AssetLoader::SetRoot(m_root.string());  // forget the cached file
        // Capturing starts anew on each pass, so an error reported for one table cannot satisfy
        // the check for the next.
        testing::internal::CaptureStderr();
        MessageManager::Load(MessageType::Menu);
        Frames(1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("error: the message table \"Message/English/Menu\" cannot be read"), std::string::npos) << err;
        EXPECT_FALSE(MessageManager::IsLoad(MessageType::Menu));
        EXPECT_EQ(MessageManager::GetText(MessageType::Menu, 1), "");
        // Reports no message, where a table never requested would give the empty text, so a failed
        // load can still be told from one not asked for.
        EXPECT_EQ(MessageManager::GetMessage(MessageType::Menu, 1), std::nullopt);
        // Gives back the reference taken by the failed load, so that the next pass starts with a
        // fresh load of the new bytes.
        MessageManager::Unload(MessageType::Menu);
    }
}

}  // namespace
