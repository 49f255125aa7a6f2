#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The platform's achievements service, as this build stands it in: no
// network, the local user signed in unless the run starts signed out, and the
// progress kept in the data folder ("Achievements.json", written atomically;
// a file that cannot be read is set aside as "Achievements.json.broken", said
// on stderr, and counts as nothing done; a write that fails is reported as a
// failed write of the data folder). The achievements it
// knows are the ten identifiers the build is configured with
// (GB_ACHIEVEMENT_KEYS). Reports and the list are answered in a later frame
// (the engine's posted work; at once without an engine), the overview is
// printed on stdout.
//
// Tests can switch the signed-in state, make reports fail, or make every
// request raise std::runtime_error when it is started.
class AchievementService {
public:
    struct Entry {
        std::string id;
        double percent = 0;  // 0..100
        bool completed = false;
    };
    using ReportDone = std::function<void(bool success)>;
    using ListDone = std::function<void(std::vector<Entry> list)>;

    // A new run of the application: signed in or out, nothing injected.
    // Session() changes with every call, so holders of a per-run cache can
    // tell the runs apart.
    static void Begin(bool signedIn);
    static std::uint64_t Session();

    static bool IsSignedIn();
    static void SetSignedIn(bool signedIn);

    // Records `percent` (clamped to 0..100; the highest given so far counts)
    // for `id`; the file is written only when that raises the recorded value. Answers false for an identifier the service does not know,
    // while signed out, when reports are made to fail, or when the progress
    // file cannot be written.
    static void ReportProgress(const std::string& id, double percent, ReportDone done);
    // Every known achievement with its progress, in catalogue order.
    static void LoadAchievements(ListDone done);
    // Prints the overview on stdout.
    static void ShowOverview();

    static const std::vector<std::string>& Catalogue();
    // The progress file of the current data folder (empty without one).
    static std::string ProgressFilePath();
    // Reports started since Begin.
    static int ReportCount();

    // Test switches, cleared by Begin.
    static void SetReportsFail(bool fail);
    static void SetRaise(bool raise);
};

}  // namespace platform
