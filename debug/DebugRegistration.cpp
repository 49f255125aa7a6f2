/*
 * Ties the debug component types to the names that layouts use for them. One call fills
 * platform::ComponentRegistry with the window parts, the pad widgets, the panels and the motion
 * test, and later calls add nothing.
 */
#include "debug/DebugRegistration.h"

#include <mutex>

#include "debug/DbgPanels.h"
#include "debug/DebugWindow.h"
#include "debug/DebugWindowBehaviour.h"
#include "debug/DebugWindowDrag.h"
#include "debug/PadWidgets.h"
#include "debug/TestScenes.h"
#include "platform/Serialization.h"

void RegisterDebugComponents()
{
    // The flag is shared by all callers: a thread that arrives during the first run waits for it
    // to finish. If that run throws, the flag stays unset and the next call starts again from the
    // first registration.
    static std::once_flag once;
    std::call_once(once, [] {
        using platform::ComponentRegistry;
        // The string is the key and is not tied to the C++ name, so renaming a class must leave
        // its string as the layouts have it.
        ComponentRegistry::Register<DebugWindow>("DebugWindow");
        ComponentRegistry::Register<DebugWindowDrag>("DebugWindowDrag");
        ComponentRegistry::Register<DebugWindowButton>("DebugWindowButton");
        ComponentRegistry::Register<DebugWindowLabel>("DebugWindowLabel");
        ComponentRegistry::Register<DebugWindowDropdown>("DebugWindowDropdown");
        ComponentRegistry::Register<DebugWindowFoldout>("DebugWindowFoldout");
        ComponentRegistry::Register<DebugWindowInputField>("DebugWindowInputField");
        ComponentRegistry::Register<DebugWindowSlider>("DebugWindowSlider");
        ComponentRegistry::Register<DebugWindowToggle>("DebugWindowToggle");
        ComponentRegistry::Register<DebugWindowHorizontalGroup>("DebugWindowHorizontalGroup");
        ComponentRegistry::Register<DebugWindowPage>("DebugWindowPage");
        // The debug scenes' widgets and panels.
        ComponentRegistry::Register<PadBtn>("PadBtn");
        ComponentRegistry::Register<PadCrossBtn>("PadCrossBtn");
        ComponentRegistry::Register<PadCrossGrp>("PadCrossGrp");
        ComponentRegistry::Register<PadJoyStick>("PadJoyStick");
        ComponentRegistry::Register<DbgTopButton>("DbgTopButton");
        ComponentRegistry::Register<DbgItemPut>("DbgItemPut");
        ComponentRegistry::Register<DbgAbilityPut>("DbgAbilityPut");
        ComponentRegistry::Register<DbgNameSet>("DbgNameSet");
        ComponentRegistry::Register<DbgStatus12>("DbgStatus12");
        ComponentRegistry::Register<DbgBackupMemory>("DbgBackupMemory");
        ComponentRegistry::Register<DbgOnMapCapture>("DbgOnMapCapture");
        ComponentRegistry::Register<DbgBgmSe>("DbgBgmSe");
        ComponentRegistry::Register<DbgCanvasCtrl>("DbgCanvasCtrl");
        ComponentRegistry::Register<DbgChangeBackupFile>("DbgChangeBackupFile");
        ComponentRegistry::Register<SixAxisTestComponent>("SixAxisTestComponent");
    });
}

// Registers no screen, so a call leaves the screen registry unchanged.
void RegisterDebugScreens() {}
