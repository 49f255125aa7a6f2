#include "menus/MenusRegistration.h"

#include <memory>

#include "frame/ScreenRegistry.h"
#include "host/OptionMenuWork.h"
#include "menus/ConfigStandInScreens.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "menus/OptionMenuScreen.h"

void RegisterMenusComponents() {}

void RegisterMenusScreens()
{
    ScreenRegistry::Register<>("LogoScreen", [] { return std::make_shared<LogoScreen>(); });
    ScreenRegistry::Register<>("MainTitleScreen", [] { return std::make_shared<MainTitleScreen>(); });
    ScreenRegistry::Register<OptionMenuType, std::shared_ptr<OptionMenuWork>>(
        "OptionMenuScreen", [](OptionMenuType type, std::shared_ptr<OptionMenuWork> work) {
            return std::make_shared<OptionMenuScreen>(type, std::move(work));
        });
    // Until the control configuration registers the real ones (after us).
    RegisterConfigStandInScreens();
}
