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

bool EngineDeviceQuery::GetKey(std::int32_t keyCode)
{
    return platform::Input::GetKey(static_cast<platform::KeyCode>(keyCode));
}

float EngineDeviceQuery::GetAxis(std::string_view axisName)
{
    return platform::Input::GetAxisRaw(axisName);
}
