#pragma once

#include <cstdint>
#include <thread>

#include "frame/UpdateFuncList.h"
#include "platform/GameObject.h"
#include "save/SystemSave.h"

namespace platform {
class Engine;
}

// The one persistent application object. The start hook creates it before the
// first scene; its start-up creates the managers in a fixed order, and each
// frame it runs, in order, the orientation check, the input manager, one pass
// of the global per-frame list and the screen manager. It applies the saved
// display mode to the rotation locks, broadcasts language changes and forwards
// the host's pause and quit notices to the screens. Its per-frame step runs
// before every other component's (lowest execution order).
class SystemManager : public platform::Component {
public:
    enum class ScreenOrientation : std::int32_t { Portrait = 0, Landscape = 1 };
    // Note the order: the reverse of SystemSave::Language.
    enum class ApplicationLanguage : std::int32_t { English = 0, Japanese = 1 };

    // The start hook: run by the host once before the first scene loads.
    static void InitializeBootAction();

    static SystemManager* Instance() { return s_instance; }
    // The main thread's queue for work posted from other threads.
    static platform::Engine* MainContext() { return s_mainContext; }
    static std::thread::id MainThreadId() { return s_mainThreadId; }
    static bool IsMainThread() { return std::this_thread::get_id() == s_mainThreadId; }
    // The persistent object under which every view's layout is placed.
    static platform::GameObject* UIRoot() { return s_uiRoot.Get(); }

    // The global per-frame list (nothing without a live instance).
    static void AddUpdateFunc(UpdateFunc func);
    static void RemoveUpdateFunc(const UpdateFunc& func);
    UpdateFuncList& GetUpdateFuncList() { return m_updateFuncList; }

    // Measured now: landscape when the screen is at least as wide as tall.
    static ScreenOrientation GetScreenOrientation();
    static int GetScreenWidth();
    static int GetScreenHeight();

    static ApplicationLanguage GetApplicationLanguage();
    static void SetApplicationLanguage(ApplicationLanguage applicationLanguage);
    void InitApplicationLanguage();

    // Display mode and rotation locks.
    static void UpdateGBMode();
    static void RestoreGBMode();
    static void FixGBMode();

    // Tells the views, then the screens, the saved language.
    static void ChangeLanguage();

    bool IsMouseOverButtons() const { return m_isMouseOverButtons; }
    void SetIsMouseOverButtons(bool value) { m_isMouseOverButtons = value; }
    static bool FixedLandscape() { return s_fixedLandscape; }
    static void SetFixedLandscape(bool value) { s_fixedLandscape = value; }

    // The same as the host's quit and pause notices.
    void OnApplicationQuitCall();
    void OnApplicationPauseCall(bool pauseStatus);

    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { OnApplicationQuitCall(); }
    void OnApplicationPause(bool paused) override { OnApplicationPauseCall(paused); }

private:
    static void InitializeMessagePack();

    static inline SystemManager* s_instance = nullptr;
    static inline platform::Engine* s_mainContext = nullptr;
    static inline std::thread::id s_mainThreadId{};
    static inline platform::Ref<platform::GameObject> s_uiRoot;
    static inline bool s_fixedLandscape = false;
    static inline SystemSave::GBMode s_oldMode = SystemSave::GBMode::_Count;

    UpdateFuncList m_updateFuncList;
    ScreenOrientation m_screenOrientation = ScreenOrientation::Portrait;
    bool m_changeGBMode = false;
    ApplicationLanguage m_applicationLanguage = ApplicationLanguage::English;
    bool m_isMouseOverButtons = false;
    bool m_isDuplicate = false;
};
