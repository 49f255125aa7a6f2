/*
 * Reads, writes, deletes and measures files, with each write going to a temporary file beside its
 * target that is synced and then renamed over it, so a reader finds either the old content or the
 * new. SetPaths creates the folders, records them and sweeps out temporary files left by writers
 * that stopped early. System call failures in reading, writing and deleting surface as FileError
 * carrying the errno, and ReportWriteFailure counts a failed write and passes it to the installed
 * handler. The shared fault settings are consulted by WriteFile, DeleteFile and FreeBytes.
 */
#include "platform/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

FileError::FileError(const std::string& operation, const std::string& path, const std::string& reason, int error)
    : std::runtime_error(operation + " \"" + path + "\": " + reason), m_path(path), m_reason(reason), m_error(error)
{
}

// Takes an errno value, which the caller must save first if another call could overwrite it.
FileError::FileError(const std::string& operation, const std::string& path, int error)
    : FileError(operation, path, std::strerror(error), error)
{
}

// An exhausted quota counts as a full disk, so both reach the failure handler with the same flag.
bool FileError::IsNoSpace() const { return m_error == ENOSPC || m_error == EDQUOT; }

namespace DataFolder {
namespace {

std::string g_persistentPath;
std::string g_cachePath;
Faults g_faults;
int g_writeFailures = 0;
WriteFailureHandler g_writeFailureHandler;

constexpr char kTempMarker[] = ".tmp";
// CreateTemporaryFile and IsTemporaryFileName share these constants; if the two disagreed, the
// sweep would miss leftovers.
constexpr std::size_t kTempSuffixLength = 6;
constexpr char kTempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTempLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Creates a new temporary file in `folder` for the file `name` ("." + name +
// ".tmp" + six letters or digits) with permission bits 0666 less the umask; its
// descriptor, with `temp` set to its path, or -1 with errno set.
int CreateTemporaryFile(const std::string& folder, const std::string& name, std::string& temp)
{
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
    // Both bounds are inclusive and sizeof counts the closing NUL: 62 letters give a sizeof of 63,
    // so the last index is 61.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kTempLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + "/." + name + kTempMarker;
        for (std::size_t i = 0; i < kTempSuffixLength; ++i) temp += kTempLetters[letter(random)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        // Only a name already taken is worth another try; O_EXCL guarantees that an existing file
        // is not reused. Other errors go back with errno intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Takes one armed write fault, if any.
WriteFault TakeWriteFault()
{
    // A negative count never runs out, since only positive counts are lowered. With
    // writesBeforeFault 2 and writeFaultCount 1, two writes pass, the third fails and the fourth
    // passes.
    if (g_faults.writeFault == WriteFault::None || g_faults.writeFaultCount == 0) return WriteFault::None;
    if (g_faults.writesBeforeFault > 0) {
        --g_faults.writesBeforeFault;
        return WriteFault::None;
    }
    if (g_faults.writeFaultCount > 0) --g_faults.writeFaultCount;
    return g_faults.writeFault;
}

// Writes all of `data` to `fd`, retrying short writes and interruptions.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    // A bare name such as "a.json" has no parent, so its temporary file goes into the current
    // folder.
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Makes the folder's entry of a renamed file durable; failures here cannot
// undo the rename and are not reported.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

const std::string& PersistentPath() { return g_persistentPath; }
const std::string& CachePath() { return g_cachePath; }

void SetPaths(const std::string& persistentPath, const std::string& cachePath)
{
    // Both folders are created before either path is stored, so a throw here leaves the previous
    // paths in force.
    if (!persistentPath.empty()) CreateFolder(persistentPath);
    if (!cachePath.empty()) CreateFolder(cachePath);
    // Trailing slashes are then trimmed so that callers can append "/name"; a lone "/" stays
    // because the loops stop at one character.
    g_persistentPath = persistentPath;
    g_cachePath = cachePath;
    while (g_persistentPath.size() > 1 && g_persistentPath.back() == '/') g_persistentPath.pop_back();
    while (g_cachePath.size() > 1 && g_cachePath.back() == '/') g_cachePath.pop_back();
    // A write in progress would lose its temporary file to this sweep, so set the paths before
    // writing starts.
    if (!g_persistentPath.empty()) RemoveTemporaryFiles(g_persistentPath);
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist and
        // counts as missing.
        if (err == ENOENT || err == ENOTDIR) return std::nullopt;
        throw FileError("read", path, err);
    }
    // Closes the descriptor on every return and throw below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st{};
    // Asks the open descriptor rather than the path, so the checks apply to the very file that is
    // read.
    if (::fstat(fd, &st) != 0) throw FileError("read", path, errno);
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    if (!S_ISREG(st.st_mode)) throw FileError("read", path, "not a regular file", EINVAL);
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        throw FileError("read", path, "longer than " + std::to_string(maxBytes) + " bytes", EFBIG);
    }

    // At most one byte past the limit is read, in case the file grew since.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        // With a limit of 10 and 10 bytes held, room is 1: reading nothing then means the file
        // fits exactly, and reading one byte means it is too long.
        const std::size_t room = maxBytes + 1 - bytes.size();
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("read", path, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > maxBytes) {
            throw FileError("read", path, "longer than " + std::to_string(maxBytes) + " bytes", EFBIG);
        }
    }
    return bytes;
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> data)
{
    // Taken before any other work, so every call counts towards writesBeforeFault, even one that
    // fails later for a real reason.
    const WriteFault fault = TakeWriteFault();
    const std::string folder = FolderOf(path);
    std::string temp;

    if (fault == WriteFault::Create) throw FileError("write", path, "cannot create a temporary file (injected)");
    // The temporary file shares the target's folder because rename cannot cross file systems.
    const int fd = CreateTemporaryFile(folder, fs::path(path).filename().string(), temp);
    if (fd < 0) throw FileError("write", path, errno);

    // Always throws, and only suits failures while fd is still open. The error arrives by value,
    // so the close and unlink cannot change it.
    auto fail = [&](int err, const std::string& reason) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw FileError("write", path, reason.empty() ? std::string(std::strerror(err)) : reason, err);
    };

    // The replaced file's permission bits carry over to its successor.
    struct stat old{};
    // Without this, replacing a file of mode 0600 could widen it to the default mode. When there
    // is no old file, stat fails and the default stays.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        fail(errno, "");
    }

    switch (fault) {
    case WriteFault::MidWrite:
    case WriteFault::Crash:
    case WriteFault::NoSpace:
    case WriteFault::NoQuota:
        // Leaves half the data behind, 5 bytes of 10; the result is ignored because every case
        // here ends in a throw.
        WriteAll(fd, data.data(), data.size() / 2);
        if (fault == WriteFault::Crash) {
            ::close(fd);  // the writer is gone; its temporary file stays
            throw FileError("write", path, "writer stopped half-way (injected)");
        }
        if (fault == WriteFault::NoSpace) fail(ENOSPC, "no space left on the device (injected)");
        if (fault == WriteFault::NoQuota) fail(EDQUOT, "disk quota exceeded (injected)");
        fail(EIO, "write failed half-way (injected)");
        break;
    default:
        break;
    }
    if (!WriteAll(fd, data.data(), data.size())) fail(errno, "");
    // The content must reach the disk before the rename, or a power loss could leave the final
    // name on an incomplete file.
    if (::fsync(fd) != 0) fail(errno, "");
    // A close can still report a write error. The descriptor is not closed a second time, so the
    // clean-up is done here instead of through fail.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw FileError("write", path, err);
    }
    if (fault == WriteFault::Rename) {
        ::unlink(temp.c_str());
        throw FileError("write", path, "rename failed (injected)");
    }
    // Replaces the target in one step; until it succeeds the old file is untouched.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw FileError("write", path, err);
    }
    SyncFolder(folder);
}

bool IsTemporaryFileName(const std::string& name)
{
    // "." + at least one character + ".tmp" + six letters or digits.
    constexpr std::size_t marker = sizeof kTempMarker - 1;
    // The shortest match has 2 + 4 + 6 = 12 characters, such as ".a.tmpAbC123"; the length check
    // also keeps the subtractions below from wrapping.
    if (name.size() < 2 + marker + kTempSuffixLength || name[0] != '.') return false;
    const std::size_t suffix = name.size() - kTempSuffixLength;
    if (name.compare(suffix - marker, marker, kTempMarker) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(suffix), name.end(), IsTempLetter);
}

std::size_t RemoveTemporaryFiles(const std::string& folder)
{
    std::size_t removed = 0;
    // The lambda receives itself as self in order to recurse. It passes descend as false, so the
    // sweep covers the folder and its direct subfolders, no deeper.
    auto sweep = [&removed](const fs::path& dir, bool descend, auto& self) -> void {
        // Error codes replace exceptions, so an unreadable folder is skipped or left early and the
        // sweep goes on elsewhere.
        std::error_code ec;
        fs::directory_iterator it(dir, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            const fs::directory_entry& entry = *it;
            std::error_code kind;
            // Not following symbolic links: only what lies in the folder itself.
            const fs::file_status status = entry.symlink_status(kind);
            if (kind) continue;
            if (fs::is_regular_file(status) && IsTemporaryFileName(entry.path().filename().string())) {
                if (::unlink(entry.path().c_str()) == 0) ++removed;
            } else if (descend && fs::is_directory(status)) {
                self(entry.path(), false, self);
            }
        }
    };
    sweep(folder, true, sweep);
    return removed;
}

bool IsFile(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path)
{
    // Unlike IsFile and IsFolder, this does not follow a symbolic link, so a dangling link exists
    // here but is neither a file nor a folder.
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void CreateFolder(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) throw FileError("create folder", path, ec.message());
    if (!IsFolder(path)) throw FileError("create folder", path, "not a folder");
}

bool DeleteFile(const std::string& path)
{
    // A missing path or a folder gives false rather than an error, and the injected refusal
    // applies only to a file that is present.
    if (!IsFile(path)) return false;
    if (g_faults.deleteFails) throw FileError("delete", path, "removal refused (injected)", EACCES);
    if (::unlink(path.c_str()) != 0) {
        int err = errno;
        // The file vanished after the check above, which counts as already missing.
        if (err == ENOENT) return false;
        throw FileError("delete", path, err);
    }
    return true;
}

std::int64_t FileLength(const std::string& path)
{
    struct stat st{};
    // Returns -1 so that a missing file can be told from an empty one, whose length is 0.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::int64_t FreeBytes(const std::string& folder)
{
    // The injected failure wins over an injected figure when both are set.
    if (g_faults.freeBytesFails) throw FileError("free space of", folder, "file system statistics unavailable (injected)");
    if (g_faults.freeBytes) return *g_faults.freeBytes;
    struct statvfs st{};
    if (::statvfs(folder.c_str(), &st) != 0) {
        const int err = errno;
        throw FileError("free space of", folder, err);
    }
    // Counts the blocks open to unprivileged users, in fragment units: 1000 blocks of 4096 bytes
    // give 4096000.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

void ReportWriteFailure(const WriteFailure& failure)
{
    // Counted even when the user has already been told; that flag only silences the message on
    // stderr.
    ++g_writeFailures;
    if (!failure.told) {
        std::fprintf(stderr, "error: \"%s\" was not saved: %s\n", failure.path.c_str(), failure.reason.c_str());
        std::fflush(stderr);
    }
    // Called on a copy: the handler may replace itself.
    if (WriteFailureHandler handler = g_writeFailureHandler) handler(failure);
}

void ReportWriteFailure(const std::string& path, const FileError& error, bool told)
{
    // When the error concerns the same path, the bare reason is enough; otherwise the full text is
    // kept, since it names the other path and the operation.
    ReportWriteFailure({path, error.Path() == path ? error.Reason() : error.what(), error.IsNoSpace(), told});
}

int WriteFailureCount() { return g_writeFailures; }

void ResetWriteFailures() { g_writeFailures = 0; }

void SetWriteFailureHandler(WriteFailureHandler handler) { g_writeFailureHandler = std::move(handler); }

// Hands out the live settings, so a change applies from the next operation that consults them.
Faults& InjectedFaults() { return g_faults; }

}  // namespace DataFolder
}  // namespace platform
