#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/GameScreenBase.h"
#include "host/GameTitle.h"

// The step between the title selection and the game screen: once started it
// puts the game screen for its title and suspend bytes in its own place.
class WaitTransitionScreen : public GameScreenBase {
public:
    // `quickSaveData`: suspend bytes already checked (and their file
    // deleted) by the caller; none for a fresh start.
    WaitTransitionScreen(GameTitle gameTitle, std::optional<std::vector<std::uint8_t>> quickSaveData);

    GameTitle Title() const { return m_gameTitle; }

protected:
    void Start() override;

private:
    GameTitle m_gameTitle;
    std::optional<std::vector<std::uint8_t>> m_quickSaveData;
};
