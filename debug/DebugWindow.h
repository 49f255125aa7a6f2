#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "debug/DebugWindowBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Serialization.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// A movable, resizable, collapsible overlay for debug controls: a header
// (title, collapse toggle, close button) over a vertically scrolling content
// area that shows a tree of items. The component sits on the window's object
// in the "DebugWindow" layout; its rectangle (the window rectangle) holds the
// window's place and its full, expanded size. DebugWindowCanvasView opens it
// and gives it the keys while it has the focus; the drag handles
// (DebugWindowDrag) move and resize it.
//
// A caller builds items with the factories below and chained setters and
// adds them to ContentsGroup():
//
//     window->ContentsGroup().Add(DebugWindow::Button()->Text("Reset")->OnClick([] { ... }));
//
// Texts, numbers and states are bound to a value (applied once) or to a
// function (read again every frame).
class DebugWindow : public platform::SerializedComponent {
public:
    using Selectable = platform::ui::Selectable;

    // ---- keys ----

    enum class InputKey : std::int32_t {
        None = 0,
        Decide = 1,
        Cancel = 2,
        Up = 4,
        Down = 8,
        Left = 16,
        Right = 32,
        CrossFirst = 64,
        L = 128,
        R = 256,
        X = 512,
        Y = 1024,
    };

    // The keys of one delivered frame not yet used by a handler. A handler
    // that acts on a key takes it out, so an enclosing handler does not act
    // on it again.
    struct InputWork {
        InputKey keys = InputKey::None;

        bool Is(InputKey key) const { return (static_cast<std::int32_t>(keys) & static_cast<std::int32_t>(key)) != 0; }
        void Set(InputKey key) { keys = static_cast<InputKey>(static_cast<std::int32_t>(keys) | static_cast<std::int32_t>(key)); }
        void Reset(InputKey key) { keys = static_cast<InputKey>(static_cast<std::int32_t>(keys) & ~static_cast<std::int32_t>(key)); }
        void Clear() { keys = InputKey::None; }
    };

    // ---- bound values ----

    template <class T>
    class Value {
    public:
        virtual ~Value() = default;
        // The current value.
        virtual T Val() const = 0;
        // Whether an item applies it again every frame.
        virtual bool IsUpdate() const = 0;
    };

    // A value given once.
    template <class T>
    class ValueRaw final : public Value<T> {
    public:
        explicit ValueRaw(T v) : value(std::move(v)) {}
        T value;
        T Val() const override { return value; }
        bool IsUpdate() const override { return false; }
    };

    // A function, called every time the value is read.
    template <class T>
    class ValueFunc final : public Value<T> {
    public:
        explicit ValueFunc(std::function<T()> f) : value(std::move(f)) {}
        std::function<T()> value;
        T Val() const override { return value ? value() : T{}; }
        bool IsUpdate() const override { return true; }
    };

    // What a setter takes: a plain value becomes a ValueRaw, a function a
    // ValueFunc; empty means no binding.
    template <class T>
    class ValuePtr {
    public:
        ValuePtr() = default;
        ValuePtr(std::nullptr_t) {}
        template <class V>
            requires std::is_base_of_v<Value<T>, V>
        ValuePtr(std::shared_ptr<V> value) : m_value(std::move(value))
        {
        }
        ValuePtr(T value) : m_value(std::make_shared<ValueRaw<T>>(std::move(value))) {}
        template <class U>
            requires(!std::is_same_v<std::decay_t<U>, T> && !std::is_same_v<std::decay_t<U>, ValuePtr> &&
                     !std::is_same_v<std::decay_t<U>, std::nullptr_t> && std::is_constructible_v<T, U &&> &&
                     !std::is_invocable_v<std::decay_t<U>&>)
        ValuePtr(U&& value) : ValuePtr(T(std::forward<U>(value)))
        {
        }
        template <class F>
            requires(!std::is_same_v<std::decay_t<F>, ValuePtr> && std::is_invocable_r_v<T, std::decay_t<F>&>)
        ValuePtr(F&& function)
            : m_value(std::make_shared<ValueFunc<T>>(std::function<T()>(std::forward<F>(function))))
        {
        }

        explicit operator bool() const { return m_value != nullptr; }
        // The value now, or `fallback` without a binding.
        T Get(T fallback = T{}) const { return m_value ? m_value->Val() : fallback; }
        bool IsUpdate() const { return m_value && m_value->IsUpdate(); }
        const std::shared_ptr<const Value<T>>& Ptr() const { return m_value; }

    private:
        std::shared_ptr<const Value<T>> m_value;
    };

    // ---- item templates ----

    // One template component per item kind, set in the layout.
    struct Behaviours {
        platform::Ref<DebugWindowButton> button;
        platform::Ref<DebugWindowLabel> label;
        platform::Ref<DebugWindowDropdown> dropdown;
        platform::Ref<DebugWindowFoldout> foldout;
        platform::Ref<DebugWindowInputField> inputField;
        platform::Ref<DebugWindowSlider> slider;
        platform::Ref<DebugWindowToggle> toggle;
        platform::Ref<DebugWindowHorizontalGroup> horizontalGroup;
        platform::Ref<DebugWindowPage> page;

        // The nine, in the order above (a missing one is none).
        std::vector<DebugWindowBehaviour*> GetCollection() const;
        void Serialize(platform::Archive& archive);
    };

    // ---- items ----

    class Group;
    class Content;
    class ContentButton;
    class ContentLabel;
    class ContentDropdown;
    class ContentInputField;
    class ContentSlider;
    class ContentToggle;
    class ContentFoldout;
    class ContentHorizontalGroup;
    class ContentPage;
    using ContentPtr = std::shared_ptr<Content>;
    // Fills a group (a foldout's sub-items, one page's items).
    using GroupCallback = std::function<void(Group&)>;

    static std::shared_ptr<ContentButton> Button();
    static std::shared_ptr<ContentLabel> Label();
    static std::shared_ptr<ContentDropdown> Dropdown();
    static std::shared_ptr<ContentInputField> InputField();
    static std::shared_ptr<ContentSlider> Slider();
    static std::shared_ptr<ContentToggle> Toggle();
    static std::shared_ptr<ContentFoldout> Foldout();
    static std::shared_ptr<ContentHorizontalGroup> HorizontalGroup();
    static std::shared_ptr<ContentPage> Page();

    // Put on the canvas object when the window is created: disabling that
    // object (closing the window) calls the window's close callback.
    class OnDisableComponent : public platform::Component {
    public:
        platform::Ref<DebugWindow> debugWindow;

    protected:
        void OnDisable() override;
    };

    // The smallest size a resize drag gives the window rectangle.
    static constexpr platform::Vector2 MinSize{100.0f, 100.0f};
    // How much narrower than the window rectangle the top-level items are.
    static constexpr float ContentMargin = 31.0f;

    // ---- set in the layout ----
    platform::Ref<platform::ui::RectTransform> windowRect;  // the visible frame
    platform::Ref<platform::ui::RectTransform> headerRect;
    platform::Ref<platform::ui::Text> headerText;
    platform::Ref<platform::ui::Text> headerButtonText;
    platform::Ref<platform::GameObject> dragOpenTop;   // drag handles while expanded
    platform::Ref<platform::GameObject> dragCloseTop;  // drag handles while collapsed
    platform::Ref<platform::GameObject> windowContentTop;
    platform::Ref<platform::ui::RectTransform> contentTop;  // holds the top-level items
    platform::Ref<platform::ui::RectTransform> cursor;      // template of the selection cursor
    platform::Ref<platform::ui::Button> openButton;
    platform::Ref<platform::ui::ScrollRect> scroll;
    platform::Ref<platform::GameObject> fade;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::Button> closeWindowButton;
    platform::Ref<platform::ui::Image> viewportImage;
    Behaviours behaviours;

    // ---- operations ----

    // The top-level items, made on first use.
    Group& ContentsGroup();
    void HeaderText(const std::string& text);
    // Expand or collapse the frame; neither changes the expanded flag.
    void SetOpen();
    void SetClose();
    // The header toggle: flips between expanded and collapsed.
    void OnClickOpen();
    // Opens (shows) or closes the window: the canvas object's active state.
    void OpenWindow(bool open);
    bool IsOpenWindow() const;
    void OnClickCloseWindow() { OpenWindow(false); }
    void SetOnCloseWindow(std::function<void()> callback) { onCloseWindow = std::move(callback); }
    void SetVisibleCloseWindowButton(bool visible);
    // Takes a new full size; while expanded the frame takes its height.
    void ResizeWindow(platform::Vector2 size);
    // Whether `object` is the canvas object or lies under it.
    bool IsChild(const platform::GameObject* object) const;
    bool IsChild(const platform::Component* component) const { return component && IsChild(component->GetGameObject()); }
    // Selects the control last focused in the window, or the header toggle.
    void DefaultFocus();
    void SetFocus(bool focus);
    bool IsFocus() const { return isFocus; }
    // The key handler; acts only while the window has the focus.
    void OnInput(InputWork& input);
    // The navigation distance between two controls: |dx| + 100 |dy| of their
    // world positions; the largest float when either is missing or has no
    // rectangle.
    static float CheckComponentDistance(const platform::Component* a, const platform::Component* b);

    // ---- state ----
    bool IsExpanded() const { return isOpen; }
    platform::GameObject* CanvasObject() const { return canvasObject.Get(); }
    platform::ui::RectTransform* CursorSet() const { return cursorSet.Get(); }
    platform::Vector2 SizeDelta() const { return sizeDelta; }
    Selectable* FocusSelectable() const { return focusSelectable.Get(); }
    Selectable* ScrollPrevSelectable() const { return scrollPrevSelectable.Get(); }
    platform::ui::Scrollbar* VerticalScrollbar() const;

    void Serialize(platform::Archive& archive) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class OnDisableComponent;

    float ScrollPosition() const;
    void SetScrollPosition(float p);
    // The height of the scroll content's size delta.
    float ContentHeight() const;
    // Moves the scroll view so that `selected` is fully in view.
    void ScrollIntoView(Selectable* selected);
    bool IsUnderContent(const Selectable* selectable) const;
    void ShowScrollbarWhenNeeded();

    platform::Ref<platform::ui::RectTransform> cursorSet;
    platform::Ref<platform::GameObject> canvasObject;
    platform::Vector2 sizeDelta{};
    std::unique_ptr<Group> contentsGroup;
    bool isOpen = false;
    bool isFocus = false;
    platform::Ref<Selectable> scrollPrevSelectable;
    std::function<void()> onCloseWindow;
    platform::Ref<Selectable> focusSelectable;
};

// ---- items ---------------------------------------------------------------------

// One item of a window. Its live control is a clone of its kind's template,
// made by the first refresh of an expanded window and refreshed every frame.
class DebugWindow::Content : public std::enable_shared_from_this<DebugWindow::Content> {
public:
    virtual ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    DebugWindowBehaviour* GetBehaviour() const { return behaviour.Get(); }

    // Clones the kind's template under `parent` and wires it; none without
    // a template.
    virtual DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) = 0;
    // UpdateContent, then the control takes the width (its height kept).
    virtual void Update(float width);
    // Re-applies the bindings that change.
    virtual void UpdateContent() {}
    // Destroys the control; the item can make it again.
    virtual void DestroyComponents();
    // Whether the selectable is the control's object or lies under it.
    virtual bool IsChild(const Selectable* selectable) const;
    virtual void OnInput(InputWork& input, Selectable* obj)
    {
        (void)input;
        (void)obj;
    }
    virtual Selectable* NextSelectObject(Selectable* prev)
    {
        (void)prev;
        return nullptr;
    }

    // Makes the control when there is none (activated), then Update(width).
    void Update(float width, const Behaviours& behaviours, platform::GameObject* parent);

protected:
    Content() = default;

    template <class T>
    std::shared_ptr<T> Self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> Weak()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(behaviour.Get());
    }
    // A clone of the template under `parent` (its template kind), or none.
    template <class T>
    static T* Clone(const platform::Ref<T>& original, platform::GameObject* parent);

    platform::Ref<DebugWindowBehaviour> behaviour;
};

class DebugWindow::ContentButton final : public DebugWindow::Content {
public:
    ValuePtr<std::string> text;
    std::function<void()> onClick;

    std::shared_ptr<ContentButton> Text(ValuePtr<std::string> value);
    std::shared_ptr<ContentButton> OnClick(std::function<void()> callback);

    DebugWindowButton* Control() const { return As<DebugWindowButton>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    void UpdateContent() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;
};

class DebugWindow::ContentLabel final : public DebugWindow::Content {
public:
    ValuePtr<std::string> label;
    platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleLeft;
    platform::ui::HorizontalWrapMode horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    platform::ui::VerticalWrapMode verticalOverflow = platform::ui::VerticalWrapMode::Truncate;

    std::shared_ptr<ContentLabel> Label(ValuePtr<std::string> value);
    std::shared_ptr<ContentLabel> Alignment(platform::ui::TextAnchor anchor);
    std::shared_ptr<ContentLabel> HorizontalOverflow(platform::ui::HorizontalWrapMode mode);
    std::shared_ptr<ContentLabel> VerticalOverflow(platform::ui::VerticalWrapMode mode);

    DebugWindowLabel* Control() const { return As<DebugWindowLabel>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    void UpdateContent() override;
};

class DebugWindow::ContentDropdown final : public DebugWindow::Content {
public:
    std::function<void(int)> onValueChanged;
    ValuePtr<std::vector<std::string>> options;
    ValuePtr<int> value;

    std::shared_ptr<ContentDropdown> OnValueChanged(std::function<void(int)> callback);
    std::shared_ptr<ContentDropdown> Options(ValuePtr<std::vector<std::string>> list);
    std::shared_ptr<ContentDropdown> Value(ValuePtr<int> index);

    DebugWindowDropdown* Control() const { return As<DebugWindowDropdown>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    void UpdateContent() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;

private:
    void SetOptions(platform::ui::Dropdown& dropdown);
};

class DebugWindow::ContentInputField final : public DebugWindow::Content {
public:
    ValuePtr<std::string> placeholder;
    ValuePtr<std::string> value;
    std::function<void(const std::string&)> onEndEdit;
    std::function<std::string(const std::string&)> onValidate;
    platform::ui::InputField::ContentType contentType = platform::ui::InputField::ContentType::Standard;

    std::shared_ptr<ContentInputField> Placeholder(ValuePtr<std::string> text);
    std::shared_ptr<ContentInputField> Value(ValuePtr<std::string> text);
    std::shared_ptr<ContentInputField> OnEndEdit(std::function<void(const std::string&)> callback);
    std::shared_ptr<ContentInputField> OnValidate(std::function<std::string(const std::string&)> validator);
    std::shared_ptr<ContentInputField> ContentType(platform::ui::InputField::ContentType type);

    DebugWindowInputField* Control() const { return As<DebugWindowInputField>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    void UpdateContent() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;

private:
    // Writes a text of the item's own into the field: not validated again.
    void WriteText(platform::ui::InputField& field, const std::string& text);
    void OnChanged(const std::string& text);
    bool m_writing = false;
};

class DebugWindow::ContentSlider final : public DebugWindow::Content {
public:
    std::function<void(float)> onValueChanged;
    ValuePtr<float> minValue;
    ValuePtr<float> maxValue;
    bool wholeNumbers = false;
    ValuePtr<float> value;

    std::shared_ptr<ContentSlider> OnValueChanged(std::function<void(float)> callback);
    std::shared_ptr<ContentSlider> MinValue(ValuePtr<float> v);
    std::shared_ptr<ContentSlider> MaxValue(ValuePtr<float> v);
    std::shared_ptr<ContentSlider> MinMax(ValuePtr<float> min, ValuePtr<float> max);
    std::shared_ptr<ContentSlider> WholeNumbers(bool whole);
    std::shared_ptr<ContentSlider> Value(ValuePtr<float> v);

    // The value as the slider's text shows it.
    static std::string FormatValue(float v);

    DebugWindowSlider* Control() const { return As<DebugWindowSlider>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    void UpdateContent() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;
};

class DebugWindow::ContentToggle final : public DebugWindow::Content {
public:
    std::function<void(bool)> onValueChanged;
    ValuePtr<bool> value;

    std::shared_ptr<ContentToggle> OnValueChanged(std::function<void(bool)> callback);
    std::shared_ptr<ContentToggle> Value(ValuePtr<bool> on);

    DebugWindowToggle* Control() const { return As<DebugWindowToggle>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    void UpdateContent() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;
};

// A header that opens and closes a group of sub-items, filled by its
// callback on its first opening after its control was made.
class DebugWindow::ContentFoldout final : public DebugWindow::Content {
public:
    // How much narrower than the foldout its sub-items are.
    static constexpr float Indent = 20.0f;

    ValuePtr<std::string> label;
    GroupCallback onOpen;
    std::unique_ptr<Group> group;
    bool initGroup = false;
    bool isOpen = false;

    std::shared_ptr<ContentFoldout> Label(ValuePtr<std::string> text);
    std::shared_ptr<ContentFoldout> OnOpen(GroupCallback callback);

    void OnClick();
    void OnOpen(DebugWindowFoldout& control);
    void OnClose(DebugWindowFoldout& control);

    DebugWindowFoldout* Control() const { return As<DebugWindowFoldout>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    using Content::Update;
    void Update(float width) override;
    void UpdateContent() override;
    void DestroyComponents() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;
};

// A row: its items share its width equally.
class DebugWindow::ContentHorizontalGroup final : public DebugWindow::Content {
public:
    using List = std::vector<ContentPtr>;

    std::shared_ptr<List> contents;
    std::unique_ptr<Group> group;

    // A copy of the items, in a list of the row's own.
    std::shared_ptr<ContentHorizontalGroup> Contents(List items);
    // The caller's list itself.
    std::shared_ptr<ContentHorizontalGroup> Contents(std::shared_ptr<List> items);
    std::shared_ptr<ContentHorizontalGroup> Add(ContentPtr item);

    DebugWindowHorizontalGroup* Control() const { return As<DebugWindowHorizontalGroup>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    using Content::Update;
    void Update(float width) override;
    void DestroyComponents() override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;
};

// Pages of items with "PAGE n/m" and arrows; one page's items are on show,
// made by that page's callback, below the page control in its container.
class DebugWindow::ContentPage final : public DebugWindow::Content {
public:
    using List = std::vector<GroupCallback>;

    int page = 0;
    std::shared_ptr<List> pageGroups;
    std::unique_ptr<Group> group;
    int nowPage = 0;
    int nowPageCount = 0;
    int viewPage = -1;

    std::shared_ptr<ContentPage> Page(int first);
    // A copy of the callbacks.
    std::shared_ptr<ContentPage> PageGroups(List pages);
    // The caller's list itself.
    std::shared_ptr<ContentPage> PageGroups(std::shared_ptr<List> pages);
    std::shared_ptr<ContentPage> AddPage(GroupCallback callback);

    void UpdatePage(DebugWindowPage& control);
    void OnPageLeft();
    void OnPageRight();

    DebugWindowPage* Control() const { return As<DebugWindowPage>(); }
    DebugWindowBehaviour* Instantiate(const Behaviours& behaviours, platform::GameObject* parent) override;
    using Content::Update;
    void Update(float width) override;
    void DestroyComponents() override;
    bool IsChild(const Selectable* selectable) const override;
    void OnInput(InputWork& input, Selectable* obj) override;
    Selectable* NextSelectObject(Selectable* prev) override;
};

// Items in display order, with the transform their controls are made under.
class DebugWindow::Group {
public:
    Group(platform::GameObject* parent, Behaviours behaviours);

    int Count() const { return static_cast<int>(contents.size()); }
    const std::vector<ContentPtr>& Contents() const { return contents; }
    platform::GameObject* Parent() const { return parent.Get(); }

    void Add(ContentPtr item);
    void Add(const std::vector<ContentPtr>& items);
    // Every item in order gets its control (when it has none) and is laid
    // out at `width`.
    void Update(float width);
    // Every item loses its control; the items stay.
    void DestroyComponents();
    // DestroyComponents, then no items.
    void Clear();
    bool IsChild(const Selectable* selectable) const;
    // Of the items' answers, the one nearest to `prev`; none when none
    // qualifies.
    Selectable* NextSelectObject(Selectable* prev);
    // The item holding `obj` handles the keys; then `up` and `down` move to
    // the nearest answer of the items before or after it.
    void OnInput(InputWork& input, Selectable* obj, InputKey up, InputKey down);
    void OnInput(InputWork& input, Selectable* obj) { OnInput(input, obj, InputKey::Up, InputKey::Down); }

private:
    std::vector<ContentPtr> contents;
    platform::Ref<platform::GameObject> parent;
    Behaviours behaviours;
};
