#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "frame/GameScreenManager.h"
#include "frame/ViewManager.h"
#include "platform/AchievementService.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Texture.h"
#include "platform/TypeName.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/RectTransform.h"
#include "tests/AppTest.h"
#include "tests/WindowShot.h"

// The application in the SDL window, in this process, as app::HeadlessApp
// builds it on the headless back end: the same registration and boot on an
// SdlBackend. A test clicks controls (found through the open views' control
// tables) with SdlBackend::InjectMouseButton, runs frames at the window's
// own pace, looks at the open screens and takes the presented picture of a
// frame. Run it under SDL's off-screen driver.
class WindowApp {
public:
    // `options` are the start options the registration takes (--open ...).
    WindowApp(int width, int height, const std::string& data, const std::string& assets = GB_SOURCE_DIR "/assets",
              const app::Options& options = {})
        : m_oldData(platform::DataFolder::PersistentPath()), m_oldCache(platform::DataFolder::CachePath())
    {
        platform::SdlBackend::Options so;
        so.title = app::WindowTitle;
        so.width = width;
        so.height = height;
        auto backend = std::make_unique<platform::SdlBackend>(so);
        m_window = backend.get();
        platform::DataFolder::SetPaths(data, data + "/Cache");
        app::SetAssetsPath(assets);
        platform::AchievementService::Begin(true);
        m_engine = std::make_unique<platform::Engine>(std::move(backend));
        app::RegisterApplication(*m_engine, options);
        m_engine->Boot(app::FirstScene);
    }
    ~WindowApp()
    {
        m_engine->Shutdown();
        m_engine.reset();
        platform::DataFolder::SetPaths(m_oldData, m_oldCache);
    }
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    bool Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            if (!m_engine->RunFrame()) return false;
        return true;
    }
    // Runs frames until `done` holds (at most `limit`); the frames run, or -1.
    template <class F>
    int StepUntil(F done, int limit = 1200)
    {
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            if (!Step(1)) return -1;
        }
        return done() ? limit : -1;
    }

    // The open screens in list order.
    std::vector<app::HeadlessApp::Screen> ScreenStack() const { return app::HeadlessApp::ScreenStack(); }
    // Whether a screen whose class name ends in `name` takes its updates.
    bool Updating(const std::string& name) const
    {
        for (const auto& s : ScreenStack())
            if (!s.dead && s.state == GameScreenManager::eScreenState::Update && s.type.size() >= name.size() &&
                s.type.compare(s.type.size() - name.size(), name.size(), name) == 0)
                return true;
        return false;
    }
    // The first open screen of that class, or none.
    template <class T>
    static std::shared_ptr<T> Open()
    {
        return OpenScreen<T>();
    }
    // The shared view of a type while some screen holds it.
    template <class TView>
    static std::shared_ptr<TView> Shared()
    {
        return SharedView<TView>();
    }

    // Window pixels (from the top-left corner) of the centre of a control.
    struct Point {
        int x, y;
    };
    Point Centre(const platform::Component* control) const
    {
        const platform::Rect r = platform::ui::RectOf(control)->WorldRect();
        const int height = m_engine->GetScreen().Height();
        return {static_cast<int>(r.x + r.width / 2), height - static_cast<int>(r.y + r.height / 2)};
    }
    // A click at a control's centre: pressed before a frame, released before the next.
    ::testing::AssertionResult Click(const platform::Component* control)
    {
        if (!control) return ::testing::AssertionFailure() << "no control to click";
        return ClickAt(Centre(control));
    }
    ::testing::AssertionResult ClickAt(Point p)
    {
        m_window->InjectMouseButton(p.x, p.y, true);
        if (!Step(1)) return ::testing::AssertionFailure() << "the run ended";
        m_window->InjectMouseButton(p.x, p.y, false);
        if (!Step(1)) return ::testing::AssertionFailure() << "the run ended";
        return ::testing::AssertionSuccess();
    }
    // Runs one frame, writes its presented picture to `file` and reads it back.
    std::shared_ptr<platform::Texture2D> Shot(const std::string& file)
    {
        m_window->RequestScreenshot(file);
        if (!Step(1) || !m_window->ScreenshotWritten()) {
            ADD_FAILURE() << "no picture " << file;
            return nullptr;
        }
        return ReadPicture(file);
    }

    platform::Engine& Engine() { return *m_engine; }
    platform::SdlBackend& Window() { return *m_window; }

private:
    std::string m_oldData, m_oldCache;
    platform::SdlBackend* m_window;
    std::unique_ptr<platform::Engine> m_engine;
};
