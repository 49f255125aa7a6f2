#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/GameScreenManager.h"
#include "input/GameInputManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace app {

// The application on the headless back end, for tests: boot it, step frames,
// look at the open screens.
class HeadlessApp {
public:
    struct Screen {
        std::string type;  // the screen's class, e.g. "CommonScreen"
        GameScreenManager::eScreenState state;
        bool dead;
        int parent;  // index of the parent in the stack, -1 for none
    };

    explicit HeadlessApp(const platform::HeadlessBackend::Options& options = {});
    ~HeadlessApp();

    // Runs `frames` frames; false when the run ended on the way.
    bool Step(int frames = 1);
    // Runs `frames` frames (at least one) and draws the last of them:
    // GetBackend().LastFrame() then holds its picture. Every pixel check uses
    // this.
    bool StepAndDraw(int frames = 1);
    // The open screens in list order.
    std::vector<Screen> ScreenStack() const;

    // From the next frame on, the input manager's main provider reports
    // `keys` every frame until they are set again: the logical and game keys,
    // the hot keys and the menu flags (with their auto-repeat on the frame
    // clock) all follow. The first call puts the scripted provider in place
    // of the phone's.
    void SetKeys(GameInputManager::KeyState keys);

    platform::Engine& GetEngine() { return *m_engine; }
    platform::HeadlessBackend& GetBackend() { return *m_backend; }

private:
    platform::HeadlessBackend* m_backend;
    // The scripted keys, shared with the provider; `m_provider` expires when
    // the provider goes (replaced, or the input manager released).
    std::shared_ptr<GameInputManager::KeyState> m_keys;
    std::weak_ptr<const void> m_provider;
    std::unique_ptr<platform::Engine> m_engine;
};

}  // namespace app
