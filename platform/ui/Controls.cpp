/*
 * Runs the drop-down and the input field. Setters and user actions on either control go through
 * its Set, which updates the visible caption or label before listeners hear of the change. An open
 * drop-down holds references to a list, a blocker and the item toggles; these appear together in
 * Show and are dropped together in Hide. The input field edits only while m_focused is true:
 * selection or a click turns it on, Update applies the keys, and EndEdit turns it off.
 */
#include "platform/ui/Controls.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/KeyCode.h"
#include "platform/Layout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// ---- drop-down ----------------------------------------------------------------

void Dropdown::OptionData::Serialize(Archive& ar)
{
    ar.Field("text", text);
    ar.Field("image", image);
}

void Dropdown::Serialize(Archive& ar)
{
    Selectable::Serialize(ar);
    ar.Field("template", templateRect);
    ar.Field("captionText", captionText);
    ar.Field("captionImage", captionImage);
    ar.Field("itemText", itemText);
    ar.Field("itemImage", itemImage);
    ar.Field("options", options);
    // Loading writes the value directly, without clamping or notifying; RefreshShownValue copes
    // with one that is out of range.
    ar.Field("value", m_value);
}

// Puts the template out of sight, since Show only copies it, and brings the caption in line with
// the loaded value.
void Dropdown::OnAfterDeserialize()
{
    if (RectTransform* t = templateRect.Get()) t->GetGameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify)
{
    // With three options, 7 becomes 2 and -1 becomes 0. Without options there is no valid range to
    // clamp to (the upper bound would be -1), so the value is stored as given.
    if (!options.empty()) value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    const bool changed = value != m_value;
    m_value = value;
    // Refreshed even when the value is the same, because the option behind it may have been
    // edited.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue()
{
    // A value that matches no option, as with an empty list, gives a null option, and the caption
    // image is then disabled.
    const OptionData* option = m_value >= 0 && m_value < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(m_value)] : nullptr;
    if (Text* t = captionText.Get()) t->text = option ? option->text : "";
    if (Image* i = captionImage.Get()) {
        i->sprite = option ? option->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& t : texts) options.push_back(OptionData{t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    // Reset directly rather than through Set, so onValueChanged is not raised.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

std::vector<Toggle*> Dropdown::Items() const
{
    std::vector<Toggle*> out;
    for (const auto& r : m_items)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void Dropdown::Show()
{
    // At most one list is open at a time; a second call while it is open does nothing.
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* templ = templateRect.Get();
    if (!templ) return;
    GameObject* templateObject = templ->GetGameObject();

    // Where the item's text and image sit inside the template.
    std::vector<Toggle*> toggles;
    // The template's first toggle is the pattern for all items. itemText and itemImage point into
    // the template, so their paths are recorded here and followed again inside each copy.
    GetComponentsInChildren(templateObject, toggles);
    if (toggles.empty()) return;
    GameObject* itemOriginal = toggles.front()->GetGameObject();
    const std::string itemPath = PathBelow(templateObject, itemOriginal);
    const std::string textPath = itemText ? PathBelow(itemOriginal, itemText->GetGameObject()) : "";
    const std::string imagePath = itemImage ? PathBelow(itemOriginal, itemImage->GetGameObject()) : "";

    Canvas* root = GetComponentInParent<Canvas>(GetGameObject());
    if (root) root = root->RootCanvas();
    if (root) {
        GameObject* blocker = GameObject::Create("Blocker", root->GetGameObject());
        // Kept inactive while it is put together, and switched on once everything is set.
        blocker->SetActive(false);
        auto* rt = blocker->AddComponent<RectTransform>();
        // Anchors on opposite corners with no extra size stretch the blocker over the whole root
        // canvas.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* canvas = blocker->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        // One below the 30000 given to the list, so the list is hit first and presses elsewhere
        // land on the blocker.
        canvas->sortingOrder = 29999;
        auto* image = blocker->AddComponent<Image>();
        // Invisible, but it gives the button a graphic that pointers can hit.
        image->color = Color{0, 0, 0, 0};
        auto* button = blocker->AddComponent<Button>();
        button->transition = Selectable::Transition::None;
        button->navigation.mode = Navigation::Mode::None;
        button->onClick.AddListener([this] { Hide(); });
        blocker->SetActive(true);
        m_blocker = blocker;
    }

    GameObject* list = Instantiate(templateObject, GetGameObject());
    list->SetName("Dropdown List");
    // A template that brings its own canvas keeps that canvas's sorting settings.
    if (!list->GetComponent<Canvas>()) {
        auto* canvas = list->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 30000;
    }
    m_list = list;
    GameObject* itemTemplate = FindByPath(list, itemPath);
    m_items.clear();
    if (itemTemplate) {
        GameObject* parent = itemTemplate->GetParent();
        for (std::size_t i = 0; i < options.size(); ++i) {
            // Each item is made beside the pattern, under the same parent; the pattern itself is
            // hidden after the loop.
            GameObject* item = Instantiate(itemTemplate, parent);
            item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
            item->SetActive(true);
            if (GameObject* t = textPath.empty() ? nullptr : FindByPath(item, textPath))
                if (Text* text = t->GetComponent<Text>()) text->text = options[i].text;
            if (GameObject* im = imagePath.empty() ? nullptr : FindByPath(item, imagePath))
                if (Image* image = im->GetComponent<Image>()) {
                    image->sprite = options[i].image;
                    image->SetEnabled(image->sprite != nullptr);
                }
            Toggle* toggle = item->GetComponent<Toggle>();
            // Marks the current option silently; a notification here could count as a choice and
            // close the list.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_value);
            toggle->onValueChanged.RemoveAllListeners();
            const int index = static_cast<int>(i);
            // The toggle's new state is ignored: pressing the option that is already on turns it
            // off, yet still chooses it and closes the list. Set then sees no change and raises
            // nothing.
            toggle->onValueChanged.AddListener([this, index](bool) { Choose(index); });
            m_items.emplace_back(toggle);
        }
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            Toggle* t = m_items[i].Get();
            t->navigation.mode = Navigation::Mode::Explicit;
            // The ends do not wrap. With three items, the first leads only down, the middle one
            // both ways and the last only up.
            t->navigation.selectOnUp = i > 0 ? Ref<Selectable>(m_items[i - 1].Get()) : Ref<Selectable>();
            t->navigation.selectOnDown = i + 1 < m_items.size() ? Ref<Selectable>(m_items[i + 1].Get()) : Ref<Selectable>();
        }
        itemTemplate->SetActive(false);
    }
    list->SetActive(true);
    // Done after the list is active; a value without a matching item selects nothing.
    if (m_value >= 0 && m_value < static_cast<int>(m_items.size())) m_items[static_cast<std::size_t>(m_value)]->Select();
}

// Listeners run while the list is still open. The selection returns to the drop-down last, once
// the item that held it has been put away.
void Dropdown::Choose(int index)
{
    Set(index, true);
    Hide();
    Select();
}

// Harmless when nothing is open. Deactivating takes the objects off the screen at once, and
// resetting the references makes IsExpanded false immediately, before the destruction has
// happened.
void Dropdown::Hide()
{
    Engine* engine = Engine::Current();
    for (Ref<GameObject>* r : {&m_list, &m_blocker})
        if (GameObject* o = r->Get()) {
            o->SetActive(false);
            if (engine) engine->Destroy(o);  // at the end of the frame: its handlers may be running
        }
    m_list.Reset();
    m_blocker.Reset();
    m_items.clear();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // The blocker sits under the root canvas, not under the drop-down, so it would stay behind and
    // keep catching presses if it were not closed here.
    Hide();
}

// ---- input field --------------------------------------------------------------

bool InputField::Accepts(ContentType type, const std::string& text, int pos, char32_t c)
{
    const bool digit = c >= U'0' && c <= U'9';
    const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    switch (type) {
    case ContentType::IntegerNumber:
        // A minus is taken only as the first character: "-5" can be typed, "5-" cannot.
        return digit || (c == U'-' && pos == 0 && text.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        // Point and comma share one allowance: after "1.5" neither is accepted again.
        return digit || (c == U'-' && pos == 0 && text.find('-') == std::string::npos) ||
               ((c == U'.' || c == U',') && text.find('.') == std::string::npos && text.find(',') == std::string::npos);
    case ContentType::Pin:
        return digit;
    case ContentType::Alphanumeric:
        return digit || letter;
    case ContentType::Name:
        // Everything beyond ASCII passes, which lets accented and non-Latin letters in.
        return letter || c == U' ' || c == U'\'' || c == U'-' || c >= 0x80;
    case ContentType::EmailAddress:
        return digit || letter || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    default:
        // The remaining types take anything except control characters.
        return c >= 0x20 && c != 0x7F;
    }
}

void InputField::Set(const std::string& text, bool notify)
{
    std::string t = text;
    if (characterLimit > 0) {
        std::u32string u = DecodeUtf8(t);
        // The limit counts code points, not bytes: with a limit of 3, "añbc" becomes "añb",
        // although that takes four bytes.
        if (static_cast<int>(u.size()) > characterLimit) t = EncodeUtf8(u.substr(0, static_cast<std::size_t>(characterLimit)));
    }
    // Compared after the cut, so a longer text that shortens to the current one raises no event.
    if (t == m_text) return;
    m_text = t;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::UpdateLabel()
{
    if (Text* label = textComponent.Get()) {
        // One star per code point, so a character of several bytes still shows as one.
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            label->text = std::string(DecodeUtf8(m_text).size(), '*');
        else
            label->text = m_text;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The text to go back to is saved only when editing starts; another click during the edit must
    // not overwrite it.
    if (!m_focused) {
        m_focused = true;
        m_original = m_text;
    }
    // OnSelect calls this method again. By then m_focused is set, so the saved text stays as it
    // was.
    if (!IsSelected()) Select();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool revert)
{
    if (!m_focused) return;
    // Cleared before the callbacks, so a listener that deactivates the field finds nothing left to
    // end and onEndEdit is raised once per edit. A revert goes through Set and so raises
    // onValueChanged if the text differs.
    m_focused = false;
    if (revert) Set(m_original, true);
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update()
{
    Selectable::Update();
    if (!m_focused) return;
    // Checked first, so characters typed in the same frame are dropped along with the edit.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
        return;
    }
    // One change for every character, as typed.
    if (Input::GetKeyDown(KeyCode::Backspace) && !m_text.empty()) {
        std::u32string text = DecodeUtf8(m_text);
        // Removes a whole code point, never part of a UTF-8 sequence.
        text.pop_back();
        Set(EncodeUtf8(text), true);
    }
    for (char32_t c : DecodeUtf8(Input::InputString())) {
        // Listeners run inside Set and may end the edit or change the text, so focus and text are
        // read afresh for each character.
        if (!m_focused) break;
        std::u32string text = DecodeUtf8(m_text);
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
        const int pos = static_cast<int>(text.size());
        if (!Accepts(contentType, m_text, pos, c)) continue;
        // The replacement character is not checked against the content type again.
        if (onValidateInput) c = onValidateInput(m_text, pos, c);
        if (c == 0) continue;
        text.push_back(c);
        Set(EncodeUtf8(text), true);
    }
    // Handled last, so characters that arrive in the same frame are part of the final text.
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit(false);
}

void InputField::Serialize(Archive& ar)
{
    Selectable::Serialize(ar);
    ar.Field("textComponent", textComponent);
    ar.Field("placeholder", placeholder);
    ar.Field("contentType", contentType);
    ar.Field("characterLimit", characterLimit);
    ar.Field("text", m_text);
}

}  // namespace platform::ui
