#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The achievements: a static wrapper over the platform's achievements
// service. Screens unlock them by name; an unlock is reported to the service
// unless this run already knows it to be unlocked. Nothing depends on the
// outcome: every call answers through an optional callback and never fails
// outward (an exception of the service answers false).
class Achievements {
public:
    enum class Achievement : int {
        TitleSelect = 0,
        PlayZolt1 = 1,
        PlayZolt2 = 2,
        PlayZolt3 = 3,
        ClearZolt1 = 4,
        ClearZolt2 = 5,
        ClearZolt3 = 6,
        ClearAll = 7,
        OptionMenu = 8,
        ChangeSpeed = 9,
        _Count = 10,
    };
    static constexpr int Count = static_cast<int>(Achievement::_Count);
    // May be empty: then nothing is called.
    using Callback = std::function<void(bool)>;

    // The service's identifier of each achievement (a build setting,
    // GB_ACHIEVEMENT_KEYS).
    static const std::array<std::string, Count>& Keys();

    // Whether the service's local user is signed in.
    static bool IsAuthenticated();
    // Calls back false: this build never signs in by itself.
    static void Authenticate(Callback callback = {});
    // Signed in: shows the service's overview and calls back true. Not signed
    // in: with `autoAuth`, signs in first and shows it on success; else false.
    static void ShowAchievementsUI(bool autoAuth, Callback callback = {});
    // Signed out: false. Known unlocked in this run: true at once, nothing
    // reported. Else progress 100 is reported; a success marks it unlocked
    // and the callback gets the service's answer (in a later frame).
    static void UnlockAchievement(Achievement achievement, Callback callback = {});
    // Signed in and known unlocked in this run.
    static bool IsUnlock(Achievement achievement);
    // Refills the cache from the service's list; calls back true when the
    // list was asked for, false when asking raised.
    static void ReloadAchievementStatus(Callback callback = {});
    // Unlocks the clear achievements the saved clear flags call for
    // (ClearAll once all three titles are cleared in some edition).
    static void GameClearUpdate();
    static void SignOut() {}
    static void ResetSteamAchievement() {}
    static unsigned int GetAppID() { return 0; }

private:
    // Which achievements this run knows to be unlocked. A new run of the
    // application (a new service session) starts it empty.
    static std::array<bool, Count>& Status();
};
