#include "frame/FrameScreens.h"

#include <memory>

#include "frame/ScreenRegistry.h"
#include "frame/standin/LogoScreen.h"

void RegisterFrameScreens()
{
    ScreenRegistry::Register<>("LogoScreen", [] { return std::make_shared<LogoScreen>(); });
}
