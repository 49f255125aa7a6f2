/*
 * Ties one loaded layout to the code that drives it. Load asks for the layout, and its completion
 * callback hands the root to Attach, which finds the control table that input, selection and
 * orientation changes then go through; the last Unload, Dispose and the destructor end in
 * ReleaseLayout. Waits on animators and repeated scrolling run as functions in the view's own
 * list, which AddUpdateFunc hooks into the global per-frame list and UpdateFunc runs. Selection
 * relays and load callbacks reach the view through the shared cell m_self, which the destructor
 * sets to null.
 */
#include "frame/ViewBase.h"

#include <algorithm>
#include <cstdio>

#include "frame/DescriptionView.h"
#include "frame/MenuSoundView.h"
#include "frame/ViewManager.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::Object;
using platform::ui::Selectable;

// ---- selection relay ----------------------------------------------------------

void ViewBase::OnSelectComponent::Set(ViewBase* view, LabelIndex labelIndex)
{
    // A relay sits on a control and can outlive the view, so it holds the view's cell weakly
    // instead of a plain pointer; View() then gives none once the view is gone.
    m_viewBase = view ? std::weak_ptr<ViewBase*>(view->m_self) : std::weak_ptr<ViewBase*>();
    m_labelIndex = labelIndex;
}

ViewBase* ViewBase::OnSelectComponent::View() const
{
    auto self = m_viewBase.lock();
    return self ? *self : nullptr;
}

void ViewBase::OnSelectComponent::OnSelect(platform::ui::BaseEventData&)
{
    // The view object can still exist after Dispose, hence the second test.
    if (ViewBase* view = View(); view && !view->IsDisposed()) view->OnSelect(m_labelIndex.label, m_labelIndex.index);
}

// ---- life cycle -----------------------------------------------------------------

ViewBase::ViewBase() : m_self(std::make_shared<ViewBase*>(this)) {}

ViewBase::~ViewBase()
{
    *m_self = nullptr;
    // The global entry is bound to this object's address, so it has to be withdrawn before the
    // object goes.
    if (m_updateFuncList) SystemManager::RemoveUpdateFunc(UpdateFunc::Member(this, &ViewBase::UpdateFunc));
    m_updateFuncList.reset();
    ReleaseLayout();
}

void ViewBase::Dispose()
{
    m_disposed = true;
    if (m_updateFuncList) {
        SystemManager::RemoveUpdateFunc(UpdateFunc::Member(this, &ViewBase::UpdateFunc));
        m_updateFuncList.reset();
    }
    // Done while the layout still exists. Relays on controls registered from elsewhere would not
    // go with the layout, so they are destroyed one by one.
    ResetSelectCallback();
    ReleaseLayout();
}

// Works for a layout from either source. One that was loaded is destroyed through its handle; one
// adopted by SetupOutside has no handle, so its object stays and just the control table is
// forgotten.
void ViewBase::ReleaseLayout()
{
    if (m_resHandle) {
        m_resHandle->Dispose();  // the loader destroys the instance
        m_resHandle.reset();
    }
    m_collection.Reset();
}

ViewComponentCollection* ViewBase::FindCollection(GameObject* root) const
{
    return root->GetComponentInChildren<ViewComponentCollection>(true);
}

// LoadEnd comes last, so an override finds the control table and canvas group in place and the
// root already hidden.
void ViewBase::Attach(GameObject* root)
{
    m_rootObject = root;
    m_collection = FindCollection(root);
    auto* group = root->AddComponent<platform::ui::CanvasGroup>();
    group->interactable = false;
    m_canvasGroup = group;
    root->SetActive(false);
    LoadEnd();
}

std::shared_ptr<WaitAwaitable> ViewBase::Load(GameObject* parent, bool instantiateInWorldSpace)
{
    // Counted before the outcome is known: a load that fails still holds a reference and needs its
    // own Unload.
    ++m_refCount;
    // A handle that is still loading is kept, so a second Load in the meantime shares it and waits
    // for the same layout.
    if (m_resHandle && m_resHandle->IsCompleted() &&
        (m_resHandle->GetStatus() != ResourceManager::Status::Succeeded || !m_resHandle->Result())) {
        // The layout did not load: this holder asks for it again.
        m_resHandle->Dispose();
        m_resHandle.reset();
        m_collection.Reset();
    }
    if (!m_resHandle) {
        RegisterFrameComponents();
        auto handle = ResourceManager::InstantiateAsync(ResourceName(), parent, instantiateInWorldSpace);
        // Stored before the callback is registered, because the callback compares its handle with
        // m_resHandle; if it ran at once, it would otherwise take its own load for an outdated
        // one.
        m_resHandle = handle;
        std::weak_ptr<ResourceHandle<GameObject*>> weak = handle;
        auto self = std::weak_ptr<ViewBase*>(m_self);
        // Both captures are weak. The view may be gone by the time the load ends, and a strong
        // handle stored in its own callback would keep itself alive. The comparison with
        // m_resHandle drops a result that arrives after an Unload or a newer Load.
        handle->OnCompleted([self, weak] {
            auto view = self.lock();
            auto h = weak.lock();
            if (!view || !*view || !h || (*view)->m_resHandle != h) return;
            GameObject* root = h->Result();
            if (h->GetStatus() != ResourceManager::Status::Succeeded || !root) {
                std::fprintf(stderr, "error: the layout \"%s\" did not load: %s\n", (*view)->ResourceName().c_str(),
                             h->OperationException().value_or("no root object").c_str());
                return;
            }
            (*view)->Attach(root);
        });
    }
    return std::make_shared<WaitAwaitable>(m_resHandle);
}

void ViewBase::Unload()
{
    // Surplus calls are ignored, so the count stays at zero or above. After two Loads the first
    // Unload takes the count from 2 to 1 and keeps the layout; the second releases it.
    if (m_refCount <= 0) return;
    if (m_refCount == 1) {
        m_refCount = 0;
        ReleaseLayout();
        return;
    }
    --m_refCount;
}

void ViewBase::SetupOutside(GameObject* obj)
{
    if (obj) Attach(obj);
}

// ---- controls -------------------------------------------------------------------

std::vector<Object*> ViewBase::GetComponents(int label, int index) const
{
    std::vector<Object*> out;
    ViewComponentCollection* c = Collection();
    if (!c || !c->components) return out;
    if (index < 0) {
        if (const auto* list = c->components->GetArray(label, LayoutOrientation::Both))
            for (const auto& r : *list)
                if (Object* o = r.Get()) out.push_back(o);
        return out;
    }
    // Landscape comes first, which decides the animator PlayAnimator waits for when both copies
    // have a usable one.
    Object* landscape = c->components->Get(label, LayoutOrientation::Landscape, index);
    Object* portrait = c->components->Get(label, LayoutOrientation::Portrait, index);
    if (landscape) out.push_back(landscape);
    if (portrait && portrait != landscape) out.push_back(portrait);
    return out;
}

// ---- showing and input -------------------------------------------------------------

void ViewBase::SetActive(bool active)
{
    // The canvas is chosen before the root is shown, so the root does not come up with the
    // arrangement of an earlier orientation.
    SetActiveCanvas(SystemManager::GetScreenOrientation());
    if (GameObject* root = RootObject()) root->SetActive(active);
}

void ViewBase::SetActiveCanvas(SystemManager::ScreenOrientation o)
{
    ViewComponentCollection* c = Collection();
    if (!c) return;
    // The canvas's enabled flag alone picks the arrangement; the objects of both roots are made
    // active. An animator in the arrangement that is not drawn can therefore still pass
    // SelectAnimator, and both copies receive the same parameters.
    if (platform::ui::Canvas* l = c->LandscapeRoot()) {
        l->SetEnabled(o == SystemManager::ScreenOrientation::Landscape);
        l->GetGameObject()->SetActive(true);
    }
    if (platform::ui::Canvas* p = c->PortraitRoot()) {
        p->SetEnabled(o == SystemManager::ScreenOrientation::Portrait);
        p->GetGameObject()->SetActive(true);
    }
}

void ViewBase::SetInteractable(bool interactable)
{
    if (platform::ui::CanvasGroup* g = m_canvasGroup.Get()) g->interactable = interactable;
}

bool ViewBase::IsInteractable() const
{
    const platform::ui::CanvasGroup* g = m_canvasGroup.Get();
    return g && g->interactable;
}

// The layers must be equal: a view on a higher or lower layer than the manager's gets no input.
bool ViewBase::IsEnableInput() const { return IsInteractable() && GetInputLayer() == ViewManager::InputLayer(); }

ViewBase::LabelIndex ViewBase::MapSelectable(Selectable* selectable)
{
    LabelIndex li = LabelIndex::Default();
    if (!selectable || !selectable->IsAlive() || selectable->IsDestroyed()) return li;
    // Searched before the table, so a registration can give a control of the layout another label
    // and index.
    if (m_addSelectbles)
        for (const auto& [s, registered] : *m_addSelectbles)
            if (s.Get() == selectable) return registered;
    if (ViewComponentCollection* c = Collection()) c->Contains(selectable, li);
    return li;
}

// True means that OnInput was called, not that a control was found. With nothing selected the
// override receives label 0 and index 0, so it can't tell this from a real control with that key.
bool ViewBase::OnInput(Selectable* obj, const InputState& inputState)
{
    if (!Collection() || !IsInteractable()) return false;
    const LabelIndex li = MapSelectable(obj);
    OnInput(li.label, li.index, inputState);
    return true;
}

void ViewBase::AddSelectable(Selectable* selectable, int label, int index, LayoutOrientation orientation)
{
    if (!selectable) return;
    if (!m_addSelectbles) m_addSelectbles.emplace();
    const LabelIndex li{label, index, orientation};
    bool replaced = false;
    // Registering a control again changes its key in place, so a control has one entry in the
    // list.
    for (auto& entry : *m_addSelectbles)
        if (entry.first.Get() == selectable) {
            entry.second = li;
            replaced = true;
        }
    if (!replaced) m_addSelectbles->emplace_back(selectable, li);
    // Before SetupSelectCallback has run there is no relay to make; that method later goes through
    // m_addSelectbles and makes it.
    if (m_selectCallback) StoreRelay(li, AddOnSelectComponent(selectable, li));
}

void ViewBase::StoreRelay(const LabelIndex& li, OnSelectComponent* relay)
{
    // A later equal key replaces the relay stored under the first equal key
    // (the stored key stays).
    auto& map = *m_selectCallback;
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == li; });
    if (it != map.end())
        it->second = relay;
    else
        map.emplace_back(li, relay);
}

void ViewBase::RemoveSelectable(Selectable* selectable)
{
    if (!m_addSelectbles || !selectable) return;
    auto it = std::find_if(m_addSelectbles->begin(), m_addSelectbles->end(), [&](const auto& e) { return e.first.Get() == selectable; });
    if (it == m_addSelectbles->end()) return;
    if (m_selectCallback) {
        const LabelIndex li = it->second;
        auto& map = *m_selectCallback;
        auto r = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == li; });
        if (r != map.end()) map.erase(r);  // the relay stays on the control
    }
    m_addSelectbles->erase(it);
}

// A control carries one relay for this purpose. An existing one is pointed at the latest view and
// key, so the last caller decides what a selection reports.
ViewBase::OnSelectComponent* ViewBase::AddOnSelectComponent(Selectable* selectable, LabelIndex labelIndex)
{
    GameObject* o = selectable->GetGameObject();
    OnSelectComponent* relay = o->GetComponent<OnSelectComponent>();
    if (!relay) relay = o->AddComponent<OnSelectComponent>();
    relay->Set(this, labelIndex);
    return relay;
}

void ViewBase::ResetSelectCallback()
{
    if (!m_selectCallback) return;
    platform::Engine* engine = platform::Engine::Current();
    // Destroyed at once, not at the end of the frame: SetupSelectCallback calls this first and
    // then looks for relays on the same controls, where it could otherwise pick up one about to
    // vanish.
    for (auto& [li, relay] : *m_selectCallback)
        if (OnSelectComponent* r = relay.Get(); r && engine) engine->DestroyImmediate(r);
    m_selectCallback.reset();
}

void ViewBase::SetupSelectCallback()
{
    // Starts from nothing, so calling this again after the controls have changed leaves no relay
    // under an old key.
    ResetSelectCallback();
    ViewComponentCollection* c = Collection();
    if (!c) return;
    m_selectCallback.emplace();
    if (c->components)
        for (const auto& record : c->components->componentList)
            for (const auto& r : record.components) {
                auto* s = dynamic_cast<Selectable*>(r.Get());
                if (!s) continue;
                LabelIndex li;
                // The control gives a key, and the key is looked up again. The relay goes on the
                // control the table answers with, which need not be the one the loop stands on.
                c->Contains(s, li);
                auto* target = c->GetComponent<Selectable>(li.label, li.orientation, li.index);
                if (!target) continue;
                StoreRelay(li, AddOnSelectComponent(target, li));
            }
    // Registrations come after the table, so on a control found in both the relay ends up with the
    // registered key, in line with MapSelectable.
    if (m_addSelectbles)
        for (const auto& [s, li] : *m_addSelectbles)
            if (Selectable* selectable = s.Get()) StoreRelay(li, AddOnSelectComponent(selectable, li));
}

// ---- orientation and language -------------------------------------------------------

void ViewBase::ChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, Selectable* selectable)
{
    if (!Collection()) return;
    SetActiveCanvas(screenOrientation);
    // The old copy is turned into a key and the key into the new copy. If the landscape control
    // with label 3, index 1 is selected and the screen turns to portrait, the hook gets (3, 1) and
    // the base version selects the portrait control stored there. With nothing selected the key is
    // label 0, index 0.
    const LabelIndex li = MapSelectable(selectable);
    OnChangeScreenOrientation(screenOrientation, li.label, li.index);
}

void ViewBase::OnChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, int selectLabel, int selectIndex)
{
    ViewComponentCollection* c = Collection();
    if (!c) return;
    const LayoutOrientation o = ViewComponentCollection::ConvOrientation(screenOrientation);
    if (Selectable* s = c->GetComponent<Selectable>(selectLabel, o, selectIndex)) {
        s->Select();
        return;
    }
    // Reached when the table has no such control. A registration for Both fits either orientation,
    // and the first one that fits ends the search.
    if (!m_addSelectbles) return;
    for (const auto& [ref, li] : *m_addSelectbles) {
        if (li.label != selectLabel || li.index != selectIndex) continue;
        if (li.orientation != LayoutOrientation::Both && li.orientation != o) continue;
        if (Selectable* s = ref.Get()) s->Select();
        return;
    }
}

void ViewBase::ChangeLanguage(SystemSave::Language language)
{
    if (GameObject* root = RootObject()) {
        std::vector<ILanguageReload*> texts;
        platform::ui::GetComponentsInChildren(root, texts, true);
        for (ILanguageReload* t : texts) t->Reload();
    }
    // Called after the layout's texts have reloaded, so what an override writes into them is not
    // overwritten by this change. It is called even without a layout.
    OnChangeLanguage(language);
}

// ---- per-frame functions ----------------------------------------------------------

void ViewBase::AddUpdateFunc(::UpdateFunc func)
{
    // The global entry is made together with the list, so three functions added in a row share one
    // global entry and keep their order among themselves.
    if (!m_updateFuncList) {
        m_updateFuncList = std::make_shared<UpdateFuncList>();
        SystemManager::AddUpdateFunc(::UpdateFunc::Member(this, &ViewBase::UpdateFunc));
    }
    m_updateFuncList->Add(std::move(func));
}

// The blanked entry still counts, so the view stays in the global list until its next pass has
// dropped it.
void ViewBase::RemoveUpdateFunc(const ::UpdateFunc& func)
{
    if (m_updateFuncList) m_updateFuncList->Remove(func);
}

bool ViewBase::UpdateFunc()
{
    if (!m_updateFuncList) return false;
    // Held here: a function may dispose the view while the list runs.
    std::shared_ptr<UpdateFuncList> list = m_updateFuncList;
    list->RunPass();
    if (list->Count() > 0) return false;
    // If a function disposed the view and something was added afterwards, the member is a new list
    // with a global entry of its own and must stay. Returning true ends just the entry that is
    // running now.
    if (m_updateFuncList == list) m_updateFuncList.reset();
    return true;
}

// ---- animators --------------------------------------------------------------------

int ViewBase::GetAnimatorHash(const std::string& name)
{
    // The cache is shared by all views and has no lock, so calls must come from one thread.
    auto it = animatorHash.find(name);
    if (it != animatorHash.end()) return it->second;
    const int id = platform::Animator::StringToHash(name);
    animatorHash.emplace(name, id);
    return id;
}

// Accepts a game object, an animator or another component, and for the last looks on the same
// object. Animators that are inactive or disabled are left out: they would not change state, and a
// wait on one would last the full maxWait.
platform::Animator* ViewBase::SelectAnimator(Object* component)
{
    if (!component || !component->IsAlive()) return nullptr;
    GameObject* object = dynamic_cast<GameObject*>(component);
    if (!object)
        if (auto* c = dynamic_cast<platform::Component*>(component)) object = c->GetGameObject();
    if (!object || !object->IsActiveInHierarchy()) return nullptr;
    platform::Animator* animator = dynamic_cast<platform::Animator*>(component);
    if (!animator) animator = object->GetComponent<platform::Animator>();
    if (!animator || !animator->IsEnabled()) return nullptr;
    return animator;
}

std::vector<platform::Animator*> ViewBase::SelectAnimators(const std::vector<Object*>& components)
{
    std::vector<platform::Animator*> out;
    for (Object* c : components)
        if (platform::Animator* a = SelectAnimator(c)) out.push_back(a);
    return out;
}

std::vector<platform::Animator*> ViewBase::GetAnimators(int label, int index) const { return SelectAnimators(GetComponents(label, index)); }

platform::Animator* ViewBase::GetAnimator(int label, int index, SystemManager::ScreenOrientation screenOrientation) const
{
    ViewComponentCollection* c = Collection();
    if (!c || !c->components) return nullptr;
    return SelectAnimator(c->components->Get(label, ViewComponentCollection::ConvOrientation(screenOrientation), index));
}

template <class F>
void ViewBase::PlayAnimator(const std::vector<Object*>& components, const std::string& name, F&& set,
                            EndCallback endCallback, float maxWait)
{
    const std::vector<platform::Animator*> animators = SelectAnimators(components);
    const int id = GetAnimatorHash(name);
    for (platform::Animator* a : animators) set(*a, id);
    // Each animator gets the parameter, but the first alone is waited for. With no usable animator
    // the callback runs before this returns, so a caller that keeps a playing flag must set it
    // before the call, as TransitionView::Play does.
    if (endCallback) WaitAnimator(animators.empty() ? nullptr : animators.front(), std::move(endCallback), maxWait);
}

void ViewBase::PlayAnimator_SetBool(int label, int index, const std::string& name, bool value, EndCallback endCallback,
                                    float maxWait)
{
    PlayAnimator_SetBool(GetComponents(label, index), name, value, std::move(endCallback), maxWait);
}

void ViewBase::PlayAnimator_SetBool(const std::vector<Object*>& components, const std::string& name, bool value,
                                    EndCallback endCallback, float maxWait)
{
    PlayAnimator(components, name, [value](platform::Animator& a, int id) { a.SetBool(id, value); }, std::move(endCallback),
                 maxWait);
}

void ViewBase::PlayAnimator_SetTrigger(int label, int index, const std::string& name, EndCallback endCallback, float maxWait)
{
    PlayAnimator_SetTrigger(GetComponents(label, index), name, std::move(endCallback), maxWait);
}

void ViewBase::PlayAnimator_SetTrigger(const std::vector<Object*>& components, const std::string& name,
                                       EndCallback endCallback, float maxWait)
{
    PlayAnimator(
        components, name,
        [](platform::Animator& a, int id) {
            a.ResetTrigger(id);
            a.SetTrigger(id);
        },
        std::move(endCallback), maxWait);
}

void ViewBase::PlayAnimator_SetInteger(int label, int index, const std::string& name, int value, EndCallback endCallback,
                                       float maxWait)
{
    PlayAnimator_SetInteger(GetComponents(label, index), name, value, std::move(endCallback), maxWait);
}

void ViewBase::PlayAnimator_SetInteger(const std::vector<Object*>& components, const std::string& name, int value,
                                       EndCallback endCallback, float maxWait)
{
    PlayAnimator(components, name, [value](platform::Animator& a, int id) { a.SetInteger(id, value); },
                 std::move(endCallback), maxWait);
}

// Waits in two steps: first for the animator to leave the state it is in now, then for the state
// it enters to play through. Call it right after setting the parameter, while the old state is
// still current; called later, it would take the new state for the one to leave.
void ViewBase::WaitAnimator(platform::Animator* animator, EndCallback endCallback, float maxWait)
{
    if (!animator) {
        if (endCallback) endCallback();
        return;
    }
    // Held through a shared pointer, so copies of the per-frame function work on the same timer
    // and callback.
    struct Wait {
        platform::Ref<platform::Animator> animator;
        EndCallback endCallback;
        float maxWait;
        float timer = 0;
        bool left = false;
        // First the state to leave, later the state being watched.
        int state;
    };
    auto wait = std::make_shared<Wait>(
        Wait{platform::Ref<platform::Animator>(animator), std::move(endCallback), maxWait, 0, false,
             animator->GetCurrentAnimatorStateInfo(0).fullPathHash});
    AddUpdateFunc([wait]() -> bool {
        auto finish = [&] {
            // Taken out before the call, so it never runs twice.
            EndCallback cb = std::move(wait->endCallback);
            wait->endCallback = nullptr;
            if (cb) cb();
            return true;
        };
        wait->timer += platform::Time::DeltaTime();
        // Tested before the animator's state, so it also ends a wait whose parameter caused no
        // change of state. With maxWait 3 and frames of 0.5 seconds the sixth run finishes; with 0
        // the first one does.
        if (wait->timer >= wait->maxWait) return finish();
        platform::Animator* a = wait->animator.Get();
        if (!a) return finish();  // the animator is gone: nothing more to wait for
        const platform::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        if (!wait->left) {
            if (info.fullPathHash == wait->state) return false;
            wait->left = true;
            wait->state = info.fullPathHash;
        }
        // Checked in the same run that saw the change. A time of 0.4 in the watched state keeps
        // waiting, 1.0 or more finishes, and so does a move to a third state whatever its time.
        if (info.fullPathHash == wait->state && info.normalizedTime < 1.0f) return false;
        return finish();
    });
}

// ---- scrolling ------------------------------------------------------------------------

platform::ui::RectTransform* ViewBase::ScrollItemVisible(platform::ui::RectTransform* itemRect)
{
    using platform::ui::RectTransform;
    if (!itemRect || !itemRect->IsAlive()) return itemRect;
    auto* scroll = platform::ui::GetComponentInParent<platform::ui::ScrollRect>(itemRect->GetGameObject());
    if (!scroll) return itemRect;
    RectTransform* content = scroll->content.Get();
    RectTransform* viewport = scroll->Viewport();
    if (!content || !viewport) return itemRect;
    const float hc = content->GetRect().height, hv = viewport->GetRect().height;
    // Nothing to scroll, and the division by hc - hv below would have no usable divisor.
    if (hc <= hv) return itemRect;
    float h = itemRect->GetRect().height;
    float y = itemRect->GetLocalPosition().y;
    RectTransform* current = itemRect;
    // Carries the item's position and height up to the content's space, one parent at a time. An
    // item at y -50 with height 40, in a group at -200 with scale 0.5, becomes y -225 and height
    // 20.
    while (current->Parent() != content) {
        RectTransform* parent = current->Parent();
        if (!parent) return itemRect;  // not inside the content: nothing to do
        y = y * parent->localScale.y + parent->GetLocalPosition().y;
        h = h * parent->localScale.y;
        current = parent;
    }
    // How far the item's position lies below the viewport's top edge. The sums take that position
    // as the item's middle, so it is fully visible when d - half is at least 0 and d + half at
    // most hv.
    const float d = hv * (1 - viewport->pivot.y) - content->GetLocalPosition().y - y;
    const float half = h / 2;
    // How far the content's top must lie above the viewport's top: the first case aligns the
    // item's upper edge, the second its lower edge.
    float c;
    if (d - half < 0)
        c = -y - half;
    else if (d + half > hv)
        c = half - y - hv;
    else
        return current;
    // The position is 1 at the top and 0 at the bottom. With hv 300, hc 1000, viewport pivot 1,
    // content at 0 and an item of height 100 at y -650, d is 650 and c is 400, which gives 1 -
    // 400/700, about 0.43.
    scroll->SetVerticalNormalizedPosition(std::clamp(1 - c / (hc - hv), 0.0f, 1.0f));
    return current;
}

void ViewBase::SetScrollItemVisiblePos(platform::ui::RectTransform* itemRect, bool nextFrame)
{
    // For a nested item the result is the content's direct child that holds it, and the later runs
    // aim at that child.
    platform::ui::RectTransform* target = ScrollItemVisible(itemRect);
    if (!nextFrame) return;
    auto runs = std::make_shared<int>(0);
    platform::Ref<platform::ui::RectTransform> ref(target);
    // Each run measures the rects afresh, so it takes in sizes changed since the first call. Added
    // from inside the view's pass, the first run comes in that same pass, because RunPass reaches
    // appended entries.
    AddUpdateFunc([this, ref, runs]() -> bool {
        if (platform::ui::RectTransform* t = ref.Get()) ScrollItemVisible(t);
        return ++*runs >= 2;
    });
}

// ---- the shared menu sounds and help line --------------------------------------------

void ViewBase::PlayMenuSe(MenuSeType seType, EndCallback callback)
{
    // The callback runs on the paths without a view too, so a caller that waits for it is not left
    // hanging.
    if (!ViewManager::IsExist(ViewTypeOf<MenuSoundView>())) {
        if (callback) callback();
        return;
    }
    auto view = ViewManager::Bind<MenuSoundView>();
    if (view)
        view->PlaySe(seType, std::move(callback));
    else if (callback)
        callback();
    // Gives back the binding taken above, also when Bind returned none; the two calls must stay
    // paired.
    ViewManager::Unbind<MenuSoundView>();
}

std::shared_ptr<DescriptionSetTextWork> ViewBase::OpenDescription(GameScreenBase* bindScreen,
                                                                  std::shared_ptr<TextObject> firstText)
{
    if (!ViewManager::IsExist(ViewTypeOf<DescriptionView>())) return nullptr;
    auto view = ViewManager::Bind<DescriptionView>();
    std::shared_ptr<DescriptionSetTextWork> work = view ? view->Open(bindScreen, std::move(firstText)) : nullptr;
    // The view is bound just for the call. The caller keeps the returned work beyond it and must
    // be ready for none.
    ViewManager::Unbind<DescriptionView>();
    return work;
}

std::shared_ptr<DescriptionSetTextWork> ViewBase::GetCurrentDescription()
{
    // Asked first, so that without the view no Bind is made.
    if (!ViewManager::IsExist(ViewTypeOf<DescriptionView>())) return nullptr;
    auto view = ViewManager::Bind<DescriptionView>();
    std::shared_ptr<DescriptionSetTextWork> work = view ? view->GetCurrentWork() : nullptr;
    ViewManager::Unbind<DescriptionView>();
    return work;
}
