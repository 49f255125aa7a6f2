#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "frame/GameScreenManager.h"
#include "input/GameInputManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace app {

class ScriptedBackend;

// The application on the headless back end, for tests and --headless runs:
// boot it, step frames, look at the open screens. Built from start options,
// it also makes their clicks (at their frames, counted from the first frame
// after the boot, whichever way the frames are run) and writes their
// screenshots.
class HeadlessApp {
public:
    struct Screen {
        std::string type;  // the screen's class, e.g. "CommonScreen"
        GameScreenManager::eScreenState state;
        bool dead;
        int parent;  // index of the parent in the stack, -1 for none
    };

    explicit HeadlessApp(const platform::HeadlessBackend::Options& options = {});
    // The size, data folder, assets folder, clicks and screenshots of the
    // start options (a data folder given there is the application's for the
    // life of this object), and with --debug-boot the debug scenes and
    // "DebugBoot" as the first scene.
    explicit HeadlessApp(const Options& options);
    ~HeadlessApp();

    // The run of the start options: their frames (all of them: a headless run
    // has a number), then the end of the run. 0, or 1 when a screenshot was
    // not written or a write of the data folder failed, the quit's included
    // (each reported on stderr).
    int Run();

    // Runs `frames` frames; false when the run ended on the way.
    bool Step(int frames = 1);
    // Runs `frames` frames (at least one) and draws the last of them:
    // GetBackend().LastFrame() then holds its picture. Every pixel check uses
    // this.
    bool StepAndDraw(int frames = 1);
    // The open screens in list order (of whatever application runs in this
    // process, headless or in the window).
    static std::vector<Screen> ScreenStack();

    // From the next frame on, the input manager's main provider reports
    // `keys` every frame until they are set again: the logical and game keys,
    // the hot keys and the menu flags (with their auto-repeat on the frame
    // clock) all follow. The first call puts the scripted provider in place
    // of the phone's.
    void SetKeys(GameInputManager::KeyState keys);

    platform::Engine& GetEngine() { return *m_engine; }
    platform::HeadlessBackend& GetBackend() { return *m_backend; }

private:
    void Boot(std::unique_ptr<ScriptedBackend> backend);

    Options m_options;
    std::string m_oldData, m_oldCache;  // the data folder before, when the options chose one
    ScriptedBackend* m_scripted = nullptr;
    platform::HeadlessBackend* m_backend;
    // The scripted keys, shared with the provider; `m_provider` expires when
    // the provider goes (replaced, or the input manager released).
    std::shared_ptr<GameInputManager::KeyState> m_keys;
    std::weak_ptr<const void> m_provider;
    std::unique_ptr<platform::Engine> m_engine;
};

}  // namespace app
