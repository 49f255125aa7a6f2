#include "config/ConfigRegistration.h"

#include <memory>

#include "config/VPadEdit.h"
#include "config/VPadEditScreen.h"
#include "config/VPadEditView.h"
#include "frame/ScreenRegistry.h"
#include "platform/Serialization.h"

void RegisterConfigComponents()
{
    platform::ComponentRegistry::Register<VPadEdit>("VPadEdit");
    platform::ComponentRegistry::Register<VPadEditDrag>("VPadEditDrag");
    platform::ComponentRegistry::Register<VPadParam>("VPadParam");
}

void RegisterConfigScreens()
{
    ScreenRegistry::Register<>("VPadEditScreen", [] { return std::make_shared<VPadEditScreen>(); });
}
