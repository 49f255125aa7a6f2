// What a frame of the application costs headless: without a picture (every
// frame nobody looks at), with one, and the software rasterizer's own steps.
//
// The application frames are timed on a still screen: the boot logos are run
// to their end (about 20 s, 1,209 frames headless) and the main title has
// faded in and takes its updates. Each benchmark checks that its picture no
// longer changes before it times anything, and fails otherwise.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "frame/DialogScreen.h"
#include "frame/GameScreenManager.h"
#include "platform/SoftwareRenderer.h"
#include "platform/Texture.h"
#ifdef GB_HAVE_SDL
#include <cstdlib>

#include "app/Options.h"
#include "platform/TempDataFolder.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

// Frames allowed for a screen to come up: the logos take 1,209.
constexpr int kFrameLimit = 3000;

// Whether a live screen of class `type` takes its updates.
bool Updating(const std::string& type)
{
    for (const auto& s : app::HeadlessApp::ScreenStack())
        if (!s.dead && s.state == GameScreenManager::eScreenState::Update && s.type == type) return true;
    return false;
}

// Runs `step` (one frame; false when the run ended) until a screen of class
// `type` takes its updates; false when it did not within the limit.
template <class Step>
bool RunUntilUpdating(const std::string& type, Step step)
{
    for (int n = 0; n < kFrameLimit; ++n) {
        if (Updating(type)) return true;
        if (!step()) return false;
    }
    return Updating(type);
}

// The yes / no dialog the benchmarks put over the main title.
void OpenDialog()
{
    DialogScreen::CreateDialog(nullptr, "Back to the Title Screen",
                               "Progress since your last save will be lost.\nGo back to the title screen?",
                               DialogButtonSet::YesNo, {});
}

// Whether two drawn frames in a row give the same picture.
bool PictureStill(app::HeadlessApp& application)
{
    application.StepAndDraw(1);
    const auto first = application.GetBackend().LastFrame().Pixels();
    const std::vector<std::uint8_t> before(first.begin(), first.end());
    application.StepAndDraw(1);
    const auto second = application.GetBackend().LastFrame().Pixels();
    return std::vector<std::uint8_t>(second.begin(), second.end()) == before;
}

// The application booted on the stand-in assets and run through the boot
// logos until the main title takes its updates, then a second more; with
// `dialog`, the yes / no dialog over it, a second after it took its updates
// (its in-animation over). Null, with the benchmark failed, when the screen
// did not come up or its picture still changes.
std::unique_ptr<app::HeadlessApp> BootToMainTitle(benchmark::State& state, int width, int height,
                                                  bool dialog = false)
{
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");
    platform::HeadlessBackend::Options options;
    options.width = width;
    options.height = height;
    auto application = std::make_unique<app::HeadlessApp>(options);
    auto step = [&] { return application->Step(1); };
    if (!RunUntilUpdating("MainTitleScreen", step)) {
        state.SkipWithError("the main title did not come up");
        return nullptr;
    }
    application->Step(60);
    if (dialog) {
        OpenDialog();
        if (!RunUntilUpdating("DialogScreen", step)) {
            state.SkipWithError("the dialog did not come up");
            return nullptr;
        }
        application->Step(60);
    }
    if (!PictureStill(*application)) {
        state.SkipWithError("the screen still changes");
        return nullptr;
    }
    return application;
}

// The idle main title at 1080 x 1920, as `gbcollection --headless` runs it
// once the logos are over: no picture.
void BM_HeadlessFrame(benchmark::State& state)
{
    auto application = BootToMainTitle(state, 1080, 1920);
    if (!application) return;
    for (auto _ : state) application->Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn.
void BM_HeadlessFrameDrawn(benchmark::State& state)
{
    auto application = BootToMainTitle(state, 1080, 1920);
    if (!application) return;
    for (auto _ : state) application->StepAndDraw(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessFrameDrawn)->Unit(benchmark::kMicrosecond);

// A yes / no dialog over the idle main title at 1920 x 1080, its
// in-animation over; arg 1: drawn, 0: not.
void BM_DialogFrame(benchmark::State& state)
{
    auto application = BootToMainTitle(state, 1920, 1080, true);
    if (!application) return;
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) drawn ? application->StepAndDraw(1) : application->Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DialogFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef GB_HAVE_SDL
// The application's own work for one frame of the window, idle on the
// dialog over the main title (SDL's off-screen video driver unless
// SDL_VIDEODRIVER names another; frames not paced). The window's logos run
// on the real clock, so the main title is opened as `--open MainTitleScreen`
// opens it, in place of the logos. `drawn` counts the frames sent to SDL
// while timing: 0 when the window keeps its picture.
void BM_WindowIdleFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::TempDataFolder data;
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");
    platform::SdlBackend::Options options;
    options.width = 960;
    options.height = 540;
    auto backend = std::make_unique<platform::SdlBackend>(options);
    platform::SdlBackend* window = backend.get();
    platform::Engine engine(std::move(backend));
    app::Options start;
    start.open = "MainTitleScreen";
    app::RegisterApplication(engine, start);
    engine.Boot(app::FirstScene);
    auto step = [&] { return engine.RunFrame(); };
    // At the real rate: the main title's fade, then the dialog's in-animation.
    const bool up = RunUntilUpdating("MainTitleScreen", step) && [&] {
        for (int i = 0; i < 60; ++i) engine.RunFrame();
        OpenDialog();
        return RunUntilUpdating("DialogScreen", step);
    }();
    for (int i = 0; up && i < 60; ++i) engine.RunFrame();
    engine.SetTargetFrameRate(0);
    std::uint64_t drawn = window->DrawnFrames();
    for (int i = 0; up && i < 10; ++i) engine.RunFrame();
    if (!up)
        state.SkipWithError("the dialog over the main title did not come up");
    else if (window->DrawnFrames() != drawn)
        state.SkipWithError("the window still draws");
    else
        for (auto _ : state) engine.RunFrame();
    state.counters["drawn"] = static_cast<double>(window->DrawnFrames() - drawn);
    state.SetItemsProcessed(state.iterations());
    engine.Shutdown();
}
BENCHMARK(BM_WindowIdleFrame)->Unit(benchmark::kMicrosecond);
#endif

// The rasterizer alone on a 1920 x 1080 target: a full-screen fill, opaque
// (arg 255) or at half alpha (128).
void BM_FillScreen(benchmark::State& state)
{
    platform::SoftwareRenderer target;
    target.Resize(1920, 1080);
    target.Clear(platform::Color{0.2f, 0.4f, 0.6f, 1});
    const float alpha = static_cast<float>(state.range(0)) / 255.0f;
    for (auto _ : state) {
        target.FillRect(platform::Rect{0, 0, 1920, 1080}, platform::Color{0.9f, 0.5f, 0.1f, alpha});
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_FillScreen)->ArgName("alpha")->Arg(255)->Arg(128)->Unit(benchmark::kMicrosecond);

// A 160 x 144 picture stretched over 800 x 720 pixels, point-filtered (arg 0)
// or bilinear (1), with a translucent tint.
void BM_DrawTexture(benchmark::State& state)
{
    platform::SoftwareRenderer target;
    target.Resize(1920, 1080);
    const auto filter = state.range(0) ? platform::FilterMode::Bilinear : platform::FilterMode::Point;
    platform::Texture2D picture(160, 144, filter);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 160; ++x)
            picture.SetPixel(x, y, platform::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
    for (auto _ : state) {
        target.DrawTexture(picture, platform::Rect{560, 180, 800, 720}, platform::Rect{0, 0, 1, 1},
                           platform::Color{1, 1, 1, 0.8f});
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 720);
}
BENCHMARK(BM_DrawTexture)->ArgName("bilinear")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
