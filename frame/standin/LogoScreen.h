#pragma once

#include "frame/GameScreenBase.h"

// Stand-in for the boot logo sequence until the menus exist: an ordinary
// screen that stays open.
class LogoScreen : public GameScreenBase {
};
