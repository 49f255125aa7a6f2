#pragma once

// Stand-ins for the menus' screens that the game screen opens by name, until
// the menus register the real ones (a later registration replaces these).
// They live in a namespace of their own so that they never clash with the
// real classes of the same names.
#include "frame/GameScreenBase.h"

namespace standin {

// The main title: an ordinary screen that stays open.
class MainTitleScreen : public GameScreenBase {
};

}  // namespace standin
