#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/GameScreenBase.h"
#include "save/SystemSave.h"

// Keeps every open screen in one list, in opening order, and once a frame
// advances each through its life cycle, then gives every live screen its late
// step. A screen may replace another (it starts once the other is gone) or be
// the child of another (the parent is released only after its children; a
// child dies, without its end phase, once its parent is being released).
class GameScreenManager {
public:
    enum class eScreenState : std::int32_t {
        None = 0, Error = 1, Release = 2, Init = 3, Read = 4, ReadWait = 5, Load = 6, LoadWait = 7,
        WaitBeforeScreen = 8, Start = 9, StartWait = 10, UpdateFirst = 11, Update = 12, End = 13,
        EndWait = 14, Final = 15, _Max = 16,
    };

    class ScreenContainer {
    public:
        GameScreenPtr m_screen;
        std::shared_ptr<ScreenContainer> m_beforeScreen;
        std::function<void()> m_endScreenCallback;
        eScreenState m_state = eScreenState::Init;
        std::shared_ptr<ScreenContainer> m_parentScreen;
        std::unique_ptr<std::vector<std::shared_ptr<ScreenContainer>>> m_childScreen;
        ScreenContainer* m_prev = nullptr;
        std::shared_ptr<ScreenContainer> m_next;
        bool m_isRemove = false;
    };
    using ContainerPtr = std::shared_ptr<ScreenContainer>;

    static GameScreenManager* instance() { return s_instance.get(); }
    static bool Create();
    // Unlinks every screen; no screen step runs.
    static void Release();
    static bool IsReady() { return s_instance && s_instance->m_isReady; }
    // The walk (nothing without an instance).
    static void Update();

    // Opens `screen` at the end of the list. A before-screen or parent that is
    // not open is ignored. Nothing without an instance.
    static void OpenScreen(GameScreenPtr screen, const GameScreenBase* beforeScreen = nullptr,
                           const GameScreenBase* parentScreen = nullptr, std::function<void()> endScreenCallback = {});
    ContainerPtr GetScreenContainer(const GameScreenBase* screen) const;
    void ChangeLanguage(SystemSave::Language language);
    static void OnApplicationQuit();
    static void OnApplicationPause(bool pauseStatus);

    void Initialize() { m_isReady = true; }
    void Terminate();
    void CloseAllScreen();
    void ReleaseAllScreen();

    int ScreenCount() const { return m_screenCount; }
    // The containers in list order.
    std::vector<ContainerPtr> Containers() const;

private:
    void Walk();
    ContainerPtr Process(const ContainerPtr& c);
    ContainerPtr DeathStep(const ContainerPtr& c);
    ContainerPtr ReleaseTest(const ContainerPtr& c);
    void Append(const ContainerPtr& c);
    void Unlink(const ContainerPtr& c);
    void UnlinkAll();

    static inline std::unique_ptr<GameScreenManager> s_instance;
    ContainerPtr m_screenFirst;
    ScreenContainer* m_screenLast = nullptr;
    int m_screenCount = 0;
    bool m_isReady = false;
};
