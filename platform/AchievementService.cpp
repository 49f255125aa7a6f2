#include "platform/AchievementService.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/AchievementIds.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"

namespace platform {

namespace {

struct ServiceState {
    bool signedIn = true;
    bool reportsFail = false;
    bool raise = false;
    std::uint64_t session = 1;
    int reports = 0;
};

ServiceState& State()
{
    static ServiceState s;
    return s;
}

constexpr std::size_t kProgressFileLimit = 64 * 1024;

void RaiseIfAsked(const char* what)
{
    if (State().raise) throw std::runtime_error(std::string("the achievements service failed to ") + what);
}

// Runs `work` in the next frame, or now without an engine.
void Answer(std::function<void()> work)
{
    if (Engine* engine = Engine::Current())
        engine->Post(std::move(work));
    else
        work();
}

bool Known(const std::string& id)
{
    const auto& c = AchievementService::Catalogue();
    return std::find(c.begin(), c.end(), id) != c.end();
}

// Sets a progress file that cannot be read aside as PATH.broken (replacing an
// older one), so that the progress written next does not destroy what may
// still be recovered from it; says so on stderr. False when it could not be
// moved (the file then stays, and nothing may be written over it).
bool KeepBroken(const std::string& path, const std::string& why)
{
    const std::string kept = path + ".broken";
    if (std::rename(path.c_str(), kept.c_str()) != 0) {
        const int err = errno;
        std::fprintf(stderr, "error: the achievements progress \"%s\" cannot be read (%s) and could not be kept as \"%s\": %s\n",
                     path.c_str(), why.c_str(), kept.c_str(), std::strerror(err));
        return false;
    }
    std::fprintf(stderr, "error: the achievements progress \"%s\" cannot be read (%s); it was kept as \"%s\" and the progress starts afresh\n",
                 path.c_str(), why.c_str(), kept.c_str());
    return true;
}

// The recorded progress by identifier: nothing when the file is missing;
// none when it cannot be read as ours and could not be set aside either.
// Entries that are not numbers are skipped.
std::optional<std::map<std::string, double>> ReadProgress()
{
    std::map<std::string, double> progress;
    const std::string path = AchievementService::ProgressFilePath();
    if (path.empty()) return progress;
    std::string why;
    try {
        const auto bytes = DataFolder::ReadFile(path, kProgressFileLimit);
        if (!bytes) return progress;
        const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end());
        const auto it = doc.is_object() ? doc.find("progress") : doc.end();
        if (it == doc.end() || !it->is_object()) {
            why = "no progress in it";
        } else {
            for (auto entry = it->begin(); entry != it->end(); ++entry) {
                if (!entry->is_number()) continue;
                const double v = entry->get<double>();
                if (std::isfinite(v)) progress[entry.key()] = std::clamp(v, 0.0, 100.0);
            }
            return progress;
        }
    } catch (const FileError& e) {
        why = e.Reason();
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!KeepBroken(path, why)) return std::nullopt;
    return std::map<std::string, double>{};
}

// The progress file replaced by `progress`; a failure is reported as a
// failed write of the data folder.
bool WriteProgress(const std::map<std::string, double>& progress)
{
    const std::string path = AchievementService::ProgressFilePath();
    if (path.empty()) return false;
    nlohmann::json doc = {{"progress", nlohmann::json::object()}};
    for (const auto& [id, percent] : progress) doc["progress"][id] = percent;
    const std::string text = doc.dump(1);
    try {
        DataFolder::WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        return true;
    } catch (const FileError& e) {
        DataFolder::ReportWriteFailure(path, e);
        return false;
    }
}

}  // namespace

void AchievementService::Begin(bool signedIn)
{
    ServiceState& s = State();
    s.signedIn = signedIn;
    s.reportsFail = false;
    s.raise = false;
    s.reports = 0;
    ++s.session;
}

std::uint64_t AchievementService::Session() { return State().session; }

bool AchievementService::IsSignedIn() { return State().signedIn; }

void AchievementService::SetSignedIn(bool signedIn) { State().signedIn = signedIn; }

void AchievementService::SetReportsFail(bool fail) { State().reportsFail = fail; }

void AchievementService::SetRaise(bool raise) { State().raise = raise; }

int AchievementService::ReportCount() { return State().reports; }

const std::vector<std::string>& AchievementService::Catalogue()
{
    static const std::vector<std::string> ids(std::begin(kAchievementIds), std::end(kAchievementIds));
    return ids;
}

std::string AchievementService::ProgressFilePath()
{
    const std::string& folder = DataFolder::PersistentPath();
    return folder.empty() ? std::string() : folder + "/Achievements.json";
}

void AchievementService::ReportProgress(const std::string& id, double percent, ReportDone done)
{
    RaiseIfAsked("report progress");
    ServiceState& s = State();
    ++s.reports;
    bool ok = s.signedIn && !s.reportsFail && Known(id) && std::isfinite(percent);
    if (ok) {
        std::optional<std::map<std::string, double>> progress = ReadProgress();
        if (progress) {
            const double wanted = std::clamp(percent, 0.0, 100.0);
            const auto it = progress->find(id);
            // Progress already recorded needs no write (each run reports its
            // unlocks again).
            if (it == progress->end() || it->second < wanted) {
                (*progress)[id] = wanted;
                ok = WriteProgress(*progress);
            }
        } else {
            // Not over a file that could not be kept aside.
            DataFolder::ReportWriteFailure(
                {ProgressFilePath(), "the unreadable progress file in its place could not be kept aside", false});
            ok = false;
        }
    }
    Answer([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void AchievementService::LoadAchievements(ListDone done)
{
    RaiseIfAsked("load the achievements");
    std::vector<Entry> list;
    if (State().signedIn) {
        const std::map<std::string, double> progress = ReadProgress().value_or(std::map<std::string, double>{});
        for (const std::string& id : Catalogue()) {
            const auto it = progress.find(id);
            const double percent = it == progress.end() ? 0.0 : it->second;
            list.push_back(Entry{id, percent, percent >= 100.0});
        }
    }
    Answer([done = std::move(done), list = std::move(list)]() mutable {
        if (done) done(std::move(list));
    });
}

void AchievementService::ShowOverview()
{
    RaiseIfAsked("show the overview");
    const std::map<std::string, double> progress = ReadProgress().value_or(std::map<std::string, double>{});
    int completed = 0;
    std::string lines;
    for (const std::string& id : Catalogue()) {
        const auto it = progress.find(id);
        const double percent = it == progress.end() ? 0.0 : it->second;
        if (percent >= 100.0) ++completed;
        char line[160];
        std::snprintf(line, sizeof line, "  [%c] %s %3.0f%%\n", percent >= 100.0 ? 'x' : ' ', id.c_str(), percent);
        lines += line;
    }
    std::printf("Achievements: %d of %zu done\n%s", completed, Catalogue().size(), lines.c_str());
    std::fflush(stdout);
}

}  // namespace platform
