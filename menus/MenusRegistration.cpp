/*
 * Fills two name registries for the menu layer: one with a layout component type, the other with
 * factories that build a new screen on each call.
 */
#include "menus/MenusRegistration.h"

#include <memory>

#include "frame/ScreenRegistry.h"
#include "host/OptionMenuWork.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "menus/OptionMenuScreen.h"
#include "menus/SwipeSlidePanel.h"
#include "menus/TitleSelectScreen.h"
#include "platform/Serialization.h"

void RegisterMenusComponents() { platform::ComponentRegistry::Register<SwipeSlidePanel>("SwipeSlidePanel"); }

void RegisterMenusScreens()
{
    ScreenRegistry::Register<>("LogoScreen", [] { return std::make_shared<LogoScreen>(); });
    ScreenRegistry::Register<>("MainTitleScreen", [] { return std::make_shared<MainTitleScreen>(); });
    ScreenRegistry::Register<>("TitleSelectScreen", [] { return std::make_shared<TitleSelectScreen>(); });
    // The template arguments match the factory's parameters, so this name is made with an opener
    // type and a request record.
    ScreenRegistry::Register<OptionMenuType, std::shared_ptr<OptionMenuWork>>(
        "OptionMenuScreen", [](OptionMenuType type, std::shared_ptr<OptionMenuWork> work) {
            return std::make_shared<OptionMenuScreen>(type, std::move(work));
        });
}
