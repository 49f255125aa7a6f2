#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "save/SaveEnvironment.h"

// The device the save data asks its questions of: the platform's screen size,
// display resolution and full-screen mode (a headless engine on the data
// folder the test chose), and the application's language and dialog (an
// installed environment that records the dialogs, the write-failed ones
// apart). By default an English device with a 1920 x 1080 landscape screen in
// a full-screen window.
class SaveDevice {
public:
    struct Dialog {
        std::int32_t title = 0, text = 0;
        SaveEnvironment::DialogClosed closed;
    };

    SaveDevice()
    {
        Make();
        auto env = std::make_unique<Environment>();
        m_env = env.get();
        SaveEnvironment::Install(std::move(env));
    }
    ~SaveDevice()
    {
        SaveEnvironment::Install(nullptr);
        m_engine.reset();
    }
    SaveDevice(const SaveDevice&) = delete;
    SaveDevice& operator=(const SaveDevice&) = delete;

    void Screen(int width, int height) { m_engine->GetScreen().OnResized(width, height); }
    void Resolution(int width, int height)
    {
        m_options.display = {width, height};
        Make();
    }
    void FullScreenMode(platform::FullScreenMode mode)
    {
        platform::ScreenDevice& screen = m_engine->GetScreen();
        screen.SetResolution(screen.Width(), screen.Height(), mode);
    }
    void Japanese(bool japanese) { m_env->japanese = japanese; }

    std::vector<Dialog>& Dialogs() { return m_env->dialogs; }
    // The write-failed dialogs, apart from the others.
    std::vector<Dialog>& WriteFailedDialogs() { return m_env->writeFailed; }
    bool QuitRequested() const { return m_engine->IsQuitRequested(); }

private:
    class Environment : public SaveEnvironment {
    public:
        bool IsApplicationLanguageJapanese() override { return japanese; }
        void OpenOkDialog(std::int32_t title, std::int32_t text, DialogClosed closed) override
        {
            dialogs.push_back({title, text, std::move(closed)});
        }
        void OpenWriteFailedDialog(std::int32_t title, std::int32_t text, DialogClosed closed) override
        {
            writeFailed.push_back({title, text, std::move(closed)});
        }
        bool japanese = false;
        std::vector<Dialog> dialogs;
        std::vector<Dialog> writeFailed;
    };

    // A new engine keeps the screen's shape and full-screen mode.
    void Make()
    {
        platform::FullScreenMode mode = platform::FullScreenMode::FullScreenWindow;
        if (m_engine) {
            m_options.width = m_engine->GetScreen().Width();
            m_options.height = m_engine->GetScreen().Height();
            mode = m_engine->GetScreen().GetFullScreenMode();
            m_engine.reset();
        }
        m_engine = std::make_unique<platform::Engine>(std::make_unique<platform::HeadlessBackend>(m_options));
        FullScreenMode(mode);
    }

    platform::HeadlessBackend::Options m_options{.width = 1920, .height = 1080, .tempDataFolder = false};
    std::unique_ptr<platform::Engine> m_engine;
    Environment* m_env = nullptr;
};
