#include "frame/GameBoot.h"

#include "frame/CommonScreen.h"
#include "frame/GameScreenManager.h"
#include "frame/ScreenRegistry.h"
#include "frame/SystemManager.h"

void GameBoot::Awake()
{
    GameScreenPtr common = std::make_shared<CommonScreen>();
    m_screenList.push_back(common);
    GameScreenManager::OpenScreen(common, nullptr, nullptr, {});
    if (!m_makeSecond) {
        // The boot logos belong to the menus, above the frame: asked for by name.
        if (GameScreenPtr second = ScreenRegistry::Make(SecondScreen)) {
            m_screenList.push_back(second);
            GameScreenManager::OpenScreen(second, nullptr, nullptr, {});
        }
        return;
    }
    // Another second screen opens once the common screen is up, so that the
    // views it shares (help line, dialogs, menu sounds) are bound for it.
    platform::Ref<GameBoot> self(this);
    SystemManager::AddUpdateFunc([self, common]() -> bool {
        GameBoot* boot = self.Get();
        if (!boot) return true;
        GameScreenManager* screens = GameScreenManager::instance();
        const auto container = screens ? screens->GetScreenContainer(common.get()) : nullptr;
        if (container && container->m_state < GameScreenManager::eScreenState::Update) return false;
        GameScreenPtr second = boot->m_makeSecond();
        if (!second) {
            if (boot->m_secondReleased) boot->m_secondReleased();  // a screen that cannot be made is over at once
            return true;
        }
        boot->m_screenList.push_back(second);
        GameScreenManager::OpenScreen(second, nullptr, nullptr, boot->m_secondReleased);
        return true;
    });
}

void GameBoot::OnDestroy()
{
    for (const GameScreenPtr& screen : m_screenList)
        if (!screen->IsDead()) screen->RequestDead();
    m_screenList.clear();
}
