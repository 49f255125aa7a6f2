#pragma once

#include <memory>

#include "frame/Awaitable.h"
#include "frame/MenuMessage.h"
#include "frame/ViewBase.h"
#include "platform/Serialization.h"
#include "platform/ui/Text.h"

// Put on a UI text in a layout: shows one menu message there. When the menu
// table is decoded the text is set at once; otherwise the component holds a
// reference to the table until the load has ended and then sets the text
// (nothing when the UI text is gone). Views reload it when the language
// changes. Fields in layouts: "m_text" (the UI text) and "m_label" (a label
// name or number).
class BindMenuMessage : public platform::SerializedComponent, public ILanguageReload {
public:
    // Also for a layout that was never shown (its components never woke).
    ~BindMenuMessage() override { Release(); }

    platform::Ref<platform::ui::Text> m_text;
    MenuMessage::Label m_label{};

    platform::ui::Text* text() const { return m_text.Get(); }
    MenuMessage::Label GetLabel() const { return m_label; }

    void Load();
    // Drops the table reference this component holds, when it holds one.
    void Release();
    void Reload() override;
    // A new label reloads; the current one changes nothing.
    void SetLabel(MenuMessage::Label label);
    bool HoldsReference() const { return m_awaitable != nullptr; }

    void Serialize(platform::Archive& archive) override;

protected:
    // Made from a layout (or cloned): shows its label.
    void OnAfterDeserialize() override { Load(); }
    void OnDestroy() override { Release(); }

private:
    void ShowText();

    std::shared_ptr<WaitAwaitable> m_awaitable;
};
