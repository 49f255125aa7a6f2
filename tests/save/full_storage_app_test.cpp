// The application with no room left for its save files: the storage-short
// dialog opens and the old file stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"

namespace df = platform::DataFolder;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A small tmpfs mounted over `where`, in a mount namespace of this test
// process alone, so nothing of it outlives the process. Mounted() is false
// where the process may not do that (no root, no namespaces); Why() says why.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& where, const std::string& options)
    {
        if (::unshare(CLONE_NEWNS) != 0) {
            m_why = std::string("unshare: ") + std::strerror(errno);
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why = std::string("private mounts: ") + std::strerror(errno);
        } else if (::mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            m_why = std::string("mount: ") + std::strerror(errno);
        } else {
            m_where = where;
        }
    }
    ~SmallFileSystem()
    {
        if (!m_where.empty()) {
            ::umount2(m_where.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return !m_where.empty(); }
    const std::string& Why() const { return m_why; }

private:
    std::string m_where;
    std::string m_why;
};

// Writes `path` until the file system says it is full.
void FillUp(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::vector<char> block(4096, 'f');
    ssize_t n = 0;
    while ((n = ::write(fd, block.data(), block.size())) > 0) {
    }
    const int err = errno;
    ::close(fd);
    EXPECT_EQ(err, ENOSPC);
}

bool DialogIsOpen(const app::HeadlessApp& application)
{
    const auto stack = application.ScreenStack();
    return std::any_of(stack.begin(), stack.end(), [](const app::HeadlessApp::Screen& s) {
        return s.type == "DialogScreen" && !s.dead && s.state == GameScreenManager::eScreenState::Update;
    });
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Boots the application, saves the settings once, lets `takeRoom` use up the
// storage, then changes a setting and saves again: the dialog is open and the
// file is the first one.
void SaveWithNoRoomLeft(app::HeadlessApp& application, const std::function<void()>& takeRoom)
{
    ASSERT_TRUE(application.Step(3));
    ASSERT_NE(SaveDataManager::SystemSaveData(), nullptr);
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    const auto before = SaveDataManager::Load(SaveDataManager::SystemSaveDataName, SaveDataManager::SystemSaveFileLimit);
    ASSERT_TRUE(before);

    takeRoom();
    SystemSaveData& record = *SaveDataManager::SystemSaveData();
    record.VolumeBGM = 0.25f;
    EXPECT_FALSE(SaveDataManager::SaveSystem());
    for (int i = 0; i < 120 && !DialogIsOpen(application); ++i) {  // it plays its way in first
        ASSERT_TRUE(application.Step(1));
    }
    EXPECT_TRUE(DialogIsOpen(application));
    EXPECT_FALSE(application.GetEngine().IsQuitRequested());
    EXPECT_EQ(SaveDataManager::Load(SaveDataManager::SystemSaveDataName, SaveDataManager::SystemSaveFileLimit),
              before);
}

class FullStorage : public ::testing::Test {
protected:
    void SetUp() override { app::SetAssetsPath(GB_SOURCE_DIR "/assets"); }
};

}  // namespace

TEST_F(FullStorage, AFullFileSystemOpensTheStorageDialogAndKeepsTheOldFile)
{
    struct Case {
        const char* what;
        const char* options;
        bool fill;  // write a filler file until the space is gone
    };
    const Case cases[] = {
        {"out of space", "size=64k,mode=0755", true},
        // Space enough, so the free-storage test passes; creating the new file
        // beside the old one fails.
        {"out of inodes", "size=1m,nr_inodes=2,mode=0755", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TempDataFolder folder;
        SmallFileSystem small(folder.DataPath(), c.options);
        if (!small.Mounted()) {
            GTEST_SKIP() << "no small file system to fill here (" << small.Why() << ")";
        }
        platform::HeadlessBackend::Options options;
        options.tempDataFolder = false;
        app::HeadlessApp application(options);
        SaveWithNoRoomLeft(application, [&] {
            if (c.fill) {
                FillUp(folder.DataPath() + "/filler");
            }
        });
        std::vector<std::string> expected = {"System.dat"};
        if (c.fill) {
            expected.push_back("filler");
        }
        EXPECT_EQ(Names(folder.DataPath()), expected);  // no temporary file left
    }
}

TEST_F(FullStorage, AWriteThatFindsNoRoomOpensTheStorageDialogAndKeepsTheOldFile)
{
    for (df::WriteFault fault : {df::WriteFault::NoSpace, df::WriteFault::NoQuota}) {
        SCOPED_TRACE(static_cast<int>(fault));
        app::HeadlessApp application;  // on a fresh temporary data folder
        SaveWithNoRoomLeft(application, [fault] {
            df::InjectedFaults().writeFault = fault;
            df::InjectedFaults().writeFaultCount = 1;
        });
        EXPECT_EQ(Names(df::PersistentPath()), std::vector<std::string>{"System.dat"});
    }
}
