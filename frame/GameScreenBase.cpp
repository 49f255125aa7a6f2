/*
 * Carries out the load and release steps that the manager drives, and the requests a screen makes
 * of it. Opening a screen goes straight to GameScreenManager, while closing only sets flags that
 * the manager reads later. Loading binds views and collects their loads in one list, which must
 * complete before LoadWait is asked; release undoes the bindings.
 */
#include "frame/GameScreenBase.h"

#include <stdexcept>

#include "frame/GameScreenManager.h"
#include "frame/SystemManager.h"
#include "frame/ViewManager.h"

GameScreenBase::GameScreenBase()
    : m_self(std::make_shared<GameScreenBase*>(this)), m_loadList(std::make_shared<AwaitableList>())
{
}

// A holder that has already locked the token then reads null instead of a dangling pointer.
GameScreenBase::~GameScreenBase() { *m_self = nullptr; }

platform::GameObject* GameScreenBase::GetViewParent() { return SystemManager::UIRoot(); }

void GameScreenBase::ChangeScreen(std::shared_ptr<GameScreenBase> nextScreen)
{
    GameScreenManager::OpenScreen(std::move(nextScreen), this, nullptr, {});
    m_isRequestDead = true;
}

void GameScreenBase::AddScreen(std::shared_ptr<GameScreenBase> nextScreen, std::function<void()> endCallback)
{
    GameScreenManager::OpenScreen(std::move(nextScreen), nullptr, this, std::move(endCallback));
}

void GameScreenBase::AddReleaseEvent(ReleaseEvent ev)
{
    if (!m_releaseEvent) m_releaseEvent.emplace();
    m_releaseEvent->push_back(std::move(ev));
}

void GameScreenBase::RemoveReleaseEvent(const ReleaseEvent& ev)
{
    if (!m_releaseEvent) return;
    for (auto it = m_releaseEvent->begin(); it != m_releaseEvent->end(); ++it)
        if (*it == ev) {
            m_releaseEvent->erase(it);
            return;
        }
}

std::shared_ptr<ViewBase> GameScreenBase::GetView(ViewType viewType) const
{
    for (const auto& entry : m_viewList)
        if (entry.first == viewType) return entry.second;
    return nullptr;
}

void GameScreenBase::LoadView(ViewType viewType)
{
    for (const auto& entry : m_viewList)
        if (entry.first == viewType) throw std::logic_error("a view type bound twice by one screen");
    std::shared_ptr<ViewBase> view = ViewManager::Bind(viewType);
    // A null view is stored as well: it occupies its type, GetView answers null for it and release
    // passes over it.
    m_viewList.emplace_back(viewType, view);
    if (view) m_loadList->Add(view->Load(GetViewParent(), false));
}

void GameScreenBase::InternalLoad()
{
    for (ViewType type : GetBindViewList()) LoadView(type);
    Load();
}

bool GameScreenBase::InternalLoadWait()
{
    if (m_loadList->IsCompleted()) return LoadWait();
    return true;
}

void GameScreenBase::InternalRelease()
{
    // Release and the release events run while the views are still bound, so they can still reach
    // them.
    Release();
    if (m_releaseEvent) {
        // Moved out first, so an event that adds or removes events does not change the vector
        // being walked.
        auto events = std::move(*m_releaseEvent);
        m_releaseEvent.reset();
        for (auto& ev : events) ev();
    }
    for (auto& entry : m_viewList) {
        if (!entry.second) continue;
        entry.second->Unload();
        ViewManager::Unbind(entry.second);
    }
    m_viewList.clear();
    m_loadList->Dispose();
}
