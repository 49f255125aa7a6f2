#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "frame/GameScreenBase.h"
#include "host/GameTitle.h"

namespace platform {
class Engine;
}

namespace app {

// The scene every run starts with; it holds the boot object.
inline constexpr const char* FirstScene = "Game";
// The window's title and the name of the per-user data folder.
inline constexpr const char* WindowTitle = "Zolt COLLECTION";
inline constexpr const char* DataFolderName = "gbcollection";
// A run started with --debug-boot: its first scene (the debug boot menu) and
// the per-user data folder it keeps to, never the application's, since its
// tools overwrite and delete save files.
inline constexpr const char* DebugFirstScene = "DebugBoot";
inline constexpr const char* DebugDataFolderName = "gbcollection-debug";

inline const char* StartScene(bool debugBoot) { return debugBoot ? DebugFirstScene : FirstScene; }
inline const char* DataFolderNameOf(bool debugBoot) { return debugBoot ? DebugDataFolderName : DataFolderName; }

// Sets up the application on an engine: every folder's component kinds and
// screens, the system object's start hook and the scenes; with --debug-boot
// (`options.debugBoot`) the debug tools' scenes as well (only such a run has
// them, so no other run can reach them). Call Boot on the engine afterwards,
// with StartScene. The start options choose the boot's second screen
// (`open`: that screen, and the run ends once it has been released; `game`:
// that game, in place of the logo screen).
void RegisterApplication(platform::Engine& engine, const Options& options = {});

// The screen `options.open` names, made from its title when its maker takes
// one (`options.title`, else the title in the settings); none for no name.
GameScreenPtr MakeStartScreen(const Options& options);

// The screen `--game` opens: the registered wait-transition screen for the
// game and, with `resume`, the bytes of its suspend file (taken by
// TakeSuspendFile). None without a game.
GameScreenPtr MakeGameStartScreen(const Options& options);
// Takes a game's suspend file as the title selection does: bytes that load
// and pass the core's check are returned and their file deleted; a file that
// does not load is deleted too and reported on stderr, as are a missing one
// and something not a regular file in its place (which stays); then none.
std::optional<std::vector<std::uint8_t>> TakeSuspendFile(GameTitle title);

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
