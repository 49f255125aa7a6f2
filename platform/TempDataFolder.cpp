/*
 * Points DataFolder's shared paths at a fresh, uniquely named temporary folder while the object
 * lives, then restores the earlier paths and deletes the folder.
 */
#include "platform/TempDataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <stdlib.h>

#include "platform/DataFolder.h"

namespace fs = std::filesystem;

namespace platform {

TempDataFolder::TempDataFolder()
{
    std::string pattern = (fs::temp_directory_path() / "gbcollection-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it gets a writable, null-terminated copy; pattern
    // stays intact for the error message.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw FileError("create folder", pattern, std::strerror(errno));
    m_root = buffer.data();
    m_data = m_root + "/data";
    m_cache = m_root + "/cache";
    m_oldData = DataFolder::PersistentPath();
    m_oldCache = DataFolder::CachePath();
    DataFolder::SetPaths(m_data, m_cache);
}

TempDataFolder::~TempDataFolder()
{
    DataFolder::InjectedFaults() = DataFolder::Faults{};
    try {
        DataFolder::SetPaths(m_oldData, m_oldCache);
    } catch (const FileError&) {
        DataFolder::SetPaths("", "");  // the earlier folders cannot be made again
    }
    // With ec a failed delete is ignored; an exception leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

}  // namespace platform
