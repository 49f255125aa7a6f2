// What a frame of the application costs headless: without a picture (every
// frame nobody looks at), with one, and the software rasterizer's own steps.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "frame/CommonScreen.h"
#include "frame/DialogScreen.h"
#include "frame/FadeView.h"
#include "frame/GameScreenManager.h"
#include "platform/SoftwareRenderer.h"
#include "platform/Texture.h"
#ifdef GB_HAVE_SDL
#include <cstdlib>

#include "platform/sdl/SdlBackend.h"
#endif

namespace {

// The application booted on the stand-in assets, `frames` frames in.
std::unique_ptr<app::HeadlessApp> Boot(int width, int height, int frames = 10)
{
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");
    platform::HeadlessBackend::Options options;
    options.width = width;
    options.height = height;
    auto application = std::make_unique<app::HeadlessApp>(options);
    application->Step(frames);
    return application;
}

// Takes the common screen's cover away (it starts faded to black).
void Uncover()
{
    for (const auto& c : GameScreenManager::instance()->Containers())
        if (auto common = std::dynamic_pointer_cast<CommonScreen>(c->m_screen))
            for (const auto& [type, view] : common->BoundViews())
                if (auto fade = std::dynamic_pointer_cast<FadeView>(view)) fade->FadeIn(0);
}

// The idle common screen, as `gbcollection --headless` runs it: no picture.
void BM_HeadlessFrame(benchmark::State& state)
{
    auto application = Boot(1080, 1920);
    for (auto _ : state) application->Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn (1080 x 1920, covered by the black fade).
void BM_HeadlessFrameDrawn(benchmark::State& state)
{
    auto application = Boot(1080, 1920);
    for (auto _ : state) application->StepAndDraw(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessFrameDrawn)->Unit(benchmark::kMicrosecond);

// A yes / no dialog over the uncovered common screen at 1920 x 1080, its
// in-animation over; arg 1: drawn, 0: not.
void BM_DialogFrame(benchmark::State& state)
{
    auto application = Boot(1920, 1080);
    Uncover();
    DialogScreen::CreateDialog(nullptr, "Back to the Title Screen",
                               "Progress since your last save will be lost.\nGo back to the title screen?",
                               DialogButtonSet::YesNo, {});
    application->Step(60);
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) drawn ? application->StepAndDraw(1) : application->Step(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DialogFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef GB_HAVE_SDL
// The application's own work for one frame of the window, idle on the
// dialog (SDL's off-screen video driver unless SDL_VIDEODRIVER names
// another; frames not paced). `drawn` counts the frames sent to SDL while
// timing: 0 when the window keeps its picture.
void BM_WindowIdleFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::SetAssetsPath(GB_SOURCE_DIR "/assets");
    platform::SdlBackend::Options options;
    options.width = 960;
    options.height = 540;
    auto backend = std::make_unique<platform::SdlBackend>(options);
    platform::SdlBackend* window = backend.get();
    platform::Engine engine(std::move(backend));
    app::RegisterApplication(engine);
    engine.Boot(app::FirstScene);
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    Uncover();
    DialogScreen::CreateDialog(nullptr, "Back to the Title Screen",
                               "Progress since your last save will be lost.\nGo back to the title screen?",
                               DialogButtonSet::YesNo, {});
    for (int i = 0; i < 60; ++i) engine.RunFrame();  // a second at the real rate: the dialog is in
    engine.SetTargetFrameRate(0);
    const std::uint64_t drawn = window->DrawnFrames();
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
