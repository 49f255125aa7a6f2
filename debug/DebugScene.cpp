/*
 * Builds a debug scene from layout templates that load asynchronously. Make creates the root with
 * its loader, Awake requests each address, and each completion calls OnLoaded, which acts once all
 * are done: it copies the layouts under the root, releases the templates and hands the copies to
 * the setup.
 */
#include "debug/DebugScene.h"

#include <cstdio>

#include "platform/Application.h"

void DebugSceneLoader::Awake()
{
    for (const std::string& address : m_addresses)
        m_handles.push_back(platform::AssetLoader::LoadAssetAsync<platform::TemplateAsset>(address));
    // Every handle calls back; the last one to complete runs the setup.
    platform::Ref<DebugSceneLoader> self(this);
    // A callback run from inside AddCompleted could otherwise clear m_handles in the middle of the
    // loop.
    const std::vector<platform::AssetHandle> handles = m_handles;  // the setup releases them
    for (const platform::AssetHandle& handle : handles)
        handle.AddCompleted([self] {
            if (DebugSceneLoader* loader = self.Get()) loader->OnLoaded();
        });
}

void DebugSceneLoader::OnLoaded()
{
    // If all loads were done early, the first callback does the work and this stops the rest.
    if (m_ready) return;
    for (const platform::AssetHandle& handle : m_handles)
        if (!handle.IsDone()) return;
    m_ready = true;
    platform::GameObject* scene = GetGameObject();
    for (std::size_t i = 0; i < m_handles.size(); ++i) {
        const platform::AssetHandle& handle = m_handles[i];
        platform::GameObject* layout = nullptr;
        std::string error = handle.OperationException().value_or("no layout");
        if (platform::GameObject* original = handle.ResultAs<platform::TemplateAsset>().root) {
            try {
                layout = platform::Instantiate(original, scene);
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        if (!layout)
            std::fprintf(stderr, "error: the layout \"%s\" of the scene \"%s\" did not load: %s\n",
                         m_addresses[i].c_str(), scene->GetName().c_str(), error.c_str());
        // Null is pushed too, so layout i still belongs to address i; the setup must check for it.
        m_layouts.push_back(layout);
    }
    // The copies are the scene's now; the templates are not needed again.
    ReleaseHandles();
    if (m_setup) m_setup(scene, m_layouts);
}

void DebugSceneLoader::ReleaseHandles()
{
    for (const platform::AssetHandle& handle : m_handles) platform::AssetLoader::Release(handle);
    // With the list cleared, a second call releases nothing, as when OnDestroy follows a finished
    // setup.
    m_handles.clear();
}

void DebugSceneLoader::OnDestroy() { ReleaseHandles(); }

namespace debugscene {

platform::GameObject* Make(const std::string& name, std::vector<std::string> addresses, DebugSceneLoader::Setup setup)
{
    platform::GameObject* root = platform::GameObject::Create(name);
    root->AddComponent<DebugSceneLoader>(std::move(addresses), std::move(setup));
    return root;
}

void BindClick(platform::ui::Button* button, std::function<void()> action)
{
    // Calling an empty std::function would throw, so an empty action is not added.
    if (button && action) button->onClick.AddListener(std::move(action));
}

void Load(const std::string& name) { platform::SceneManager::LoadScene(name); }

}  // namespace debugscene
