// gbcollection: the application. Opens its window, or with --headless runs a
// number of frames without one.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/Application.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#ifdef GB_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

#ifndef GB_DEFAULT_ASSETS
#define GB_DEFAULT_ASSETS "assets"
#endif

namespace {

constexpr const char* kUsage = "usage: gbcollection [--headless --frames N] [--data DIR] [--assets DIR]\n";

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "gbcollection: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the application quits
    std::string data;
    std::string assets = GB_DEFAULT_ASSETS;
    bool assetsGiven = false;
};

bool ParseCount(const std::string& text, int& out)
{
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoi(text);
    return true;
}

// 0 when the options are good; otherwise the exit code (usage printed).
int Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(text) || !ParseCount(text, o.frames))
                return Usage("--frames needs a number of frames (0 or more)");
        } else if (arg == "--data") {
            if (!value(o.data) || o.data.empty()) return Usage("--data needs a folder");
        } else if (arg == "--assets") {
            if (!value(o.assets) || o.assets.empty()) return Usage("--assets needs a folder");
            o.assetsGiven = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return -1;
        } else {
            return Usage("unknown option \"" + arg + "\"");
        }
    }
    if (o.headless && o.frames < 0) return Usage("--headless needs --frames N");
    if (o.assetsGiven && !platform::DataFolder::IsFolder(o.assets))
        return Usage("no assets folder \"" + o.assets + "\"");
    return 0;
}

int Run(const Options& o)
{
    std::unique_ptr<platform::Backend> backend;
    std::string data = o.data;
    if (o.headless) {
        platform::HeadlessBackend::Options ho;
        ho.tempDataFolder = data.empty();
        backend = std::make_unique<platform::HeadlessBackend>(ho);
    } else {
#ifdef GB_HAVE_SDL
        platform::SdlBackend::Options so;
        so.title = app::WindowTitle;
        backend = std::make_unique<platform::SdlBackend>(so);
        if (data.empty()) data = platform::SdlBackend::PrefPath(app::DataFolderName);
        if (data.empty()) {
            std::fprintf(stderr, "gbcollection: no data folder; give one with --data DIR\n");
            return 1;
        }
#else
        return Usage("this build has no window; run it with --headless --frames N");
#endif
    }
    if (!data.empty()) platform::DataFolder::SetPaths(data, data + "/Cache");
    app::SetAssetsPath(o.assets);

    platform::Engine engine(std::move(backend));
    app::RegisterApplication(engine);
    engine.Boot(app::FirstScene);
    engine.Run(o.frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (int code = Parse(argc, argv, options)) return code < 0 ? 0 : code;
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gbcollection: %s\n", e.what());
        return 1;
    }
}
