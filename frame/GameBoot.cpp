#include "frame/GameBoot.h"

#include "frame/CommonScreen.h"
#include "frame/GameScreenManager.h"
#include "frame/standin/LogoScreen.h"

void GameBoot::Awake()
{
    m_screenList.push_back(std::make_shared<CommonScreen>());
    m_screenList.push_back(std::make_shared<LogoScreen>());
    for (const GameScreenPtr& screen : m_screenList) GameScreenManager::OpenScreen(screen, nullptr, nullptr, {});
}

void GameBoot::OnDestroy()
{
    for (const GameScreenPtr& screen : m_screenList)
        if (!screen->IsDead()) screen->RequestDead();
    m_screenList.clear();
}
