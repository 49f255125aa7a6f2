// The layout reader and the frame with deep object trees: layouts up to the
// deepest a layout may be, a deeper text refused, and trees of 2,500 levels
// made of layouts placed one under another, drawn under a canvas every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Layout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// A layout of `depth` objects, each the only child of the one above, with
// nothing but their names (each gets its RectTransform).
std::string Chain(int depth)
{
    std::string text = R"({"root": {"name": "a")";
    for (int i = 1; i < depth; ++i) text += R"(, "children": [{"name": "a")";
    text += "}";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text + "}";
}

// A headless engine with one root canvas that the layouts go under.
struct Scene {
    Scene()
    {
        HeadlessBackend::Options options;
        options.width = 320;  // small, so that clearing the picture weighs little
        options.height = 240;
        options.tempDataFolder = false;
        engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(options));
        engine->SetTargetFrameRate(60);
        engine->RegisterScene("S", [] {});
        engine->Boot("S");
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        engine->RunFrame();
    }
    // Layouts of at most `step` levels under one another until the tree below
    // the canvas is `depth` deep; returns the deepest object.
    GameObject* Grow(int depth, int step = 250)
    {
        GameObject* at = canvas;
        for (int made = 0; made < depth; made += step) {
            const int levels = std::min(step, depth - made);
            at = BuildLayout(ParseJson(Chain(levels), "chain"), at, "chain");
            while (at->GetChildCount() > 0) at = at->GetChild(0);
        }
        return at;
    }
    std::unique_ptr<Engine> engine;
    GameObject* canvas = nullptr;
};

// Reading a layout of range(0) levels from its text and building it.
void BM_LoadLayout(benchmark::State& state)
{
    Scene scene;
    const std::string text = Chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GameObject* root = BuildLayout(ParseJson(text, "bench"), scene.canvas, "bench");
        state.PauseTiming();
        scene.engine->DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadLayout)->Arg(64)->Arg(128)->Arg(256)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// A 250-level layout built under an object range(0) levels below the canvas:
// the cost does not depend on where it goes.
void BM_LoadLayoutUnder(benchmark::State& state)
{
    Scene scene;
    GameObject* parent = scene.Grow(static_cast<int>(state.range(0)));
    const std::string text = Chain(250);
    for (auto _ : state) {
        GameObject* root = BuildLayout(ParseJson(text, "bench"), parent, "bench");
        state.PauseTiming();
        scene.engine->DestroyImmediate(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLayoutUnder)->Arg(0)->Arg(1000)->Arg(2250)->Unit(benchmark::kMicrosecond);

// The opening of 20,000 levels of a damaged file, refused (the nesting check
// stops where the text passes the deepest a JSON asset may nest).
void BM_RefuseDeepText(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 20000; ++i) text += R"({"name":"a","children":[)";
    for (auto _ : state) {
        try {
            ParseJson(text, "bench");
        } catch (const SerializationError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(BM_RefuseDeepText)->Unit(benchmark::kMicrosecond);

// One whole frame (updates, layout pass, drawing) with a tree range(0) levels
// deep, under the canvas when range(1) is 1 and under a plain root object
// (which the UI does not draw) when it is 0.
void BM_FrameWithDeepTree(benchmark::State& state)
{
    Scene scene;
    if (state.range(1) == 0) scene.canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
    scene.Grow(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.engine->RunFrame();
    state.SetComplexityN(state.range(0));
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithDeepTree)
    ->ArgNames({"depth", "canvas"})
    ->ArgsProduct({{250, 1000, 2500}, {0}})
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithDeepTree)
    ->ArgNames({"depth", "canvas"})
    ->ArgsProduct({{250, 1000, 2500}, {1}})
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
