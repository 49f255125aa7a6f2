#include "platform/AchievementService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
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

// The recorded progress by identifier; nothing when the file is missing or
// cannot be read as ours.
std::map<std::string, double> ReadProgress()
{
    std::map<std::string, double> progress;
    const std::string path = AchievementService::ProgressFilePath();
    if (path.empty()) return progress;
    try {
        const auto bytes = DataFolder::ReadFile(path, kProgressFileLimit);
        if (!bytes) return progress;
        const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end());
        const auto it = doc.find("progress");
        if (it == doc.end() || !it->is_object()) return progress;
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            if (!entry->is_number()) continue;
            const double v = entry->get<double>();
            if (std::isfinite(v)) progress[entry.key()] = std::clamp(v, 0.0, 100.0);
        }
    } catch (const std::exception&) {
        progress.clear();
    }
    return progress;
}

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
        std::fprintf(stderr, "error: the achievements progress was not written: %s\n", e.what());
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
        std::map<std::string, double> progress = ReadProgress();
        double& recorded = progress[id];
        recorded = std::max(recorded, std::clamp(percent, 0.0, 100.0));
        ok = WriteProgress(progress);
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
        const std::map<std::string, double> progress = ReadProgress();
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
    const std::map<std::string, double> progress = ReadProgress();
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
