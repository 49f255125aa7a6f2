/*
 * Runs the debug boot menu from setup to teardown. Awake reads the settings, takes their language
 * and binds the view; Start then gives that view the scene's buttons and makes it usable. Input
 * reaches DebugView, which clicks a button or moves the selection, and the operations load a
 * scene, reset the settings or toggle the loading view. Work that finishes later goes on in
 * completion callbacks, and the menu is locked during a game start or a reset.
 */
#include "debug/DebugBoot.h"

#include "debug/DebugScene.h"
#include "frame/DialogScreen.h"
#include "frame/LoadingView.h"
#include "frame/MessageManager.h"
#include "frame/ViewManager.h"
#include "platform/Application.h"
#include "save/SaveDataManager.h"

// ---- DebugView --------------------------------------------------------------

void DebugView::LoadEnd()
{
    const std::vector<platform::ui::Text*>& versions = VersionText.All();
    if (!versions.empty() && versions.front()) versions.front()->text = "App version : " + platform::Application::Version();
    SetupSelectCallback();
}

// Returns null for an index out of range, an empty slot, or a button that is inactive or not
// interactable, so the searches can probe freely.
platform::ui::Button* DebugView::Usable(int index)
{
    const std::vector<platform::ui::Button*>& buttons = Button.All();
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    platform::ui::Button* b = buttons[static_cast<std::size_t>(index)];
    return b && b->IsActiveAndEnabled() && b->IsInteractable() ? b : nullptr;
}

void DebugView::OnInput(int label, int index, const InputState& inputState)
{
    if (label != static_cast<int>(Label::Button)) return;
    const int count = static_cast<int>(Button.All().size());
    if (index < 0 || index >= count) return;
    // Returns after the click, so a decide never also moves the selection.
    if (inputState.IsDecide()) {
        if (platform::ui::Button* b = Button.All()[static_cast<std::size_t>(index)]) b->onClick.Invoke();
        return;
    }
    // The first usable button of [from, to] walked in `step`s, or none.
    auto first = [this](int from, int to, int step) -> platform::ui::Button* {
        // The sign of step flips the end test, so an empty range ends at once: Up from index 0
        // searches from -1 to 0 and finds none.
        for (int i = from; step > 0 ? i <= to : i >= to; i += step)
            if (platform::ui::Button* b = Usable(i)) return b;
        return nullptr;
    };
    if (inputState.IsUp()) {
        platform::ui::Button* next = first(index - 1, 0, -1);
        // With 8 buttons, Up from 0 wraps to search 7 down to 1. The current button is left out,
        // so a lone usable button keeps the selection.
        if (!next && inputState.IsCrossFirst()) next = first(count - 1, index + 1, -1);
        if (next) next->Select();
    }
    if (inputState.IsDown()) {
        platform::ui::Button* next = first(index + 1, count - 1, 1);
        if (!next && inputState.IsCrossFirst()) next = first(0, index - 1, 1);
        if (next) next->Select();
    }
}

void DebugView::AddListener(OnClickListenerDelegate listener)
{
    if (!listener) return;
    m_onClickListener.push_back(listener);
    const std::vector<platform::ui::Button*>& buttons = Button.All();
    // Each relay keeps its own copy of the listener and its slot number. Null slots are skipped
    // but still counted, so the indexes match All().
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (platform::ui::Button* b = buttons[i])
            b->onClick.AddListener([listener, i] { listener(Label::Button, static_cast<int>(i)); });
}

void DebugView::RemoveAllListeners()
{
    // Clearing the list alone would not stop the relays, which hold copies.
    m_onClickListener.clear();
    for (platform::ui::Button* b : Button.All())
        if (b) b->onClick.RemoveAllListeners();
}

// ---- DebugBoot --------------------------------------------------------------

void DebugBoot::Awake()
{
    SaveDataManager::LoadSystem();
    MessageManager::ChangeLanguage(SaveDataManager::SystemSaveData()->Language);
    // The dialogs below need the menu table for their buttons.
    MessageManager::Load(MessageType::Menu);
    m_view = ViewManager::Bind<DebugView>();
}

void DebugBoot::Start()
{
    if (!m_view) return;
    m_view->SetupOutside(m_debugUIRootObj.Get());
    m_view->SetActive(true);
    m_view->SetInteractable(true);
    // The menu keys start from the first entry.
    const std::vector<platform::ui::Button*>& buttons = m_view->Button.All();
    if (!buttons.empty() && buttons.front()) buttons.front()->Select();
}

void DebugBoot::SetViewInteractable(bool interactable)
{
    if (m_view) m_view->SetInteractable(interactable);
}

void DebugBoot::GameStart()
{
    if (m_gameStarting) return;
    m_gameStarting = true;
    SetViewInteractable(false);
    SaveDataManager::LoadSystem();
    // The chain runs to its scene load whatever happens to the menu.
    MessageManager::ChangeLanguage(SaveDataManager::SystemSaveData()->Language)->OnCompleted([] {
        // One more reference to the menu table, kept across the scene change.
        MessageManager::Load(MessageType::Menu)->OnCompleted([] { debugscene::Load("Game"); });
    });
}

void DebugBoot::OnClickRomSelect() { debugscene::Load("RomSelect"); }
void DebugBoot::OnClickSixAxisTest() { debugscene::Load("SixAxisTest"); }
void DebugBoot::OnAchievementsTest() { debugscene::Load("AchievementsTest"); }
void DebugBoot::OnCreateCrashSaveData() { debugscene::Load("DebugCrashSaveData"); }

void DebugBoot::OnClickDeleteSystemSave()
{
    // Locked until the flow ends: a refusal unlocks the menu, and so does the answer to the second
    // dialog.
    SetViewInteractable(false);
    // The callbacks run later and may find this component gone, so they hold a Ref and check it
    // rather than use this.
    platform::Ref<DebugBoot> self(this);
    DialogScreen::CreateDialog(nullptr, ResetTitle, ResetQuestion, DialogButtonSet::YesNo, [self](DialogButtonId answer) {
        if (answer != DialogButtonId::Positive) {
            if (DebugBoot* boot = self.Get()) boot->SetViewInteractable(true);
            return;
        }
        SystemSaveData* save = SaveDataManager::SystemSaveData();
        save->SetDefault();
        // A full storage shows its own dialog; the second dialog still follows.
        SaveDataManager::SaveSystem();
        MessageManager::ChangeLanguage(save->Language)->OnCompleted([self] {
            DialogScreen::CreateDialog(nullptr, ResetTitle, ResetDone, DialogButtonSet::Ok, [self](DialogButtonId) {
                if (DebugBoot* boot = self.Get()) boot->SetViewInteractable(true);
            });
        });
    });
}

// An entry in m_viewList is the on/off state: the first press binds and loads the view, the next
// unloads and unbinds it.
void DebugBoot::OnClickLoadingView()
{
    const ViewType type = ViewTypeOf<LoadingView>();
    if (auto it = m_viewList.find(type); it != m_viewList.end()) {
        std::shared_ptr<ViewBase> view = it->second;
        m_viewList.erase(it);
        view->Unload();
        ViewManager::Unbind(view);
        return;
    }
    std::shared_ptr<ViewBase> view = ViewManager::Bind(type);
    if (!view) return;
    // Stored before the load completes, so a press during loading takes the unload path instead of
    // binding a second view.
    m_viewList[type] = view;
    // A weak reference does not keep a view alive that was dropped during loading, and the
    // callback then shows nothing.
    std::weak_ptr<ViewBase> weak = view;
    view->Load(SystemManager::UIRoot())->OnCompleted([weak] {
        if (std::shared_ptr<ViewBase> v = weak.lock(); v && !v->IsDisposed()) v->SetActive(true);
    });
}

void DebugBoot::OnDisable()
{
    // Emptied first, so that nothing reached from Unload or Unbind finds these views still listed.
    std::map<ViewType, std::shared_ptr<ViewBase>> views = std::move(m_viewList);
    m_viewList.clear();
    if (!ViewManager::IsCreated()) return;
    for (auto& [type, view] : views) {
        view->Unload();
        ViewManager::Unbind(view);
    }
}

void DebugBoot::OnDestroy()
{
    // Gives back the reference taken in Awake. After a completed game start chain this component's
    // two references drop to one, so the table stays loaded for the next scene.
    if (MessageManager::IsCreated()) MessageManager::Unload(MessageType::Menu);
    if (m_view && ViewManager::IsCreated()) ViewManager::Unbind(m_view);
    m_view.reset();
}
