#pragma once

#include <functional>

#include "input/GameInputManager.h"
#include "input/GamePadInput.h"

// The input manager's view of the running engine: the back key is Escape in
// the window, time is the engine's real time, and a frame's flags go to the
// delivery function (the view manager's input fan-out).
class EngineInputHost : public GameInputManager::IHost {
public:
    using Delivery = std::function<void(const InputState&)>;

    explicit EngineInputHost(Delivery deliver = {}) : m_deliver(std::move(deliver)) {}

    // The UI always dispatches input here; it has no key navigation of its
    // own, so the override has nothing to mute.
    bool HasEventSystem() override { return true; }
    void SetInputOverride(GameInputBehaviour&) override {}
    bool GetBackKeyDown() override;
    float GetRealTime() override;
    void OnInput(const InputState& inputState) override
    {
        if (m_deliver)
            m_deliver(inputState);
    }

private:
    Delivery m_deliver;
};

// The running engine's devices as the desktop bindings ask for them: a key,
// mouse button or pad button by key code, an axis by name ("Axis6" ..). The
// primary mouse button does not count while, as the pointer, it presses a
// control of the UI (a button of the virtual pad, of a menu).
class EngineDeviceQuery : public IDeviceQuery {
public:
    bool GetKey(std::int32_t keyCode) override;
    float GetAxis(std::string_view axisName) override;
};
