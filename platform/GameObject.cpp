/*
 * Keeps the scene tree and decides when the engine must tell components that their activity
 * changed. Each object stores a cached active-in-hierarchy flag; SetActive refreshes it for the
 * subtree first and calls the engine only if the object's effective state really changed.
 * Attaching a component registers it, wakes it and then enables it, in that order. Walks down the
 * tree use an explicit stack, so depth does not consume call stack.
 */
#include "platform/GameObject.h"

#include <stdexcept>

#include "platform/Engine.h"

namespace platform {

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag is stored in any case, but the notice goes out only for an awoken component on an
    // active object. Attach reads the flag after Awake, so disabling a component inside its own
    // Awake suppresses OnEnable.
    if (m_destroyed || !m_gameObject || !m_awoken || !m_gameObject->IsActiveInHierarchy()) return;
    Engine& engine = m_gameObject->GetEngine();
    if (enabled)
        engine.NotifyEnable(this);
    else
        engine.NotifyDisable(this);
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && !m_destroyed && m_gameObject && m_gameObject->IsActiveInHierarchy();
}

GameObject::GameObject(Engine& engine, std::string name) : m_engine(&engine), m_name(std::move(name)) {}

GameObject::~GameObject()
{
    // What lies below goes without recursion, in the order a recursive
    // teardown would take (components first, then each child's subtree): each
    // object's children are taken over before the object itself goes.
    m_components.clear();
    std::vector<std::unique_ptr<GameObject>> stack;
    // Pushed in reverse so that the first child is popped, and so destroyed, first.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) stack.push_back(std::move(*it));
    m_children.clear();
    while (!stack.empty()) {
        std::unique_ptr<GameObject> o = std::move(stack.back());
        stack.pop_back();
        o->m_components.clear();
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) stack.push_back(std::move(*it));
        o->m_children.clear();
    }
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent)
{
    // The parent's engine wins over the current one, so a child always lives in the same engine as
    // its parent.
    Engine* engine = parent ? &parent->GetEngine() : Engine::Current();
    if (!engine) throw std::logic_error("GameObject::Create without an engine");
    return engine->NewObject(name, parent);
}

void GameObject::SetParent(GameObject* parent)
{
    m_engine->Reparent(this, parent);
}

GameObject* GameObject::FindChild(const std::string& name) const
{
    for (const auto& child : m_children)
        if (!child->m_destroyed && child->m_name == name) return child.get();
    return nullptr;
}

GameObject* GameObject::GetRoot()
{
    GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

int GameObject::GetSiblingIndex() const
{
    const auto& list = m_parent ? m_parent->m_children : m_engine->m_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& list = m_parent ? m_parent->m_children : m_engine->m_roots;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // The index counts places after the removal. Moving A to 2 in A, B, C leaves B, C and inserts
    // at 2, giving B, C, A; index 3 exceeds the remaining size 2 and also means the end.
    const std::size_t at = index < 0 || static_cast<std::size_t>(index) > list.size() ? list.size() : static_cast<std::size_t>(index);
    list.insert(list.begin() + static_cast<long>(at), std::move(self));
}

void GameObject::UpdateActiveInHierarchy()
{
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A parent is handled before its children are pushed, so its cached flag is already up to
        // date when a child reads it.
        const bool now = o->m_activeSelf && (!o->m_parent || o->m_parent->m_activeInHierarchy);
        // Below an object whose state stays, nothing changes either.
        if (o != this && now == o->m_activeInHierarchy) continue;
        o->m_activeInHierarchy = now;
        for (auto& child : o->m_children) stack.push_back(child.get());
    }
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active || m_destroyed) return;
    const bool was = IsActiveInHierarchy();
    m_activeSelf = active;
    UpdateActiveInHierarchy();
    const bool now = IsActiveInHierarchy();
    // Under an inactive parent the object's own flag changes but its effective state does not, so
    // no notices are due.
    if (was == now) return;
    if (now)
        m_engine->ActivateTree(this);
    else
        m_engine->DeactivateTree(this);
}

bool GameObject::IsPersistent() const
{
    const GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o->m_persistent;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    if (m_destroyed) throw std::logic_error("AddComponent on a destroyed object \"" + m_name + "\"");
    Component* c = component.get();
    c->m_gameObject = this;
    m_components.push_back(std::move(component));
    m_engine->Register(c);
    if (IsActiveInHierarchy()) {
        m_engine->Awaken(c);
        // Awake runs component code that may disable or destroy the component or deactivate the
        // object, so all three are checked again before enabling.
        if (c->m_enabled && !c->m_destroyed && IsActiveInHierarchy()) m_engine->NotifyEnable(c);
    }
}

}  // namespace platform
