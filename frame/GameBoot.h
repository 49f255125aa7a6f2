#pragma once

#include <functional>
#include <vector>

#include "frame/GameScreenBase.h"
#include "platform/GameObject.h"

// Placed in the first scene: opens the common screen and the second screen
// with which every run begins, and kills them (without their end phase) when
// it is destroyed. The second screen is the logo screen, made through the
// screen registry; without one registered (a line on stderr) only the common
// screen opens. The application may give the boot another second screen (a
// start option does): its maker, called once the common screen is up, and
// what to do once that screen has been released (also when the maker gives
// none).
class GameBoot : public platform::Component {
public:
    using MakeScreen = std::function<GameScreenPtr()>;

    // The registry name of the second screen of every run.
    static constexpr const char* SecondScreen = "LogoScreen";

    GameBoot() = default;
    GameBoot(MakeScreen makeSecond, std::function<void()> secondReleased)
        : m_makeSecond(std::move(makeSecond)), m_secondReleased(std::move(secondReleased))
    {
    }

    const std::vector<GameScreenPtr>& Screens() const { return m_screenList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    MakeScreen m_makeSecond;
    std::function<void()> m_secondReleased;
    std::vector<GameScreenPtr> m_screenList;
};
