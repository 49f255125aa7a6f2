#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"

namespace fs = std::filesystem;
namespace df = platform::DataFolder;
using Bytes = std::vector<std::uint8_t>;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    platform::TempDataFolder folder;
    std::string Path(const std::string& name) const { return folder.DataPath() + "/" + name; }

    // Names in the data folder other than `keep`.
    std::vector<std::string> OtherEntries(const std::string& keep) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.DataPath()))
            if (e.path().filename() != keep) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(DataFolderTest, TempFolderIsInstalledAndRemoved)
{
    std::string root;
    {
        platform::TempDataFolder inner;
        root = inner.Root();
        EXPECT_EQ(df::PersistentPath(), inner.DataPath());
        EXPECT_TRUE(df::IsFolder(inner.CachePath()));
    }
    EXPECT_FALSE(fs::exists(root));
    EXPECT_EQ(df::PersistentPath(), folder.DataPath());
}

TEST_F(DataFolderTest, WriteThenReadWholeFile)
{
    const Bytes content{1, 2, 3, 0, 255};
    df::WriteFile(Path("System.dat"), content);
    EXPECT_EQ(df::ReadFile(Path("System.dat")), content);
    EXPECT_TRUE(df::IsFile(Path("System.dat")));
    EXPECT_EQ(df::FileLength(Path("System.dat")), 5);

    df::WriteFile(Path("System.dat"), Bytes{});  // an empty file is a file
    EXPECT_EQ(df::ReadFile(Path("System.dat")), Bytes{});
    EXPECT_TRUE(OtherEntries("System.dat").empty());
}

TEST_F(DataFolderTest, MissingFilesAndFoldersAreAnswersNotErrors)
{
    EXPECT_EQ(df::ReadFile(Path("none")), std::nullopt);
    EXPECT_EQ(df::ReadFile(Path("none/inside")), std::nullopt);
    EXPECT_EQ(df::ReadFile(folder.DataPath()), std::nullopt);  // a folder is no file
    EXPECT_FALSE(df::IsFile(Path("none")));
    EXPECT_FALSE(df::IsFile(folder.DataPath()));
    EXPECT_EQ(df::FileLength(Path("none")), -1);
    EXPECT_FALSE(df::DeleteFile(Path("none")));
}

TEST_F(DataFolderTest, WriteIntoMissingFolderFailsAndCreateFolderMakesParents)
{
    EXPECT_THROW(df::WriteFile(Path("Qrn1/Qrn1.sav"), Bytes{7}), platform::FileError);
    df::CreateFolder(Path("Qrn1/deeper"));
    df::CreateFolder(Path("Qrn1/deeper"));  // already there: nothing happens
    df::WriteFile(Path("Qrn1/Qrn1.sav"), Bytes{7});
    EXPECT_EQ(df::ReadFile(Path("Qrn1/Qrn1.sav")), Bytes{7});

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

TEST_F(DataFolderTest, InjectedWriteFailureKeepsOldFileIntact)
{
    const Bytes oldContent{10, 20, 30, 40};
    const Bytes newContent(5000, 0x5a);
    struct Case {
        df::WriteFault fault;
        bool leavesTemporary;
    };
    for (Case c : {Case{df::WriteFault::Create, false}, Case{df::WriteFault::MidWrite, false},
                   Case{df::WriteFault::Rename, false}, Case{df::WriteFault::Crash, true}}) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        for (const auto& e : fs::directory_iterator(folder.DataPath())) fs::remove_all(e.path());
        df::WriteFile(Path("System.dat"), oldContent);

        df::InjectedFaults().writeFault = c.fault;
        df::InjectedFaults().writeFaultCount = 1;
        EXPECT_THROW(df::WriteFile(Path("System.dat"), newContent), platform::FileError);
        EXPECT_EQ(df::ReadFile(Path("System.dat")), oldContent);
        EXPECT_EQ(OtherEntries("System.dat").size(), c.leavesTemporary ? 1u : 0u);

        // The fault is used up: the next write goes through, even over a
        // temporary file a crashed writer left behind.
        df::WriteFile(Path("System.dat"), newContent);
        EXPECT_EQ(df::ReadFile(Path("System.dat")), newContent);
    }
}

TEST_F(DataFolderTest, EveryWriteFailsWhileTheFaultIsPermanent)
{
    df::InjectedFaults().writeFault = df::WriteFault::MidWrite;
    df::InjectedFaults().writeFaultCount = -1;
    for (int i = 0; i < 3; ++i) EXPECT_THROW(df::WriteFile(Path("a"), Bytes{1, 2}), platform::FileError);
    EXPECT_FALSE(df::IsFile(Path("a")));
    df::InjectedFaults() = {};
    df::WriteFile(Path("a"), Bytes{1, 2});
    EXPECT_TRUE(df::IsFile(Path("a")));
}

TEST_F(DataFolderTest, FreeBytesFromFileSystemOrInjection)
{
    EXPECT_GT(df::FreeBytes(folder.CachePath()), 0);
    EXPECT_THROW(df::FreeBytes(Path("missing")), platform::FileError);

    df::InjectedFaults().freeBytes = 1;
    EXPECT_EQ(df::FreeBytes(folder.CachePath()), 1);
    df::InjectedFaults().freeBytesFails = true;
    EXPECT_THROW(df::FreeBytes(folder.CachePath()), platform::FileError);
}

}  // namespace
