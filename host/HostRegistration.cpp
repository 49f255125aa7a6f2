#include "host/HostRegistration.h"

#include "host/AudioClipDatas.h"
#include "host/SharpFilter.h"
#include "host/SwitchPortrait.h"
#include "host/WallpaperBundle.h"
#include "platform/Serialization.h"

void RegisterHostComponents()
{
    platform::ComponentRegistry::Register<AudioClipDatas>("AudioClipDatas");
    platform::ComponentRegistry::Register<WallpaperBundle>("WallpaperBundle");
    platform::ComponentRegistry::Register<SharpFilter>("SharpFilter");
    platform::ComponentRegistry::Register<SwitchPortrait>("SwitchPortrait");
}

void RegisterHostScreens() {}
