/*
 * Drives the open screens through a state machine. The containers form a linked list in which
 * m_next owns the following one and m_prev only points back. Walk hands them in turn to Process,
 * which runs steps until one has to wait or Update has run; a dead screen goes through DeathStep
 * to ReleaseTest, which runs its release and end callback and unlinks it. Before-screens, parents
 * and children are held by owning pointers, so these links must be cut when a container leaves.
 */
#include "frame/GameScreenManager.h"

#include <cstdio>
#include <exception>

bool GameScreenManager::Create()
{
    // An existing instance and its screens are kept when this is called again.
    if (!s_instance) {
        s_instance.reset(new GameScreenManager());
        s_instance->m_isReady = true;
    }
    return true;
}

void GameScreenManager::Release()
{
    if (!s_instance) return;
    s_instance->UnlinkAll();
    s_instance.reset();
}

void GameScreenManager::Update()
{
    if (s_instance) s_instance->Walk();
}

void GameScreenManager::Append(const ContainerPtr& c)
{
    c->m_prev = m_screenLast;
    if (m_screenLast)
        m_screenLast->m_next = c;
    else
        m_screenFirst = c;
    m_screenLast = c.get();
    ++m_screenCount;
}

void GameScreenManager::Unlink(const ContainerPtr& c)
{
    // Kept in a local because c->m_next is cleared below. The list may hold the last other
    // reference to c, so the caller's own pointer has to keep it alive.
    ContainerPtr next = c->m_next;
    if (c->m_prev)
        c->m_prev->m_next = next;
    else
        m_screenFirst = next;
    if (next)
        next->m_prev = c->m_prev;
    else
        m_screenLast = c->m_prev;
    c->m_prev = nullptr;
    c->m_next.reset();
    // Screens waiting for this one, and its children, read this flag through their own pointers
    // after the container has left the list.
    c->m_isRemove = true;
    --m_screenCount;
}

void GameScreenManager::UnlinkAll()
{
    // Unlinks every container and breaks the links between them (parents,
    // children, before-screens), so nothing keeps another alive.
    for (const ContainerPtr& c : Containers()) {
        Unlink(c);
        c->m_beforeScreen.reset();
        c->m_parentScreen.reset();
        c->m_childScreen.reset();
    }
    m_screenFirst.reset();
    m_screenLast = nullptr;
    m_screenCount = 0;
}

void GameScreenManager::Terminate() { UnlinkAll(); }

std::vector<GameScreenManager::ContainerPtr> GameScreenManager::Containers() const
{
    std::vector<ContainerPtr> list;
    for (ContainerPtr c = m_screenFirst; c; c = c->m_next) list.push_back(c);
    return list;
}

void GameScreenManager::OpenScreen(GameScreenPtr screen, const GameScreenBase* beforeScreen,
                                   const GameScreenBase* parentScreen, std::function<void()> endScreenCallback)
{
    if (!s_instance || !screen) return;
    GameScreenManager& self = *s_instance;
    auto c = std::make_shared<ScreenContainer>();
    c->m_screen = std::move(screen);
    c->m_state = eScreenState::Init;
    self.Append(c);
    if (beforeScreen) c->m_beforeScreen = self.GetScreenContainer(beforeScreen);
    c->m_endScreenCallback = std::move(endScreenCallback);
    if (parentScreen) {
        if (ContainerPtr parent = self.GetScreenContainer(parentScreen)) {
            // Parent and child now own each other; ReleaseTest and UnlinkAll break this cycle.
            c->m_parentScreen = parent;
            if (!parent->m_childScreen) parent->m_childScreen = std::make_unique<std::vector<ContainerPtr>>();
            parent->m_childScreen->push_back(c);
        }
    }
}

GameScreenManager::ContainerPtr GameScreenManager::GetScreenContainer(const GameScreenBase* screen) const
{
    if (!screen) return nullptr;
    for (ContainerPtr c = m_screenFirst; c; c = c->m_next)
        if (c->m_screen.get() == screen) return c;
    return nullptr;
}

void GameScreenManager::ChangeLanguage(SystemSave::Language language)
{
    for (const ContainerPtr& c : Containers())
        if (!c->m_isRemove && c->m_state != eScreenState::Release && c->m_state != eScreenState::Final)
            c->m_screen->OnChangeLanguage(language);
}

void GameScreenManager::OnApplicationQuit()
{
    if (!s_instance) return;
    for (const ContainerPtr& c : s_instance->Containers()) c->m_screen->InternalOnApplicationQuit();
}

void GameScreenManager::OnApplicationPause(bool pauseStatus)
{
    if (!s_instance) return;
    for (const ContainerPtr& c : s_instance->Containers()) c->m_screen->InternalOnApplicationPause(pauseStatus);
}

void GameScreenManager::CloseAllScreen()
{
    for (const ContainerPtr& c : Containers()) c->m_screen->CloseScreen();
}

void GameScreenManager::ReleaseAllScreen()
{
    for (const ContainerPtr& c : Containers()) c->m_screen->RequestDead();
}

void GameScreenManager::Walk()
{
    // The container to go on with is read after each one has been processed,
    // so screens opened during the walk are processed in it too. An exception
    // from a screen step ends the walk; the next frame starts again at the
    // first container.
    for (ContainerPtr c = m_screenFirst; c;) c = Process(c);
    // Screens that are still loading get this step too; InternalAfter leaves out only dead ones.
    for (ContainerPtr c = m_screenFirst; c; c = c->m_next) c->m_screen->InternalAfter();
}

GameScreenManager::ContainerPtr GameScreenManager::Process(const ContainerPtr& c)
{
    using S = eScreenState;
    GameScreenBase& screen = *c->m_screen;
    if (c->m_state == S::Release) return ReleaseTest(c);
    // A screen already in its end phase must not come to DeathStep again, which would call
    // InternalEnd a second time.
    if (c->m_state != S::End && c->m_state != S::EndWait && c->m_state != S::Final) {
        const ContainerPtr& parent = c->m_parentScreen;
        // A parent in End or EndWait leaves its children running; they are told to die once it
        // reaches Release or has been unlinked.
        if (parent && (parent->m_isRemove || parent->m_state == S::Release)) screen.RequestDead();
        if (screen.IsDead()) return DeathStep(c);
    }
    // A break goes on to the next state at once, a return gives up the rest of the frame. With no
    // step waiting and no before-screen, a new screen goes from Init to its first Update in a
    // single call.
    for (;;) {
        switch (c->m_state) {
        case S::Init:
            screen.InternalInitialize();
            c->m_state = S::Read;
            break;
        case S::Read:
            screen.InternalRead();
            c->m_state = S::ReadWait;
            break;
        case S::ReadWait:
            if (screen.InternalReadWait()) return c->m_next;
            c->m_state = S::Load;
            break;
        case S::Load:
            screen.InternalLoad();
            c->m_state = S::LoadWait;
            break;
        case S::LoadWait:
            if (screen.InternalLoadWait()) return c->m_next;
            c->m_state = c->m_beforeScreen ? S::WaitBeforeScreen : S::Start;
            break;
        case S::WaitBeforeScreen:
            // The screen being replaced was opened earlier, so the walk reaches it first: once it
            // is unlinked, this one can start in the same walk.
            if (c->m_beforeScreen && !c->m_beforeScreen->m_isRemove) return c->m_next;
            c->m_beforeScreen.reset();
            c->m_state = S::Start;
            break;
        case S::Start:
            screen.InternalStart();
            c->m_state = S::StartWait;
            break;
        case S::StartWait:
            if (screen.InternalStartWait()) return c->m_next;
            c->m_state = S::UpdateFirst;
            break;
        case S::UpdateFirst:
            screen.InternalUpdateFirst();
            c->m_state = S::Update;
            break;
        case S::Update:
            // The check comes before the step, so a close asked for inside Update takes effect in
            // the next walk; one asked for in UpdateFirst is caught here at once.
            if (screen.InternalUpdate()) return DeathStep(c);
            return c->m_next;
        case S::End:
            screen.InternalEnd();
            c->m_state = S::EndWait;
            break;
        case S::EndWait:
            if (screen.InternalEndWait()) return c->m_next;
            c->m_state = S::Release;
            return ReleaseTest(c);
        default:
            return c->m_next;
        }
    }
}

GameScreenManager::ContainerPtr GameScreenManager::DeathStep(const ContainerPtr& c)
{
    GameScreenBase& screen = *c->m_screen;
    if (screen.IsSkipEnd()) {
        c->m_state = eScreenState::Release;
        return ReleaseTest(c);
    }
    // Set before the call: if InternalEnd raises, the state stays End and the next walk calls it
    // again through Process.
    c->m_state = eScreenState::End;
    screen.InternalEnd();
    c->m_state = eScreenState::EndWait;
    if (screen.InternalEndWait()) return c->m_next;
    c->m_state = eScreenState::Release;
    return ReleaseTest(c);
}

GameScreenManager::ContainerPtr GameScreenManager::ReleaseTest(const ContainerPtr& c)
{
    // Children stand later in the list, so they see the Release state in this same walk. A single
    // running child without children of its own is released in this walk, and the parent in the
    // next.
    if (c->m_childScreen && !c->m_childScreen->empty()) return c->m_next;  // waits for its children
    try {
        c->m_screen->InternalRelease();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: exception in a screen's release step (dropped): %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "error: exception in a screen's release step (dropped)\n");
    }

    // The end callback is taken out before it is called: it runs once even
    // when it raises. The container leaves the list in either case.
    std::function<void()> callback = std::move(c->m_endScreenCallback);
    c->m_endScreenCallback = nullptr;
    auto finish = [this, &c] {
        if (ContainerPtr parent = c->m_parentScreen) {
            if (parent->m_childScreen) std::erase(*parent->m_childScreen, c);
        }
        c->m_parentScreen.reset();
        c->m_state = eScreenState::Final;
        // Read before Unlink clears it and after the callback, so a screen the callback opened
        // behind the last container is still processed in this walk.
        ContainerPtr next = c->m_next;
        Unlink(c);
        return next;
    };
    if (callback) {
        try {
            callback();
        } catch (...) {
            // The container leaves before the exception goes on, so its release step cannot run a
            // second time.
            finish();
            throw;
        }
    }
    return finish();
}
