#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "save/SystemSaveData.h"

// Free storage figures of the file system.
class CStorageObject {
public:
    // Free kilobytes, rounded up (1 free byte counts as 1 KB), of the file
    // system that holds `folder`. Raises platform::FileError when it cannot be
    // asked.
    static std::int64_t GetFreeKBytes(const std::string& folder);
    static std::int64_t GetFreeSpaceStorage_impl(const std::string& folder);
};

// The store of every file kept between runs: the system save "System.dat" and
// the per-cartridge battery RAM and suspend files. Paths are relative to the
// save folder (the application's persistent data folder) with "/" between
// folder and file name. Every write first checks that the storage has room;
// when it has not, nothing is written and the user is told, and the
// application quits once the user acknowledges. The store also holds the
// settings record for the whole run.
//
// While a store exists it tells the user of every write of the data folder
// that failed (its own and the achievements service's, reported through
// platform::DataFolder::ReportWriteFailure, which also puts a line on
// stderr): no room opens the storage-short dialog above; any other failure
// the write-failed dialog, which says what was not saved and leaves the
// application running (one such dialog at a time).
class SaveDataManager {
public:
    static constexpr const char* SystemSaveDataName = "System.dat";

    // Read limits: a file longer than its limit is refused unread (Load raises
    // platform::FileError with error EFBIG). Each limit sits a few times above
    // the largest file of its kind that the application writes.
    //
    // "System.dat": the defaults take about 4 KB; with every pad position
    // and 64 buttons in each key map it stays under 16 KB.
    static constexpr std::size_t SystemSaveFileLimit = 64 * 1024;
    // Battery RAM file: the cartridge RAM (128 KB at most) and 6 bytes.
    static constexpr std::size_t LargestCartridgeRam = 128 * 1024;
    static constexpr std::size_t LargestBatteryRamFile = LargestCartridgeRam + 6;
    static constexpr std::size_t BatteryRamFileLimit = 4 * LargestBatteryRamFile;
    // Suspend file: the core's state image, 51,111 bytes plus the cartridge
    // RAM plus 4 per active text overlay (the music and effect numbers travel
    // inside it); 1 MB leaves room for tens of thousands of overlays.
    static constexpr std::size_t SuspendImageFixedBytes = 51111;
    static constexpr std::size_t SuspendFileLimit = 1024 * 1024;

    // Menu message labels of the storage-short dialog.
    static constexpr std::int32_t LACK_OF_STORAGE_TITLE = 168402086;
    static constexpr std::int32_t LACK_OF_STORAGE_TEXT = -130812007;
    // Menu message labels of the write-failed dialog: its title, and its text
    // by what was not saved.
    static constexpr std::int32_t SAVE_FAILED_TITLE = -739179251;
    static constexpr std::int32_t SAVE_FAILED_SETTINGS = -1606413524;      // "System.dat"
    static constexpr std::int32_t SAVE_FAILED_GAME_DATA = 2125235300;      // a battery RAM file (".sav")
    static constexpr std::int32_t SAVE_FAILED_SUSPEND = 987136695;         // a suspend file (".qsv")
    static constexpr std::int32_t SAVE_FAILED_ACHIEVEMENTS = -2122169931;  // the achievements progress
    static constexpr std::int32_t SAVE_FAILED_DATA = -100824687;           // any other file

    // Makes the store when none exists; from then on it tells the user of
    // failed writes.
    static void Create();
    // Drops the store and its settings record; writes nothing.
    static void Release();
    static SaveDataManager* Instance() { return s_instance.get(); }

    // The save folder followed by "/". Raises platform::FileError while the
    // application has no data folder.
    static std::string SaveDirPath();
    std::string GetSaveDirPath();

    // The live store's settings record; none without a store or before
    // LoadSystem.
    static ::SystemSaveData* SystemSaveData();

    // The path of `fullPath` relative to the save folder ("Qrn1/Qrn1.sav"
    // for SaveDirPath() + "Qrn1/Qrn1.sav"; "../x" for a file beside it); a
    // path on no common root comes back unchanged.
    static std::string GetRelativePath(const std::string& fullPath);

    // The whole file, or none when there is no such file (or a folder of that
    // name). Raises platform::FileError when the file exists but cannot be
    // read, is not a regular file (a FIFO, a device, a loop of links), or is
    // longer than `maxBytes`.
    static std::optional<std::vector<std::uint8_t>> Load(const std::string& filePath, std::size_t maxBytes);
    static bool IsExist(const std::string& filePath);
    // Deletes the file when it is a regular file inside the save folder;
    // nothing otherwise (an empty name or one that climbs out with "..").
    // Raises platform::FileError when the removal fails.
    static void Delete(const std::string& filePath);
    // Writes the whole file after the free-storage test, replacing the old one
    // only once the new content is safely written; until then the old file
    // still takes its room, so the test asks for the new file's whole size.
    // False when nothing was written and the old file is kept: storage short
    // (before or during the write: the storage dialog then opens) or another
    // file error (the write-failed dialog); either is reported as a failed
    // write.
    static bool Save(const std::string& filePath, std::span<const std::uint8_t> datas);

    // The text label of the write-failed dialog for the file at `path` (a
    // full path).
    static std::int32_t WriteFailedTextOf(const std::string& path);

    // Reads "System.dat" into the settings record, or builds defaults when the
    // file is missing or unreadable; true when the record was read. A folder
    // in the file's place counts as no file and is reported on stderr, once
    // for the store's life: no settings can be saved while it is there.
    static bool LoadSystem();
    // Writes the settings record to "System.dat"; false when nothing was
    // written, and IsBrokenSystemSave then stays as it was.
    static bool SaveSystem();

    // "System.dat" existed but could not be read; defaults are in force.
    bool IsBrokenSystemSave = false;

private:
    static std::unique_ptr<SaveDataManager> s_instance;
    // The write-failed dialog is open (none opens while it is).
    static bool s_writeFailedDialogOpen;

    // Tells the user that storage is short; the application quits once the
    // dialog is acknowledged.
    static void OpenStorageShortDialog();
    // Tells the user of a failed write of the data folder (the handler of
    // platform::DataFolder's failure reports while a store exists).
    static void TellWriteFailure(const platform::DataFolder::WriteFailure& failure);
    // Set-up and tear-down hooks of the store; nothing to do on this platform.
    void Initialize() {}
    void Destroy() {}

    std::string m_saveDirPath;
    std::unique_ptr<::SystemSaveData> m_systemSaveData;
    bool m_reportedFolder = false;  // a folder in the place of "System.dat" was reported
};
