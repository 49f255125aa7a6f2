/*
 * Keeps one slot per message type in a single static instance. Load creates a slot or adds a
 * reference, StartLoad requests the asset, and the completion callback decodes the bytes into the
 * slot, where GetMessage searches them. ChangeLanguage keeps the slots and their counts but gives
 * each held one a new handle. That handle doubles as the mark of the current request: a completion
 * whose handle is no longer in its slot is dropped. Create has to run before Load for anything to
 * be held.
 */
#include "frame/MessageManager.h"

#include <cstdio>
#include <stdexcept>

namespace {

// A negative type becomes a huge index in the unsigned cast, so the one bounds check turns away
// values on both sides of the range.
MessageManager::Message* Slot(std::array<std::unique_ptr<MessageManager::Message>, 1>& slots, MessageType type)
{
    const auto i = static_cast<std::size_t>(type);
    return i < slots.size() ? slots[i].get() : nullptr;
}

}  // namespace

void MessageManager::Create(SystemSave::Language language)
{
    // A second Create keeps the existing instance and ignores its language argument; switching
    // goes through ChangeLanguage.
    if (m_instance) return;
    m_instance.reset(new MessageManager());
    m_instance->m_language = language;
}

void MessageManager::Release()
{
    if (!m_instance) return;
    Unload(MessageType::Menu);
    m_instance.reset();  // a handle still held is released with its slot
}

SystemSave::Language MessageManager::Language()
{
    return m_instance ? m_instance->m_language : SystemSave::Language::Japanese;
}

std::string MessageManager::GetResName(MessageType type, SystemSave::Language language)
{
    if (type != MessageType::Menu) {
        const std::string name = type == MessageType::_Count ? "_Count" : std::to_string(static_cast<std::int32_t>(type));
        throw std::invalid_argument("不明なメッセージタイプ:" + name);
    }
    return language == SystemSave::Language::Japanese ? "Message/Japanese/Menu" : "Message/English/Menu";
}

void MessageManager::StartLoad(MessageType type, Message& slot)
{
    const std::string address = GetResName(type, m_language);
    auto handle = ResourceManager::LoadAssetAsync<platform::TextAsset>(address);
    // Stored before OnCompleted is called: a load that is already done runs the continuation at
    // once, and it compares itself with this field.
    slot.resHandle = handle;
    // A shared pointer in the continuation could keep the handle alive from within its own loader
    // handle.
    std::weak_ptr<ResourceHandle<std::shared_ptr<platform::TextAsset>>> weak = handle;
    handle->OnCompleted([type, weak, address] {
        // Only the slot's current handle may fill it: a table of a language
        // given up, or of a slot emptied since, never overwrites a newer one.
        auto h = weak.lock();
        if (!h || !m_instance) return;
        Message* current = Slot(m_instance->m_messageList, type);
        if (!current || current->resHandle != h) return;
        if (h->GetStatus() != ResourceManager::Status::Succeeded) return;
        const std::shared_ptr<platform::TextAsset> asset = h->Result();
        if (!asset) return;
        // If decoding throws, the assignment never happens: after a first load the slot has no
        // table, after a language change it still has the former one.
        try {
            current->messages = DecodeMessageList(asset->bytes);
        } catch (const MessageTableError& e) {
            std::fprintf(stderr, "error: the message table \"%s\" cannot be read: %s\n", address.c_str(), e.what());
        }
    });
}

std::shared_ptr<WaitAwaitable> MessageManager::Load(MessageType type)
{
    if (!m_instance) return std::make_shared<WaitAwaitable>();
    auto& slots = m_instance->m_messageList;
    const auto i = static_cast<std::size_t>(type);
    // Slot 0 is Menu, so a type that gets here always makes GetResName throw, and the indexing
    // below stays in range.
    if (i >= slots.size()) GetResName(type, m_instance->m_language);  // raises the unknown-type error
    if (Message* slot = slots[i].get()) {
        ++slot->refCount;
        return std::make_shared<WaitAwaitable>(slot->resHandle);
    }
    // The slot enters the array before the load starts, because a completion that runs at once
    // looks it up there.
    slots[i] = std::make_unique<Message>();
    Message& slot = *slots[i];
    slot.refCount = 1;
    try {
        m_instance->StartLoad(type, slot);
    } catch (...) {
        // Without this, a failed start would leave a slot with one reference and no load, and
        // later Loads would only count on it.
        slots[i].reset();
        throw;
    }
    return std::make_shared<WaitAwaitable>(slot.resHandle);
}

void MessageManager::Unload(MessageType type)
{
    if (!m_instance) return;
    auto& slots = m_instance->m_messageList;
    const auto i = static_cast<std::size_t>(type);
    if (i >= slots.size() || !slots[i]) return;
    Message& slot = *slots[i];
    // Two Loads need two Unloads: the first takes the count from 2 to 1 and returns here, the
    // second reaches 0 and frees the table.
    if (--slot.refCount > 0) return;
    if (slot.resHandle) slot.resHandle->Dispose();
    slots[i].reset();
}

bool MessageManager::IsLoad(MessageType type)
{
    if (!m_instance) return false;
    const Message* slot = Slot(m_instance->m_messageList, type);
    return slot && slot->messages.Messages.has_value();
}

int MessageManager::LoadCount(MessageType type)
{
    if (!m_instance) return 0;
    const Message* slot = Slot(m_instance->m_messageList, type);
    return slot ? slot->refCount : 0;
}

// The search relies on labels in ascending signed order. With labels -3, 2, 5, 9 and a search for
// 5, mid is 1 (label 2), low moves to 2, and the next mid, 2, matches. An empty list starts with
// high at -1 and skips the loop.
std::optional<std::string_view> MessageManager::GetMessage(MessageType type, std::int32_t label)
{
    if (!m_instance) return std::string_view{};
    const Message* slot = Slot(m_instance->m_messageList, type);
    if (!slot) return std::string_view{};
    if (!slot->messages.Messages) return std::nullopt;
    const std::vector<MessageData>& list = *slot->messages.Messages;
    int low = 0, high = static_cast<int>(list.size()) - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const std::int32_t at = list[static_cast<std::size_t>(mid)].Label;
        if (label > at) {
            low = mid + 1;
        } else if (label < at) {
            high = mid - 1;
        } else {
            const std::optional<std::string>& value = list[static_cast<std::size_t>(mid)].Value;
            // A label stored without text answers none, while one stored with an empty string
            // answers an empty view.
            if (!value) return std::nullopt;
            return std::string_view(*value);
        }
    }
    return std::nullopt;
}

AwaitablePtr MessageManager::ChangeLanguage(SystemSave::Language language)
{
    if (!m_instance || language == m_instance->m_language) return std::make_shared<EmptyAwaitable>();
    // Set before the loop, since StartLoad builds the address from m_language.
    m_instance->m_language = language;
    auto waits = std::make_shared<AwaitableList>();
    auto& slots = m_instance->m_messageList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Message* slot = slots[i].get();
        if (!slot) continue;
        // Ends the old request. If its completion still arrives, the handle comparison in
        // StartLoad rejects it.
        if (slot->resHandle) slot->resHandle->Dispose();
        slot->resHandle.reset();
        // The decoded table stays: it answers until the new one is decoded.
        m_instance->StartLoad(static_cast<MessageType>(i), *slot);
        waits->Add(std::make_shared<WaitAwaitable>(slot->resHandle));
    }
    return waits;
}
