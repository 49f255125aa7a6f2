/*
 * Exercises the save store on real files in a temporary folder, with free space and write failures
 * injected through the data folder's fault settings. The fixture creates the store before each
 * test and releases it afterwards, while the device records dialogs that a test closes by calling
 * their callback. Most tests follow one pattern: put a known file in place, set a fault, save,
 * then check the return value, the bytes on disk and the dialogs. Closing a storage dialog is what
 * asks the platform to quit, so a test controls when that happens.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AchievementService.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveDataJson.h"
#include "tests/save/SaveDevice.h"

using namespace SystemSave;
namespace df = platform::DataFolder;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes BytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string TextOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A fresh data folder and store per test, with the storage dialog recorded
// instead of shown.
class StoreTest : public ::testing::Test {
protected:
    // The folder is declared before the device because the device's engine works on it. Members
    // are destroyed in reverse order, so the folder also outlives the engine.
    platform::TempDataFolder folder;
    SaveDevice device;
    // A reference to the list inside the device, so it shows new dialogs at once and clearing it
    // clears the record.
    std::vector<SaveDevice::Dialog>& dialogs = device.Dialogs();

    // Creating the store does not make a settings record; a test that needs one calls LoadSystem
    // first.
    void SetUp() override { SaveDataManager::Create(); }
    void TearDown() override { SaveDataManager::Release(); }
    bool Quit() const { return device.QuitRequested(); }

    // The name is joined as it is, so "../outside.bin" reaches the folder above the data folder.
    std::string Path(const std::string& name) const { return folder.DataPath() + "/" + name; }
    // Writes straight to the disk, past the store, its free-space test and the injected faults. It
    // makes no folders, so the parent must exist.
    void Put(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
    void Put(const std::string& name, const std::string& text) const { Put(name, BytesOf(text)); }
    // Reads past the store as well, giving nullopt for a missing file. The limit of 1 MB is far
    // above what these tests write.
    std::optional<Bytes> Get(const std::string& name) const { return df::ReadFile(Path(name), 1 << 20); }
    // The value stays in force for later saves until it is set again or the faults are reset.
    static void FreeBytes(std::int64_t bytes) { df::InjectedFaults().freeBytes = bytes; }
};

}  // namespace

// The new content is written beside the old file before it replaces it, so
// the old file's space is not counted as free.
TEST_F(StoreTest, FreeStorageTestCountsWholeKilobytesForTheNewFileBesideTheOld)
{
    struct Case {
        const char* what;
        std::int64_t oldSize;  // -1: no file yet
        std::size_t newSize;
        std::int64_t freeBytes;
        bool written;
    };
    // Sizes are rounded up to whole kilobytes on both sides. 1025 bytes need 2 KB: with 1024 free
    // that is 1 KB and the save is refused, with 1025 free it counts as 2 KB and passes. Replacing
    // 5000 bytes by 1024 with nothing free is refused too, since the old file gives no credit. An
    // empty file needs 0 KB and always fits.
    const Case cases[] = {
        {"1 byte, new file, nothing free", -1, 1, 0, false},
        {"2048 over 1025, nothing free", 1025, 2048, 0, false},
        {"2048 over 1025, 2 KB free", 1025, 2048, 2048, true},
        {"1024 over 5000, nothing free", 5000, 1024, 0, false},
        {"3000 over 1000, 1 KB free", 1000, 3000, 1024, false},
        {"3000 over 1000, 3 KB free", 1000, 3000, 3072, true},
        {"empty, nothing free", -1, 0, 0, true},
        {"empty over a file, nothing free", 10, 0, 0, true},
        {"1024 bytes, 1 KB free", -1, 1024, 1024, true},
        {"1025 bytes, 1 KB free", -1, 1025, 1024, false},
        {"1025 bytes, 1 KB and 1 byte free", -1, 1025, 1025, true},
        {"1 byte, 1 byte free", -1, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes old(c.oldSize < 0 ? 0 : static_cast<std::size_t>(c.oldSize), 0x11);
        // Removes what the row before left, or the rows marked -1 would start with a file.
        df::DeleteFile(Path("f.bin"));
        if (c.oldSize >= 0) {
            Put("f.bin", old);
        }
        dialogs.clear();
        FreeBytes(c.freeBytes);
        const Bytes data(c.newSize, 0x22);
        EXPECT_EQ(SaveDataManager::Save("f.bin", data), c.written);
        if (c.written) {
            EXPECT_EQ(Get("f.bin"), data);
            EXPECT_TRUE(dialogs.empty());
        } else {
            EXPECT_EQ(Get("f.bin"), c.oldSize < 0 ? std::nullopt : std::optional<Bytes>(old));
            ASSERT_EQ(dialogs.size(), 1u);
            // The numbers are written out instead of the named constants, so a changed constant
            // does not pass unnoticed.
            EXPECT_EQ(dialogs[0].title, 168402086);
            EXPECT_EQ(dialogs[0].text, -130812007);
        }
    }
    // Many dialogs were opened above but none was closed, and opening one must not quit.
    EXPECT_FALSE(Quit());
}

TEST_F(StoreTest, StorageShortWritesNothingAndQuitsAfterTheDialogCloses)
{
    // The text is valid JSON but an array, not a record, so loading fails and marks the settings
    // as broken.
    Put("System.dat", "[]");
    ASSERT_FALSE(SaveDataManager::LoadSystem());
    ASSERT_TRUE(SaveDataManager::Instance()->IsBrokenSystemSave);

    FreeBytes(0);
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    EXPECT_EQ(TextOf(*Get("System.dat")), "[]");
    // The flag may only fall when a good file has replaced the broken one, so a refused save
    // leaves it up.
    EXPECT_TRUE(SaveDataManager::Instance()->IsBrokenSystemSave);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(Quit());

    // The game goes on until the user acknowledges; later writes test again.
    EXPECT_FALSE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(10, 1)));
    // The space test comes before the folder is made, so a refused save leaves no empty folder
    // behind.
    EXPECT_FALSE(df::IsFolder(Path("Qrn1")));
    EXPECT_EQ(dialogs.size(), 2u);
    // Closing either dialog is enough; the second is still open when the quit is asked for.
    dialogs[0].closed();
    EXPECT_TRUE(Quit());
}

TEST_F(StoreTest, FreeSpaceIsAskedOfTheSaveFolder)
{
    // With the cache folder gone, only the save folder can be measured.
    std::filesystem::remove_all(folder.CachePath());
    EXPECT_TRUE(SaveDataManager::Save("a.bin", Bytes(3, 1)));
    // When free space cannot be measured at all, the save is refused as if there were none.
    df::InjectedFaults().freeBytesFails = true;
    EXPECT_FALSE(SaveDataManager::Save("a.bin", Bytes(4, 2)));
    EXPECT_EQ(Get("a.bin"), Bytes(3, 1));
}

TEST_F(StoreTest, FailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(100, 7)));
    for (df::WriteFault fault : {df::WriteFault::Create, df::WriteFault::MidWrite, df::WriteFault::Rename,
                                 df::WriteFault::Crash}) {
        df::InjectedFaults().writeFault = fault;
        // One fault is armed for one write, so it must be set again in each round.
        df::InjectedFaults().writeFaultCount = 1;
        EXPECT_FALSE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(200, 8)));
        // The limit is above both sizes, so a file wrongly replaced by the 200 new bytes would be
        // read and seen to differ.
        EXPECT_EQ(SaveDataManager::Load("Qrn1/Qrn1.sav", 1024), Bytes(100, 7));
    }

    // The settings file: false, old file kept, broken flag unchanged.
    Put("System.dat", "{\"m_SaveDataVersion\":2}");
    ASSERT_TRUE(SaveDataManager::LoadSystem());
    // Set by hand after a good load, to show which of the two saves below clears it.
    SaveDataManager::Instance()->IsBrokenSystemSave = true;
    df::InjectedFaults().writeFault = df::WriteFault::MidWrite;
    df::InjectedFaults().writeFaultCount = 1;
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    EXPECT_EQ(TextOf(*Get("System.dat")), "{\"m_SaveDataVersion\":2}");
    EXPECT_TRUE(SaveDataManager::Instance()->IsBrokenSystemSave);
    // The single fault is used up, so this save goes through and clears the flag.
    EXPECT_TRUE(SaveDataManager::SaveSystem());
    EXPECT_FALSE(SaveDataManager::Instance()->IsBrokenSystemSave);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(StoreTest, AWriteThatRunsOutOfRoomOpensTheStorageDialogAndKeepsTheOldFile)
{
    struct Case {
        df::WriteFault fault;
        bool dialog;
    };
    for (Case c : {Case{df::WriteFault::NoSpace, true}, Case{df::WriteFault::NoQuota, true},
                   Case{df::WriteFault::MidWrite, false}, Case{df::WriteFault::Create, false}}) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // Puts the 100 old bytes back for each round; no fault is armed at this point.
        ASSERT_TRUE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(100, 7)));
        dialogs.clear();
        df::InjectedFaults().writeFault = c.fault;
        df::InjectedFaults().writeFaultCount = 1;
        EXPECT_FALSE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(5000, 8)));
        EXPECT_EQ(SaveDataManager::Load("Qrn1/Qrn1.sav", 1024), Bytes(100, 7));
        // Only the two faults that mean a lack of room open the storage dialog. The other two fail
        // just the same, but must not blame the storage.
        ASSERT_EQ(dialogs.size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(dialogs[0].title, SaveDataManager::LACK_OF_STORAGE_TITLE);
            EXPECT_EQ(dialogs[0].text, SaveDataManager::LACK_OF_STORAGE_TEXT);
            dialogs[0].closed();
        }
    }
    EXPECT_TRUE(Quit());  // each closed storage dialog asks the platform to quit
    for (const auto& e : std::filesystem::directory_iterator(Path("Qrn1"))) {
        EXPECT_EQ(e.path().filename(), "Qrn1.sav");  // no temporary file left
    }

    // The settings file: false, and the broken flag stays.
    Put("System.dat", "[]");
    ASSERT_FALSE(SaveDataManager::LoadSystem());
    df::InjectedFaults().writeFault = df::WriteFault::NoSpace;
    df::InjectedFaults().writeFaultCount = 1;
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    EXPECT_TRUE(SaveDataManager::Instance()->IsBrokenSystemSave);
    EXPECT_EQ(TextOf(*Get("System.dat")), "[]");
}

// Every other failed write is told: a line on stderr naming the file and the
// reason, counted for the run's exit status, and a write-failed dialog that
// says what was not saved, one at a time; no room keeps its own dialog.
TEST_F(StoreTest, AnyOtherFailedWriteIsToldByTheWriteFailedDialogOneAtATime)
{
    // These dialogs are recorded apart from the storage ones, so each list can be checked for
    // staying empty.
    std::vector<SaveDevice::Dialog>& failed = device.WriteFailedDialogs();
    // The text depends on the path alone: the settings file, the two cartridge file endings and
    // anything else each have their own.
    const struct {
        const char* file;
        std::int32_t text;
    } cases[] = {
        {"System.dat", SaveDataManager::SAVE_FAILED_SETTINGS},
        {"Qrn1/Qrn1.sav", SaveDataManager::SAVE_FAILED_GAME_DATA},
        {"Wtb3/Wtb3.qsv", SaveDataManager::SAVE_FAILED_SUSPEND},
        {"Debug/other.bin", SaveDataManager::SAVE_FAILED_DATA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        failed.clear();
        // The failure count belongs to the whole process, so it starts again from zero for each
        // file.
        df::ResetWriteFailures();
        df::InjectedFaults().writeFault = df::WriteFault::MidWrite;
        // Two faults let both saves below fail, the second while the first dialog is still open.
        df::InjectedFaults().writeFaultCount = 2;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveDataManager::Save(c.file, Bytes(10, 1)));
        EXPECT_FALSE(SaveDataManager::Save(c.file, Bytes(10, 2)));  // while the first dialog is open
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].title, SaveDataManager::SAVE_FAILED_TITLE);
        EXPECT_EQ(failed[0].text, c.text);
        EXPECT_EQ(df::WriteFailureCount(), 2);
        const std::string line = "error: \"" + Path(c.file) + "\" was not saved: write failed half-way (injected)\n";
        // The second failure opens no dialog but still gets its own line and its own count.
        EXPECT_EQ(err, line + line);
        EXPECT_TRUE(dialogs.empty());  // not the storage dialog
        // Once it has closed, the next failure opens another.
        failed[0].closed();
        df::InjectedFaults().writeFault = df::WriteFault::Rename;
        df::InjectedFaults().writeFaultCount = 1;
        // This message was checked above; capturing it here only keeps it out of the test output.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveDataManager::Save(c.file, Bytes(10, 3)));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(failed.size(), 2u);
        // The next file needs this dialog closed, or its first failure would open none.
        failed.back().closed();
    }
    // The achievements file is not written through this test, so only the choice of text for its
    // path is checked.
    EXPECT_EQ(SaveDataManager::WriteFailedTextOf(platform::AchievementService::ProgressFilePath()),
              SaveDataManager::SAVE_FAILED_ACHIEVEMENTS);

    // No room: the storage dialog, also counted and said.
    failed.clear();
    df::ResetWriteFailures();
    df::InjectedFaults() = {};
    FreeBytes(0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(10, 4)));
    const std::string err = testing::internal::GetCapturedStderr();
    // The 10 bytes round up to 1 KB. Only part of the line is compared, as the rest holds the
    // temporary path.
    EXPECT_NE(err.find("Qrn1.sav\" was not saved: not enough free storage (1 KB needed, 0 KB free)"), std::string::npos)
        << err;
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(df::WriteFailureCount(), 1);
    // Without a store nothing opens, but the failure is still said and counted.
    SaveDataManager::Release();
    // Lifts the limit of 0 free bytes; otherwise the save would be refused for space before it
    // reached the write fault.
    df::InjectedFaults() = {};
    df::InjectedFaults().writeFault = df::WriteFault::MidWrite;
    df::InjectedFaults().writeFaultCount = 1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(10, 5)));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("was not saved"), std::string::npos);
    EXPECT_TRUE(failed.empty());
    // The count was not reset after the storage case, so this failure is the second.
    EXPECT_EQ(df::WriteFailureCount(), 2);
    // Gives TearDown the store it expects to release.
    SaveDataManager::Create();
}

TEST_F(StoreTest, LoadRefusesAFileLongerThanItsLimit)
{
    ASSERT_TRUE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes(1000, 7)));
    // The limit is inclusive: a file of exactly 1000 bytes still loads.
    EXPECT_EQ(SaveDataManager::Load("Qrn1/Qrn1.sav", 1000), Bytes(1000, 7));
    // Caught by hand instead of with EXPECT_THROW, because the error code matters too: a long file
    // must report EFBIG, not look like a missing one.
    try {
        SaveDataManager::Load("Qrn1/Qrn1.sav", 999);
        ADD_FAILURE() << "read past the limit";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.Error(), EFBIG) << e.what();
    }
    // The limits sit above the largest files the application writes.
    EXPECT_GE(SaveDataManager::BatteryRamFileLimit, 2 * SaveDataManager::LargestBatteryRamFile);
    EXPECT_GE(SaveDataManager::SuspendFileLimit,
              2 * (SaveDataManager::SuspendImageFixedBytes + SaveDataManager::LargestCartridgeRam));
}

TEST_F(StoreTest, RelativePathsAreTakenAgainstTheSaveFolder)
{
    const std::string dir = SaveDataManager::SaveDirPath();
    // Parent steps are resolved before comparing, so "Qrn1/../Wtb1" loses its first part. A file
    // beside the data folder gets a leading "..", and the folder itself becomes ".".
    const struct {
        std::string full;
        std::string relative;
    } cases[] = {
        {dir + "System.dat", "System.dat"},
        {dir + "Qrn1/Qrn1.sav", "Qrn1/Qrn1.sav"},
        {dir + "Qrn1/../Wtb1/Wtb1.qsv", "Wtb1/Wtb1.qsv"},
        {folder.Root() + "/elsewhere.bin", "../elsewhere.bin"},
        {dir, "."},
        {"relative/name", "relative/name"},  // no common root: unchanged
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveDataManager::GetRelativePath(c.full), c.relative) << c.full;
    }
}

TEST_F(StoreTest, FilesByRelativePath)
{
    // A missing file is an ordinary answer, nullopt, not an error, and deleting one does nothing.
    EXPECT_EQ(SaveDataManager::Load("Qrn1/Qrn1.sav", 1024), std::nullopt);
    EXPECT_FALSE(SaveDataManager::IsExist("Qrn1/Qrn1.sav"));
    SaveDataManager::Delete("Qrn1/Qrn1.sav");

    // The first save of a cartridge file makes its folder.
    ASSERT_TRUE(SaveDataManager::Save("Qrn1/Qrn1.sav", Bytes{1, 2, 3}));
    EXPECT_TRUE(df::IsFolder(Path("Qrn1")));
    EXPECT_TRUE(SaveDataManager::IsExist("Qrn1/Qrn1.sav"));
    // Only files count as existing; a folder of that name does not.
    EXPECT_FALSE(SaveDataManager::IsExist("Qrn1"));
    EXPECT_EQ(SaveDataManager::Load("Qrn1/Qrn1.sav", 1024), (Bytes{1, 2, 3}));
    EXPECT_EQ(SaveDataManager::SaveDirPath(), folder.DataPath() + "/");

    // Delete touches only a regular file inside the save folder.
    Put("../outside.bin", Bytes{9});
    // Each name is one that Delete must ignore: the save folder itself, a folder with and without
    // its slash, and two ways out of the save folder, one of them hidden behind a valid first
    // part.
    for (const char* name : {"", "Qrn1", "Qrn1/", "../outside.bin", "Qrn1/../../outside.bin"}) {
        SaveDataManager::Delete(name);
    }
    EXPECT_TRUE(df::IsFile(folder.Root() + "/outside.bin"));
    EXPECT_TRUE(df::IsFolder(folder.DataPath()));
    EXPECT_TRUE(SaveDataManager::IsExist("Qrn1/Qrn1.sav"));
    SaveDataManager::Delete("Qrn1/Qrn1.sav");
    EXPECT_FALSE(SaveDataManager::IsExist("Qrn1/Qrn1.sav"));
    // Deleting the last file leaves its folder in place.
    EXPECT_TRUE(df::IsFolder(Path("Qrn1")));
}

TEST_F(StoreTest, RecordExistsOnlyWhileTheStoreDoes)
{
    EXPECT_EQ(SaveDataManager::SystemSaveData(), nullptr);
    // There is no file yet, and the result is not looked at: the record must exist after the call
    // either way.
    SaveDataManager::LoadSystem();
    EXPECT_NE(SaveDataManager::SystemSaveData(), nullptr);
    SaveDataManager::Create();  // a second Create keeps the store
    EXPECT_NE(SaveDataManager::SystemSaveData(), nullptr);
    SaveDataManager::Release();
    EXPECT_EQ(SaveDataManager::SystemSaveData(), nullptr);
    // With the store gone, these calls answer false and do not touch a record that no longer
    // exists.
    EXPECT_FALSE(SaveDataManager::LoadSystem());
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    EXPECT_FALSE(SaveDataManager::IsExist("System.dat"));
}
