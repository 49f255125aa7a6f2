/*
 * Runs the main loop over two views of the same components: the object tree, which owns them, and
 * a registry of raw pointers, from which the start and update phases take a sorted copy.
 * Destruction has two steps: DestroyImmediate sends the notices and unlinks, and CollectGarbage
 * later frees the memory, so a component can destroy itself in the middle of its own notice. State
 * flags are set before the notice they stand for, so one that throws or re-enters is not sent
 * twice. Frames run between Boot and Shutdown. Other threads hand in work through Post, whose
 * queue has its own lock.
 */
#include "platform/Engine.h"
#include "platform/TypeName.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>

namespace platform {

namespace {
// Cleared as the last act of the destructor, so notices sent during teardown still find the
// engine.
Engine* g_current = nullptr;
}  // namespace

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A name that cannot be demangled is returned in its raw form.
    std::string result = (status == 0 && readable) ? readable : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free; a null pointer
    // is fine here.
    std::free(readable);
    return result;
}

// The back end must not be null: m_screen is built from it, which also requires m_backend to stay
// declared before m_screen in the class.
Engine::Engine(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)), m_screen(*m_backend)
{
    // Throwing here leaves g_current on the first engine, because the destructor does not run for
    // an object whose constructor threw.
    if (g_current) throw std::logic_error("a second engine while one exists");
    g_current = this;
    const Resolution size = m_backend->InitialScreenSize();
    m_screen.OnResized(size.width, size.height);
    m_backend->AttachAudio(&m_audio);
}

Engine::~Engine()
{
    m_backend->AttachAudio(nullptr);  // the device stops pulling before the mixer goes
    DestroyAll(true);
    CollectGarbage();
    // Objects created by the last OnDestroy notices can still be among the roots; they are freed
    // here without passing through DestroyImmediate.
    m_roots.clear();
    CollectGarbage();
    g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

void Engine::AddStartHook(std::function<void()> hook) { m_startHooks.push_back(std::move(hook)); }

void Engine::RegisterScene(const std::string& name, std::function<void()> builder)
{
    m_scenes[name] = std::move(builder);
}

// The flag goes up before the hooks run, so a hook that calls Boot returns at once. The first
// scene is built directly, not queued; a LoadScene made by a hook stays pending until the first
// frame that is not paused.
void Engine::Boot(const std::string& firstScene)
{
    if (m_booted) return;
    m_booted = true;
    m_time.Start(m_backend->GetClock().Now());
    for (auto& hook : m_startHooks) Guard("start hook", hook);
    DoLoadScene(firstScene);
}

bool Engine::RunFrame()
{
    if (!IsRunning()) return false;
    const double start = m_pacer.WaitForNextFrame(m_backend->GetClock());
    ProcessEvents();
    // Comes after the events, so a pause that arrives in this frame already counts and stops the
    // phases below.
    m_time.BeginFrame(start, !m_paused);
    if (!m_paused) {
        RunPosted();
        if (m_scenePending) {
            // Cleared before the load, so that a LoadScene called by the scene's builder stays
            // pending for the next frame.
            m_scenePending = false;
            DoLoadScene(m_pendingScene);
        }
        // A component added during the updates below waits for the next frame's starts, and so
        // gets Start before its first Update.
        RunStarts();
        ForEachStarted("Update", [](Component* c) { c->Update(); });
        ForEachStarted("AnimatorUpdate", [](Component* c) { c->AnimatorUpdate(); });
        m_audio.Advance(m_time.UnscaledDeltaTime());  // nothing while a device plays them
        ForEachStarted("LateUpdate", [](Component* c) { c->LateUpdate(); });
        // Runs ahead of Render, so an object given to Destroy in this frame is no longer drawn.
        // Destroy requests made while paused wait in the queue until the application resumes.
        RunDestroys();
        Render();
    }
    // Done in paused frames too, since pause notices may destroy objects. The frame's own notices
    // are over by now, so no component is still running when its memory goes.
    CollectGarbage();
    m_backend->AfterFrame();
    if (m_quitRequested) {
        Shutdown();
        return false;
    }
    return true;
}

// A negative limit means no limit. Run(0) runs no frame but still ends the run through Shutdown.
int Engine::Run(int maxFrames)
{
    int frames = 0;
    while (IsRunning() && (maxFrames < 0 || frames < maxFrames)) {
        if (!RunFrame()) break;
        ++frames;
    }
    Shutdown();
    return frames;
}

// The flag is set first, so a Shutdown called from a quit notice returns at once, as does the one
// Run makes after RunFrame has already ended the run. Called before Boot it sends nothing, yet the
// engine can no longer run afterwards.
void Engine::Shutdown()
{
    if (m_shutDown) return;
    m_shutDown = true;
    if (!m_booted) return;
    NotifyAll("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
    DestroyAll(true);
    CollectGarbage();
}

void Engine::SetVSyncCount(int count)
{
    m_vSyncCount = count;
    m_backend->ApplyVSync(count);
}

void Engine::AddRenderPass(const void* key, std::function<void(Renderer&)> pass)
{
    for (const auto& p : m_renderPasses)
        if (p.first == key) return;
    m_renderPasses.emplace_back(key, std::move(pass));
}

void Engine::Post(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(m_postMutex);
    m_posted.push_back(std::move(work));
}

void Engine::ReportException(const char* where, const char* what)
{
    ++m_exceptionCount;
    std::fprintf(stderr, "error: exception in %s: %s\n", where, what);
}

std::string Engine::Where(const Component& c, const char* notice)
{
    // typeid on the reference gives the component's actual class, so a Door on the object "Gate"
    // failing in Update reads: Door::Update of "Gate".
    std::string where = TypeName(typeid(c)) + "::" + notice;
    if (c.m_gameObject) where += " of \"" + c.m_gameObject->GetName() + "\"";
    return where;
}

// ---- object tree ----------------------------------------------------------

GameObject* Engine::NewObject(const std::string& name, GameObject* parent)
{
    if (parent && parent->m_destroyed) throw std::logic_error("new object under a destroyed object");
    std::unique_ptr<GameObject> object(new GameObject(*this, name));
    GameObject* raw = object.get();
    if (parent) {
        raw->m_parent = parent;
        // The child starts with its parent's state, so an object made under an inactive parent is
        // inactive from the start.
        raw->m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(object));
    } else {
        m_roots.push_back(std::move(object));
    }
    return raw;
}

void Engine::Register(Component* component)
{
    // Numbers rise from 1 in creation order, the same order the registry keeps by appending.
    component->m_sequence = m_nextSequence++;
    m_registry.push_back(component);
}

void Engine::Awaken(Component* c)
{
    if (c->m_awoken || c->m_destroyed) return;
    c->m_awoken = true;
    Notify(c, "Awake", [c] { c->Awake(); });
}

void Engine::NotifyEnable(Component* c)
{
    // m_enableNotified pairs the two notices: OnEnable is not repeated without an OnDisable
    // between, and OnDisable goes only to a component that had its OnEnable.
    if (c->m_enableNotified || c->m_destroyed) return;
    c->m_enableNotified = true;
    Notify(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::NotifyDisable(Component* c)
{
    if (!c->m_enableNotified) return;
    c->m_enableNotified = false;
    Notify(c, "OnDisable", [c] { c->OnDisable(); });
}

// The tree walks below keep their own stack of (object, the parent it had when
// it was put there), so no depth of tree can exhaust the thread's stack. Each
// object's children are taken when the object has been notified, and a child
// moved elsewhere meanwhile is skipped, as it has had its notices from there.
void Engine::ActivateTree(GameObject* top)
{
    std::vector<std::pair<GameObject*, GameObject*>> stack{{top, nullptr}};
    while (!stack.empty()) {
        auto [object, parent] = stack.back();
        stack.pop_back();
        // The top is exempt from the parent test because it was pushed with a null parent, though
        // it may well have one.
        if (object != top && (object->m_destroyed || object->m_parent != parent)) continue;
        if (object->m_destroyed || !object->IsActiveInHierarchy()) continue;
        // The count is taken beforehand, so components that an Awake adds are not visited by this
        // loop; the second bound covers a list that shrinks meanwhile.
        const std::size_t count = object->m_components.size();
        for (std::size_t i = 0; i < count && i < object->m_components.size(); ++i) {
            Component* c = object->m_components[i].get();
            if (c->m_destroyed) continue;
            Awaken(c);
            // A disabled component gets Awake but no OnEnable. The object is asked again because
            // the Awake just sent may have deactivated it.
            if (c->m_enabled && object->IsActiveInHierarchy()) NotifyEnable(c);
        }
        // Pushed last to first, so that the first child is popped, and notified, first.
        for (auto it = object->m_children.rbegin(); it != object->m_children.rend(); ++it)
            stack.emplace_back(it->get(), object);
    }
}

void Engine::DeactivateTree(GameObject* top)
{
    std::vector<std::pair<GameObject*, GameObject*>> stack{{top, nullptr}};
    while (!stack.empty()) {
        auto [object, parent] = stack.back();
        stack.pop_back();
        if (object != top && object->m_parent != parent) continue;
        // Needs no test for active or destroyed: NotifyDisable ignores components that are not in
        // the enabled state.
        for (std::size_t i = 0; i < object->m_components.size(); ++i) NotifyDisable(object->m_components[i].get());
        for (auto it = object->m_children.rbegin(); it != object->m_children.rend(); ++it)
            stack.emplace_back(it->get(), object);
    }
}

// Hands ownership to the caller, so dropping the result deletes the object and everything under
// it. Empty when the object is not in the list it should be in.
std::unique_ptr<GameObject> Engine::Unlink(GameObject* object)
{
    auto& list = object->m_parent ? object->m_parent->m_children : m_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            object->m_parent = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void Engine::Reparent(GameObject* object, GameObject* parent)
{
    if (object->m_destroyed || object->m_parent == parent) return;
    if (parent && parent->m_destroyed) throw std::logic_error("SetParent to a destroyed object");
    // Walks from the new parent up to its root. With A above B above C, moving A under C visits C,
    // B, A and throws; moving an object under itself is caught at the first step.
    for (GameObject* p = parent; p; p = p->m_parent)
        if (p == object) throw std::logic_error("SetParent would make \"" + object->m_name + "\" its own ancestor");
    const bool was = object->IsActiveInHierarchy();
    std::unique_ptr<GameObject> owned = Unlink(object);
    if (!owned) return;
    if (parent) {
        object->m_parent = parent;
        parent->m_children.push_back(std::move(owned));
    } else {
        m_roots.push_back(std::move(owned));
    }
    // Must precede the notices, since ActivateTree skips objects that are not active in the
    // hierarchy. A move that leaves the state unchanged sends no notices.
    object->UpdateActiveInHierarchy();
    const bool now = object->IsActiveInHierarchy();
    if (was && !now) DeactivateTree(object);
    if (!was && now) ActivateTree(object);
}

void Engine::CollectSubtree(GameObject* object, std::vector<GameObject*>& out)
{
    // Depth first, parents before their children, siblings in order.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        out.push_back(o);
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it)
            if (!(*it)->m_destroyed) stack.push_back(it->get());
    }
}

void Engine::DestroyImmediate(GameObject* object)
{
    if (!object || object->m_destroyed) return;
    std::vector<GameObject*> tree;
    CollectSubtree(object, tree);
    // Children before parents, each object's components in order.
    std::vector<Component*> ordered;
    // The whole subtree is marked before the first notice, so a nested destroy of any part of it
    // returns at once. For R with children A and B the tree is R, A, B, and the notices go to B,
    // A, R.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        (*it)->m_destroyed = true;
        for (auto& c : (*it)->m_components)
            if (!c->m_destroyed) {
                c->m_destroyed = true;
                ordered.push_back(c.get());
            }
    }
    // Every OnDisable is sent before the first OnDestroy.
    for (Component* c : ordered)
        if (c->m_enableNotified) {
            c->m_enableNotified = false;
            Notify(c, "OnDisable", [c] { c->OnDisable(); });
        }
    for (Component* c : ordered)
        if (c->m_awoken) Notify(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Out of the registry in one pass: every destroyed component is taken out
    // as it is destroyed, so the destroyed ones still there are these.
    for (Component*& r : m_registry)
        if (r && r->m_destroyed) r = nullptr;
    for (Component* c : ordered) c->MarkDestroyed();
    for (GameObject* o : tree) o->MarkDestroyed();
    // Kept alive until CollectGarbage, because the caller may be a component of this very object.
    // The descendants stay owned by their parents and are freed along with it.
    if (auto owned = Unlink(object)) m_deadObjects.push_back(std::move(owned));
}

void Engine::DestroyImmediate(Component* c)
{
    if (!c || c->m_destroyed) return;
    c->m_destroyed = true;
    if (c->m_enableNotified) {
        c->m_enableNotified = false;
        Notify(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->m_awoken) Notify(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Nulled rather than erased; CollectGarbage later closes the gaps in a single pass.
    std::replace(m_registry.begin(), m_registry.end(), c, static_cast<Component*>(nullptr));
    c->MarkDestroyed();
    GameObject* o = c->m_gameObject;
    if (!o || o->m_destroyed) return;  // goes with its object
    auto& list = o->m_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            m_deadComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Engine::Destroy(GameObject* object)
{
    // m_destroyPending keeps a second Destroy of the same object from queueing it twice.
    if (!object || object->m_destroyed || object->m_destroyPending) return;
    object->m_destroyPending = true;
    m_pendingDestroy.emplace_back(object);
}

void Engine::Destroy(Component* component)
{
    if (!component || component->m_destroyed || component->m_destroyPending) return;
    component->m_destroyPending = true;
    m_pendingDestroy.emplace_back(component);
}

void Engine::RunDestroys()
{
    // Repeats until the queue stays empty, so a Destroy called from an OnDestroy is carried out in
    // the same phase. The swap lets notices append while the batch is being walked.
    while (!m_pendingDestroy.empty()) {
        std::vector<Ref<Object>> pending;
        pending.swap(m_pendingDestroy);
        for (auto& ref : pending) {
            // A null result fails both casts and is passed over.
            Object* o = ref.Get();
            if (auto* object = dynamic_cast<GameObject*>(o))
                DestroyImmediate(object);
            else if (auto* component = dynamic_cast<Component*>(o))
                DestroyImmediate(component);
        }
    }
}

void Engine::DontDestroyOnLoad(GameObject* object)
{
    // The flag goes on the root because DestroyAll looks at roots alone; the rest of that tree
    // survives with it.
    if (object && !object->m_destroyed) object->GetRoot()->m_persistent = true;
}

GameObject* Engine::FindRoot(const std::string& name) const
{
    for (const auto& root : m_roots)
        if (!root->m_destroyed && root->m_name == name) return root.get();
    return nullptr;
}

void Engine::DestroyAll(bool persistentToo)
{
    // With roots A, P (persistent) and B, the first pass destroys B then A, and the second P. The
    // second pass also takes roots that were created by notices of the first.
    for (int pass = 0; pass < (persistentToo ? 2 : 1); ++pass) {
        // A copy, since each DestroyImmediate takes its root out of m_roots.
        std::vector<GameObject*> roots;
        for (auto& root : m_roots) roots.push_back(root.get());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (!(*it)->m_destroyed && (pass == 1 || !(*it)->m_persistent)) DestroyImmediate(*it);
    }
}

void Engine::CollectGarbage()
{
    m_registry.erase(std::remove(m_registry.begin(), m_registry.end(), nullptr), m_registry.end());
    // The lists are moved into locals that die at the end of each turn, so destructors that retire
    // more objects fill fresh lists, and the loop goes round again.
    while (!m_deadObjects.empty() || !m_deadComponents.empty()) {
        auto objects = std::move(m_deadObjects);
        auto components = std::move(m_deadComponents);
        m_deadObjects.clear();
        m_deadComponents.clear();
    }
}

// ---- frame phases ---------------------------------------------------------

void Engine::ProcessEvents()
{
    m_input.BeginFrame();
    std::vector<HostEvent> events;
    m_backend->PollEvents(events);
    for (const HostEvent& e : events) {
        switch (e.type) {
        case HostEvent::Type::Resize:
            // A resize event carries the new width in x and the height in y.
            m_screen.OnResized(static_cast<int>(e.x), static_cast<int>(e.y));
            break;
        case HostEvent::Type::Pause:
            // Repeated pause events give a single notice, and the flag is already set when the
            // components hear of it.
            if (!m_paused) {
                m_paused = true;
                NotifyAll("OnApplicationPause", [](Component* c) { c->OnApplicationPause(true); });
            }
            break;
        case HostEvent::Type::Resume:
            if (m_paused) {
                m_paused = false;
                NotifyAll("OnApplicationPause", [](Component* c) { c->OnApplicationPause(false); });
            }
            break;
        case HostEvent::Type::Quit:
            // Just a request: the remaining events and the rest of the frame still run.
            RequestQuit();
            break;
        default:
            m_input.Apply(e);
            break;
        }
    }
}

void Engine::RunPosted()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        // Swapped out under the lock but run outside it, so work may call Post without deadlock;
        // what it posts runs in the next frame that is not paused.
        work.swap(m_posted);
    }
    for (auto& w : work) Guard("posted work", w);
}

std::vector<Component*> Engine::Snapshot(bool byExecutionOrder) const
{
    // Callers walk this copy, so notices may add or destroy components freely. A destroyed one
    // stays in the copy, which is why callers test m_destroyed before each notice.
    std::vector<Component*> list;
    list.reserve(m_registry.size());
    for (Component* c : m_registry)
        if (c) list.push_back(c);
    // The sort is stable, so equal orders keep creation order: A (0), B (-100), C (0) gives B, A,
    // C.
    if (byExecutionOrder)
        std::stable_sort(list.begin(), list.end(),
                         [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    return list;
}

void Engine::NotifyAll(const char* notice, const std::function<void(Component*)>& call)
{
    // Disabled components are notified too, unlike in ForEachStarted, as long as they are awoken
    // and their object is active.
    for (Component* c : Snapshot(true))
        if (!c->m_destroyed && c->m_awoken && c->m_gameObject->IsActiveInHierarchy())
            Notify(c, notice, [&] { call(c); });
}

void Engine::RunStarts()
{
    // Components that appear during a Start get theirs in the same phase.
    for (bool any = true; any;) {
        any = false;
        for (Component* c : Snapshot(true)) {
            // A component that is inactive or disabled now is not lost; it is looked at again in
            // later frames until it can start.
            if (c->m_destroyed || c->m_started || !c->m_awoken || !c->IsActiveAndEnabled()) continue;
            c->m_started = true;
            any = true;
            Notify(c, "Start", [c] { c->Start(); });
        }
    }
}

template <class F>
void Engine::ForEachStarted(const char* notice, F&& call)
{
    // The state is tested just before each call, so a component disabled by an earlier Update in
    // this pass is already left out.
    for (Component* c : Snapshot(true))
        if (!c->m_destroyed && c->m_started && c->IsActiveAndEnabled()) Notify(c, notice, [&] { call(c); });
}

void Engine::Render()
{
    Renderer& renderer = m_backend->BeginRender(m_screen.Width(), m_screen.Height());
    renderer.Clear(Color{0, 0, 0, 1});
    std::vector<GameObject*> roots;
    for (auto& root : m_roots) roots.push_back(root.get());
    for (GameObject* root : roots) RenderTree(root, renderer);
    for (std::size_t i = 0; i < m_renderPasses.size(); ++i) Guard("render pass", [&] { m_renderPasses[i].second(renderer); });
    m_backend->Present();
}

void Engine::RenderTree(GameObject* top, Renderer& renderer)
{
    std::vector<GameObject*> stack{top};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        // Testing the object's own flag is enough: the walk begins at the roots, and an inactive
        // object's children are never pushed.
        if (object->m_destroyed || !object->m_activeSelf) continue;
        for (std::size_t i = 0; i < object->m_components.size(); ++i) {
            Component* c = object->m_components[i].get();
            // Start is not required, so a component awoken during this frame's updates is drawn
            // before its Start.
            if (!c->m_destroyed && c->m_enabled && c->m_awoken) Notify(c, "OnRender", [&] { c->OnRender(renderer); });
        }
        for (auto it = object->m_children.rbegin(); it != object->m_children.rend(); ++it) stack.push_back(it->get());
    }
}

bool Engine::LoadScene(const std::string& name)
{
    // An unknown name is refused without disturbing an earlier request. Of several valid requests
    // in one frame, the last wins.
    if (!m_scenes.count(name)) {
        std::fprintf(stderr, "error: no scene named \"%s\"\n", name.c_str());
        return false;
    }
    m_pendingScene = name;
    m_scenePending = true;
    return true;
}

void Engine::DoLoadScene(const std::string& name)
{
    // Looked up before anything is destroyed, so an unknown name leaves the current scene as it
    // was.
    auto it = m_scenes.find(name);
    if (it == m_scenes.end()) {
        std::fprintf(stderr, "error: no scene named \"%s\"\n", name.c_str());
        return;
    }
    DestroyAll(false);
    m_activeScene = name;
    // A builder that throws is reported, and whatever it had built by then stays as the active
    // scene.
    Guard("scene builder", it->second);
}

}  // namespace platform
