#pragma once

#include <string>
#include <vector>

#include "host/Achievements.h"
#include "platform/GameObject.h"
#include "platform/Serialization.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

// The achievements tester of the scene "AchievementsTest": the sign-in
// result line, a drop-down of the ten achievements with their cached unlock
// marks, and an unlock of the chosen one through Achievements.
class AchievementTest : public platform::Component {
public:
    // The marks after an achievement's name.
    static constexpr const char* MarkUnlocked = " [o]";
    static constexpr const char* MarkLocked = " [-]";
    static constexpr const char* MarkUnknown = " [?]";

    platform::Ref<platform::ui::Text> checkAuthenticatedResult;
    platform::Ref<platform::ui::Dropdown> unlockAchievementDropDown;
    Achievements::Achievement selectAchievement = Achievements::Achievement::TitleSelect;

    // The names of the achievements in value order (without _Count).
    static const std::vector<std::string>& Names();

    void OnAuthenticate();
    void OnShowAchievementsUI();
    void OnLoadAchievementDescriptions();
    void OnUnlockAchievementDropDown();
    void OnUnlockAchievement();
    void OnResetSteamAchievement() {}

    // Rebuilds the options (name and mark each), keeping the chosen index
    // without raising the drop-down's change event.
    void UpdateUnlockAchievementDropDown();

protected:
    void Awake() override;

private:
    // "Result:" and True or False: whether the user is signed in.
    void ShowResult();
};

// One sensor panel of the motion-sensor test.
class SixAxisTestComponent : public platform::SerializedComponent {
public:
    platform::Ref<platform::ui::Text> TypeText;
    platform::Ref<platform::ui::Text> StyleText;
    std::vector<platform::Ref<platform::ui::Text>> DataTexts;

    void Serialize(platform::Archive& archive) override;
};

// The motion-sensor test of the scene "SixAxisTest": this platform has no
// such sensors, so both panels say "Switch Only"; the back button returns to
// "DebugBoot".
class SixAxisTest : public platform::Component {
public:
    static constexpr const char* SwitchOnly = "Switch Only";

    platform::Ref<platform::ui::Button> m_backButton;
    platform::Ref<SixAxisTestComponent> m_pad1;
    platform::Ref<SixAxisTestComponent> m_handheld;

protected:
    void Awake() override;
};
