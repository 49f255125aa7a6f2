#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
class SaveDataManager {
public:
    static constexpr const char* SystemSaveDataName = "System.dat";

    // Menu message labels of the storage-short dialog.
    static constexpr std::int32_t LACK_OF_STORAGE_TITLE = 168402086;
    static constexpr std::int32_t LACK_OF_STORAGE_TEXT = -130812007;

    // Makes the store when none exists.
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

    // The whole file, or none when there is no such file. Raises
    // platform::FileError when the file exists but cannot be read.
    static std::optional<std::vector<std::uint8_t>> Load(const std::string& filePath);
    static bool IsExist(const std::string& filePath);
    // Deletes the file when it is a regular file inside the save folder;
    // nothing otherwise (an empty name or one that climbs out with "..").
    // Raises platform::FileError when the removal fails.
    static void Delete(const std::string& filePath);
    // Writes the whole file after the free-storage test, replacing the old one
    // only once the new content is safely written. False when nothing was
    // written: storage short (the storage dialog then opens) or a file error
    // (the old file is kept).
    static bool Save(const std::string& filePath, std::span<const std::uint8_t> datas);

    // Reads "System.dat" into the settings record, or builds defaults when the
    // file is missing or unreadable; true when the record was read.
    static bool LoadSystem();
    // Writes the settings record to "System.dat"; false when nothing was
    // written, and IsBrokenSystemSave then stays as it was.
    static bool SaveSystem();

    // "System.dat" existed but could not be read; defaults are in force.
    bool IsBrokenSystemSave = false;

private:
    static std::unique_ptr<SaveDataManager> s_instance;

    std::string m_saveDirPath;
    std::unique_ptr<::SystemSaveData> m_systemSaveData;
};
