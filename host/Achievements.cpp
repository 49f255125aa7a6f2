/*
 * Reports achievement unlocks to the platform's service and remembers in memory which ones are
 * known to be unlocked. An unlock is answered from that cache where possible and sent to the
 * service otherwise; the service's answers come back through lambdas that carry the session number
 * they were asked in, and they change the cache while that number still holds. An exception raised
 * while asking the service becomes a false answer. GameClearUpdate derives unlocks from the saved
 * clear flags and sends them down the same path.
 */
#include "host/Achievements.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/AchievementIds.h"
#include "platform/AchievementService.h"
#include "save/SaveDataManager.h"

using platform::AchievementService;

namespace {

struct Cache {
    std::array<bool, Achievements::Count> unlocked{};
    std::uint64_t session = 0;
};

// Compares the session on each access, so the flags of an older session are wiped before a caller
// sees them. Reach the flags through here instead of keeping the reference, or the check is
// skipped.
Cache& TheCache()
{
    static Cache cache;
    if (cache.session != AchievementService::Session()) {
        cache.unlocked.fill(false);
        cache.session = AchievementService::Session();
    }
    return cache;
}

void Call(const Achievements::Callback& callback, bool result)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (callback) callback(result);
}

bool IsClear(SystemSave::GameClear flag) { return flag == SystemSave::GameClear::Clear; }

}  // namespace

const std::array<std::string, Achievements::Count>& Achievements::Keys()
{
    // Ties the length of the identifier table to the enum: the loop below reads the table up to
    // Count.
    static_assert(sizeof(kAchievementIds) / sizeof(kAchievementIds[0]) == Count, "ten achievement identifiers");
    static const std::array<std::string, Count> keys = [] {
        std::array<std::string, Count> k;
        for (int i = 0; i < Count; ++i) k[static_cast<std::size_t>(i)] = kAchievementIds[i];
        return k;
    }();
    return keys;
}

std::array<bool, Achievements::Count>& Achievements::Status() { return TheCache().unlocked; }

bool Achievements::IsAuthenticated() { return AchievementService::IsSignedIn(); }

void Achievements::Authenticate(Callback callback) { Call(callback, false); }

void Achievements::ShowAchievementsUI(bool autoAuth, Callback callback)
{
    try {
        if (IsAuthenticated()) {
            AchievementService::ShowOverview();
            Call(callback, true);
        } else if (autoAuth) {
            // The lambda has its own try because an answer may run after the outer try has been
            // left. The early return keeps the callback from being called twice.
            Authenticate([callback](bool signedIn) {
                if (signedIn) {
                    try {
                        AchievementService::ShowOverview();
                    } catch (const std::exception&) {
                        Call(callback, false);
                        return;
                    }
                }
                Call(callback, signedIn);
            });
        } else {
            Call(callback, false);
        }
    } catch (const std::exception&) {
        Call(callback, false);
    }
}

void Achievements::UnlockAchievement(Achievement achievement, Callback callback)
{
    const int index = static_cast<int>(achievement);
    // The range is tested before the number is used as an index: _Count itself (10) is refused.
    if (index < 0 || index >= Count || !IsAuthenticated()) {
        Call(callback, false);
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (Status()[slot]) {
        Call(callback, true);
        return;
    }
    // Taken before the request, so the answer can be matched against the session that asked.
    const std::uint64_t session = AchievementService::Session();
    try {
        AchievementService::ReportProgress(Keys()[slot], 100.0, [slot, session, callback](bool success) {
            // An answer that arrives in a later run leaves that run's cache alone.
            if (success && session == AchievementService::Session()) Status()[slot] = true;
            Call(callback, success);
        });
    } catch (const std::exception&) {
        Call(callback, false);
    }
}

bool Achievements::IsUnlock(Achievement achievement)
{
    const int index = static_cast<int>(achievement);
    // The order matters: the two range tests guard the index into Status().
    return index >= 0 && index < Count && IsAuthenticated() && Status()[static_cast<std::size_t>(index)];
}

void Achievements::ReloadAchievementStatus(Callback callback)
{
    // Emptied before asking: until the list arrives IsUnlock says false and an unlock is reported
    // again. Achievements the list does not name stay false.
    Status().fill(false);
    const std::uint64_t session = AchievementService::Session();
    try {
        AchievementService::LoadAchievements([session, callback](std::vector<AchievementService::Entry> list) {
            if (session == AchievementService::Session()) {
                // An entry whose identifier is not among Keys() changes nothing; if two entries
                // share one, the later decides.
                for (const AchievementService::Entry& entry : list)
                    for (int i = 0; i < Count; ++i)
                        if (Keys()[static_cast<std::size_t>(i)] == entry.id)
                            Status()[static_cast<std::size_t>(i)] = entry.completed;
            }
            Call(callback, true);
        });
    } catch (const std::exception&) {
        Call(callback, false);
    }
}

void Achievements::GameClearUpdate()
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (!save) return;
    // One edition is enough for each title: Qrn1, Wtb2 and Qrn3 cleared give zolt1, zolt2 and
    // zolt3, and so ClearAll too.
    const bool zolt1 = IsClear(save->Qrn1GameClear) || IsClear(save->Wtb1GameClear);
    const bool zolt2 = IsClear(save->Qrn2GameClear) || IsClear(save->Wtb2GameClear);
    const bool zolt3 = IsClear(save->Qrn3GameClear) || IsClear(save->Wtb3GameClear);
    if (zolt1) UnlockAchievement(Achievement::ClearZolt1);
    if (zolt2) UnlockAchievement(Achievement::ClearZolt2);
    if (zolt3) {
        UnlockAchievement(Achievement::ClearZolt3);
        if (zolt1 && zolt2) UnlockAchievement(Achievement::ClearAll);
    }
}
