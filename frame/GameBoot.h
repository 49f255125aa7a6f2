#pragma once

#include <vector>

#include "frame/GameScreenBase.h"
#include "platform/GameObject.h"

// Placed in the first scene: opens the common screen and the logo screen with
// which every run begins, and kills them (without their end phase) when it
// is destroyed. The logo screen is made through the screen registry; without
// one registered (a line on stderr) only the common screen opens.
class GameBoot : public platform::Component {
public:
    // The registry name of the second screen of every run.
    static constexpr const char* SecondScreen = "LogoScreen";

    const std::vector<GameScreenPtr>& Screens() const { return m_screenList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<GameScreenPtr> m_screenList;
};
