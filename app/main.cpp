// gbcollection: the application. Opens its window, or with --headless runs a
// number of frames without one (app/Options.cpp lists the start options).
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "app/Options.h"
#include "platform/AchievementService.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#ifdef GB_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

#ifndef GB_DEFAULT_ASSETS
#define GB_DEFAULT_ASSETS "assets"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The first line of main.
Clock::time_point g_started;

void PrintStartupTime(Clock::time_point presented)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(presented - g_started).count();
    std::printf("startup-time: %lld ms\n", static_cast<long long>(ms));
    std::fflush(stdout);
}

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "gbcollection: %s\n%s", problem.c_str(), app::Usage().c_str());
    return 2;
}

#ifdef GB_HAVE_SDL
// The window, noting when its first presented frame has been handed over.
class TimedSdlBackend : public platform::SdlBackend {
public:
    using SdlBackend::SdlBackend;
    void Present() override
    {
        SdlBackend::Present();
        if (!m_presented) m_presented = Clock::now();
    }
    const std::optional<Clock::time_point>& FirstPresent() const { return m_presented; }

private:
    std::optional<Clock::time_point> m_presented;
};

// The window: the start options' clicks are injected before their frames, and
// each screenshot is the picture presented in its frame.
int RunWindow(const app::Options& o)
{
    platform::SdlBackend::Options so;
    so.title = app::WindowTitle;
    if (o.width > 0 && o.height > 0) {
        so.width = o.width;
        so.height = o.height;
    }
    auto backend = std::make_unique<TimedSdlBackend>(so);
    TimedSdlBackend* window = backend.get();
    std::string data = o.data;
    if (data.empty()) data = platform::SdlBackend::PrefPath(app::DataFolderNameOf(o.debugBoot));
    if (data.empty()) {
        std::fprintf(stderr, "gbcollection: no data folder; give one with --data DIR\n");
        return 1;
    }
    platform::DataFolder::SetPaths(data, data + "/Cache");
    app::SetAssetsPath(o.assets);
    platform::AchievementService::Begin(!o.signedOut);
    platform::DataFolder::ResetWriteFailures();

    platform::Engine engine(std::move(backend));
    app::RegisterApplication(engine, o);
    engine.Boot(app::StartScene(o.debugBoot));
    int failures = 0;
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        for (const app::Click& c : o.clicks) {
            if (c.frame == frame) window->InjectMouseButton(c.x, c.y, true);
            if (c.frame + 1 == frame) window->InjectMouseButton(c.x, c.y, false);
        }
        // The window takes one picture a frame; further files of the same
        // frame get a copy of it.
        std::string first;
        for (const app::Screenshot& s : o.screenshots)
            if (o.FrameOf(s) == frame && first.empty()) first = s.file;
        if (!first.empty()) window->RequestScreenshot(first);
        if (!engine.RunFrame()) break;
        if (o.startupTime && window->FirstPresent()) {
            PrintStartupTime(*window->FirstPresent());
            if (!first.empty() && !window->ScreenshotWritten()) ++failures;
            break;
        }
        if (first.empty()) continue;
        if (!window->ScreenshotWritten()) {
            ++failures;
            continue;
        }
        for (const app::Screenshot& s : o.screenshots) {
            if (o.FrameOf(s) != frame || s.file == first) continue;
            std::error_code error;
            std::filesystem::copy_file(first, s.file, std::filesystem::copy_options::overwrite_existing, error);
            if (error) {
                std::fprintf(stderr, "error: the picture \"%s\" was not written: %s\n", s.file.c_str(),
                             error.message().c_str());
                ++failures;
            }
        }
    }
    engine.Shutdown();
    // A save that failed, at the quit too, fails the run (each was told on
    // stderr).
    return failures > 0 || platform::DataFolder::WriteFailureCount() > 0 ? 1 : 0;
}
#endif

int Run(const app::Options& o)
{
    if (o.headless) {
        app::HeadlessApp application(o);
        if (o.startupTime) {
            // Headless frames are presented inside the step.
            while (application.GetBackend().PresentCount() == 0)
                if (!application.Step(1)) break;
            PrintStartupTime(Clock::now());
            return 0;
        }
        return application.Run();
    }
#ifdef GB_HAVE_SDL
    return RunWindow(o);
#else
    return Usage("this build has no window; run it with --headless --frames N");
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    g_started = Clock::now();
    std::string error;
    std::optional<app::Options> options = app::ParseOptions(argc, argv, error);
    if (!options) return Usage(error);
    if (options->help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (options->assets.empty()) options->assets = GB_DEFAULT_ASSETS;
    try {
        return Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gbcollection: %s\n", e.what());
        return 1;
    }
}
