#include "app/Application.h"

#include "config/ConfigRegistration.h"
#include "debug/DebugRegistration.h"
#include "frame/FrameScreens.h"
#include "frame/GameBoot.h"
#include "frame/ScreenRegistry.h"
#include "frame/SystemManager.h"
#include "frame/ViewComponentCollection.h"
#include "host/HostRegistration.h"
#include "input/InputComponents.h"
#include "menus/MenusRegistration.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "save/SaveDataManager.h"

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

GameScreenPtr MakeStartScreen(const Options& options)
{
    if (options.open.empty()) return nullptr;
    if (!ScreenRegistry::Takes<SystemSave::GameTitle>(options.open)) return ScreenRegistry::Make(options.open);
    SystemSave::GameTitle title = SystemSave::GameTitle::Zolt1;
    if (options.title >= 0)
        title = static_cast<SystemSave::GameTitle>(options.title);
    else if (const SystemSaveData* record = SaveDataManager::SystemSaveData())
        title = record->GameTitle;
    return ScreenRegistry::Make(options.open, title);
}

void RegisterApplication(platform::Engine& engine, const Options& options)
{
    RegisterComponents();
    RegisterScreens();
    engine.AddStartHook(&SystemManager::InitializeBootAction);
    if (options.open.empty()) {
        engine.RegisterScene(FirstScene, [] { platform::GameObject::Create("GameBoot")->AddComponent<GameBoot>(); });
        return;
    }
    // The screen asked for in place of the logo screen; the run ends with it.
    engine.RegisterScene(FirstScene, [options] {
        platform::GameObject::Create("GameBoot")->AddComponent<GameBoot>([options] { return MakeStartScreen(options); },
                                                                         [] { platform::Application::Quit(); });
    });
}

void SetAssetsPath(const std::string& path)
{
    g_assetsPath = path;
    platform::AssetLoader::SetRoot(path);
}
const std::string& AssetsPath() { return g_assetsPath; }

}  // namespace app
