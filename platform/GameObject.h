#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace platform {

class Engine;
class GameObject;
class Renderer;

// Behaviour attached to a scene object. The engine calls the notices below;
// each call is a boundary at which an exception is caught and reported, so one
// failing component never stops the others or the process.
//
// Life cycle: Awake once, when the object is first active in the hierarchy
// (at AddComponent when it already is); OnEnable / OnDisable whenever the
// component becomes or stops being active and enabled; Start once, in the
// frame's start phase before its first Update; Update, AnimatorUpdate and
// LateUpdate every frame while active and enabled; OnDestroy once when it is
// destroyed (only if it was awoken).
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return m_gameObject; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_destroyed; }

    // Components with a lower order get their per-frame calls first; the
    // system object uses a negative order so that it runs before every other
    // component.
    virtual int ExecutionOrder() const { return 0; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void AnimatorUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnRender(Renderer& renderer) { (void)renderer; }

private:
    friend class Engine;
    friend class GameObject;

    GameObject* m_gameObject = nullptr;
    std::uint64_t m_sequence = 0;   // creation order
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableNotified = false;  // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_destroyed = false;
    bool m_destroyPending = false;
};

// A named node of the scene tree. Root objects are owned by the engine,
// children by their parent, components by their object. Create objects with
// GameObject::Create; destroy them with Engine::Destroy (at the end of the
// frame) or Engine::DestroyImmediate.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active object under `parent` (a root object of the current scene
    // when `parent` is none), in the current engine.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    Engine& GetEngine() const { return *m_engine; }

    GameObject* GetParent() const { return m_parent; }
    // Moves this object under `parent` (to the roots when none), keeping its
    // components; activity notices follow from the new hierarchy.
    void SetParent(GameObject* parent);
    std::size_t GetChildCount() const { return m_children.size(); }
    GameObject* GetChild(std::size_t index) const { return m_children[index].get(); }
    // The first direct child with that name, or none.
    GameObject* FindChild(const std::string& name) const;
    GameObject* GetRoot();
    // The place among its parent's children (or among the roots), which is
    // also the drawing order of the UI: later siblings are drawn over
    // earlier ones. An index out of range moves it to the end.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    bool GetActiveSelf() const { return m_activeSelf; }
    // Active itself and below active objects only; kept up to date by
    // SetActive and SetParent, so asking costs nothing however deep it sits.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy && !m_destroyed; }
    void SetActive(bool active);

    bool IsDestroyed() const { return m_destroyed; }
    // Root objects marked persistent survive scene loads.
    bool IsPersistent() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first live component of type T on this object, or none.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // The first component of type T on this object or below it (depth first);
    // inactive objects are searched only when `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        std::vector<const GameObject*> stack{this};
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (!includeInactive && !o->IsActiveInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
            for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) stack.push_back(it->get());
        }
        return nullptr;
    }

    std::size_t GetComponentCount() const { return m_components.size(); }
    Component* GetComponentAt(std::size_t index) const { return m_components[index].get(); }

private:
    friend class Engine;
    friend class Component;

    GameObject(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Brings m_activeInHierarchy of this object and everything below it in
    // line with the active flags and the parent (only the part that changes
    // is visited).
    void UpdateActiveInHierarchy();

    Engine* m_engine;
    std::string m_name;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;  // this and every ancestor active
    bool m_persistent = false;
    bool m_destroyed = false;
    bool m_destroyPending = false;
};

}  // namespace platform
