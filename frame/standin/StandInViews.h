#pragma once

#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

// Stand-ins for the shared views until they are built: each has its layout
// address (the stand-in layouts are in assets/); the fade view's layout
// covers the screen in opaque black while shown, the tap-effect view records
// where it was asked to show an effect.

class FadeView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Fade"; }
};

class TapEffectView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/TapEffect"; }
    void TapEffect(platform::Vector2 position) { m_taps.push_back(position); }
    const std::vector<platform::Vector2>& Taps() const { return m_taps; }

private:
    std::vector<platform::Vector2> m_taps;
};

class MenuSoundView : public ViewBase {
public:
    std::string ResourceName() const override { return "MenuSound"; }
};

class LoadingView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Loading"; }
};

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

class TransitionView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Transition"; }
};

class DescriptionView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Description"; }
};
