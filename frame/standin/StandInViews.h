#pragma once

#include <string>

#include "frame/ViewBase.h"

// Stand-ins for the shared views not built yet: each has only its layout
// address (the stand-in layouts are in assets/).

class OptionMenuView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/OptionMenu"; }
};

class DialogView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Dialog"; }
};

class SubMenuView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/SubMenu"; }
};
