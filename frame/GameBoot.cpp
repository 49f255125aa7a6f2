#include "frame/GameBoot.h"

#include "frame/CommonScreen.h"
#include "frame/GameScreenManager.h"
#include "frame/ScreenRegistry.h"

void GameBoot::Awake()
{
    m_screenList.push_back(std::make_shared<CommonScreen>());
    // The boot logos belong to the menus, above the frame: asked for by name.
    if (GameScreenPtr second = ScreenRegistry::Make(SecondScreen)) m_screenList.push_back(std::move(second));
    for (const GameScreenPtr& screen : m_screenList) GameScreenManager::OpenScreen(screen, nullptr, nullptr, {});
}

void GameBoot::OnDestroy()
{
    for (const GameScreenPtr& screen : m_screenList)
        if (!screen->IsDead()) screen->RequestDead();
    m_screenList.clear();
}
