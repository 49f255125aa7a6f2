#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// Drop-downs and input fields.
namespace platform::ui {

class Image;

// A choice among options. A click opens the option list: a copy of the
// (inactive) template made under the drop-down, with one toggle per option
// copied from the template's first toggle, explicit up and down navigation
// between them and the current option selected, drawn over everything; a
// transparent blocker behind it closes it when pressed. Choosing an option
// sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        void Serialize(Archive& archive);
    };

    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<OptionData> options;
    UiEvent<int> onValueChanged;

    int Value() const { return m_value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_list); }
    // The open list's option toggles (none while closed).
    std::vector<Toggle*> Items() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void Serialize(Archive& archive) override;
    void OnAfterDeserialize() override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);

    int m_value = 0;
    Ref<GameObject> m_list;
    Ref<GameObject> m_blocker;
    std::vector<Ref<Toggle>> m_items;
};

// A one-line text the user types into. Selecting it (a click, or Select)
// starts editing; typed characters go in through the content type's rule,
// Backspace takes the last one out, Return ends editing, Escape ends it with
// the text it had before; losing the selection ends it too. Ending calls
// onEndEdit with the text. The text component shows the text (dots for
// passwords and pins), the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType : std::int32_t {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Name = 5,
        EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
    };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // Asked for every typed character (text so far, place, character); the
    // answer goes in, 0 drops it. Runs after the content type's own rule.
    std::function<char32_t(const std::string&, int, char32_t)> onValidateInput;

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void Serialize(Archive& archive) override;
    void OnAfterDeserialize() override { UpdateLabel(); }

    // Whether `c` may follow `text` at `pos` under the content type.
    static bool Accepts(ContentType type, const std::string& text, int pos, char32_t c);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    void UpdateLabel();
    void EndEdit(bool revert);

    std::string m_text;
    std::string m_original;
    bool m_focused = false;
};

}  // namespace platform::ui

GB_ENUM_NAMES(platform::ui::InputField::ContentType, {"Standard", platform::ui::InputField::ContentType::Standard},
              {"Autocorrected", platform::ui::InputField::ContentType::Autocorrected},
              {"IntegerNumber", platform::ui::InputField::ContentType::IntegerNumber},
              {"DecimalNumber", platform::ui::InputField::ContentType::DecimalNumber},
              {"Alphanumeric", platform::ui::InputField::ContentType::Alphanumeric},
              {"Name", platform::ui::InputField::ContentType::Name},
              {"EmailAddress", platform::ui::InputField::ContentType::EmailAddress},
              {"Password", platform::ui::InputField::ContentType::Password},
              {"Pin", platform::ui::InputField::ContentType::Pin},
              {"Custom", platform::ui::InputField::ContentType::Custom});
