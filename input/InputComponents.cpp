/*
 * Registers the input layer's gesture detectors and glyph widgets with the platform's component
 * registry, each under a string spelled like its class.
 */
#include "input/InputComponents.h"

#include <mutex>

#include "input/KeyGlyphs.h"
#include "input/PointerGestures.h"
#include "input/SwitchButtonImage.h"

void RegisterInputComponents()
{
    static std::once_flag once;
    // A caller arriving during the first run waits for it to finish, so the names are registered
    // once this returns.
    std::call_once(once, [] {
        platform::ComponentRegistry::Register<JudgeFlick>("JudgeFlick");
        platform::ComponentRegistry::Register<CheckPressTime>("CheckPressTime");
        platform::ComponentRegistry::Register<OnMouseOver>("OnMouseOver");
        platform::ComponentRegistry::Register<SwitchButtonImage>("SwitchButtonImage");
        platform::ComponentRegistry::Register<SteamKeyImage>("SteamKeyImage");
        platform::ComponentRegistry::Register<SteamOperationIcon>("SteamOperationIcon");
        platform::ComponentRegistry::Register<iOSAndroidButtonImage>("iOSAndroidButtonImage");
    });
}
