/*
 * Exercises the data folder functions against a real file system: reading, writing, creating,
 * deleting, free space and the clean-up after interrupted writes. The fixture gives each test its
 * own temporary data folder, and paths are built below it. Failures are provoked by setting fields
 * of the shared state behind df::InjectedFaults() just before the call under test, so files a test
 * needs must be written before a fault is armed. A fault stays armed until its count is used up or
 * the state is reset.
 */
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace df = platform::DataFolder;
using Bytes = std::vector<std::uint8_t>;

namespace {

// 1 << 20 is 1,048,576 bytes. A file of exactly this size is still read; one byte more is refused
// with EFBIG.
constexpr std::size_t kLimit = 1 << 20;

// An empty optional means there is no file at the path, while an empty vector means a file of
// length zero. A FileError passes through to the caller.
std::optional<Bytes> Read(const std::string& path) { return df::ReadFile(path, kLimit); }

class DataFolderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the folder starts without files of
    // earlier tests and goes away with the fixture.
    platform::TempDataFolder folder;
    std::string Path(const std::string& name) const { return folder.DataPath() + "/" + name; }
    // Writes with a plain stream and not through df::WriteFile, so armed faults play no part. The
    // stream is not checked: if the parent folder is missing, nothing is created and nothing is
    // reported.
    void Touch(const std::string& name) const { std::ofstream(Path(name)) << "x"; }

    // Names in the data folder other than `keep`.
    std::vector<std::string> OtherEntries(const std::string& keep) const
    {
        // Looks one level deep and in no fixed order, so callers check the count or each name, not
        // positions. An empty `keep` matches no entry and so leaves none out.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.DataPath()))
            if (e.path().filename() != keep) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(DataFolderTest, TempFolderIsInstalledAndRemoved)
{
    // Declared outside the block because the path is needed after `inner`, and the folder with it,
    // is gone.
    std::string root;
    {
        platform::TempDataFolder inner;
        root = inner.Root();
        EXPECT_EQ(df::PersistentPath(), inner.DataPath());
        EXPECT_TRUE(df::IsFolder(inner.CachePath()));
    }
    EXPECT_FALSE(fs::exists(root));
    // Temporary folders nest: the end of the inner one puts the outer one's paths back in force.
    EXPECT_EQ(df::PersistentPath(), folder.DataPath());
}

TEST_F(DataFolderTest, WriteThenReadWholeFile)
{
    // The 0 and the 255 show that content is treated as raw bytes, neither ended by a zero nor
    // changed as text.
    const Bytes content{1, 2, 3, 0, 255};
    df::WriteFile(Path("System.dat"), content);
    EXPECT_EQ(Read(Path("System.dat")), content);
    EXPECT_TRUE(df::IsFile(Path("System.dat")));
    EXPECT_EQ(df::FileLength(Path("System.dat")), 5);

    df::WriteFile(Path("System.dat"), Bytes{});  // an empty file is a file
    EXPECT_EQ(Read(Path("System.dat")), Bytes{});
    // Neither of the two finished writes may leave a temporary file beside the target.
    EXPECT_TRUE(OtherEntries("System.dat").empty());
}

TEST_F(DataFolderTest, MissingFilesAndFoldersAreAnswersNotErrors)
{
    EXPECT_EQ(Read(Path("none")), std::nullopt);
    // Here the parent folder is missing too, which gives the same answer as a missing file.
    EXPECT_EQ(Read(Path("none/inside")), std::nullopt);
    EXPECT_EQ(Read(folder.DataPath()), std::nullopt);  // a folder is no file
    EXPECT_FALSE(df::IsFile(Path("none")));
    EXPECT_FALSE(df::IsFile(folder.DataPath()));
    EXPECT_EQ(df::FileLength(Path("none")), -1);
    EXPECT_FALSE(df::DeleteFile(Path("none")));
}

TEST_F(DataFolderTest, WriteIntoMissingFolderFailsAndCreateFolderMakesParents)
{
    // WriteFile does not make the parent folder. Callers have to call CreateFolder first.
    EXPECT_THROW(df::WriteFile(Path("Qrn1/Qrn1.sav"), Bytes{7}), platform::FileError);
    df::CreateFolder(Path("Qrn1/deeper"));
    df::CreateFolder(Path("Qrn1/deeper"));  // already there: nothing happens
    df::WriteFile(Path("Qrn1/Qrn1.sav"), Bytes{7});
    EXPECT_EQ(Read(Path("Qrn1/Qrn1.sav")), Bytes{7});

    // An existing folder is accepted, but a regular file in the way is an error, both as the last
    // part of the path and as a parent.
    df::WriteFile(Path("blocker"), Bytes{1});
    EXPECT_THROW(df::CreateFolder(Path("blocker")), platform::FileError);
    EXPECT_THROW(df::CreateFolder(Path("blocker/sub")), platform::FileError);
}

TEST_F(DataFolderTest, DeleteRemovesOnlyRegularFiles)
{
    df::CreateFolder(Path("Qrn1"));
    df::WriteFile(Path("Qrn1/Qrn1.qsv"), Bytes{1});
    EXPECT_FALSE(df::DeleteFile(Path("Qrn1")));  // a folder stays, with its content
    EXPECT_TRUE(df::IsFile(Path("Qrn1/Qrn1.qsv")));
    EXPECT_TRUE(df::DeleteFile(Path("Qrn1/Qrn1.qsv")));
    EXPECT_FALSE(df::IsFile(Path("Qrn1/Qrn1.qsv")));
    EXPECT_TRUE(df::IsFolder(Path("Qrn1")));
}

// Each way a write can break off must leave the old content readable, since the new content takes
// the target's name only as the last step. After the fault the same write is repeated to show that
// nothing left behind blocks it.
TEST_F(DataFolderTest, InjectedWriteFailureKeepsOldFileIntact)
{
    const Bytes oldContent{10, 20, 30, 40};
    // 5000 bytes against the old four, with a value the old content lacks, so a partly replaced
    // file could not pass for the old one.
    const Bytes newContent(5000, 0x5a);
    struct Case {
        df::WriteFault fault;
        bool leavesTemporary;
        // 0 stands for a fault that reports no system error number. ENOSPC and EDQUOT are the two
        // values for which IsNoSpace() must hold.
        int error;  // what the raised error reports
    };
    for (Case c : {Case{df::WriteFault::Create, false, 0}, Case{df::WriteFault::MidWrite, false, EIO},
                   Case{df::WriteFault::Rename, false, 0}, Case{df::WriteFault::Crash, true, 0},
                   Case{df::WriteFault::NoSpace, false, ENOSPC}, Case{df::WriteFault::NoQuota, false, EDQUOT}}) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // The Crash case leaves a temporary file behind; without this step it would be counted
        // against the cases that follow and expect none.
        for (const auto& e : fs::directory_iterator(folder.DataPath())) fs::remove_all(e.path());
        df::WriteFile(Path("System.dat"), oldContent);

        df::InjectedFaults().writeFault = c.fault;
        // One write is to fail. The count is set anew in each round because the failing write uses
        // it up.
        df::InjectedFaults().writeFaultCount = 1;
        // Caught by hand, since EXPECT_THROW would not give access to the error number the
        // exception carries.
        try {
            df::WriteFile(Path("System.dat"), newContent);
            ADD_FAILURE() << "the write went through";
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.Error(), c.error) << e.what();
            EXPECT_EQ(e.IsNoSpace(), c.error == ENOSPC || c.error == EDQUOT);
        }
        EXPECT_EQ(Read(Path("System.dat")), oldContent);
        EXPECT_EQ(OtherEntries("System.dat").size(), c.leavesTemporary ? 1u : 0u);

        // The fault is used up: the next write goes through, even over a
        // temporary file a crashed writer left behind.
        df::WriteFile(Path("System.dat"), newContent);
        EXPECT_EQ(Read(Path("System.dat")), newContent);
    }
}

TEST_F(DataFolderTest, EveryWriteFailsWhileTheFaultIsPermanent)
{
    df::InjectedFaults().writeFault = df::WriteFault::MidWrite;
    // A negative count is never used up, so all three writes below fail and the fault has to be
    // cleared by hand.
    df::InjectedFaults().writeFaultCount = -1;
    for (int i = 0; i < 3; ++i) EXPECT_THROW(df::WriteFile(Path("a"), Bytes{1, 2}), platform::FileError);
    EXPECT_FALSE(df::IsFile(Path("a")));
    // Assigning an empty value resets all fields together, not just the write fault.
    df::InjectedFaults() = {};
    df::WriteFile(Path("a"), Bytes{1, 2});
    EXPECT_TRUE(df::IsFile(Path("a")));
}

TEST_F(DataFolderTest, AnArmedFaultCanLetWritesPassFirstAndDeletesCanBeRefused)
{
    // Two writes pass, the third crashes, the fourth passes again.
    df::InjectedFaults().writeFault = df::WriteFault::Crash;
    df::InjectedFaults().writeFaultCount = 1;
    // The first two writes use up this number, the write of {3, 3} then uses up the fault count of
    // 1, and the write of {4} finds nothing armed.
    df::InjectedFaults().writesBeforeFault = 2;
    df::WriteFile(Path("a"), Bytes{1});
    df::WriteFile(Path("b"), Bytes{2});
    EXPECT_THROW(df::WriteFile(Path("c"), Bytes{3, 3}), platform::FileError);
    EXPECT_FALSE(df::IsFile(Path("c")));
    df::WriteFile(Path("c"), Bytes{4});
    EXPECT_EQ(Read(Path("c")), Bytes{4});
    // Without an armed fault the writes to pass are not counted down.
    df::InjectedFaults() = {};
    // writeFault is back at its default here, so the write below must leave this at 1.
    df::InjectedFaults().writesBeforeFault = 1;
    df::WriteFile(Path("a"), Bytes{5});
    EXPECT_EQ(df::InjectedFaults().writesBeforeFault, 1);

    // The refusal concerns files that exist: "a" raises EACCES and stays, while the missing file
    // still gives false.
    df::InjectedFaults().deleteFails = true;
    try {
        df::DeleteFile(Path("a"));
        ADD_FAILURE() << "the removal went through";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.Error(), EACCES);
    }
    EXPECT_TRUE(df::IsFile(Path("a")));
    EXPECT_FALSE(df::DeleteFile(Path("missing")));  // nothing to remove is still an answer
    df::InjectedFaults().deleteFails = false;
    EXPECT_TRUE(df::DeleteFile(Path("a")));
}

TEST_F(DataFolderTest, FreeBytesFromFileSystemOrInjection)
{
    EXPECT_GT(df::FreeBytes(folder.CachePath()), 0);
    EXPECT_THROW(df::FreeBytes(Path("missing")), platform::FileError);

    // Takes the place of the number the file system would report. It stays set below, where
    // freeBytesFails takes precedence over it.
    df::InjectedFaults().freeBytes = 1;
    EXPECT_EQ(df::FreeBytes(folder.CachePath()), 1);
    df::InjectedFaults().freeBytesFails = true;
    EXPECT_THROW(df::FreeBytes(folder.CachePath()), platform::FileError);
}

// What ReadFile makes of whatever lies at a path; nothing blocks, and nothing
// past the limit is read.
TEST_F(DataFolderTest, ReadTakesOnlyRegularFilesWithinTheLimit)
{
    // Content is a returned value, Nothing an empty optional. Refused and TooLong are both a
    // FileError, told apart by EFBIG.
    enum Outcome { Content, Nothing, Refused, TooLong };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        Outcome outcome;
        std::size_t size = 0;  // of the content
    };
    // Returns a maker for a file of n bytes. The inner lambda copies n because it is called long
    // after this one has returned.
    auto bytes = [](std::size_t n) {
        return [n](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(n, 'x'); };
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, Nothing},
        {"empty", bytes(0), Content, 0},
        {"at the limit", bytes(kLimit), Content, kLimit},
        {"one byte over the limit", bytes(kLimit + 1), TooLong},
        {"huge and sparse",
         [bytes](const std::string& p) {
             bytes(1)(p);
             // truncate() lengthens the one-byte file to two billion bytes without writing them,
             // so the length alone must lead to the refusal.
             ASSERT_EQ(::truncate(p.c_str(), 2'000'000'000), 0);
         },
         TooLong},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, Nothing},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, Refused},
        {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, Refused},
        {"a loop of links", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }, Refused},
        {"a link to a file", [bytes](const std::string& p) {
             bytes(3)(p + ".target");
             fs::create_symlink(p + ".target", p);
         },
         Content, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance from the start of the array is the index, giving "case-0", "case-1" and so
        // on. This needs `c` to be a reference; a copy would not lie in the array.
        const std::string path = Path(std::string("case-") + std::to_string(&c - cases));
        c.make(path);
        ::alarm(20);  // a read that blocks ends the test here
        try {
            // A FIFO without a writer can block on opening, and /dev/zero has no end. Both ways
            // out of the call stop the timer before checking, so it does not run on into the next
            // case.
            const auto content = df::ReadFile(path, kLimit);
            ::alarm(0);
            EXPECT_EQ(content.has_value(), c.outcome == Content);
            if (content) {
                EXPECT_EQ(content->size(), c.size);
            }
            EXPECT_TRUE(c.outcome == Content || c.outcome == Nothing);
        } catch (const platform::FileError& e) {
            ::alarm(0);
            // Compares two truths, so EFBIG must appear for the files that are too long and must
            // not appear for the refused ones.
            EXPECT_EQ(e.Error() == EFBIG, c.outcome == TooLong) << e.what();
            EXPECT_TRUE(c.outcome == Refused || c.outcome == TooLong) << e.what();
        }
    }
}

TEST_F(DataFolderTest, ARewrittenFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    struct Case {
        mode_t umask;
        std::optional<mode_t> old;  // the replaced file's mode; none: a new file
        mode_t expected;
    };
    // A new file gets 0666 without the bits of the mask: 022 gives 0644, 077 gives 0600, 002 gives
    // 0664. A replaced file keeps its mode whatever the mask, as 0666 under 077 shows, and a
    // read-only 0444 file can still be replaced.
    const Case cases[] = {
        {022, std::nullopt, 0644}, {077, std::nullopt, 0600}, {002, std::nullopt, 0664},
        {022, 0640, 0640},         {022, 0600, 0600},         {077, 0666, 0666}, {022, 0444, 0444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The mask belongs to the whole process. umask() returns the former one, which is put back
        // right after the write.
        const mode_t before = ::umask(c.umask);
        // Removes the file of the round before; otherwise a case without an old mode would be a
        // rewrite. In the first round there is none, and the answer is false.
        df::DeleteFile(Path("Qrn1.sav"));
        if (c.old) {
            df::WriteFile(Path("Qrn1.sav"), Bytes{1});
            // chmod() is not subject to the umask, so the old file has exactly the mode of the
            // table.
            ASSERT_EQ(::chmod(Path("Qrn1.sav").c_str(), *c.old), 0);
        }
        df::WriteFile(Path("Qrn1.sav"), Bytes{2, 3});
        ::umask(before);
        struct stat st{};
        ASSERT_EQ(::stat(Path("Qrn1.sav").c_str(), &st), 0);
        // 07777 drops the file type bits of st_mode and keeps the permission, set-id and sticky
        // bits.
        EXPECT_EQ(st.st_mode & 07777, c.expected);
        EXPECT_EQ(Read(Path("Qrn1.sav")), (Bytes{2, 3}));
    }
}

TEST_F(DataFolderTest, TemporaryFileNamesAreTheWritersOwn)
{
    // The accepted form is a dot, a non-empty file name, ".tmp" and exactly six letters or digits.
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".System.dat.tmpA1b2C3", true}, {".Qrn1.sav.tmpzzzzzz", true}, {".x.tmp000000", true},
        {"System.dat.tmpA1b2C3", false},  // no leading dot
        {".System.dat.tmpA1b2C", false},  // five letters
        {".System.dat.tmpA1b2C3x", false}, {".System.dat.tmpA1b2C-", false}, {".System.dat.bakA1b2C3", false},
        {"..tmpA1b2C3", false},  // names no file
        {".tmpA1b2C3", false},   {"System.dat", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(df::IsTemporaryFileName(c.name), c.temporary) << c.name;

    // Every temporary file a write makes passes the test.
    df::InjectedFaults().writeFault = df::WriteFault::Crash;
    // Each failed write leaves its temporary file, so twenty writes to one target must give twenty
    // different names. System.dat itself never comes to exist.
    df::InjectedFaults().writeFaultCount = -1;
    for (int i = 0; i < 20; ++i) EXPECT_THROW(df::WriteFile(Path("System.dat"), Bytes(10, 1)), platform::FileError);
    const auto left = OtherEntries("");
    EXPECT_EQ(left.size(), 20u);
    for (const std::string& name : left) EXPECT_TRUE(df::IsTemporaryFileName(name)) << name;
}

TEST_F(DataFolderTest, OpeningTheFolderRemovesTheTemporaryFilesOfInterruptedWrites)
{
    df::CreateFolder(Path("Qrn1/deeper"));
    df::WriteFile(Path("System.dat"), Bytes{1, 2, 3});
    df::WriteFile(Path("Qrn1/Qrn1.sav"), Bytes{4});
    df::InjectedFaults().writeFault = df::WriteFault::Crash;
    df::InjectedFaults().writeFaultCount = -1;
    // Three leftovers for each target: three in the data folder, six in Qrn1 and three in
    // Qrn1/deeper. The sound files were written before the fault was armed.
    for (const char* name : {"System.dat", "Qrn1/Qrn1.sav", "Qrn1/Qrn1.qsv", "Qrn1/deeper/x"}) {
        for (int i = 0; i < 3; ++i) EXPECT_THROW(df::WriteFile(Path(name), Bytes(5000, 9)), platform::FileError);
    }
    df::InjectedFaults() = {};
    // Things of other names, and things of the name that are no regular files.
    const std::vector<std::string> kept = {"notes.txt", "System.dat.tmpA1b2C3", ".System.dat.tmpA1b2C",
                                           "Qrn1/.hidden", ".dir.tmpABCDEF/inside.tmpABCDEF", ".link.tmpABCDEF"};
    // The other two need their own steps: a folder must exist before the file inside it, and the
    // link is no regular file.
    for (const std::string& name : {kept[0], kept[1], kept[2], kept[3]}) Touch(name);
    df::CreateFolder(Path(".dir.tmpABCDEF"));
    Touch(kept[4]);
    fs::create_symlink(Path("notes.txt"), Path(kept[5]));

    // Setting the paths runs the clean-up, which takes the nine leftovers in the data folder and
    // in the folder directly below it.
    df::SetPaths(folder.DataPath(), folder.CachePath());  // as at start-up

    // Judges by name alone, so folders and links of a matching name are counted as well.
    auto count = [](const std::string& dir) {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir)) n += df::IsTemporaryFileName(e.path().filename().string());
        return n;
    };
    EXPECT_EQ(count(folder.DataPath()), 2u);  // the folder and the link stay
    EXPECT_EQ(count(Path("Qrn1")), 0u);
    EXPECT_EQ(count(Path("Qrn1/deeper")), 3u);  // two levels down is not the writer's
    // symlink_status() looks at the link itself, where exists() on the path would answer for the
    // file it points to.
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(Path(name)))) << name;
    EXPECT_EQ(Read(Path("System.dat")), (Bytes{1, 2, 3}));
    EXPECT_EQ(Read(Path("Qrn1/Qrn1.sav")), Bytes{4});
    // The result is the number of files removed. A second pass finds none, although matching names
    // remain.
    EXPECT_EQ(df::RemoveTemporaryFiles(folder.DataPath()), 0u);
}

}  // namespace
