/*
 * Puts a menu message into a UI text and pairs each table load it starts with one unload. The
 * stored wait doubles as the record of that load, so a label shown from an already decoded table
 * has nothing to release.
 */
#include "frame/BindMenuMessage.h"

#include "frame/MessageManager.h"

void BindMenuMessage::ShowText()
{
    if (platform::ui::Text* t = m_text.Get()) t->text = MessageManager::GetText(m_label);
}

void BindMenuMessage::Load()
{
    if (MessageManager::IsLoad(MessageType::Menu)) {
        ShowText();
        return;
    }
    m_awaitable = MessageManager::Load(MessageType::Menu);
    platform::Ref<BindMenuMessage> self(this);
    // The label current when it runs; nothing once the component is gone.
    m_awaitable->OnCompleted([self] {
        if (BindMenuMessage* b = self.Get()) b->ShowText();
    });
}

void BindMenuMessage::Release()
{
    // Both OnDestroy and the destructor come here; the empty pointer makes the second call do
    // nothing, so the table is unloaded once.
    if (!m_awaitable) return;
    std::shared_ptr<WaitAwaitable> wait = std::move(m_awaitable);
    m_awaitable.reset();
    wait->Dispose();
    MessageManager::Unload(MessageType::Menu);
}

void BindMenuMessage::Reload()
{
    Release();
    Load();
}

void BindMenuMessage::SetLabel(MenuMessage::Label label)
{
    if (label == m_label) return;
    Release();
    m_label = label;
    Load();
}

void BindMenuMessage::Serialize(platform::Archive& archive)
{
    archive.Field("m_text", m_text);
    archive.Field("m_label", m_label);
}
