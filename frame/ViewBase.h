#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "frame/Awaitable.h"
#include "frame/SystemManager.h"
#include "platform/GameObject.h"
#include "save/SystemSave.h"

class ViewBase;

// A view class as the screens name it: its name and how to make one.
struct ViewTypeInfo {
    const std::type_info* type;
    std::shared_ptr<ViewBase> (*create)();
};
using ViewType = const ViewTypeInfo*;

template <class TView>
ViewType ViewTypeOf()
{
    static const ViewTypeInfo info{&typeid(TView),
                                   [] { return std::shared_ptr<ViewBase>(std::make_shared<TView>()); }};
    return &info;
}

// Base of every view: one layout, loaded with a reference count, hidden and
// non-interactable until its screen shows it. Until the asset loader and the
// layouts exist, a layout is an empty scene object named after its address,
// made at once under the given parent; views that draw something add their
// components to it in LoadEnd.
class ViewBase {
public:
    virtual ~ViewBase();

    // Releases the view: its layout goes. A disposed view is not used again.
    virtual void Dispose();
    // Called once when a layout has been attached.
    virtual void LoadEnd() {}
    // The layout address.
    virtual std::string ResourceName() const = 0;
    virtual void SetInteractable(bool interactable) { m_interactable = interactable; }
    virtual int GetInputLayer() const { return 0; }
    virtual void OnChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, int selectLabel,
                                           int selectIndex);
    virtual void OnChangeLanguage(SystemSave::Language language) { (void)language; }

    // One more load reference; the first makes the layout under `parent`.
    // The wait completes when the layout is attached.
    std::shared_ptr<WaitAwaitable> Load(platform::GameObject* parent = nullptr, bool instantiateInWorldSpace = false);
    // One load reference less; at zero the layout is destroyed.
    void Unload();

    platform::GameObject* RootObject() const { return m_rootObject.Get(); }
    bool IsInteractable() const { return m_interactable; }
    // Shows or hides the layout root.
    void SetActive(bool active);
    int LoadCount() const { return m_refCount; }
    bool IsDisposed() const { return m_disposed; }

    // From the view manager: a new screen orientation, a new language.
    void ChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation);
    void ChangeLanguage(SystemSave::Language language);

private:
    void ReleaseLayout();

    platform::Ref<platform::GameObject> m_rootObject;
    int m_refCount = 0;
    bool m_interactable = false;
    bool m_disposed = false;
};
