/*
 * Start moves the suspend bytes on to the new game screen, so this object no longer holds usable
 * ones afterwards.
 */
#include "host/WaitTransitionScreen.h"

#include <memory>
#include <utility>

#include "host/GameMainScreen.h"

WaitTransitionScreen::WaitTransitionScreen(GameTitle gameTitle, std::optional<std::vector<std::uint8_t>> quickSaveData)
    : m_gameTitle(gameTitle), m_quickSaveData(std::move(quickSaveData))
{
}

void WaitTransitionScreen::Start()
{
    ChangeScreen(std::make_shared<GameMainScreen>(m_gameTitle, std::move(m_quickSaveData)));
}
