#include "input/EngineInputHost.h"

#include "platform/Input.h"
#include "platform/Time.h"

bool EngineInputHost::GetBackKeyDown()
{
    return platform::Input::GetKeyDown(platform::KeyCode::Escape);
}

float EngineInputHost::GetRealTime()
{
    return static_cast<float>(platform::Time::RealtimeSinceStartup());
}
