// The message-table generator, run as a program on sources of its own.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/MessageTable.h"
#include "platform/TempDataFolder.h"
#include "tests/RunCommand.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each one works in a temporary folder of its
// own.
class MsgTableTest : public ::testing::Test {
protected:
    CommandResult Run(const std::string& source)
    {
        // Binary mode passes \r\n and invalid bytes through unchanged, and the temporary stream
        // closes before the generator starts.
        std::ofstream(dir / "in.tsv", std::ios::binary) << source;
        return RunCommand(std::string(MSGTABLE_PATH) + " " + (dir / "in.tsv").string() + " " + (dir / "out.h").string() +
                          " " + (dir / "en.bytes").string() + " " + (dir / "ja.bytes").string());
    }
    std::vector<MessageData> Table(const char* name)
    {
        std::ifstream in(dir / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A table that is missing or can't be decoded comes back as an empty list, so the
        // comparison in the test fails instead of the read throwing.
        return DecodeMessageList(bytes).Messages.value_or(std::vector<MessageData>{});
    }
    platform::TempDataFolder temp;
    // Initialised from temp, so it has to be declared after it.
    fs::path dir = temp.Root();
};

// The comment and the blank line are skipped, and the \r of the first message must not end up in
// its Japanese text. The header keeps B_SECOND ahead of A_FIRST, so it isn't sorted by name. In
// the tables -5 comes before 7, which holds only if the numbers compare as signed.
TEST_F(MsgTableTest, WritesTheLabelListInSourceOrderAndBothTablesSorted)
{
    const auto r = Run("# a comment\n\nB_SECOND\t-5\tTwo\\nlines\t二行\r\nA_FIRST\t7\tOne\\t\\\\\t一\n");
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream in(dir / "out.h");
    const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(header.find("  X(B_SECOND, -5) \\\n  X(A_FIRST, 7) \\\n"), std::string::npos) << header;
    EXPECT_EQ(Table("en.bytes"), (std::vector<MessageData>{{-5, "Two\nlines"}, {7, "One\t\\"}}));
    EXPECT_EQ(Table("ja.bytes"), (std::vector<MessageData>{{-5, "二行"}, {7, "一"}}));
}

TEST_F(MsgTableTest, RefusesABadSourceNamingTheLine)
{
    // 2147483648 is one more than the largest signed 32-bit number, and the byte 0xFF never occurs
    // in UTF-8. A repeated number or name is reported on its second line, with the first line
    // named too.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A\t1\tx\n", "in.tsv:1: expected 4 fields"},
        {"A\t1\tx\ty\nB\t1\tx\ty\n", "in.tsv:2: the number 1 is already on line 1"},
        {"A\t1\tx\ty\nA\t2\tx\ty\n", "in.tsv:2: A is already on line 1"},
        {"A\t2147483648\tx\ty\n", "is not a signed 32-bit number"},
        {"A\t12a\tx\ty\n", "is not a signed 32-bit number"},
        {"A\t0\tx\ty\n", "0 is no label number"},
        {"a-b\t1\tx\ty\n", "is not a label name"},
        {"A\t1\t\ty\n", "A needs a text in both languages"},
        {"A\t1\tx\\q\ty\n", "unknown escape \\q"},
        {"A\t1\tx\\\ty\n", "lone backslash"},
        {"A\t1\t\xff\ty\n", "not UTF-8"},
        {"# nothing\n", "holds no messages"},
    };
    for (const auto& [source, message] : cases) {
        const auto r = Run(source);
        EXPECT_EQ(r.code, 1) << source;
        // Looks for a part of the output only, as the temporary folder's path differs from run to
        // run.
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

}  // namespace
