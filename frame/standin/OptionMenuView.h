#pragma once

#include <string>

#include "frame/ViewBase.h"

// Stand-in for the option menu's view until the menus are built: only its
// layout address (the stand-in layout is in assets/).
class OptionMenuView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/OptionMenu"; }
};
