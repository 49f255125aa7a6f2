#include "host/HostRegistration.h"

#include "host/AudioClipDatas.h"
#include "host/SharpFilter.h"
#include "host/SwitchPortrait.h"
#include "host/VPadBtn.h"
#include "host/VPadButton.h"
#include "host/VPadCursor.h"
#include "host/VPadUDRLGrp.h"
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

void RegisterHostScreens() {}
