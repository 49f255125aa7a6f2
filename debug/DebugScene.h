#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Selectable.h"

// The debug tools run in scenes of their own: "DebugBoot", "RomSelect",
// "Emu", "SixAxisTest", "AchievementsTest" and "DebugCrashSaveData". Each is
// a builder (RegisterDebugScenes) that makes one root object named after the
// scene with a DebugSceneLoader on it. The loader reads the scene's layouts
// ("Debug/<name>"), places a copy of each under the root (the user interface
// authored for the scene) and then runs the scene's setup: it makes the
// scene's components, hands them the controls they keep, and binds the
// buttons and toggles to their operations. Everything goes with the scene.
class DebugSceneLoader : public platform::Component {
public:
    // The scene's root and its layouts' copies, in the order asked for (none
    // for a layout that did not load).
    using Setup = std::function<void(platform::GameObject* scene, const std::vector<platform::GameObject*>& layouts)>;

    DebugSceneLoader(std::vector<std::string> addresses, Setup setup)
        : m_addresses(std::move(addresses)), m_setup(std::move(setup))
    {
    }

    // The setup has run.
    bool IsReady() const { return m_ready; }
    const std::vector<platform::GameObject*>& Layouts() const { return m_layouts; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoaded();
    void ReleaseHandles();

    std::vector<std::string> m_addresses;
    Setup m_setup;
    std::vector<platform::AssetHandle> m_handles;
    std::vector<platform::GameObject*> m_layouts;
    bool m_ready = false;
};

namespace debugscene {

// Makes the root of a scene and starts loading its layouts.
platform::GameObject* Make(const std::string& name, std::vector<std::string> addresses, DebugSceneLoader::Setup setup);

// The component T of the object at `path` below `root` (or below it: the
// first one in the object's tree); none when either is missing.
template <class T>
T* Find(platform::GameObject* root, const std::string& path)
{
    platform::GameObject* object = root ? platform::FindByPath(root, path) : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// Adds T on a new child of `scene` named `name`, hands it its fields through
// `fields` before it wakes, then wakes it.
template <class T, class F>
T* AddComponent(platform::GameObject* scene, const std::string& name, F&& fields)
{
    platform::GameObject* object = platform::GameObject::Create(name, scene);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    fields(*component);
    object->SetActive(true);
    return component;
}

// A click on the button calls the operation of `target` while it lives.
template <class T>
void BindClick(platform::ui::Button* button, T* target, void (T::*operation)())
{
    if (!button || !target) return;
    button->onClick.AddListener([ref = platform::Ref<T>(target), operation] {
        if (T* t = ref.Get()) (t->*operation)();
    });
}
// The same for any function.
void BindClick(platform::ui::Button* button, std::function<void()> action);

// Loads the scene `name` in place of the current one (at the start of the
// next frame).
void Load(const std::string& name);

}  // namespace debugscene
