// Reads arbitrary bytes as a layout file: a refused one must be refused with
// a SerializationError and leave nothing behind; an accepted one is built
// under a canvas of a headless engine, runs two frames (a touch goes down in
// the first and up in the second) and is cloned in between.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "frame/ViewComponentCollection.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The kinds the application's layouts use, and the stand-in assets they
    // name (sprites, sheets).
    RegisterFrameComponents();
    AssetLoader::SetRoot(GB_ASSETS_DIR);
    AssetLoader::SetGeneratedRoot("");
    AssetLoader::SetCompletionFrames(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HeadlessBackend::Options options;
    options.width = 160;  // a small picture: clearing it is most of an empty frame
    options.height = 120;
    options.tempDataFolder = false;
    auto owned = std::make_unique<HeadlessBackend>(options);
    HeadlessBackend& backend = *owned;
    Engine engine(std::move(owned));
    engine.RegisterScene("Fuzz", [] {});
    engine.Boot("Fuzz");
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameObject* root = nullptr;
    try {
        root = BuildLayout(ParseJson(text, "fuzz"), canvas, "fuzz");
    } catch (const SerializationError&) {
        engine.RunFrame();
        if (canvas->GetChildCount() != 0) std::abort();  // a refused layout leaves nothing
        return 0;
    }
    Ref<GameObject> built(root);
    backend.TouchDown(0, 80, 60);
    engine.RunFrame();
    if (GameObject* still = built.Get(); still && !still->IsDestroyed()) Instantiate(still, canvas);
    backend.TouchUp(0, 80, 60);
    engine.RunFrame();
    return 0;
}
