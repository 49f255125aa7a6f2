#include "menus/MenusRegistration.h"

#include <memory>

#include "frame/ScreenRegistry.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"

void RegisterMenusComponents() {}

void RegisterMenusScreens()
{
    ScreenRegistry::Register<>("LogoScreen", [] { return std::make_shared<LogoScreen>(); });
    ScreenRegistry::Register<>("MainTitleScreen", [] { return std::make_shared<MainTitleScreen>(); });
}
