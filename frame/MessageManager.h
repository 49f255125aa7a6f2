#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/Awaitable.h"
#include "frame/MenuMessage.h"
#include "frame/MessageTable.h"
#include "frame/ResourceManager.h"
#include "save/SystemSave.h"

// The message tables.
enum class MessageType : std::int32_t { Menu = 0, _Count = 1 };

// Loads the message tables of the current language with reference counts,
// decodes them, answers lookups by binary search and swaps them when the
// language changes. One instance, reached through static operations; every
// operation does nothing (or answers as for an empty slot) without it.
//
// Lookups never raise: a table never requested gives the empty text; a table
// still loading, one that failed to load or to decode, and a label it lacks
// give none. A table that cannot be decoded is reported on stderr and leaves
// its slot without a table.
class MessageManager {
public:
    // One loaded (or loading) table.
    struct Message {
        std::shared_ptr<ResourceHandle<std::shared_ptr<platform::TextAsset>>> resHandle;
        MessageList messages;
        int refCount = 0;
    };

    static void Create(SystemSave::Language language);
    // Drops one reference of the menu table and goes.
    static void Release();
    static bool IsCreated() { return m_instance != nullptr; }
    // The language of the tables held or loading.
    static SystemSave::Language Language();

    // The address of a table: "Message/Japanese/Menu" for Japanese, else
    // "Message/English/Menu". Raises std::invalid_argument for another type.
    static std::string GetResName(MessageType type, SystemSave::Language language);

    // One reference more; the first starts the load. The wait completes
    // when the table's load has completed (decoded or not).
    static std::shared_ptr<WaitAwaitable> Load(MessageType type);
    // One reference less; at none the table goes and the next Load reads it
    // again.
    static void Unload(MessageType type);
    // The table is decoded.
    static bool IsLoad(MessageType type);
    // References held (0 without a slot).
    static int LoadCount(MessageType type);

    // The text of a label; see the class comment for none and empty. The
    // view is valid until the table changes (unload or language change).
    static std::optional<std::string_view> GetMessage(MessageType type, std::int32_t label);
    static std::optional<std::string_view> GetMessage(MenuMessage::Label label)
    {
        return GetMessage(MessageType::Menu, static_cast<std::int32_t>(label));
    }
    // The same as a string, none as the empty text.
    static std::string GetText(MessageType type, std::int32_t label)
    {
        return std::string(GetMessage(type, label).value_or(std::string_view{}));
    }
    static std::string GetText(MenuMessage::Label label) { return GetText(MessageType::Menu, static_cast<std::int32_t>(label)); }

    // Loads every held table again in `language`. Until a new table is
    // decoded the old one answers (and keeps answering if the new one
    // fails). Complete at once for the current language or with nothing
    // held. The caller then tells the views and screens
    // (SystemManager::ChangeLanguage).
    static AwaitablePtr ChangeLanguage(SystemSave::Language language);

private:
    // Starts the load of a slot's table in the current language.
    void StartLoad(MessageType type, Message& slot);

    static inline std::unique_ptr<MessageManager> m_instance;
    std::array<std::unique_ptr<Message>, static_cast<std::size_t>(MessageType::_Count)> m_messageList;
    SystemSave::Language m_language = SystemSave::Language::Japanese;
};
