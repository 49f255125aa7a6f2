#pragma once

#include <string_view>

// The questions the UI toolkit asks of its input source when it navigates by
// keys or pad.
class UiInputSource {
public:
    virtual ~UiInputSource() = default;
    virtual float GetAxisRaw(std::string_view axisName) = 0;
    virtual bool GetButtonDown(std::string_view buttonName) = 0;
};

// The override the input manager installs in the UI toolkit so that the
// toolkit's own key navigation stays silent: menus move only through the menu
// input flags. Every other question goes to the toolkit's standard source.
class GameInputBehaviour : public UiInputSource {
public:
    explicit GameInputBehaviour(UiInputSource* standard = nullptr) : m_standard(standard) {}

    void SetStandardSource(UiInputSource* standard) { m_standard = standard; }

    // 0 for "Horizontal" and "Vertical"; any other axis: the standard answer.
    float GetAxisRaw(std::string_view axisName) override;
    // False for "Horizontal", "Vertical", "Submit" and "Cancel"; any other
    // button: the standard answer.
    bool GetButtonDown(std::string_view buttonName) override;

private:
    UiInputSource* m_standard;
};
