#pragma once

#include <string>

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
// engine afterwards.
void RegisterApplication(platform::Engine& engine);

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
