/*
 * Counts loads of the Menu type between Create and Release, with no text behind them.
 */
#include "frame/standin/MessageManager.h"

void MessageManager::Create(SystemSave::Language language)
{
    if (s_created) return;
    s_created = true;
    s_language = language;
    s_refCount = 0;
}

void MessageManager::Release()
{
    if (!s_created) return;
    Unload(MessageType::Menu);
    s_created = false;
}

std::shared_ptr<WaitAwaitable> MessageManager::Load(MessageType type)
{
    if (s_created && type == MessageType::Menu) ++s_refCount;
    // Other types, and loads before Create, are not counted but still get an awaitable, so callers
    // can wait without a null check.
    return std::make_shared<WaitAwaitable>();
}

void MessageManager::Unload(MessageType type)
{
    if (s_created && type == MessageType::Menu && s_refCount > 0) --s_refCount;
}

bool MessageManager::IsLoad(MessageType type)
{
    return s_created && type == MessageType::Menu && s_refCount > 0;
}

std::string MessageManager::GetMessage(MessageType, std::int32_t) { return {}; }
