#include "platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

FileError::FileError(const std::string& operation, const std::string& path, const std::string& reason)
    : std::runtime_error(operation + " \"" + path + "\": " + reason), m_path(path)
{
}

namespace DataFolder {
namespace {

std::string g_persistentPath;
std::string g_cachePath;
Faults g_faults;

std::string Reason(int err) { return std::strerror(err); }

// Takes one armed write fault, if any.
WriteFault TakeWriteFault()
{
    if (g_faults.writeFault == WriteFault::None || g_faults.writeFaultCount == 0) return WriteFault::None;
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
    if (!persistentPath.empty()) CreateFolder(persistentPath);
    if (!cachePath.empty()) CreateFolder(cachePath);
    g_persistentPath = persistentPath;
    g_cachePath = cachePath;
    while (g_persistentPath.size() > 1 && g_persistentPath.back() == '/') g_persistentPath.pop_back();
    while (g_cachePath.size() > 1 && g_cachePath.back() == '/') g_cachePath.pop_back();
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) return std::nullopt;
        throw FileError("read", path, Reason(err));
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        throw FileError("read", path, Reason(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            throw FileError("read", path, Reason(err));
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> data)
{
    const WriteFault fault = TakeWriteFault();
    const std::string folder = FolderOf(path);
    std::string temp = folder + "/." + fs::path(path).filename().string() + ".tmpXXXXXX";

    if (fault == WriteFault::Create) throw FileError("write", path, "cannot create a temporary file (injected)");
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw FileError("write", path, Reason(errno));

    auto fail = [&](const std::string& reason) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw FileError("write", path, reason);
    };

    if (fault == WriteFault::MidWrite || fault == WriteFault::Crash) {
        WriteAll(fd, data.data(), data.size() / 2);
        if (fault == WriteFault::Crash) {
            ::close(fd);  // the writer is gone; its temporary file stays
            throw FileError("write", path, "writer stopped half-way (injected)");
        }
        fail("write failed half-way (injected)");
    }
    if (!WriteAll(fd, data.data(), data.size())) fail(Reason(errno));
    if (::fsync(fd) != 0) fail(Reason(errno));
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw FileError("write", path, Reason(err));
    }
    if (fault == WriteFault::Rename) {
        ::unlink(temp.c_str());
        throw FileError("write", path, "rename failed (injected)");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw FileError("write", path, Reason(err));
    }
    SyncFolder(folder);
}

bool IsFile(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
    if (!IsFile(path)) return false;
    if (::unlink(path.c_str()) != 0) {
        int err = errno;
        if (err == ENOENT) return false;
        throw FileError("delete", path, Reason(err));
    }
    return true;
}

std::int64_t FileLength(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::int64_t FreeBytes(const std::string& folder)
{
    if (g_faults.freeBytesFails) throw FileError("free space of", folder, "file system statistics unavailable (injected)");
    if (g_faults.freeBytes) return *g_faults.freeBytes;
    struct statvfs st{};
    if (::statvfs(folder.c_str(), &st) != 0) throw FileError("free space of", folder, Reason(errno));
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

Faults& InjectedFaults() { return g_faults; }

}  // namespace DataFolder
}  // namespace platform
