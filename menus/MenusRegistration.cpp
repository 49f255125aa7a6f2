#include "menus/MenusRegistration.h"

#include <memory>

#include "frame/ScreenRegistry.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "menus/SwipeSlidePanel.h"
#include "menus/TitleSelectScreen.h"
#include "platform/Serialization.h"

void RegisterMenusComponents() { platform::ComponentRegistry::Register<SwipeSlidePanel>("SwipeSlidePanel"); }

void RegisterMenusScreens()
{
    ScreenRegistry::Register<>("LogoScreen", [] { return std::make_shared<LogoScreen>(); });
    ScreenRegistry::Register<>("MainTitleScreen", [] { return std::make_shared<MainTitleScreen>(); });
    ScreenRegistry::Register<>("TitleSelectScreen", [] { return std::make_shared<TitleSelectScreen>(); });
}
