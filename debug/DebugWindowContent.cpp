// The debug window's items and groups: creation of their controls from the
// templates, the per-frame refresh of their bindings, and their keys.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "debug/DebugWindow.h"
#include "platform/Engine.h"
#include "platform/Layout.h"

namespace ui = platform::ui;
using platform::GameObject;
using Key = DebugWindow::InputKey;

namespace {

// Both glyphs are written as their UTF-8 bytes, three to a character, so the strings do not depend
// on how the compiler reads the source file's encoding.
constexpr const char* kOpenGlyph = "\xE2\x96\xBC";    // ▼
constexpr const char* kClosedGlyph = "\xE2\x96\xB6";  // ▶
// Starting value for the nearest-candidate searches below. They compare with a strict less-than,
// so a candidate must lie nearer than this to be taken at all.
constexpr float kFar = std::numeric_limits<float>::max();

// Walks from the object up through its parents. The walk starts at the object itself, so an object
// counts as being under itself; a null on either side gives false.
bool IsUnder(const GameObject* object, const GameObject* top)
{
    if (!object || !top) return false;
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == top) return true;
    return false;
}

// Asks for the state in the hierarchy, so a control under a hidden parent counts as hidden too. A
// null component counts as not shown, which lets callers pass optional arrows unchecked.
bool IsShown(const platform::Component* c) { return c && c->GetGameObject()->IsActiveInHierarchy(); }

float Distance(const platform::Component* a, const platform::Component* b) { return DebugWindow::CheckComponentDistance(a, b); }

// Changes the vertical size only; a control for which RectOf finds no rectangle is left as it is.
void SetHeight(const platform::Component* control, float height)
{
    if (ui::RectTransform* r = ui::RectOf(control)) r->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, height);
}

// Gives 0 when there is no rectangle, so a foldout that adds up header and content treats a part
// without one as having no height.
float Height(const platform::Component* c)
{
    const ui::RectTransform* r = ui::RectOf(c);
    return r ? r->Size().y : 0.0f;
}

}  // namespace

// ---- factories -----------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentButton> DebugWindow::Button() { return std::shared_ptr<ContentButton>(new ContentButton()); }
std::shared_ptr<DebugWindow::ContentLabel> DebugWindow::Label() { return std::shared_ptr<ContentLabel>(new ContentLabel()); }
std::shared_ptr<DebugWindow::ContentDropdown> DebugWindow::Dropdown()
{
    return std::shared_ptr<ContentDropdown>(new ContentDropdown());
}
std::shared_ptr<DebugWindow::ContentInputField> DebugWindow::InputField()
{
    return std::shared_ptr<ContentInputField>(new ContentInputField());
}
std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::Slider() { return std::shared_ptr<ContentSlider>(new ContentSlider()); }
std::shared_ptr<DebugWindow::ContentToggle> DebugWindow::Toggle() { return std::shared_ptr<ContentToggle>(new ContentToggle()); }
std::shared_ptr<DebugWindow::ContentFoldout> DebugWindow::Foldout()
{
    return std::shared_ptr<ContentFoldout>(new ContentFoldout());
}
std::shared_ptr<DebugWindow::ContentHorizontalGroup> DebugWindow::HorizontalGroup()
{
    return std::shared_ptr<ContentHorizontalGroup>(new ContentHorizontalGroup());
}
std::shared_ptr<DebugWindow::ContentPage> DebugWindow::Page() { return std::shared_ptr<ContentPage>(new ContentPage()); }

// ---- the base --------------------------------------------------------------------

DebugWindow::Content::~Content() = default;

// Copies the whole object that carries the template component, puts the copy under the parent and
// returns the copy's own component. The result is null when the template or the parent is absent,
// when the copy cannot be made, or when the copy has no T, so the Instantiate methods test it
// before use.
template <class T>
T* DebugWindow::Content::Clone(const platform::Ref<T>& original, GameObject* parent)
{
    T* source = original.Get();
    if (!source || !parent) return nullptr;
    GameObject* copy = platform::Instantiate(source->GetGameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

// Refreshes the bindings first and sets the width afterwards. Without a control the width step is
// skipped, and the UpdateContent overrides below check for the control themselves.
void DebugWindow::Content::Update(float width)
{
    UpdateContent();
    if (ui::RectTransform* r = ui::RectOf(behaviour.Get())) r->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, width);
}

// Controls are made lazily: the first pass that finds none creates one, and so does the first pass
// after DestroyComponents. If Instantiate returns null the reference stays empty and the next pass
// tries again.
void DebugWindow::Content::Update(float width, const Behaviours& behaviours, GameObject* parent)
{
    if (!behaviour && parent) {
        // The behaviour is stored only once Instantiate has returned. Code that runs inside
        // Instantiate therefore cannot rely on Control() yet, which is why OnClose and UpdatePage
        // take the control as a parameter.
        DebugWindowBehaviour* made = Instantiate(behaviours, parent);
        behaviour = made;
        // A copy that comes out of the cloning inactive would stay invisible without this.
        if (made) made->GetGameObject()->SetActive(true);
    }
    // Dispatches to the override where there is one: foldouts, rows and pages update their inner
    // groups there.
    Update(width);
}

// Removes the control but keeps the item with its bindings and callbacks, so a later Update can
// build the control anew. Calling it without a control does nothing.
void DebugWindow::Content::DestroyComponents()
{
    DebugWindowBehaviour* b = behaviour.Get();
    // The reference is dropped before the object is touched, so from here on the item counts as
    // having no control.
    behaviour.Reset();
    if (!b) return;
    GameObject* object = b->GetGameObject();
    // Hidden first, so the control is out of sight at once even if the engine carries out the
    // destruction later.
    object->SetActive(false);
    object->GetEngine().Destroy(object);
}

// True for the control's own object and for whatever lies below it in the hierarchy. An item
// without a control owns nothing.
bool DebugWindow::Content::IsChild(const Selectable* selectable) const
{
    const DebugWindowBehaviour* b = behaviour.Get();
    return b && selectable && IsUnder(selectable->GetGameObject(), b->GetGameObject());
}

// ---- button ----------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentButton> DebugWindow::ContentButton::Text(ValuePtr<std::string> value)
{
    text = std::move(value);
    return Self<ContentButton>();
}

// The listener reads this callback at the moment of the click, so replacing it also works after
// the control has been created.
std::shared_ptr<DebugWindow::ContentButton> DebugWindow::ContentButton::OnClick(std::function<void()> callback)
{
    onClick = std::move(callback);
    return Self<ContentButton>();
}

DebugWindowBehaviour* DebugWindow::ContentButton::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowButton* c = Clone(behaviours.button, parent);
    if (!c) return nullptr;
    if (c->text) c->text->text = text.Get("");
    // The listener holds only a weak pointer: the control does not keep its item alive, and a
    // click that arrives after the item is gone does nothing. The other item listeners in this
    // file follow the same pattern.
    if (c->button)
        c->button->onClick.AddListener([weak = Weak<ContentButton>()] {
            if (auto self = weak.lock(); self && self->onClick) self->onClick();
        });
    return c;
}

void DebugWindow::ContentButton::UpdateContent()
{
    DebugWindowButton* c = Control();
    if (c && c->text && text.IsUpdate()) c->text->text = text.Get("");
}

// Resetting a key bit marks it as used. The caller goes on reading the same InputWork after this
// returns, so a bit left set is still open to the enclosing group, foldout or page.
void DebugWindow::ContentButton::OnInput(InputWork& input, Selectable* obj)
{
    (void)obj;
    DebugWindowButton* c = Control();
    if (c && c->button && input.Is(Key::Decide)) {
        c->button->Press();
        input.Reset(Key::Decide);
    }
}

// A button has a single target, so the previous selection does not matter here. The group weighs
// the distance when it compares items.
ui::Selectable* DebugWindow::ContentButton::NextSelectObject(Selectable* prev)
{
    (void)prev;
    DebugWindowButton* c = Control();
    return c ? c->button.Get() : nullptr;
}

// ---- label -----------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentLabel> DebugWindow::ContentLabel::Label(ValuePtr<std::string> value)
{
    label = std::move(value);
    return Self<ContentLabel>();
}

std::shared_ptr<DebugWindow::ContentLabel> DebugWindow::ContentLabel::Alignment(ui::TextAnchor anchor)
{
    alignment = anchor;
    return Self<ContentLabel>();
}

std::shared_ptr<DebugWindow::ContentLabel> DebugWindow::ContentLabel::HorizontalOverflow(ui::HorizontalWrapMode mode)
{
    horizontalOverflow = mode;
    return Self<ContentLabel>();
}

std::shared_ptr<DebugWindow::ContentLabel> DebugWindow::ContentLabel::VerticalOverflow(ui::VerticalWrapMode mode)
{
    verticalOverflow = mode;
    return Self<ContentLabel>();
}

// Alignment and overflow modes are applied only here, so set them before the control is made; a
// later change shows once the control has been destroyed and created again.
DebugWindowBehaviour* DebugWindow::ContentLabel::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowLabel* c = Clone(behaviours.label, parent);
    if (!c) return nullptr;
    if (ui::Text* t = c->text.Get()) {
        t->text = label.Get("");
        t->alignment = alignment;
        t->horizontalOverflow = horizontalOverflow;
        t->verticalOverflow = verticalOverflow;
    }
    return c;
}

// Only the text follows its binding while the control lives.
void DebugWindow::ContentLabel::UpdateContent()
{
    DebugWindowLabel* c = Control();
    if (c && c->text && label.IsUpdate()) c->text->text = label.Get("");
}

// ---- drop-down -------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentDropdown> DebugWindow::ContentDropdown::OnValueChanged(std::function<void(int)> callback)
{
    onValueChanged = std::move(callback);
    return Self<ContentDropdown>();
}

std::shared_ptr<DebugWindow::ContentDropdown> DebugWindow::ContentDropdown::Options(ValuePtr<std::vector<std::string>> list)
{
    options = std::move(list);
    return Self<ContentDropdown>();
}

std::shared_ptr<DebugWindow::ContentDropdown> DebugWindow::ContentDropdown::Value(ValuePtr<int> index)
{
    value = std::move(index);
    return Self<ContentDropdown>();
}

// The options again; the chosen index stays while the new options still
// have it (clearing them alone would set it back to the first).
void DebugWindow::ContentDropdown::SetOptions(ui::Dropdown& dropdown)
{
    const int chosen = dropdown.Value();
    // One copy of the list serves both the refill and the range check, so the two cannot disagree.
    const std::vector<std::string> texts = options.Get();
    dropdown.ClearOptions();
    dropdown.AddOptions(texts);
    // With index 2 chosen, three new options keep index 2, while two new options leave the
    // drop-down at the first. The silent write keeps OnValueChanged from firing for a choice the
    // user did not make.
    if (chosen > 0 && chosen < static_cast<int>(texts.size())) dropdown.SetValueWithoutNotify(chosen);
}

DebugWindowBehaviour* DebugWindow::ContentDropdown::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowDropdown* c = Clone(behaviours.dropdown, parent);
    // A copy that lacks its inner drop-down is still returned. Returning null would leave the
    // reference empty, and Update would clone another copy on each pass.
    if (!c || !c->dropdown) return c;
    ui::Dropdown& d = *c->dropdown.Get();
    // Options that came along with the template must go before the item's own are added.
    d.ClearOptions();
    if (options) d.AddOptions(options.Get());
    d.onValueChanged.AddListener([weak = Weak<ContentDropdown>()](int index) {
        if (auto self = weak.lock(); self && self->onValueChanged) self->onValueChanged(index);
    });
    // Set after the options, because the index refers to them, and without notification, so
    // creating the control does not call the callback.
    if (value) d.SetValueWithoutNotify(value.Get());
    return c;
}

void DebugWindow::ContentDropdown::UpdateContent()
{
    DebugWindowDropdown* c = Control();
    if (!c || !c->dropdown) return;
    // Options come before the value: when both change in the same pass, the new index is applied
    // to the new list and overrides the index SetOptions has kept.
    if (options.IsUpdate()) SetOptions(*c->dropdown.Get());
    if (value.IsUpdate()) c->dropdown->SetValueWithoutNotify(value.Get());
}

// Two cases: the selection is on the drop-down itself, or on a toggle below it, which is an entry
// of the opened list. Up and Down on the drop-down itself are left for the group.
void DebugWindow::ContentDropdown::OnInput(InputWork& input, Selectable* obj)
{
    DebugWindowDropdown* c = Control();
    ui::Dropdown* d = c ? c->dropdown.Get() : nullptr;
    if (!d || !obj) return;
    if (obj == d) {
        if (input.Is(Key::Decide)) {
            d->Show();
            input.Reset(Key::Decide);
        }
        return;
    }
    auto* entry = dynamic_cast<ui::Toggle*>(obj);
    if (!entry) return;
    if (input.Is(Key::Decide)) {
        // The choice is made by flipping the entry's toggle; the item does not set the drop-down's
        // value itself.
        entry->SetIsOn(!entry->IsOn());
        input.Reset(Key::Decide);
    }
    if (input.Is(Key::Cancel)) {
        d->Hide();
        // The selection moves back to the drop-down, since the entry that had it belongs to the
        // list just hidden.
        d->Select();
        input.Reset(Key::Cancel);
    }
    // The bit is used up even when no entry lies above. Otherwise the group would take the key at
    // the end of the list and move the selection out of the open drop-down. Down below works
    // alike.
    if (input.Is(Key::Up)) {
        if (Selectable* above = entry->FindSelectableOnUp()) above->Select();
        input.Reset(Key::Up);
    }
    if (input.Is(Key::Down)) {
        if (Selectable* below = entry->FindSelectableOnDown()) below->Select();
        input.Reset(Key::Down);
    }
}

// Offers the drop-down itself, not an entry of its list.
ui::Selectable* DebugWindow::ContentDropdown::NextSelectObject(Selectable* prev)
{
    (void)prev;
    DebugWindowDropdown* c = Control();
    return c ? c->dropdown.Get() : nullptr;
}

// ---- input field -----------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentInputField> DebugWindow::ContentInputField::Placeholder(ValuePtr<std::string> text)
{
    placeholder = std::move(text);
    return Self<ContentInputField>();
}

std::shared_ptr<DebugWindow::ContentInputField> DebugWindow::ContentInputField::Value(ValuePtr<std::string> text)
{
    value = std::move(text);
    return Self<ContentInputField>();
}

std::shared_ptr<DebugWindow::ContentInputField> DebugWindow::ContentInputField::OnEndEdit(
    std::function<void(const std::string&)> callback)
{
    onEndEdit = std::move(callback);
    return Self<ContentInputField>();
}

std::shared_ptr<DebugWindow::ContentInputField> DebugWindow::ContentInputField::OnValidate(
    std::function<std::string(const std::string&)> validator)
{
    onValidate = std::move(validator);
    return Self<ContentInputField>();
}

std::shared_ptr<DebugWindow::ContentInputField> DebugWindow::ContentInputField::ContentType(ui::InputField::ContentType type)
{
    contentType = type;
    return Self<ContentInputField>();
}

// Writes text while m_writing is set, so the change event raised by the write is ignored in
// OnChanged. The local guard clears the flag when the function is left, also by an exception; a
// flag left set would switch validation off for good.
void DebugWindow::ContentInputField::WriteText(ui::InputField& field, const std::string& text)
{
    struct Writing {
        bool& flag;
        ~Writing() { flag = false; }
    } writing{m_writing};
    m_writing = true;
    field.SetText(text);
}

// The validator sees what the user typed; what it gives back is written into
// the field without being validated again, so a validator whose answer never
// settles (one that appends) runs once per edit.
void DebugWindow::ContentInputField::OnChanged(const std::string& text)
{
    // If a validator cuts "12a" to "12", the field is written once with "12"; the event from that
    // write arrives with m_writing set and ends here. Without a validator the typed text stays as
    // it is.
    if (m_writing || !onValidate) return;
    DebugWindowInputField* c = Control();
    const std::string valid = onValidate(text);
    if (valid != text && c && c->inputField) WriteText(*c->inputField.Get(), valid);
}

// The first text goes in silently and before the listeners are added, so the initial value is
// neither validated nor reported.
DebugWindowBehaviour* DebugWindow::ContentInputField::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowInputField* c = Clone(behaviours.inputField, parent);
    if (!c || !c->inputField) return c;
    ui::InputField& field = *c->inputField.Get();
    // The placeholder may be some other kind of component; only a Text has a string to fill.
    if (auto* p = dynamic_cast<ui::Text*>(field.placeholder.Get())) p->text = placeholder.Get("");
    field.SetTextWithoutNotify(value.Get(""));
    field.onEndEdit.AddListener([weak = Weak<ContentInputField>()](const std::string& text) {
        if (auto self = weak.lock(); self && self->onEndEdit) self->onEndEdit(text);
    });
    field.onValueChanged.AddListener([weak = Weak<ContentInputField>()](const std::string& text) {
        if (auto self = weak.lock()) self->OnChanged(text);
    });
    // The button is the way into the field: a click selects the field. The reference is checked at
    // click time, so a field that has gone by then is simply not selected.
    if (c->button)
        c->button->onClick.AddListener([target = platform::Ref<ui::InputField>(&field)] {
            if (ui::InputField* f = target.Get()) f->Select();
        });
    field.contentType = contentType;
    return c;
}

void DebugWindow::ContentInputField::UpdateContent()
{
    DebugWindowInputField* c = Control();
    if (!c || !c->inputField) return;
    ui::InputField& field = *c->inputField.Get();
    if (placeholder.IsUpdate())
        if (auto* p = dynamic_cast<ui::Text*>(field.placeholder.Get())) p->text = placeholder.Get("");
    // A field with the focus is left alone, so a changing binding does not overwrite what the user
    // is typing.
    if (value.IsUpdate() && !field.IsFocused()) {
        const std::string text = value.Get("");
        // Equal text is not written again. WriteText also means that a bound value bypasses the
        // validator, which is applied to typed text only.
        if (text != field.GetText()) WriteText(field, text);
    }
}

// Key navigation rests on the button beside the field, and the field itself is selected only for
// editing. Both states are handled here.
void DebugWindow::ContentInputField::OnInput(InputWork& input, Selectable* obj)
{
    DebugWindowInputField* c = Control();
    if (!c || !obj) return;
    if (obj == c->inputField.Get()) {
        // During editing the arrow keys are used up, so the group cannot move the selection away
        // from the field.
        if (c->inputField->IsFocused()) {
            input.Reset(Key::Up);
            input.Reset(Key::Down);
            input.Reset(Key::Left);
            input.Reset(Key::Right);
        } else if (c->button) {
            // The field is still selected but no longer has the focus, so editing is over and the
            // selection goes back to the button. The key bits stay set, and the group may still
            // act on them in the same call.
            c->button->Select();
        }
    } else if (obj == c->button.Get() && input.Is(Key::Decide)) {
        c->button->Press();
        input.Reset(Key::Decide);
    }
}

// Returns the button and not the field, so moving through the window with the keys does not start
// an edit.
ui::Selectable* DebugWindow::ContentInputField::NextSelectObject(Selectable* prev)
{
    (void)prev;
    DebugWindowInputField* c = Control();
    return c ? c->button.Get() : nullptr;
}

// ---- slider ----------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::ContentSlider::OnValueChanged(std::function<void(float)> callback)
{
    onValueChanged = std::move(callback);
    return Self<ContentSlider>();
}

std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::ContentSlider::MinValue(ValuePtr<float> v)
{
    minValue = std::move(v);
    return Self<ContentSlider>();
}

std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::ContentSlider::MaxValue(ValuePtr<float> v)
{
    maxValue = std::move(v);
    return Self<ContentSlider>();
}

std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::ContentSlider::MinMax(ValuePtr<float> min, ValuePtr<float> max)
{
    minValue = std::move(min);
    maxValue = std::move(max);
    return Self<ContentSlider>();
}

std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::ContentSlider::WholeNumbers(bool whole)
{
    wholeNumbers = whole;
    return Self<ContentSlider>();
}

std::shared_ptr<DebugWindow::ContentSlider> DebugWindow::ContentSlider::Value(ValuePtr<float> v)
{
    value = std::move(v);
    return Self<ContentSlider>();
}

// Without a precision, to_chars writes the shortest text that reads back as the same float,
// independent of the locale: 0.1f gives "0.1" and 3.0f gives "3". Such a text fits well within 32
// characters.
std::string DebugWindow::ContentSlider::FormatValue(float v)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

DebugWindowBehaviour* DebugWindow::ContentSlider::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowSlider* c = Clone(behaviours.slider, parent);
    if (!c || !c->slider) return c;
    ui::Slider& s = *c->slider.Get();
    // The range is set before the value, so the value is measured against the item's own limits
    // and not against those of the template.
    s.SetMinValue(minValue.Get(0.0f));
    s.SetMaxValue(maxValue.Get(1.0f));
    // Without a bound value the slider starts at its minimum.
    s.SetValue(value ? value.Get() : s.MinValue());
    s.SetWholeNumbers(wholeNumbers);
    // Added after the initial writes, so creating the control does not call the callback. The text
    // reference is captured separately from the item, so the number shown keeps following the
    // slider even without the item.
    s.onValueChanged.AddListener([weak = Weak<ContentSlider>(), text = c->valueText](float v) {
        if (ui::Text* t = text.Get()) t->text = FormatValue(v);
        if (auto self = weak.lock(); self && self->onValueChanged) self->onValueChanged(v);
    });
    // The listener was not there for the first value, so the number is written by hand. It is read
    // back from the slider, which shows what the slider has kept after applying its range and
    // whole-number mode.
    if (c->valueText) c->valueText->text = FormatValue(s.Value());
    return c;
}

// Limits come before the value here as well, so a new value outside the old range meets the new
// one. After creation the shown number is written only by the listener, so it depends on SetValue
// raising the change event.
void DebugWindow::ContentSlider::UpdateContent()
{
    DebugWindowSlider* c = Control();
    if (!c || !c->slider) return;
    ui::Slider& s = *c->slider.Get();
    if (minValue.IsUpdate()) s.SetMinValue(minValue.Get());
    if (maxValue.IsUpdate()) s.SetMaxValue(maxValue.Get());
    if (value.IsUpdate()) s.SetValue(value.Get());
}

// L and R step the slider: by a hundredth of its range, or by one in
// whole-number mode. A whole-number range without steps (maximum at or below
// the minimum) moves nothing; the keys are used up either way.
void DebugWindow::ContentSlider::OnInput(InputWork& input, Selectable* obj)
{
    (void)obj;
    const bool left = input.Is(Key::L), right = input.Is(Key::R);
    if (!left && !right) return;
    // Both bits are cleared before the remaining checks, so the early returns below also leave
    // them used up. L and R pressed together cancel out.
    input.Reset(Key::L);
    input.Reset(Key::R);
    if (left && right) return;
    DebugWindowSlider* c = Control();
    if (!c || !c->slider) return;
    ui::Slider& s = *c->slider.Get();
    // n is the number of steps in the range. Whole numbers from 2 to 7 give 5 steps; without
    // whole-number mode there are 100, whatever the limits.
    const float n = s.WholeNumbers() ? std::nearbyint(s.MaxValue()) - std::nearbyint(s.MinValue()) : 100.0f;
    // Written as a negated comparison so that NaN is refused too, along with zero, negative and
    // infinite step counts. The divisions below need a positive, finite n.
    if (!(n > 0) || !std::isfinite(n)) return;
    // The position is rounded to a step before moving, so rounding errors do not build up. At
    // 0.503 with 100 steps k is 50 and R leads to 0.51; in whole numbers from 2 to 7, the value 4
    // lies at 0.4, k is 2 and R leads to 3/5, which is 5.
    const float k = std::nearbyint(n * s.NormalizedValue());
    s.SetNormalizedValue((k + (right ? 1.0f : -1.0f)) / n);
}

ui::Selectable* DebugWindow::ContentSlider::NextSelectObject(Selectable* prev)
{
    (void)prev;
    DebugWindowSlider* c = Control();
    return c ? c->slider.Get() : nullptr;
}

// ---- toggle ----------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentToggle> DebugWindow::ContentToggle::OnValueChanged(std::function<void(bool)> callback)
{
    onValueChanged = std::move(callback);
    return Self<ContentToggle>();
}

std::shared_ptr<DebugWindow::ContentToggle> DebugWindow::ContentToggle::Value(ValuePtr<bool> on)
{
    value = std::move(on);
    return Self<ContentToggle>();
}

DebugWindowBehaviour* DebugWindow::ContentToggle::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowToggle* c = Clone(behaviours.toggle, parent);
    if (!c || !c->toggle) return c;
    c->toggle->onValueChanged.AddListener([weak = Weak<ContentToggle>()](bool on) {
        if (auto self = weak.lock(); self && self->onValueChanged) self->onValueChanged(on);
    });
    // The listener is already attached at this point; the silent write keeps the initial state
    // from reaching the callback.
    c->toggle->SetIsOnWithoutNotify(value.Get(false));
    return c;
}

void DebugWindow::ContentToggle::UpdateContent()
{
    DebugWindowToggle* c = Control();
    // Silent as well, so a change that comes from the binding is not reported back to the caller
    // as if the user had made it.
    if (c && c->toggle && value.IsUpdate()) c->toggle->SetIsOnWithoutNotify(value.Get());
}

void DebugWindow::ContentToggle::OnInput(InputWork& input, Selectable* obj)
{
    (void)obj;
    DebugWindowToggle* c = Control();
    if (c && c->toggle && input.Is(Key::Decide)) {
        // Uses the notifying setter, unlike the binding refresh, because this change comes from
        // the user.
        c->toggle->SetIsOn(!c->toggle->IsOn());
        input.Reset(Key::Decide);
    }
}

ui::Selectable* DebugWindow::ContentToggle::NextSelectObject(Selectable* prev)
{
    (void)prev;
    DebugWindowToggle* c = Control();
    return c ? c->toggle.Get() : nullptr;
}

// ---- foldout ---------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentFoldout> DebugWindow::ContentFoldout::Label(ValuePtr<std::string> text)
{
    label = std::move(text);
    return Self<ContentFoldout>();
}

std::shared_ptr<DebugWindow::ContentFoldout> DebugWindow::ContentFoldout::OnOpen(GroupCallback callback)
{
    onOpen = std::move(callback);
    return Self<ContentFoldout>();
}

// The inner group puts its controls under the content object. Without one its parent is null, and
// Content::Update then creates no controls for the items.
DebugWindowBehaviour* DebugWindow::ContentFoldout::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowFoldout* c = Clone(behaviours.foldout, parent);
    if (!c) return nullptr;
    group = std::make_unique<Group>(c->content ? c->content->GetGameObject() : nullptr, behaviours);
    if (c->titleText) c->titleText->text = label.Get("");
    if (c->button)
        c->button->onClick.AddListener([weak = Weak<ContentFoldout>()] {
            if (auto self = weak.lock()) self->OnClick();
        });
    // A new foldout starts closed: closed glyph, header height, content hidden. The control is
    // passed in because the item does not hold it yet.
    OnClose(*c);
    return c;
}

void DebugWindow::ContentFoldout::OnClick()
{
    DebugWindowFoldout* c = Control();
    if (!c) return;
    if (isOpen)
        OnClose(*c);
    else
        OnOpen(*c);
}

// The callback fills the group on the first opening only. Later openings reuse the items, whose
// controls the next Update makes again. The flag is set even without a callback.
void DebugWindow::ContentFoldout::OnOpen(DebugWindowFoldout& control)
{
    isOpen = true;
    if (control.toggleText) control.toggleText->text = kOpenGlyph;
    if (!initGroup) {
        if (onOpen && group) onOpen(*group);
        initGroup = true;
    }
    if (control.content) control.content->GetGameObject()->SetActive(true);
}

// Closing destroys the inner controls but keeps the items, so a closed foldout costs no controls
// and reopening needs no refill. A foldout nested inside is reset by this and comes back closed.
void DebugWindow::ContentFoldout::OnClose(DebugWindowFoldout& control)
{
    isOpen = false;
    if (control.toggleText) control.toggleText->text = kClosedGlyph;
    if (group) group->DestroyComponents();
    // Back to the header alone; while open, Update had set header and content together.
    SetHeight(&control, Height(control.header.Get()));
    if (control.content) control.content->GetGameObject()->SetActive(false);
}

// A closed foldout stops after the base update, so its items get no controls until it is opened.
void DebugWindow::ContentFoldout::Update(float width)
{
    Content::Update(width);
    DebugWindowFoldout* c = Control();
    if (!c || !isOpen || !group) return;
    group->Update(width - Indent);
    // Measured after the group's update, so that pass's changes to the items come first. A header
    // of 40 and a content of 120 make the foldout 160 high.
    SetHeight(c, Height(c->header.Get()) + Height(c->content.Get()));
}

void DebugWindow::ContentFoldout::UpdateContent()
{
    DebugWindowFoldout* c = Control();
    if (c && c->titleText && label.IsUpdate()) c->titleText->text = label.Get("");
}

// Goes further than closing: the items are dropped along with their controls. With both flags back
// to false, the next control starts closed and its first opening calls the fill callback again.
void DebugWindow::ContentFoldout::DestroyComponents()
{
    Content::DestroyComponents();
    if (group) group->Clear();
    group.reset();
    initGroup = false;
    isOpen = false;
}

// On the header, Decide opens or closes and Down enters an open group. Elsewhere inside the
// foldout the group's items come first, and the header takes what they leave.
void DebugWindow::ContentFoldout::OnInput(InputWork& input, Selectable* obj)
{
    DebugWindowFoldout* c = Control();
    if (!c || !obj) return;
    ui::Button* header = c->button.Get();
    if (obj == header) {
        if (input.Is(Key::Decide)) {
            OnClick();
            input.Reset(Key::Decide);
        }
        // If the group offers no target, the bit stays set and the enclosing group moves on to the
        // item after the foldout.
        if (isOpen && group && input.Is(Key::Down))
            if (Selectable* t = group->NextSelectObject(header)) {
                t->Select();
                input.Reset(Key::Down);
            }
        return;
    }
    if (group) group->OnInput(input, obj);
    // Up still being set means that no item above took it, so the selection has reached the top of
    // the group and goes to the header. Using up the bit keeps the enclosing group from moving a
    // second time.
    if (input.Is(Key::Up) && header) {
        header->Select();
        input.Reset(Key::Up);
    }
}

// An item inside an open foldout wins only if it is strictly nearer to the previous selection than
// the header; on a tie, or without a previous selection, the header is the target.
ui::Selectable* DebugWindow::ContentFoldout::NextSelectObject(Selectable* prev)
{
    DebugWindowFoldout* c = Control();
    if (!c) return nullptr;
    ui::Button* header = c->button.Get();
    if (prev && isOpen && group)
        if (Selectable* t = group->NextSelectObject(prev); t && Distance(t, prev) < Distance(header, prev)) return t;
    return header;
}

// ---- row -------------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentHorizontalGroup> DebugWindow::ContentHorizontalGroup::Contents(List items)
{
    contents = std::make_shared<List>(std::move(items));
    return Self<ContentHorizontalGroup>();
}

// Shares the caller's list instead of taking it over. The row reads it when its control is
// created, so later changes to the list show only after the control is made again.
std::shared_ptr<DebugWindow::ContentHorizontalGroup> DebugWindow::ContentHorizontalGroup::Contents(std::shared_ptr<List> items)
{
    contents = std::move(items);
    return Self<ContentHorizontalGroup>();
}

// Appends to the list the row currently holds, which is the caller's own if a shared one was set.
std::shared_ptr<DebugWindow::ContentHorizontalGroup> DebugWindow::ContentHorizontalGroup::Add(ContentPtr item)
{
    if (!contents) contents = std::make_shared<List>();
    contents->push_back(std::move(item));
    return Self<ContentHorizontalGroup>();
}

DebugWindowBehaviour* DebugWindow::ContentHorizontalGroup::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowHorizontalGroup* c = Clone(behaviours.horizontalGroup, parent);
    if (!c) return nullptr;
    // The items' controls go directly under the row's own object. The group is built from the list
    // each time the control is made; the list itself outlives DestroyComponents.
    group = std::make_unique<Group>(c->GetGameObject(), behaviours);
    if (contents) group->Add(*contents);
    return c;
}

// Each item gets an equal share: a width of 300 with three items gives 100 each. Null entries are
// dropped by Group::Add and take no share.
void DebugWindow::ContentHorizontalGroup::Update(float width)
{
    Content::Update(width);
    // A row without items lays nothing out.
    if (group && group->Count() > 0) group->Update(width / static_cast<float>(group->Count()));
}

void DebugWindow::ContentHorizontalGroup::DestroyComponents()
{
    Content::DestroyComponents();
    if (group) group->Clear();
    group.reset();
}

// The row navigates with Left and Right in place of Up and Down, so Up and Down stay set for the
// group around the row unless an item uses them.
void DebugWindow::ContentHorizontalGroup::OnInput(InputWork& input, Selectable* obj)
{
    if (group) group->OnInput(input, obj, Key::Left, Key::Right);
}

ui::Selectable* DebugWindow::ContentHorizontalGroup::NextSelectObject(Selectable* prev)
{
    return Control() && group ? group->NextSelectObject(prev) : nullptr;
}

// ---- pages -----------------------------------------------------------------------

std::shared_ptr<DebugWindow::ContentPage> DebugWindow::ContentPage::Page(int first)
{
    page = first;
    return Self<ContentPage>();
}

std::shared_ptr<DebugWindow::ContentPage> DebugWindow::ContentPage::PageGroups(List pages)
{
    pageGroups = std::make_shared<List>(std::move(pages));
    return Self<ContentPage>();
}

std::shared_ptr<DebugWindow::ContentPage> DebugWindow::ContentPage::PageGroups(std::shared_ptr<List> pages)
{
    pageGroups = std::move(pages);
    return Self<ContentPage>();
}

std::shared_ptr<DebugWindow::ContentPage> DebugWindow::ContentPage::AddPage(GroupCallback callback)
{
    if (!pageGroups) pageGroups = std::make_shared<List>();
    pageGroups->push_back(std::move(callback));
    return Self<ContentPage>();
}

DebugWindowBehaviour* DebugWindow::ContentPage::Instantiate(const Behaviours& behaviours, GameObject* parent)
{
    DebugWindowPage* c = Clone(behaviours.page, parent);
    if (!c) return nullptr;
    // The page's items are put beside the page control, under the same parent, and not below it.
    // IsChild and DestroyComponents therefore have to include the group explicitly.
    group = std::make_unique<Group>(parent, behaviours);
    // Each newly created control starts from the configured page again, not from the one last
    // shown.
    nowPage = page;
    nowPageCount = pageGroups ? static_cast<int>(pageGroups->size()) : 0;
    UpdatePage(*c);
    if (c->left)
        c->left->onClick.AddListener([weak = Weak<ContentPage>()] {
            if (auto self = weak.lock()) self->OnPageLeft();
        });
    if (c->right)
        c->right->onClick.AddListener([weak = Weak<ContentPage>()] {
            if (auto self = weak.lock()) self->OnPageRight();
        });
    return c;
}

// Clamps the page, refreshes arrows and caption, and refills the group only if the page has
// changed. Of three pages, index 0 hides the left arrow and shows "PAGE 1/3". With no pages the
// index ends at -1, both arrows are hidden and the caption is "PAGE 0/0".
void DebugWindow::ContentPage::UpdatePage(DebugWindowPage& control)
{
    if (nowPage < 0) nowPage = 0;
    if (nowPage >= nowPageCount) nowPage = nowPageCount - 1;
    if (control.left) control.left->GetGameObject()->SetActive(nowPage > 0);
    if (control.right) control.right->GetGameObject()->SetActive(nowPage < nowPageCount - 1);
    if (control.pageCount)
        control.pageCount->text = "PAGE " + std::to_string(nowPage + 1) + "/" + std::to_string(nowPageCount);
    if (viewPage == nowPage) return;
    viewPage = nowPage;
    // The old page's items and controls must go first, or the new page would be added below them.
    if (group) group->Clear();
    // The caller's own list may have shrunk since the count was taken: a page
    // outside it fills nothing.
    if (group && pageGroups && viewPage >= 0 && viewPage < static_cast<int>(pageGroups->size()))
        if (const GroupCallback& fill = (*pageGroups)[static_cast<std::size_t>(viewPage)]) fill(*group);
}

// The decrement may go below the first page; UpdatePage clamps it.
void DebugWindow::ContentPage::OnPageLeft()
{
    DebugWindowPage* c = Control();
    if (!c) return;
    --nowPage;
    UpdatePage(*c);
    // On reaching the first page the left arrow disappears, so the selection moves to the right
    // one instead of staying on a hidden control.
    if (c->right && !IsShown(c->left.Get())) c->right->Select();
}

void DebugWindow::ContentPage::OnPageRight()
{
    DebugWindowPage* c = Control();
    if (!c) return;
    ++nowPage;
    UpdatePage(*c);
    // The mirror case: going from index 1 to 2 of three pages hides the right arrow, and the left
    // one takes the selection.
    if (c->left && !IsShown(c->right.Get())) c->left->Select();
}

// The items stand in the same column as the page control, so they get the full width without an
// indent.
void DebugWindow::ContentPage::Update(float width)
{
    Content::Update(width);
    if (group) group->Update(width);
}

void DebugWindow::ContentPage::DestroyComponents()
{
    Content::DestroyComponents();
    if (group) group->Clear();
    group.reset();
    // No page counts as shown any more, so UpdatePage fills the group again when the next control
    // is made. The list of pages is kept.
    viewPage = -1;
}

// The base test looks only below the page control, and the items lie beside it. Without the second
// test the enclosing group would not find this page for a selected item and would pass it no keys.
bool DebugWindow::ContentPage::IsChild(const Selectable* selectable) const
{
    return Content::IsChild(selectable) || (group && group->IsChild(selectable));
}

void DebugWindow::ContentPage::OnInput(InputWork& input, Selectable* obj)
{
    DebugWindowPage* c = Control();
    if (!c || !obj) return;
    ui::Button* left = c->left.Get();
    ui::Button* right = c->right.Get();
    // Neither arrow uses Up, so from here it reaches the enclosing group and leaves the page
    // upwards.
    if (obj == left || obj == right) {
        if (obj == left) {
            if (input.Is(Key::Decide)) {
                left->Press();
                input.Reset(Key::Decide);
            }
            if (input.Is(Key::Right)) {
                // The same condition that shows the right arrow in UpdatePage, so a hidden arrow
                // is not selected. The bit is used up either way.
                if (right && nowPage < nowPageCount - 1) right->Select();
                input.Reset(Key::Right);
            }
        } else {
            if (input.Is(Key::Decide)) {
                right->Press();
                input.Reset(Key::Decide);
            }
            if (input.Is(Key::Left)) {
                if (left && nowPage > 0) left->Select();
                input.Reset(Key::Left);
            }
        }
        if (group && input.Is(Key::Down))
            if (Selectable* t = group->NextSelectObject(obj)) {
                t->Select();
                input.Reset(Key::Down);
            }
        return;
    }
    // The items act first; only an Up they leave over leads to the arrows.
    if (group) group->OnInput(input, obj);
    if (!input.Is(Key::Up)) return;
    // With both arrows shown the nearer one is taken, the left on a tie. With neither shown, Up
    // stays set and the enclosing group handles it.
    const bool leftShown = IsShown(left), rightShown = IsShown(right);
    Selectable* to = nullptr;
    if (leftShown && rightShown)
        to = Distance(left, obj) <= Distance(right, obj) ? static_cast<Selectable*>(left) : right;
    else if (leftShown)
        to = left;
    else if (rightShown)
        to = right;
    if (!to) return;
    to->Select();
    input.Reset(Key::Up);
}

// Items and arrows compete by distance to the previous selection. The best item is the starting
// point and an arrow must be strictly nearer to replace it; hidden or absent arrows are passed
// over.
ui::Selectable* DebugWindow::ContentPage::NextSelectObject(Selectable* prev)
{
    DebugWindowPage* c = Control();
    if (!c) return nullptr;
    Selectable* best = group ? group->NextSelectObject(prev) : nullptr;
    float bestDistance = best ? Distance(best, prev) : kFar;
    for (ui::Button* arrow : {c->left.Get(), c->right.Get()}) {
        if (!IsShown(arrow)) continue;
        const float d = Distance(arrow, prev);
        if (d < bestDistance) {
            best = arrow;
            bestDistance = d;
        }
    }
    return best;
}

// ---- groups ----------------------------------------------------------------------

DebugWindow::Group::Group(GameObject* parentObject, Behaviours templates)
    : parent(parentObject), behaviours(std::move(templates))
{
}

// Null items are dropped here, so the loops over the contents can use each entry without a check.
void DebugWindow::Group::Add(ContentPtr item)
{
    if (item) contents.push_back(std::move(item));
}

void DebugWindow::Group::Add(const std::vector<ContentPtr>& items)
{
    for (const ContentPtr& item : items) Add(item);
}

void DebugWindow::Group::Update(float width)
{
    // Callbacks run inside (a foldout's, a page's) may add items; those get
    // their controls in the next pass.
    const std::vector<ContentPtr> items = contents;
    // The copied list also shares ownership, so an item that a callback takes out of the group
    // stays alive until this pass is over.
    for (const ContentPtr& item : items) item->Update(width, behaviours, parent.Get());
}

// Removes the controls and keeps the items, as closing a foldout needs; the next Update creates
// the controls again.
void DebugWindow::Group::DestroyComponents()
{
    const std::vector<ContentPtr> items = contents;
    for (const ContentPtr& item : items) item->DestroyComponents();
}

// The controls go first, because the items hold the references needed to destroy them.
void DebugWindow::Group::Clear()
{
    DestroyComponents();
    contents.clear();
}

bool DebugWindow::Group::IsChild(const Selectable* selectable) const
{
    for (const ContentPtr& item : contents)
        if (item->IsChild(selectable)) return true;
    return false;
}

// Asks each item for its own best target and keeps the nearest. Items that offer none are skipped,
// and on equal distance the earlier item wins.
ui::Selectable* DebugWindow::Group::NextSelectObject(Selectable* prev)
{
    Selectable* best = nullptr;
    float bestDistance = kFar;
    const std::vector<ContentPtr> items = contents;
    for (const ContentPtr& item : items) {
        Selectable* t = item->NextSelectObject(prev);
        if (!t) continue;
        const float d = Distance(t, prev);
        if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

// Finds the item that owns the selection, lets it use the keys, and turns a remaining up or down
// bit into a move to a neighbour. The two keys are parameters so that a row can pass Left and
// Right.
void DebugWindow::Group::OnInput(InputWork& input, Selectable* obj, InputKey up, InputKey down)
{
    if (!obj) return;
    // The item's handler may run callbacks that change the group. Working on a copy keeps the
    // index k valid and the items alive to the end.
    const std::vector<ContentPtr> items = contents;
    std::size_t k = 0;
    while (k < items.size() && !items[k]->IsChild(obj)) ++k;
    // The selection belongs to none of these items, so the keys are left untouched.
    if (k == items.size()) return;
    items[k]->OnInput(input, obj);
    // Searches backwards from the item before k and takes the first that offers a target: from
    // item 3, if item 2 offers none, the move goes to item 1. The test before the decrement keeps
    // the unsigned index from wrapping, so at k = 0 the loop does not run. If nothing is found,
    // the bit stays set for whatever encloses the group, such as a foldout's header.
    if (input.Is(up))
        for (std::size_t j = k; j-- > 0;)
            if (Selectable* t = items[j]->NextSelectObject(obj)) {
                t->Select();
                input.Reset(up);
                break;
            }
    // The same search forwards. At the last item it finds nothing, and an enclosing group can
    // carry the move on to its own next item.
    if (input.Is(down))
        for (std::size_t j = k + 1; j < items.size(); ++j)
            if (Selectable* t = items[j]->NextSelectObject(obj)) {
                t->Select();
                input.Reset(down);
                break;
            }
}
