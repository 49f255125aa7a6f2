#include "frame/ViewBase.h"

#include "platform/Engine.h"

ViewBase::~ViewBase()
{
    ReleaseLayout();
}

void ViewBase::Dispose()
{
    m_disposed = true;
    ReleaseLayout();
}

void ViewBase::OnChangeScreenOrientation(SystemManager::ScreenOrientation, int, int) {}

std::shared_ptr<WaitAwaitable> ViewBase::Load(platform::GameObject* parent, bool)
{
    ++m_refCount;
    if (!m_rootObject) {
        // The layout stand-in: made at once, hidden, not interactable.
        platform::GameObject* root = platform::GameObject::Create(ResourceName(), parent);
        m_rootObject = root;
        m_interactable = false;
        root->SetActive(false);
        LoadEnd();
    }
    return std::make_shared<WaitAwaitable>();
}

void ViewBase::Unload()
{
    if (m_refCount <= 0) return;
    if (--m_refCount == 0) ReleaseLayout();
}

void ViewBase::ReleaseLayout()
{
    if (platform::GameObject* root = m_rootObject.Get()) {
        if (platform::Engine* engine = platform::Engine::Current()) engine->DestroyImmediate(root);
    }
    m_rootObject.Reset();
}

void ViewBase::SetActive(bool active)
{
    if (platform::GameObject* root = m_rootObject.Get()) root->SetActive(active);
}

void ViewBase::ChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation)
{
    if (!m_rootObject) return;  // no layout: nothing to switch
    OnChangeScreenOrientation(screenOrientation, 0, 0);
}

void ViewBase::ChangeLanguage(SystemSave::Language language)
{
    OnChangeLanguage(language);
}
