#include "debug/DebugRegistration.h"

#include <mutex>

#include "debug/DebugWindow.h"
#include "debug/DebugWindowBehaviour.h"
#include "debug/DebugWindowDrag.h"
#include "platform/Serialization.h"

void RegisterDebugComponents()
{
    static std::once_flag once;
    std::call_once(once, [] {
        using platform::ComponentRegistry;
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
    });
}

void RegisterDebugScreens() {}
