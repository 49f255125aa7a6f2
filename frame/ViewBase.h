#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/Awaitable.h"
#include "frame/MenuSeType.h"
#include "frame/ResourceManager.h"
#include "frame/SystemManager.h"
#include "frame/UpdateFuncList.h"
#include "frame/ViewComponentCollection.h"
#include "input/InputState.h"
#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "save/SystemSave.h"

class ViewBase;
class GameScreenBase;
class TextObject;
class DescriptionSetTextWork;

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

// A component of a layout that shows a text of the current language; a
// language change tells it to fetch its text again.
class ILanguageReload {
public:
    virtual ~ILanguageReload() = default;
    virtual void Reload() = 0;
};

// Base of every view: one layout, loaded by address with a reference count,
// attached hidden and not interactable (its screen shows it), its controls
// reached through the layout's control table by label, index and
// orientation. A view keeps a list of its own per-frame functions, run by one
// pass of the global per-frame list while it has any.
class ViewBase {
public:
    using LayoutOrientation = ViewComponentCollection::Orientation;
    using LabelIndex = ViewComponentCollection::LabelIndex;
    using EndCallback = std::function<void()>;

    // One control of the view's layout, declared once as a member of the
    // view with its label (of any label enumeration) and index:
    //
    //     CachedControl<platform::ui::Button> m_ok{this, Define::ViewLabel::Dialog::Button};
    //
    // Get(orientation) is the copy in that orientation's list (none for
    // another value), Get() the copy of the current orientation, All() every
    // copy of the label in the shared list, List(orientation) every control
    // of the label in that orientation's list. Each is looked up on first use
    // and kept; it is looked up again once what it found has been destroyed
    // or the view's control table is another one (the layout was loaded
    // again). Without a layout everything is none or empty.
    template <class T>
    class CachedControl {
    public:
        template <class TLabel>
            requires std::is_enum_v<TLabel>
        CachedControl(const ViewBase* view, TLabel label, int index = 0)
            : m_view(view), m_label(static_cast<std::int32_t>(label)), m_index(index)
        {
        }
        CachedControl(const ViewBase* view, std::int32_t label, int index = 0) : m_view(view), m_label(label), m_index(index) {}
        // Tied to the view it is a member of.
        CachedControl(const CachedControl&) = delete;
        CachedControl& operator=(const CachedControl&) = delete;

        T* Get(SystemManager::ScreenOrientation orientation)
        {
            const int side = Side(orientation);
            ViewComponentCollection* table = Table();
            if (side < 0 || !table) return nullptr;
            platform::Ref<T>& cache = m_one[side];
            if (!cache) cache = table->GetComponent<T>(m_label, ViewComponentCollection::ConvOrientation(orientation), m_index);
            return cache.Get();
        }
        T* Get() { return Get(SystemManager::GetScreenOrientation()); }
        const std::vector<T*>& All() { return Controls(m_all, LayoutOrientation::Both); }
        const std::vector<T*>& List(SystemManager::ScreenOrientation orientation)
        {
            const int side = Side(orientation);
            if (side < 0) {
                static const std::vector<T*> none;
                return none;
            }
            return Controls(m_list[side], ViewComponentCollection::ConvOrientation(orientation));
        }
        std::int32_t Label() const { return m_label; }
        int Index() const { return m_index; }

    private:
        struct Many {
            bool looked = false;
            std::vector<platform::Ref<T>> refs;
            std::vector<T*> controls;
        };

        static int Side(SystemManager::ScreenOrientation orientation)
        {
            using O = SystemManager::ScreenOrientation;
            return orientation == O::Landscape ? 0 : orientation == O::Portrait ? 1 : -1;
        }
        // The view's table now; every cache is dropped when it is another one.
        ViewComponentCollection* Table()
        {
            ViewComponentCollection* table = m_view->Collection();
            if (table != m_table.Get() || !table) {
                m_table = table;
                for (auto& one : m_one) one.Reset();
                for (Many* many : {&m_all, &m_list[0], &m_list[1]}) *many = Many{};
            }
            return table;
        }
        const std::vector<T*>& Controls(Many& many, LayoutOrientation orientation)
        {
            ViewComponentCollection* table = Table();
            if (!table) return many.controls;  // emptied by Table()
            bool alive = many.looked;
            for (std::size_t i = 0; alive && i < many.refs.size(); ++i) alive = many.refs[i].Get() == many.controls[i];
            if (!alive) {
                many.controls = table->GetComponents<T>(m_label, orientation);
                many.refs.assign(many.controls.begin(), many.controls.end());
                many.looked = true;
            }
            return many.controls;
        }

        const ViewBase* m_view;
        std::int32_t m_label;
        int m_index;
        platform::Ref<ViewComponentCollection> m_table;
        platform::Ref<T> m_one[2];
        Many m_all, m_list[2];
    };

    // Put on a selectable control: when the toolkit selects it, its view
    // hears OnSelect(label, index).
    class OnSelectComponent : public platform::SerializedComponent, public platform::ui::ISelectHandler {
    public:
        void Set(ViewBase* view, LabelIndex labelIndex);
        ViewBase* View() const;
        const LabelIndex& GetLabelIndex() const { return m_labelIndex; }
        void OnSelect(platform::ui::BaseEventData& eventData) override;

    private:
        std::weak_ptr<ViewBase*> m_viewBase;
        LabelIndex m_labelIndex;
    };

    ViewBase();
    virtual ~ViewBase();
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;

    // ---- the slots a view overrides ----
    // Releases the view: pending per-frame functions never run again, the
    // selection relays go, the layout goes. A disposed view is not used again.
    virtual void Dispose();
    // Called once when a layout has been attached.
    virtual void LoadEnd() {}
    // The layout address.
    virtual std::string ResourceName() const = 0;
    virtual void SetInteractable(bool interactable);
    virtual void OnInput(int label, int index, const InputState& inputState)
    {
        (void)label;
        (void)index;
        (void)inputState;
    }
    virtual int GetInputLayer() const { return 0; }
    virtual void OnSelect(int label, int index)
    {
        (void)label;
        (void)index;
    }
    // Base: selects the copy in the new orientation of the control that was
    // selected.
    virtual void OnChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, int selectLabel,
                                           int selectIndex);
    virtual void OnChangeLanguage(SystemSave::Language language) { (void)language; }

    // ---- life cycle ----
    // One more load reference; the first instantiates the layout under
    // `parent`. The wait completes when the layout's load has ended (a
    // layout that failed to load attaches nothing: the view runs without a
    // control table, and the failure is reported on stderr; the next Load
    // asks for the layout again).
    std::shared_ptr<WaitAwaitable> Load(platform::GameObject* parent = nullptr, bool instantiateInWorldSpace = false);
    // One load reference less; at zero the layout is destroyed.
    void Unload();
    // Adopts an existing object as the layout, without loading or counting.
    void SetupOutside(platform::GameObject* obj);
    platform::GameObject* RootObject() const { return m_rootObject.Get(); }
    ViewComponentCollection* Collection() const { return m_collection.Get(); }
    platform::ui::CanvasGroup* CanvasGroup() const { return m_canvasGroup.Get(); }
    int LoadCount() const { return m_refCount; }
    bool IsDisposed() const { return m_disposed; }
    const std::shared_ptr<ResourceHandle<platform::GameObject*>>& LayoutHandle() const { return m_resHandle; }

    // ---- controls ----
    template <class T>
    T* GetComponent(int label, LayoutOrientation orientation = LayoutOrientation::Both) const
    {
        ViewComponentCollection* c = Collection();
        return c ? c->GetComponent<T>(label, orientation, 0) : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents(int label, LayoutOrientation orientation = LayoutOrientation::Both) const
    {
        ViewComponentCollection* c = Collection();
        return c ? c->GetComponents<T>(label, orientation) : std::vector<T*>{};
    }
    // Index below 0: every control of the label in the shared list;
    // otherwise the landscape and the portrait control at that index (one
    // entry when both are the same object).
    std::vector<platform::Object*> GetComponents(int label, int index) const;

    // ---- showing and input ----
    void SetActive(bool active);
    void SetActiveCanvas(SystemManager::ScreenOrientation screenOrientation);
    bool IsInteractable() const;
    bool IsEnableInput() const;
    // From the view manager: maps the selected control to its label and
    // index and calls OnInput(label, index, state); false (nothing
    // delivered) without a control table or while not interactable.
    bool OnInput(platform::ui::Selectable* obj, const InputState& inputState);
    void AddSelectable(platform::ui::Selectable* selectable, int label, int index, LayoutOrientation orientation);
    void RemoveSelectable(platform::ui::Selectable* selectable);
    void SetupSelectCallback();
    void ResetSelectCallback();
    OnSelectComponent* AddOnSelectComponent(platform::ui::Selectable* selectable, LabelIndex labelIndex);
    // The label and index of a control: a run-time registration first, then
    // the control table; label 0 and index 0 for none.
    LabelIndex MapSelectable(platform::ui::Selectable* selectable);

    // ---- orientation and language ----
    void ChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, platform::ui::Selectable* selectable);
    void ChangeLanguage(SystemSave::Language language);

    // ---- per-frame functions ----
    void AddUpdateFunc(UpdateFunc func);
    void RemoveUpdateFunc(const UpdateFunc& func);
    // The view's pass: true (and the pass leaves the global list) once the
    // view's list is empty.
    bool UpdateFunc();
    bool HasUpdateFuncs() const { return m_updateFuncList != nullptr; }

    // ---- animators and scrolling ----
    static int GetAnimatorHash(const std::string& name);
    // The animator of a control (none when it is none, inactive, or its
    // animator is disabled).
    static platform::Animator* SelectAnimator(platform::Object* component);
    static std::vector<platform::Animator*> SelectAnimators(const std::vector<platform::Object*>& components);
    std::vector<platform::Animator*> GetAnimators(int label, int index) const;
    platform::Animator* GetAnimator(int label, int index, SystemManager::ScreenOrientation screenOrientation) const;
    void PlayAnimator_SetBool(int label, int index, const std::string& name, bool value, EndCallback endCallback = {},
                              float maxWait = 3.0f);
    void PlayAnimator_SetBool(const std::vector<platform::Object*>& components, const std::string& name, bool value,
                              EndCallback endCallback = {}, float maxWait = 3.0f);
    void PlayAnimator_SetTrigger(int label, int index, const std::string& name, EndCallback endCallback = {},
                                 float maxWait = 3.0f);
    void PlayAnimator_SetTrigger(const std::vector<platform::Object*>& components, const std::string& name,
                                 EndCallback endCallback = {}, float maxWait = 3.0f);
    void PlayAnimator_SetInteger(int label, int index, const std::string& name, int value, EndCallback endCallback = {},
                                 float maxWait = 3.0f);
    void PlayAnimator_SetInteger(const std::vector<platform::Object*>& components, const std::string& name, int value,
                                 EndCallback endCallback = {}, float maxWait = 3.0f);
    // Calls endCallback once the animator's new state has played through,
    // it has moved on again, or maxWait seconds have passed; at once without
    // an animator.
    void WaitAnimator(platform::Animator* animator, EndCallback endCallback, float maxWait);
    // Scrolls the nearest scroll view so that the item is fully visible
    // (again on the next two runs of the view's pass when nextFrame).
    void SetScrollItemVisiblePos(platform::ui::RectTransform* itemRect, bool nextFrame = true);

    // ---- the shared menu sounds and help line ----
    // Plays a menu sound effect on the menu sound view; `callback` (may be
    // empty) runs once it has finished. Without that view: at once.
    static void PlayMenuSe(MenuSeType seType, EndCallback callback = {});
    // Opens a help line bound to `bindScreen` on the description view (it
    // closes at that screen's release); none without that view.
    static std::shared_ptr<DescriptionSetTextWork> OpenDescription(GameScreenBase* bindScreen,
                                                                   std::shared_ptr<TextObject> firstText = nullptr);
    // The help line on top, or none.
    static std::shared_ptr<DescriptionSetTextWork> GetCurrentDescription();
    // A help line held for the view (the pick-one list hands its own so).
    void SetDescriptionWork(std::shared_ptr<DescriptionSetTextWork> work) { m_descriptionWork = std::move(work); }
    const std::shared_ptr<DescriptionSetTextWork>& GetDescriptionWork() const { return m_descriptionWork; }

private:
    void Attach(platform::GameObject* root);
    void ReleaseLayout();
    void StoreRelay(const LabelIndex& li, OnSelectComponent* relay);
    template <class F>
    void PlayAnimator(const std::vector<platform::Object*>& components, const std::string& name, F&& set,
                      EndCallback endCallback, float maxWait);
    // One run of the scroll step; the object the walk stopped at.
    platform::ui::RectTransform* ScrollItemVisible(platform::ui::RectTransform* itemRect);

    ViewComponentCollection* FindCollection(platform::GameObject* root) const;

    platform::Ref<ViewComponentCollection> m_collection;
    std::shared_ptr<ResourceHandle<platform::GameObject*>> m_resHandle;
    int m_refCount = 0;
    platform::Ref<platform::GameObject> m_rootObject;
    std::shared_ptr<UpdateFuncList> m_updateFuncList;
    platform::Ref<platform::ui::CanvasGroup> m_canvasGroup;
    std::optional<std::vector<std::pair<platform::Ref<platform::ui::Selectable>, LabelIndex>>> m_addSelectbles;
    // Keyed by LabelIndex, whose equality is not an equivalence: a list in
    // which a new key replaces the relay of the first stored key equal to it.
    std::optional<std::vector<std::pair<LabelIndex, platform::Ref<OnSelectComponent>>>> m_selectCallback;
    static inline std::unordered_map<std::string, int> animatorHash;
    std::shared_ptr<ViewBase*> m_self;
    bool m_disposed = false;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
};
