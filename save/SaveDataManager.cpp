/*
 * Reads, writes and deletes files under the application's save folder and keeps the system
 * settings record in memory. LoadSystem turns "System.dat" into that record, or falls back to
 * defaults, and SaveSystem writes it back through Save. Failed writes are reported to DataFolder,
 * whose handler, TellWriteFailure, is installed between Create and Release and opens a dialog for
 * the user. The file methods also work without an instance, while the system record needs Create
 * and then LoadSystem.
 */
#include "save/SaveDataManager.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/AchievementService.h"
#include "platform/Application.h"
#include "platform/DataFolder.h"
#include "save/SaveEnvironment.h"
#include "save/SystemSaveDataJson.h"

namespace DataFolder = platform::DataFolder;

std::unique_ptr<SaveDataManager> SaveDataManager::s_instance;
bool SaveDataManager::s_writeFailedDialogOpen = false;

namespace {

// Rounds up, so 1 and 1024 bytes are 1 KB and 1025 bytes are 2 KB. Both sides of the space check
// in Save use it, which is why a write can still run out of room after the check has passed.
std::int64_t WholeKBytes(std::int64_t bytes)
{
    return (bytes + 1023) / 1024;
}

// The folder part of a full file path ("" when it has none).
std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A relative name stays inside the save folder when it names something and
// has no ".." component.
bool StaysInside(std::string_view relative)
{
    if (relative.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t slash = std::min(relative.find('/', start), relative.size());
        if (relative.substr(start, slash - start) == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

}  // namespace

std::int64_t CStorageObject::GetFreeKBytes(const std::string& folder)
{
    return GetFreeSpaceStorage_impl(folder);
}

std::int64_t CStorageObject::GetFreeSpaceStorage_impl(const std::string& folder)
{
    return WholeKBytes(DataFolder::FreeBytes(folder));
}

// Calling it again while an instance exists changes nothing; the record and the handler stay as
// they are.
void SaveDataManager::Create()
{
    if (!s_instance) {
        s_instance.reset(new SaveDataManager());
        s_writeFailedDialogOpen = false;
        DataFolder::SetWriteFailureHandler(&SaveDataManager::TellWriteFailure);
    }
}

void SaveDataManager::Release()
{
    if (s_instance) {
        // The handler goes before the instance, and only when there is one, so a call without
        // Create leaves any other handler in place.
        DataFolder::SetWriteFailureHandler(nullptr);
    }
    s_instance.reset();
}

// Ends in "/" so that relative names can be appended directly. The path is kept after the first
// success; without a data folder it throws FileError, which callers have to expect.
std::string SaveDataManager::GetSaveDirPath()
{
    if (m_saveDirPath.empty()) {
        const std::string& folder = DataFolder::PersistentPath();
        if (folder.empty()) {
            throw platform::FileError("open", "save folder", "the application has no data folder");
        }
        m_saveDirPath = folder + "/";
    }
    return m_saveDirPath;
}

std::string SaveDataManager::SaveDirPath()
{
    if (s_instance) {
        return s_instance->GetSaveDirPath();
    }
    // A temporary object works out the path when there is no instance, so nothing is cached in
    // that case.
    return SaveDataManager().GetSaveDirPath();
}

// Null until LoadSystem has run. The manager owns the record, and each LoadSystem replaces it, so
// callers should not hold the pointer across a reload.
SystemSaveData* SaveDataManager::SystemSaveData()
{
    return s_instance ? s_instance->m_systemSaveData.get() : nullptr;
}

std::string SaveDataManager::GetRelativePath(const std::string& fullPath)
{
    namespace fs = std::filesystem;
    // Dot segments go first, as in a URI.
    const fs::path relative =
        fs::path(fullPath).lexically_normal().lexically_relative(fs::path(SaveDirPath()).lexically_normal());
    // With the save folder "/d/save/", "/d/save/x/../a.sav" becomes "a.sav". When no relative form
    // exists, such as for a relative input against an absolute folder, the input is returned
    // unchanged.
    return relative.empty() ? fullPath : relative.generic_string();
}

std::optional<std::vector<std::uint8_t>> SaveDataManager::Load(const std::string& filePath, std::size_t maxBytes)
{
    return DataFolder::ReadFile(SaveDirPath() + filePath, maxBytes);
}

bool SaveDataManager::IsExist(const std::string& filePath)
{
    return DataFolder::IsFile(SaveDirPath() + filePath);
}

// A refused name is ignored without any report.
void SaveDataManager::Delete(const std::string& filePath)
{
    if (StaysInside(filePath)) {
        DataFolder::DeleteFile(SaveDirPath() + filePath);
    }
}

// Returns false after reporting the failure; a FileError does not leave this method.
bool SaveDataManager::Save(const std::string& filePath, std::span<const std::uint8_t> datas)
{
    // Starts as the relative name so that the report can still name the file when SaveDirPath
    // throws.
    std::string fileName = filePath;
    try {
        const std::string dir = SaveDirPath();
        fileName = dir + filePath;
        const std::string folder = FolderOf(fileName);

        // The new content is written beside the old file and replaces it
        // only at the end, so the old file's space is not free for it.
        const std::int64_t freeKB = CStorageObject::GetFreeKBytes(dir);
        const std::int64_t newKB = WholeKBytes(static_cast<std::int64_t>(datas.size()));
        // Returning here happens before anything is written, so an existing file keeps its
        // content.
        if (freeKB < newKB) {
            DataFolder::ReportWriteFailure({fileName,
                                            "not enough free storage (" + std::to_string(newKB) + " KB needed, " +
                                                std::to_string(freeKB) + " KB free)",
                                            true});
            return false;
        }
        if (!folder.empty() && !DataFolder::IsFolder(folder)) {
            DataFolder::CreateFolder(folder);
        }
        DataFolder::WriteFile(fileName, datas);
        return true;
    } catch (const platform::FileError& e) {
        // Out of room after all (the figure is rounded, other writers share
        // the disk, the file system needs room of its own) is short storage
        // too. A folder in the place of "System.dat" was said on stderr when
        // it was found.
        const bool told = s_instance && s_instance->m_reportedFolder && filePath == SystemSaveDataName &&
                          DataFolder::IsFolder(fileName);
        DataFolder::ReportWriteFailure(fileName, e, told);
        return false;
    }
}

// Chooses the dialog text for a failed path: the two exactly known files first, then the file
// ending, then a general text.
std::int32_t SaveDataManager::WriteFailedTextOf(const std::string& path)
{
    const auto endsWith = [&path](std::string_view end) {
        return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    if (path == platform::AchievementService::ProgressFilePath()) {
        return SAVE_FAILED_ACHIEVEMENTS;
    }
    // With no data folder SaveDirPath throws. The exception is swallowed so that the ending can
    // still decide: "x.sav" gets the game data text.
    try {
        if (path == SaveDirPath() + SystemSaveDataName) {
            return SAVE_FAILED_SETTINGS;
        }
    } catch (const platform::FileError&) {
    }
    if (endsWith(".sav")) {
        return SAVE_FAILED_GAME_DATA;
    }
    if (endsWith(".qsv")) {
        return SAVE_FAILED_SUSPEND;
    }
    return SAVE_FAILED_DATA;
}

void SaveDataManager::TellWriteFailure(const platform::DataFolder::WriteFailure& failure)
{
    if (failure.noRoom) {
        OpenStorageShortDialog();
        return;
    }
    if (s_writeFailedDialogOpen) {
        return;
    }
    // Set before the dialog opens, so that a dialog which closes at once still leaves the flag
    // cleared. While it is set, further failures of this kind open no second dialog.
    s_writeFailedDialogOpen = true;
    SaveEnvironment::Current().OpenWriteFailedDialog(SAVE_FAILED_TITLE, WriteFailedTextOf(failure.path),
                                                     [] { s_writeFailedDialogOpen = false; });
}

void SaveDataManager::OpenStorageShortDialog()
{
    SaveEnvironment::Current().OpenOkDialog(LACK_OF_STORAGE_TITLE, LACK_OF_STORAGE_TEXT,
                                            [] { platform::Application::Quit(); });
}

// Returns true only when the record came from the file. Otherwise, given an instance, defaults are
// in place, and IsBrokenSystemSave tells an unusable file (true) from an absent one (false).
bool SaveDataManager::LoadSystem()
{
    if (!s_instance) {
        return false;
    }
    SaveDataManager& self = *s_instance;
    self.m_systemSaveData.reset();
    self.IsBrokenSystemSave = false;

    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = Load(SystemSaveDataName, SystemSaveFileLimit);
        // No bytes and no exception can also mean that a folder has this name. It is reported once
        // per instance, and Save reads the same flag to mark its own failure as already told.
        if (!bytes && DataFolder::IsFolder(SaveDirPath() + SystemSaveDataName)) {
            if (!self.m_reportedFolder) {
                self.m_reportedFolder = true;
                std::fprintf(stderr, "error: \"%s%s\" is a folder; the settings cannot be saved\n",
                             SaveDirPath().c_str(), SystemSaveDataName);
            }
        }
    } catch (const platform::FileError&) {
        // Present but unreadable, not a file, or far too long: the same as
        // unreadable content.
        self.IsBrokenSystemSave = true;
    }
    if (bytes) {
        // An empty file counts as broken, and so does one with anything before the opening brace,
        // even a space.
        if (bytes->empty() || (*bytes)[0] != '{') {
            self.IsBrokenSystemSave = true;
        } else {
            try {
                const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
                const SystemSaveDataJson json = SystemSaveDataJson::FromText(text);
                // The leading "::" is needed because the member function SystemSaveData hides the
                // type of the same name. The record is filled and validated locally and stored
                // only afterwards, so a FormatError leaves no half-filled settings behind.
                auto record = std::make_unique<::SystemSaveData>();
                json.Export(*record);
                record->Validate();
                self.m_systemSaveData = std::move(record);
                return true;
            } catch (const SystemSaveDataJson::FormatError&) {
                self.IsBrokenSystemSave = true;
            }
        }
    }

    self.m_systemSaveData = std::make_unique<::SystemSaveData>();
    self.m_systemSaveData->SetDefault();
    return false;
}

// Import copies the record into the JSON form, the reverse of Export in LoadSystem. A FormatError
// returns false without a dialog; a failed write has already been reported by Save.
bool SaveDataManager::SaveSystem()
{
    if (!s_instance || !s_instance->m_systemSaveData) {
        return false;
    }
    std::string text;
    try {
        SystemSaveDataJson json;
        json.Import(*s_instance->m_systemSaveData);
        text = json.ToText();
    } catch (const SystemSaveDataJson::FormatError&) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!Save(SystemSaveDataName, std::span<const std::uint8_t>(bytes, text.size()))) {
        return false;
    }
    // Cleared only after the write succeeded, since until then the unusable file may still be on
    // disk.
    s_instance->IsBrokenSystemSave = false;
    return true;
}
