#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/FramePacer.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"

namespace platform {

// The engine host: owns the scene objects and runs the main loop. One engine
// exists at a time; the static facades (Time, Screen, Input, Application,
// SceneManager) and GameObject::Create reach it through Engine::Current().
//
// One frame, in this order:
//   pacing        wait until the frame's start on the target frame rate
//   1 events      the back end's events: input, resize, pause / resume
//                 notices, quit requests
//   2 posted      work posted to the main thread (asset loader completions)
//   3 scene load  a scene load requested during the previous frame
//   4 starts      Start of every component that has not started yet
//   5 updates     Update of every started component, lowest execution order
//                 first (the system object's update comes before all others)
//   6 animators   AnimatorUpdate of every started component; then playing
//                 sounds advance by the unscaled frame time, unless the
//                 audio device plays them
//   7 late        LateUpdate of every started component
//   8 destroys    objects and components given to Destroy during the frame
//   9 render      the active objects' render notices, depth first, then the
//                 render passes (the UI), then the back end presents the
//                 picture
// While the application is paused only phase 1 runs. A quit request ends the
// run after the frame: quit notices to every component, then every object is
// destroyed (scene objects first, then persistent ones, newest first).
class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that exists now, or none.
    static Engine* Current();

    Backend& GetBackend() { return *m_backend; }

    // Set-up, before Boot.
    void AddStartHook(std::function<void()> hook);
    void RegisterScene(const std::string& name, std::function<void()> builder);

    // Runs the start hooks, in the order they were added, then loads the
    // first scene. Nothing else runs before the first frame.
    void Boot(const std::string& firstScene);
    // One paced frame. False once the run has ended.
    bool RunFrame();
    // Paced frames until the run ends or `maxFrames` (when 0 or more) frames
    // ran; then the run is ended as by a quit. Returns the frames run.
    int Run(int maxFrames = -1);
    // Ends the run now: quit notices, then every object destroyed.
    void Shutdown();
    bool IsRunning() const { return m_booted && !m_shutDown; }

    // Scene objects.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Marks the object's root persistent: it survives scene loads.
    void DontDestroyOnLoad(GameObject* object);
    std::size_t GetRootCount() const { return m_roots.size(); }
    GameObject* GetRootAt(std::size_t index) const { return m_roots[index].get(); }
    // The first root object with that name, or none.
    GameObject* FindRoot(const std::string& name) const;

    // Scenes.
    bool LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return m_activeScene; }

    // Adds a drawing pass that runs after the render notices of every frame,
    // before the picture is presented (the UI toolkit draws its canvases so).
    // A second pass with the same key is ignored.
    void AddRenderPass(const void* key, std::function<void(Renderer&)> pass);

    // Runs `work` on the main thread in the next frame's posted-work phase.
    // Safe to call from any thread.
    void Post(std::function<void()> work);

    // Application state.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    bool IsPaused() const { return m_paused; }
    SystemLanguage GetSystemLanguage() const { return m_backend->DeviceLanguage(); }
    int TargetFrameRate() const { return m_pacer.TargetFrameRate(); }
    void SetTargetFrameRate(int framesPerSecond) { m_pacer.SetTargetFrameRate(framesPerSecond); }
    int VSyncCount() const { return m_vSyncCount; }
    void SetVSyncCount(int count);

    FrameTime& GetTime() { return m_time; }
    double RealtimeSinceStartup() { return m_time.RealtimeAt(m_backend->GetClock().Now()); }
    ScreenDevice& GetScreen() { return m_screen; }
    AudioMixer& GetAudio() { return m_audio; }
    InputDevices& GetInput() { return m_input; }

    // Exceptions caught at the notice boundaries so far (each is reported on
    // stderr).
    int ExceptionCount() const { return m_exceptionCount; }

    // Runs `call` as one notice boundary: an exception is reported on stderr
    // with `where` and swallowed. Returns false when one was raised.
    template <class F>
    bool Guard(const char* where, F&& call)
    {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            ReportException(where, e.what());
        } catch (...) {
            ReportException(where, "unknown exception");
        }
        return false;
    }

private:
    friend class GameObject;
    friend class Component;

    void ReportException(const char* where, const char* what);
    static std::string Where(const Component& c, const char* notice);

    // One notice to one component, as a boundary (the message is made only
    // when something was raised).
    template <class F>
    void Notify(Component* c, const char* notice, F&& call)
    {
        try {
            call();
        } catch (const std::exception& e) {
            ReportException(Where(*c, notice).c_str(), e.what());
        } catch (...) {
            ReportException(Where(*c, notice).c_str(), "unknown exception");
        }
    }
    std::vector<Component*> Snapshot(bool byExecutionOrder) const;
    void NotifyAll(const char* notice, const std::function<void(Component*)>& call);

    // Object tree.
    GameObject* NewObject(const std::string& name, GameObject* parent);
    void Register(Component* component);
    void Awaken(Component* c);
    void NotifyEnable(Component* c);
    void NotifyDisable(Component* c);
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void Reparent(GameObject* object, GameObject* parent);
    std::unique_ptr<GameObject> Unlink(GameObject* object);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
    void DestroyAll(bool persistentToo);
    void CollectGarbage();

    // Frame phases.
    void ProcessEvents();
    void RunPosted();
    void RunStarts();
    template <class F>
    void ForEachStarted(const char* notice, F&& call);
    void RunDestroys();
    void Render();
    void RenderTree(GameObject* object, Renderer& renderer);
    void DoLoadScene(const std::string& name);

    std::unique_ptr<Backend> m_backend;
    ScreenDevice m_screen;
    InputDevices m_input;
    FrameTime m_time;
    FramePacer m_pacer;
    AudioMixer m_audio;
    int m_vSyncCount = 1;

    std::vector<std::function<void()>> m_startHooks;
    std::map<std::string, std::function<void()>> m_scenes;
    std::string m_activeScene;
    std::string m_pendingScene;
    bool m_scenePending = false;

    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_registry;  // every live component, creation order
    std::uint64_t m_nextSequence = 1;
    std::vector<std::unique_ptr<GameObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    std::vector<Ref<Object>> m_pendingDestroy;

    std::vector<std::pair<const void*, std::function<void(Renderer&)>>> m_renderPasses;

    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;

    bool m_booted = false;
    bool m_shutDown = false;
    bool m_quitRequested = false;
    bool m_paused = false;
    int m_exceptionCount = 0;
};

}  // namespace platform
