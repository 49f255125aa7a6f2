#pragma once

#include <string>

namespace platform {

// A fresh, empty data folder for one headless run or one test: a unique
// folder under the system's temporary folder with "data" and "cache" inside,
// installed as the persistent and cache folders while the object lives. On
// destruction the previous folders come back, the injected faults are
// cleared and the whole tree is removed.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& Root() const { return m_root; }
    const std::string& DataPath() const { return m_data; }
    const std::string& CachePath() const { return m_cache; }

private:
    std::string m_root, m_data, m_cache;
    std::string m_oldData, m_oldCache;
};

}  // namespace platform
