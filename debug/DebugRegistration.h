#pragma once

// The layout component kinds of debug/, by name, for the layouts that use them.
void RegisterDebugComponents();
// The screens of debug/, with the screen registry (a later registration of a
// name replaces a stand-in of a lower folder).
void RegisterDebugScreens();

namespace platform {
class Engine;
}
// The debug tools' scenes ("DebugBoot", "RomSelect", "Emu", "SixAxisTest",
// "AchievementsTest", "DebugCrashSaveData"), for a run that starts in the
// debug boot menu.
void RegisterDebugScenes(platform::Engine& engine);
