#pragma once

#include <string>

#include "frame/ViewBase.h"

// The loading indicator: its look is authored in its layout; no behaviour of
// its own.
class LoadingView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Loading"; }
};
