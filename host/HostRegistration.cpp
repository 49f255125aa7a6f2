/*
 * Fills the registries through which layouts and screen changes reach host classes by string. One
 * function binds the layout components, the other binds the waiting screen together with the
 * arguments it is opened with.
 */
#include "host/HostRegistration.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frame/ScreenRegistry.h"
#include "host/AudioClipDatas.h"
#include "host/GameTitle.h"
#include "host/SharpFilter.h"
#include "host/SwitchPortrait.h"
#include "host/VPadBtn.h"
#include "host/VPadButton.h"
#include "host/VPadCursor.h"
#include "host/VPadUDRLGrp.h"
#include "host/WaitTransitionScreen.h"
#include "host/WallpaperBundle.h"
#include "platform/Serialization.h"

void RegisterHostComponents()
{
    platform::ComponentRegistry::Register<AudioClipDatas>("AudioClipDatas");
    platform::ComponentRegistry::Register<WallpaperBundle>("WallpaperBundle");
    platform::ComponentRegistry::Register<SharpFilter>("SharpFilter");
    platform::ComponentRegistry::Register<SwitchPortrait>("SwitchPortrait");
    platform::ComponentRegistry::Register<VPadUDRLGrp>("VPadUDRLGrp");
    platform::ComponentRegistry::Register<VPadBtn>("VPadBtn");
    platform::ComponentRegistry::Register<VPadButton>("VPadButton");
    platform::ComponentRegistry::Register<VPadCursor>("VPadCursor");
}

void RegisterHostScreens()
{
    using SuspendBytes = std::optional<std::vector<std::uint8_t>>;
    // The template arguments fix what an opener passes: a title and optional suspend bytes, where
    // an empty optional means none. The bytes arrive by value and are moved on, so this step does
    // not copy the buffer.
    ScreenRegistry::Register<GameTitle, SuspendBytes>("WaitTransitionScreen", [](GameTitle title, SuspendBytes bytes) {
        return std::make_shared<WaitTransitionScreen>(title, std::move(bytes));
    });
}
