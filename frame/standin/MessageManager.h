#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/Awaitable.h"
#include "save/SystemSave.h"

enum class MessageType : std::int32_t { Menu = 0, _Count = 1 };

// Stand-in for the menu message tables until they are built: a load counts a
// reference and completes at once, and every lookup gives the empty text.
class MessageManager {
public:
    static void Create(SystemSave::Language language);
    static void Release();
    static bool IsCreated() { return s_created; }
    static SystemSave::Language Language() { return s_language; }

    static std::shared_ptr<WaitAwaitable> Load(MessageType type);
    static void Unload(MessageType type);
    static bool IsLoad(MessageType type);
    static int LoadCount(MessageType type) { return type == MessageType::Menu ? s_refCount : 0; }
    static std::string GetMessage(MessageType type, std::int32_t label);

private:
    static inline bool s_created = false;
    static inline SystemSave::Language s_language = SystemSave::Language::Japanese;
    static inline int s_refCount = 0;
};
