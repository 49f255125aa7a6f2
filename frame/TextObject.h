#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/MenuMessage.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

// Where a text object sends its text.
class ITextComponent {
public:
    virtual ~ITextComponent() = default;
    virtual void SetText(const std::string& text) = 0;
};

// One UI text (written only while it exists).
class UITextComponent : public ITextComponent {
public:
    explicit UITextComponent(platform::ui::Text* text) : m_text(text) {}
    void SetText(const std::string& text) override;

private:
    platform::Ref<platform::ui::Text> m_text;
};

// Several UI texts (each written while it exists, in order); none: nothing.
class UITextMultiComponent : public ITextComponent {
public:
    explicit UITextMultiComponent(std::optional<std::vector<platform::ui::Text*>> texts);
    void SetText(const std::string& text) override;

private:
    std::optional<std::vector<platform::Ref<platform::ui::Text>>> m_texts;
};

// A text that follows the language: a dialog or list carries one and sends it
// again to the UI texts it is bound to when the language changes. A text that
// is none shows as the empty text. Text objects are shared: make them with
// std::make_shared.
class TextObject {
public:
    virtual ~TextObject() = default;

    virtual std::string GetText() = 0;

    // Sends GetText() to the bound texts, when bound.
    void Reload();
    // Binds (replacing any earlier binding) and reloads.
    void Bind(std::shared_ptr<ITextComponent> textComponent);
    void Bind(platform::ui::Text* text);
    void Bind(const std::vector<platform::ui::Text*>& texts);
    // Unbinds; the texts keep what they show.
    void Reset() { m_textComponent.reset(); }
    bool IsBound() const { return m_textComponent != nullptr; }

protected:
    std::shared_ptr<ITextComponent> m_textComponent;
};

using TextObjectPtr = std::shared_ptr<TextObject>;

// A menu message of the current language.
class MenuMessageTextObject : public TextObject {
public:
    explicit MenuMessageTextObject(MenuMessage::Label label) : m_label(label) {}
    void SetLabel(MenuMessage::Label label);
    MenuMessage::Label GetLabel() const { return m_label; }
    std::string GetText() override;

private:
    MenuMessage::Label m_label;
};

// A pair of fixed texts: the Japanese one while the settings record's
// language is Japanese, else the English one (the Japanese one when there is
// no English text).
class StringTextObject : public TextObject {
public:
    explicit StringTextObject(std::string text_J, std::optional<std::string> text_E = std::nullopt);
    void SetText(std::string text_J, std::optional<std::string> text_E = std::nullopt);
    std::string GetText() override;

private:
    std::string m_text_J;
    std::string m_text_E;
};

// A computed text, asked for whenever it is drawn; no function, or one that
// gives none, shows the empty text.
class FuncTextObject : public TextObject {
public:
    using Func = std::function<std::optional<std::string>()>;
    explicit FuncTextObject(Func func = {}) : m_func(std::move(func)) {}
    void SetFunc(Func func);
    std::string GetText() override;

private:
    Func m_func;
};
