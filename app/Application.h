#pragma once

#include <string>

#include "app/Options.h"
#include "frame/GameScreenBase.h"

namespace platform {
class Engine;
}

namespace app {

// The scene every run starts with; it holds the boot object.
inline constexpr const char* FirstScene = "Game";
// The window's title and the name of the per-user data folder.
inline constexpr const char* WindowTitle = "Zolt COLLECTION";
inline constexpr const char* DataFolderName = "gbcollection";

// Sets up the application on an engine: every folder's component kinds and
// screens, the system object's start hook and the scenes. Call Boot on the
// engine afterwards. The start options choose the boot's second screen
// (`open`: that screen, and the run ends once it has been released).
void RegisterApplication(platform::Engine& engine, const Options& options = {});

// The screen `options.open` names, made from its title when its maker takes
// one (`options.title`, else the title in the settings); none for no name.
GameScreenPtr MakeStartScreen(const Options& options);

// Every folder's layout component kinds, in layer order (the tools that show
// layouts call this too).
void RegisterComponents();
// Every folder's screens, in layer order: a higher folder's screen replaces a
// lower folder's stand-in of the same name.
void RegisterScreens();

// The assets folder (layouts, message tables, pictures) the application
// loads from; set once at start.
void SetAssetsPath(const std::string& path);
const std::string& AssetsPath();

}  // namespace app
