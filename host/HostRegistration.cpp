#include "host/HostRegistration.h"

#include "host/AudioClipDatas.h"
#include "platform/Serialization.h"

void RegisterHostComponents()
{
    platform::ComponentRegistry::Register<AudioClipDatas>("AudioClipDatas");
}

void RegisterHostScreens() {}
