#include "input/EngineInputHost.h"

#include "platform/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/Time.h"

bool EngineInputHost::GetBackKeyDown()
{
    return platform::Input::GetKeyDown(platform::KeyCode::Escape);
}

float EngineInputHost::GetRealTime()
{
    return static_cast<float>(platform::Time::RealtimeSinceStartup());
}

namespace {

// The primary mouse button is also the window's pointer (touch 0, or the mouse
// without touches): while it presses a control of the UI it is that control's.
bool PointerPressesControl()
{
    const platform::ui::EventSystem* events = platform::ui::EventSystem::Current();
    if (!events) return false;
    for (int pointer : {0, -1}) {
        const platform::ui::PointerEventData* data = events->GetPointerData(pointer);
        if (data && data->pressed && data->pointerPress) return true;
    }
    return false;
}

}  // namespace

bool EngineDeviceQuery::GetKey(std::int32_t keyCode)
{
    const auto key = static_cast<platform::KeyCode>(keyCode);
    if (!platform::Input::GetKey(key)) return false;
    return key != platform::KeyCode::Mouse0 || !PointerPressesControl();
}

float EngineDeviceQuery::GetAxis(std::string_view axisName)
{
    return platform::Input::GetAxisRaw(axisName);
}
