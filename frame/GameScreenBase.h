#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frame/Awaitable.h"
#include "frame/Delegate.h"
#include "frame/ViewBase.h"
#include "save/SystemSave.h"

namespace platform {
class GameObject;
}

class GameScreenManager;

// A function called when its screen is released.
using ReleaseEvent = Delegate<void()>;

// Base of every screen. A screen never runs itself: the screen manager moves
// it through its steps (Initialize, Read, load of its views, Start, Update,
// End, Release) once it has been opened. The steps below are the ones a
// screen overrides; each wait step answers true to keep waiting.
class GameScreenBase {
public:
    GameScreenBase();
    virtual ~GameScreenBase();
    GameScreenBase(const GameScreenBase&) = delete;
    GameScreenBase& operator=(const GameScreenBase&) = delete;

    virtual void OnChangeLanguage(SystemSave::Language language) { (void)language; }
    virtual void InternalEnd() { End(); }

    // Opens `nextScreen` in place of this one (it starts once this one is
    // gone) and closes this one with its end phase.
    void ChangeScreen(std::shared_ptr<GameScreenBase> nextScreen);
    // Opens `nextScreen` as a child of this one; `endCallback` runs once the
    // child has been released.
    void AddScreen(std::shared_ptr<GameScreenBase> nextScreen, std::function<void()> endCallback = {});
    // Asks to die with the end phase.
    void CloseScreen() { m_isRequestDead = true; }
    // Asks to die without the end phase.
    void RequestDead()
    {
        m_isRequestDead = true;
        m_skipEnd = true;
    }
    bool IsDead() const { return m_isRequestDead; }
    bool IsAlive() const { return !m_isRequestDead; }
    bool IsSkipEnd() const { return m_skipEnd; }

    void AddReleaseEvent(ReleaseEvent ev);
    void RemoveReleaseEvent(const ReleaseEvent& ev);

    // Steps as the manager calls them.
    void InternalInitialize() { Initialize(); }
    void InternalRead() { Read(); }
    bool InternalReadWait() { return ReadWait(); }
    void InternalLoad();
    bool InternalLoadWait();
    void InternalStart() { Start(); }
    bool InternalStartWait() { return StartWait(); }
    void InternalUpdateFirst()
    {
        if (IsAlive()) UpdateFirst();
    }
    // True for a dead screen; otherwise runs Update and answers false.
    bool InternalUpdate()
    {
        if (IsDead()) return true;
        Update();
        return false;
    }
    bool InternalEndWait() { return EndWait(); }
    void InternalRelease();
    void InternalAfter()
    {
        if (IsAlive()) After();
    }
    void InternalOnApplicationQuit() { OnApplicationQuit(); }
    void InternalOnApplicationPause(bool pauseStatus) { OnApplicationPause(pauseStatus); }

    // Empty once the screen is gone (for holders that may outlive it).
    std::weak_ptr<GameScreenBase*> Token() const { return m_self; }

    // The views bound so far, in binding order.
    const std::vector<std::pair<ViewType, std::shared_ptr<ViewBase>>>& BoundViews() const { return m_viewList; }

protected:
    virtual std::vector<ViewType> GetBindViewList() { return {}; }
    virtual platform::GameObject* GetViewParent();
    virtual void Initialize() {}
    virtual void Read() {}
    virtual bool ReadWait() { return false; }
    virtual void Load() {}
    virtual bool LoadWait() { return false; }
    virtual void Start() {}
    virtual bool StartWait() { return false; }
    virtual void UpdateFirst() {}
    virtual void Update() {}
    virtual void End() {}
    virtual bool EndWait() { return false; }
    virtual void Release() {}
    virtual void After() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }

    // The bound view of that type, or none.
    std::shared_ptr<ViewBase> GetView(ViewType viewType) const;
    template <class TView>
    std::shared_ptr<TView> GetView() const
    {
        return std::dynamic_pointer_cast<TView>(GetView(ViewTypeOf<TView>()));
    }
    // Binds one more view and queues its load. A type is bound at most once
    // per screen: a second one raises std::logic_error.
    void LoadView(ViewType viewType);
    void AddLoadAwaitable(AwaitablePtr awaitable) { m_loadList->Add(std::move(awaitable)); }

private:
    std::shared_ptr<GameScreenBase*> m_self;
    bool m_isRequestDead = false;
    bool m_skipEnd = false;
    std::vector<std::pair<ViewType, std::shared_ptr<ViewBase>>> m_viewList;
    std::shared_ptr<AwaitableList> m_loadList;
    std::optional<std::vector<ReleaseEvent>> m_releaseEvent;
};

using GameScreenPtr = std::shared_ptr<GameScreenBase>;
