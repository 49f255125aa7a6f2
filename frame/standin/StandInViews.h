#pragma once

#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Renderer.h"

// Stand-ins for the shared views until the layouts and the UI toolkit exist:
// each has its layout address; the fade view covers the screen in opaque
// black while shown, the tap-effect view records where it was asked to show
// an effect.

// Fills the whole screen with one colour while its object is active.
class ScreenFill : public platform::Component {
public:
    platform::Color color{0, 0, 0, 1};

protected:
    void OnRender(platform::Renderer& renderer) override;
};

class FadeView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Fade"; }
    void LoadEnd() override;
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
