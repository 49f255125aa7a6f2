#pragma once

// The per-application data folder and the whole-file operations the save store
// needs. Every path given here is a full path (the save store puts its folder
// in front of its relative names). Errors of the file system are raised as
// platform::FileError; "no such file" is an answer, not an error.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A file-system operation failed. what() names the operation, the path and
// the system's reason; Error() is the system's error number (ENOSPC, EFBIG,
// ...), or 0 when the failure has none.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& operation, const std::string& path, const std::string& reason, int error = 0);
    // The reason is the system's text for `error`.
    FileError(const std::string& operation, const std::string& path, int error);
    const std::string& Path() const { return m_path; }
    // The system's reason alone ("Is a directory").
    const std::string& Reason() const { return m_reason; }
    int Error() const { return m_error; }
    // The file system (or the user's quota on it) has no room left.
    bool IsNoSpace() const;

private:
    std::string m_path;
    std::string m_reason;
    int m_error = 0;
};

namespace DataFolder {

// The persistent data folder of the application (no trailing "/"); empty
// until a back end or the application sets it.
const std::string& PersistentPath();

// A folder for temporary files, on the same file system as the persistent
// folder; empty until set.
const std::string& CachePath();

// Sets both folders and creates them (with missing parents) when absent; an
// empty path unsets that folder. Opening the persistent folder removes the
// temporary files that interrupted writes left in it (RemoveTemporaryFiles).
// Raises FileError when a folder cannot be made.
void SetPaths(const std::string& persistentPath, const std::string& cachePath);

// The whole content of the regular file at `path`, which may be at most
// `maxBytes` long; nothing when there is no such file (or the path names a
// folder). The file is opened without blocking, so a FIFO or a device is
// refused at once. Raises FileError when the file exists but cannot be read,
// is not a regular file, or is longer than `maxBytes` (error EFBIG; nothing
// beyond the limit is read).
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at `path` with `data`, atomically: the bytes go to a new
// temporary file in the same folder, are flushed to the disk, and the
// temporary file is then renamed over `path`. A failure (or a crash) at any
// point leaves either the old file or the new one, never a mix. The new file
// keeps the permission bits of the one it replaces; a file that did not
// exist gets 0666 less the process' umask. The folder must exist. Raises
// FileError on failure (Error() tells why: ENOSPC and EDQUOT when there is no
// room); the temporary file is removed.
void WriteFile(const std::string& path, std::span<const std::uint8_t> data);

// Whether `name` (a file name, no folder) is one of WriteFile's temporary
// files: "." + the target's name + ".tmp" + six letters or digits.
bool IsTemporaryFileName(const std::string& name);

// Removes the temporary files that interrupted writes left in `folder` and
// in its sub-folders one level down (regular files whose names pass
// IsTemporaryFileName; nothing else is touched). Returns how many went;
// errors are skipped.
std::size_t RemoveTemporaryFiles(const std::string& folder);

// Whether `path` is a regular file (following symbolic links).
bool IsFile(const std::string& path);

// Whether anything at all is at `path`: a file, a folder, a FIFO, a device,
// a symbolic link (even one that leads nowhere).
bool Exists(const std::string& path);

// Whether `path` is a folder (following symbolic links).
bool IsFolder(const std::string& path);

// Creates the folder `path` and any missing parents; nothing when it exists.
// Raises FileError when it cannot be made (for example, a file is in the way).
void CreateFolder(const std::string& path);

// Removes `path` when it is a regular file and returns true; returns false and
// touches nothing when it is missing or anything else (a folder, a device).
// Raises FileError when the removal fails.
bool DeleteFile(const std::string& path);

// The length in bytes of the regular file at `path`, or -1 when there is none.
std::int64_t FileLength(const std::string& path);

// Bytes available to the application on the file system that holds `folder`
// (the path must exist). Raises FileError when the file system cannot be
// asked.
std::int64_t FreeBytes(const std::string& folder);

// The writes of the data folder that failed in this run, whoever made them
// (the save store, the achievements service). Each is told on stderr when it
// is reported ("error: \"PATH\" was not saved: REASON", unless `told`),
// counted, and handed
// to the handler the application installed to tell the user; a run that had
// any ends with exit status 1.
struct WriteFailure {
    std::string path;     // the file that was not written
    std::string reason;   // why, in the system's words
    bool noRoom = false;  // the storage (or the user's quota) had no room
    bool told = false;    // already said on stderr in other words: not again
};
using WriteFailureHandler = std::function<void(const WriteFailure&)>;
void ReportWriteFailure(const WriteFailure& failure);
// The failure of the write of `path` that raised `error`: its reason alone
// when the error is about that file, else the whole message (it names the
// folder or the file system it is about).
void ReportWriteFailure(const std::string& path, const FileError& error, bool told = false);
// Failures reported since the last ResetWriteFailures (the start of a run).
int WriteFailureCount();
void ResetWriteFailures();
// The handler that tells the user (none: only stderr and the count).
void SetWriteFailureHandler(WriteFailureHandler handler);

// Failure injection for tests and the headless back end. Each armed write
// fault fails the next write in the way it names; the faults are used up one
// per write.
enum class WriteFault {
    None,
    Create,    // the temporary file cannot be created
    MidWrite,  // half of the bytes are written, then the write fails
    Rename,    // everything is written and flushed, the rename fails
    Crash,     // half of the bytes are written, then the writer dies: the
               // temporary file stays behind, the target is untouched
    NoSpace,   // half of the bytes are written, then the file system is full
               // (ENOSPC)
    NoQuota,   // half of the bytes are written, then the user's quota is used
               // up (EDQUOT)
};

struct Faults {
    WriteFault writeFault = WriteFault::None;
    int writeFaultCount = 0;              // writes still to fail; -1: every write
    int writesBeforeFault = 0;            // writes that pass before the armed fault takes effect
    bool deleteFails = false;             // DeleteFile raises FileError (EACCES) for an existing file
    std::optional<std::int64_t> freeBytes;  // answer of FreeBytes instead of the file system
    bool freeBytesFails = false;          // FreeBytes raises FileError
};

// The process-wide injected faults (all clear by default).
Faults& InjectedFaults();

}  // namespace DataFolder
}  // namespace platform
