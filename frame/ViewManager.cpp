/*
 * Keeps a reference-counted list of views in one static instance and walks that list to pass on
 * input, orientation and language changes. Without the instance, Bind gives null and the unbinds
 * and walks do nothing. Bind appends an entry at a type's first use; the last Unbind empties the
 * entry but leaves it in place, so an index stays valid for the walks while the instance lives.
 */
#include "frame/ViewManager.h"

#include "save/SaveDataManager.h"

void ViewManager::Create()
{
    if (!s_instance) s_instance.reset(new ViewManager());
}

void ViewManager::Release()
{
    if (!s_instance) return;
    // The list is moved out and the instance cleared before any view is disposed, so a Dispose
    // that calls Bind or Unbind finds no manager and cannot change the list being walked.
    auto views = std::move(s_instance->m_views);
    s_instance.reset();
    for (auto& entry : views)
        if (entry.second.view) entry.second.view->Dispose();
}

ViewManager::ViewWork* ViewManager::Find(ViewType viewType)
{
    for (auto& entry : m_views)
        if (entry.first == viewType) return &entry.second;
    return nullptr;
}

bool ViewManager::IsExist(ViewType viewType)
{
    return s_instance && s_instance->Find(viewType) != nullptr;
}

int ViewManager::BindCount(ViewType viewType)
{
    ViewWork* work = s_instance ? s_instance->Find(viewType) : nullptr;
    return work ? work->refCount : 0;
}

std::shared_ptr<ViewBase> ViewManager::Bind(ViewType viewType)
{
    if (!s_instance || !viewType) return nullptr;
    ViewWork* work = s_instance->Find(viewType);
    if (!work) {
        s_instance->m_views.emplace_back(viewType, ViewWork{});
        // Taken after the append, which may move the entries in memory.
        work = &s_instance->m_views.back().second;
    }
    if (work->refCount > 0) {
        ++work->refCount;
        return work->view;
    }
    work->view = viewType->create();
    work->refCount = 1;
    return work->view;
}

void ViewManager::Unbind(ViewType viewType)
{
    if (!s_instance) return;
    ViewWork* work = s_instance->Find(viewType);
    if (!work || work->refCount < 1) return;
    if (--work->refCount == 0) {
        // The entry is already empty with count 0 when Dispose runs. With two binds, the first
        // unbind only lowers 2 to 1; the second gets here.
        auto view = std::move(work->view);
        work->view.reset();
        if (view) view->Dispose();
    }
}

ViewType ViewManager::TypeOf(const ViewBase& view)
{
    for (auto& entry : m_views)
        if (*entry.first->type == typeid(view)) return entry.first;
    return nullptr;
}

void ViewManager::Unbind(const std::shared_ptr<ViewBase>& view)
{
    if (!s_instance || !view) return;
    // TypeOf compares the exact dynamic type. An unknown view gives a null type, which Find never
    // matches because Bind refuses null.
    ViewWork* work = s_instance->Find(s_instance->TypeOf(*view));
    if (!work || work->refCount < 1) return;
    if (--work->refCount == 0) {
        if (work->view == view) view->Dispose();
        work->view.reset();
    }
}

namespace {
platform::ui::Selectable* CurrentSelectable()
{
    platform::ui::EventSystem* es = platform::ui::EventSystem::Current();
    return es ? es->GetCurrentSelectable() : nullptr;
}
}  // namespace

void ViewManager::OnInput(platform::ui::Selectable* selectable, const InputState& inputState)
{
    if (!s_instance) return;
    platform::Ref<platform::ui::Selectable> selected(selectable);
    const std::size_t count = s_instance->m_views.size();
    // A handler may append entries or release the manager, so the walk uses an index, not an
    // iterator, and tests the instance again at each step.
    for (std::size_t i = 0; i < count && s_instance && i < s_instance->m_views.size(); ++i) {
        // This copy keeps the view alive if its own handler unbinds it.
        auto view = s_instance->m_views[i].second.view;
        if (view && view->GetInputLayer() == s_inputLayer) view->OnInput(selected.Get(), inputState);
    }
}

void ViewManager::DeliverInput(const InputState& inputState) { OnInput(CurrentSelectable(), inputState); }

void ViewManager::ChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation)
{
    if (!s_instance) return;
    platform::Ref<platform::ui::Selectable> selected(CurrentSelectable());
    const std::size_t count = s_instance->m_views.size();
    for (std::size_t i = 0; i < count && s_instance && i < s_instance->m_views.size(); ++i)
        if (auto view = s_instance->m_views[i].second.view) view->ChangeScreenOrientation(screenOrientation, selected.Get());
}

void ViewManager::ChangeLanguage()
{
    if (!s_instance) return;
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    const SystemSave::Language language = save ? save->Language : SystemSave::Language::Japanese;
    const std::size_t count = s_instance->m_views.size();
    for (std::size_t i = 0; i < count && s_instance && i < s_instance->m_views.size(); ++i)
        if (auto view = s_instance->m_views[i].second.view) view->ChangeLanguage(language);
}
