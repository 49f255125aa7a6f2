/*
 * Ties names to the components and screens of config/, so that code which knows only a name can
 * have the object built. Components are registered by type, screens by a factory lambda that
 * passes on the title where the screen takes one. Either function must run before its names are
 * looked up.
 */
#include "config/ConfigRegistration.h"

#include <memory>
#include <mutex>

#include "config/KeyConfigImage.h"
#include "config/KeyConfigScreen.h"
#include "config/KeyConfigSteamScreen.h"
#include "config/OpManualMenuScreen.h"
#include "config/OpManualScreen.h"
#include "config/VPadEdit.h"
#include "config/VPadEditScreen.h"
#include "config/VPadEditView.h"
#include "frame/ScreenRegistry.h"
#include "platform/Serialization.h"

void RegisterConfigComponents()
{
    // The flag is shared by every call, so repeated or concurrent calls register the components
    // once. The screen registrations below have no such guard and run again on each call.
    static std::once_flag once;
    std::call_once(once, [] {
        platform::ComponentRegistry::Register<KeyConfigImageVPad>("KeyConfigImageVPad");
        platform::ComponentRegistry::Register<KeyConfigImageHandheld>("KeyConfigImageHandheld");
        platform::ComponentRegistry::Register<KeyConfigImageSingle>("KeyConfigImageSingle");
        platform::ComponentRegistry::Register<VPadEdit>("VPadEdit");
        platform::ComponentRegistry::Register<VPadEditDrag>("VPadEditDrag");
        platform::ComponentRegistry::Register<VPadParam>("VPadParam");
    });
}

void RegisterConfigScreens()
{
    // Each factory call builds a new screen, so no edits carry over from an earlier opening.
    ScreenRegistry::Register<SystemSave::GameTitle>(
        "KeyConfigScreen", [](SystemSave::GameTitle title) { return std::make_shared<KeyConfigScreen>(title); });
    ScreenRegistry::Register<SystemSave::GameTitle>(
        "OpManualScreen", [](SystemSave::GameTitle title) { return std::make_shared<OpManualScreen>(title); });
    ScreenRegistry::Register<>("VPadEditScreen", [] { return std::make_shared<VPadEditScreen>(); });
    ScreenRegistry::Register<SystemSave::GameTitle>(
        "KeyConfigSteamScreen", [](SystemSave::GameTitle title) { return std::make_shared<KeyConfigSteamScreen>(title); });
    // Replaces a stand-in of the same name registered before.
    ScreenRegistry::Register<>("OpManualMenuScreen", [] { return std::make_shared<OpManualMenuScreen>(); });
}
