/*
 * Answers the muted navigation names itself and forwards the others; with no standard source set,
 * those read 0 or false as well.
 */
#include "input/GameInputBehaviour.h"

float GameInputBehaviour::GetAxisRaw(std::string_view axisName)
{
    if (axisName == "Horizontal" || axisName == "Vertical")
        return 0.0f;
    return m_standard ? m_standard->GetAxisRaw(axisName) : 0.0f;
}

bool GameInputBehaviour::GetButtonDown(std::string_view buttonName)
{
    if (buttonName == "Horizontal" || buttonName == "Vertical" || buttonName == "Submit" ||
        buttonName == "Cancel")
        return false;
    return m_standard ? m_standard->GetButtonDown(buttonName) : false;
}
