/*
 * Sends a text to the UI texts bound to it. Bind, SetLabel, SetText and SetFunc each store the new
 * value and end in Reload, which asks the subclass's GetText for the text and hands it to the
 * bound component. The component writes to the UI texts that still exist and passes over the
 * others.
 */
#include "frame/TextObject.h"

#include "frame/MessageManager.h"
#include "save/SaveDataManager.h"

void UITextComponent::SetText(const std::string& text)
{
    if (platform::ui::Text* t = m_text.Get()) t->text = text;
}

UITextMultiComponent::UITextMultiComponent(std::optional<std::vector<platform::ui::Text*>> texts)
{
    if (!texts) return;
    m_texts.emplace();
    for (platform::ui::Text* t : *texts) m_texts->emplace_back(t);
}

void UITextMultiComponent::SetText(const std::string& text)
{
    if (!m_texts) return;
    for (auto& ref : *m_texts)
        if (platform::ui::Text* t = ref.Get()) t->text = text;
}

void TextObject::Reload()
{
    // Unbound, GetText is not even called, so a FuncTextObject's function does not run.
    if (m_textComponent) m_textComponent->SetText(GetText());
}

void TextObject::Bind(std::shared_ptr<ITextComponent> textComponent)
{
    m_textComponent = std::move(textComponent);
    Reload();
}

void TextObject::Bind(platform::ui::Text* text) { Bind(std::make_shared<UITextComponent>(text)); }

void TextObject::Bind(const std::vector<platform::ui::Text*>& texts)
{
    Bind(std::make_shared<UITextMultiComponent>(texts));
}

void MenuMessageTextObject::SetLabel(MenuMessage::Label label)
{
    m_label = label;
    Reload();
}

std::string MenuMessageTextObject::GetText() { return MessageManager::GetText(m_label); }

// m_text_J is declared first, so it is filled before the fallback copies it.
StringTextObject::StringTextObject(std::string text_J, std::optional<std::string> text_E)
    : m_text_J(std::move(text_J)), m_text_E(text_E ? std::move(*text_E) : m_text_J)
{
}

void StringTextObject::SetText(std::string text_J, std::optional<std::string> text_E)
{
    // Set before text_J is moved from, since the fallback copies it.
    m_text_E = text_E ? std::move(*text_E) : text_J;
    m_text_J = std::move(text_J);
    Reload();
}

std::string StringTextObject::GetText()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Without a settings record the English text is used.
    return save && save->Language == SystemSave::Language::Japanese ? m_text_J : m_text_E;
}

void FuncTextObject::SetFunc(Func func)
{
    m_func = std::move(func);
    Reload();
}

std::string FuncTextObject::GetText()
{
    if (!m_func) return {};
    return m_func().value_or(std::string{});
}
