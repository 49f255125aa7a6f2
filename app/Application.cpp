/*
 * Registers the application's component kinds, screens and scenes on an engine, and makes the
 * screen that follows the boot from the start options. RegisterApplication fills the registries
 * and gives the engine a callback for the first scene; the boot object created there gets a maker
 * that ends in MakeGameStartScreen or MakeStartScreen, and both go through ScreenRegistry. The
 * screens must therefore be registered before that scene runs.
 */
#include "app/Application.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "config/ConfigRegistration.h"
#include "debug/DebugRegistration.h"
#include "frame/CommonScreen.h"
#include "frame/FrameScreens.h"
#include "frame/GameBoot.h"
#include "frame/ScreenRegistry.h"
#include "frame/SystemManager.h"
#include "frame/ViewComponentCollection.h"
#include "host/GameMainScreen.h"
#include "host/HostRegistration.h"
#include "input/InputComponents.h"
#include "menus/MenusRegistration.h"
#include "menus/OptionMenuView.h"
#include "platform/Application.h"
#include "platform/DataFolder.h"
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
    // Can run twice in one process: the option check calls it to look up an --open name and
    // RegisterApplication calls it again, so a registration added here has to stand being
    // repeated.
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
    // The command line wins, then the saved settings; with no record the title stays Zolt1. The
    // cast has no range check of its own because TakeTitle refuses numbers from _Count up.
    if (options.title >= 0)
        title = static_cast<SystemSave::GameTitle>(options.title);
    else if (const SystemSaveData* record = SaveDataManager::SystemSaveData())
        title = record->GameTitle;
    return ScreenRegistry::Make(options.open, title);
}

std::optional<std::vector<std::uint8_t>> TakeSuspendFile(GameTitle title)
{
    const std::string file = GameMainScreen::GetSuspendFilename(title);
    if (!GameMainScreen::HasSuspendSaveData(title)) {
        // Something else in its place (a FIFO, a folder) is left as it is.
        bool other = false;
        // The answer only picks the message below, so a lookup that throws counts as nothing
        // there.
        try {
            other = platform::DataFolder::Exists(SaveDataManager::SaveDirPath() + file);
        } catch (const platform::FileError&) {
        }
        if (other)
            std::fprintf(stderr, "gbcollection: the suspend file \"%s\" is not a regular file; the game starts afresh\n",
                         file.c_str());
        else
            std::fprintf(stderr, "gbcollection: no suspend file \"%s\" to resume; the game starts afresh\n", file.c_str());
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = GameMainScreen::LoadSuspendSaveData(title);
    // Runs whether or not the load succeeded: the bytes, if there are any, are already in memory,
    // and a damaged file does not come up again at the next resume.
    GameMainScreen::DeleteSuspendSaveData(title);
    if (!bytes)
        std::fprintf(stderr,
                     "gbcollection: the suspend file \"%s\" could not be read or is damaged; it was deleted and the game "
                     "starts afresh\n",
                     file.c_str());
    return bytes;
}

GameScreenPtr MakeGameStartScreen(const Options& options)
{
    if (!options.game) return nullptr;
    std::optional<std::vector<std::uint8_t>> bytes;
    // Without resume the optional stays empty, just as when no usable file was found, so the
    // screen is given the same arguments for every fresh start.
    if (options.resume) bytes = TakeSuspendFile(*options.game);
    return ScreenRegistry::Make("WaitTransitionScreen", *options.game, std::move(bytes));
}

void RegisterApplication(platform::Engine& engine, const Options& options)
{
    RegisterComponents();
    RegisterScreens();
    // The option menu's view is loaded in the background for the whole run.
    CommonScreen::AddAsyncView(ViewTypeOf<OptionMenuView>());
    engine.AddStartHook(&SystemManager::InitializeBootAction);
    // Only a --debug-boot run has the debug tools' scenes.
    if (options.debugBoot) RegisterDebugScenes(engine);
    if (options.open.empty() && !options.game) {
        engine.RegisterScene(FirstScene, [] { platform::GameObject::Create("GameBoot")->AddComponent<GameBoot>(); });
        return;
    }
    // The screen or the game asked for, in place of the logo screen; the run
    // ends with an opened screen.
    const bool quitAfter = !options.open.empty();
    // The options are captured by value because the scene runs after this function has returned,
    // when a defaulted argument, being a temporary, is gone.
    engine.RegisterScene(FirstScene, [options, quitAfter] {
        std::function<void()> end;
        // For a game, `end` stays an empty function, so closing its screen does not quit through
        // this callback.
        if (quitAfter) end = [] { platform::Application::Quit(); };
        platform::GameObject::Create("GameBoot")->AddComponent<GameBoot>(
            [options] { return options.game ? MakeGameStartScreen(options) : MakeStartScreen(options); }, end);
    });
}

void SetAssetsPath(const std::string& path)
{
    g_assetsPath = path;
    platform::AssetLoader::SetRoot(path);
}
const std::string& AssetsPath() { return g_assetsPath; }

}  // namespace app
