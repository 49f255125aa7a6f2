#pragma once

#include <string>

namespace platform {

// The device's language, as far as the application tells languages apart.
enum class SystemLanguage { Unknown, English, Japanese, Other };

// The application as a whole, in the running engine.
namespace Application {
// Asks the engine to end the run after the current frame: every component
// gets its quit notice, then every object is destroyed. Nothing exits the
// process; the caller of the engine's loop sees the run end.
void Quit();
bool IsQuitRequested();
// Whether the host has paused the application (window minimised).
bool IsPaused();

SystemLanguage GetSystemLanguage();
// The application's version text, for example "0.1.0".
const std::string& Version();

// Frames a second the main loop is paced to; 0 or less: not paced.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// 0: do not wait for the display's vertical blank; 1: wait for each.
int VSyncCount();
void SetVSyncCount(int count);

// The data folder (see DataFolder).
const std::string& PersistentDataPath();
const std::string& TemporaryCachePath();
}  // namespace Application

// Scenes are C++ builders registered with the engine by name.
namespace SceneManager {
// Replaces the current scene at the start of the next frame: every object
// that is not persistent is destroyed, then the scene's builder runs. False
// (and a message on stderr) when no scene has that name.
bool LoadScene(const std::string& name);
const std::string& ActiveSceneName();
}  // namespace SceneManager

}  // namespace platform
