#include "app/Application.h"

#include "config/ConfigRegistration.h"
#include "debug/DebugRegistration.h"
#include "frame/FrameScreens.h"
#include "frame/GameBoot.h"
#include "frame/SystemManager.h"
#include "frame/ViewComponentCollection.h"
#include "host/HostRegistration.h"
#include "input/InputComponents.h"
#include "menus/MenusRegistration.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"

namespace app {

namespace {
std::string g_assetsPath;
}  // namespace

// One line per folder, from the bottom layer up.
void RegisterComponents()
{
    RegisterInputComponents();
    RegisterFrameComponents();
    RegisterHostComponents();
    RegisterMenusComponents();
    RegisterConfigComponents();
    RegisterDebugComponents();
}

void RegisterScreens()
{
    RegisterFrameScreens();
    RegisterHostScreens();
    RegisterMenusScreens();
    RegisterConfigScreens();
    RegisterDebugScreens();
}

void RegisterApplication(platform::Engine& engine, const Options& options)
{
    RegisterComponents();
    RegisterScreens();
    engine.AddStartHook(&SystemManager::InitializeBootAction);
    // Only a --debug-boot run has the debug tools' scenes.
    if (options.debugBoot) RegisterDebugScenes(engine);
    engine.RegisterScene(FirstScene, [] { platform::GameObject::Create("GameBoot")->AddComponent<GameBoot>(); });
}

void SetAssetsPath(const std::string& path)
{
    g_assetsPath = path;
    platform::AssetLoader::SetRoot(path);
}
const std::string& AssetsPath() { return g_assetsPath; }

}  // namespace app
