// gameaudio: writes the stand-in music bundles from their manifest
// (assets/Sound/GameAudio.tsv): a generated tone per clip as a WAVE file,
// "Sound/<bundle>/Bgm<n>.wav" or "Se<n>.wav", and one layout per bundle,
// "<bundle>.json", whose root AudioClipDatas lists the clips by number (null
// where a number has none). Run by the build into its generated assets.
//
//   gameaudio MANIFEST FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/Audio.h"

namespace {

// Reads and checks the whole manifest before writing anything, so a bad line ends the run with no
// output. Each clip is then synthesised in memory, encoded and written, while its address, volume
// and loop flag go into one of two JSON lists at the index given by its number. A bundle's layout
// is written after its clips, once both lists are filled. A failed write is reported and turns the
// exit code to 1, but the remaining files are still attempted.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One checked manifest line. The number is 1 to 255 and unique within its bundle and kind, since
// it makes the file name and the list index. The volume goes only into the layout; the samples are
// not scaled by it.
struct Clip {
    bool music = false;
    int number = 0;
    double tone = 0;
    double seconds = 0;
    double volume = 1;
    bool loop = false;
};

// A soft tone that rises quickly and dies away over `seconds`.
void AddNote(platform::AudioClip& clip, double frequency, double seconds, double level, double glide)
{
    const int count = static_cast<int>(seconds * kRate);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The ramps start the note at zero and bring it back close to zero over the last 12 ms, so
        // notes placed end to end join without a step. At 22050 Hz the attack covers about 88
        // samples.
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (seconds - t) / 0.012);
        const double decay = std::exp(-2.0 * t / seconds);
        // The phase is summed sample by sample because the frequency changes during the note. With
        // a glide of 0.4, a 1000 Hz note falls evenly to about 600 Hz at its end.
        phase += 2 * kPi * frequency * (1.0 - glide * t / seconds) / kRate;
        const double wave = std::sin(phase) + 0.25 * std::sin(3 * phase);
        clip.samples.push_back(static_cast<float>(level * attack * release * decay * wave));
    }
}

// Music: four notes of a major chord on the tone, made to loop; an effect:
// one note gliding down.
platform::AudioClip Make(const Clip& c)
{
    platform::AudioClip clip;
    clip.sampleRate = kRate;
    clip.channels = 1;
    if (c.music) {
        // A 2 s clip on 440 Hz becomes four 0.5 s notes of 440, 550, 660 and 550 Hz, 11025 samples
        // each.
        for (double ratio : {1.0, 1.25, 1.5, 1.25}) AddNote(clip, c.tone * ratio, c.seconds / 4, 0.3, 0.0);
    } else {
        AddNote(clip, c.tone, c.seconds, 0.4, 0.4);
    }
    return clip;
}

bool Fail(const std::string& where, const std::string& what)
{
    std::fprintf(stderr, "gameaudio: %s: %s\n", where.c_str(), what.c_str());
    return false;
}

// Accepts text only if all of it is one finite number: "12x" fails on the length check, "inf" on
// isfinite, and empty text makes stod throw. The output may already have changed when false is
// returned.
bool Number(const std::string& text, double& out)
{
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// bundle -> its clips, in manifest order.
bool ReadManifest(const std::string& path, std::map<std::string, std::vector<Clip>>& bundles)
{
    std::ifstream in(path);
    if (!in) return Fail(path, "cannot be read");
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Without this, a file with CRLF line ends would fail on its last field, which would read
        // "loop\r".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
        const std::string where = path + ":" + std::to_string(n);
        if (f.size() != 7) return Fail(where, "a line has seven fields separated by tabs");
        Clip c;
        double number = 0;
        if (f[0].empty()) return Fail(where, "no bundle name");
        if (f[1] != "music" && f[1] != "effect") return Fail(where, "the kind is music or effect");
        c.music = f[1] == "music";
        if (!Number(f[2], number) || number < 1 || number > 255 || number != std::floor(number))
            return Fail(where, "the number is a whole number from 1 to 255");
        c.number = static_cast<int>(number);
        if (!Number(f[3], c.tone) || c.tone < 20 || c.tone > 8000) return Fail(where, "the tone is 20 to 8000 Hz");
        if (!Number(f[4], c.seconds) || c.seconds <= 0 || c.seconds > 30) return Fail(where, "the length is up to 30 s");
        if (!Number(f[5], c.volume) || c.volume < 0 || c.volume > 1) return Fail(where, "the volume is 0 to 1");
        if (f[6] != "loop" && f[6] != "once") return Fail(where, "the last field is loop or once");
        c.loop = f[6] == "loop";
        // Numbers are compared within one kind only: music 1 and effect 1 may share a bundle, as
        // they become Bgm1 and Se1 in separate lists.
        for (const Clip& other : bundles[f[0]])
            if (other.music == c.music && other.number == c.number) return Fail(where, "this number is listed twice");
        bundles[f[0]].push_back(c);
    }
    return true;
}

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    // The error code is not examined: if the folder could not be made, opening the file fails and
    // is reported below.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so the test after it also catches errors that show up only then.
    out.close();
    if (!out) return Fail(path.string(), "cannot be written");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gameaudio MANIFEST FOLDER\n");
        return 2;
    }
    std::map<std::string, std::vector<Clip>> bundles;
    if (!ReadManifest(argv[1], bundles)) return 1;
    const std::filesystem::path folder = argv[2];
    bool ok = true;
    for (const auto& [bundle, clips] : bundles) {
        // Both start as arrays so that a bundle without music or effects gets an empty list
        // instead of null.
        nlohmann::json lists[2] = {nlohmann::json::array(), nlohmann::json::array()};  // music, effects
        for (const Clip& c : clips) {
            const std::string name = std::string(c.music ? "Bgm" : "Se") + std::to_string(c.number);
            const std::string address = "Sound/" + bundle + "/" + name;
            const std::vector<std::uint8_t> wav = platform::AudioClip::EncodeWav16(Make(c));
            ok &= WriteFile(folder / (address + ".wav"), wav.data(), wav.size());
            // The list grows with nulls up to the clip's number, so manifest order does not
            // matter. Clip 3 followed by clip 1 gives null, clip 1, null, clip 3; index 0 stays
            // null because numbers start at 1.
            nlohmann::json& list = lists[c.music ? 0 : 1];
            while (list.size() <= static_cast<std::size_t>(c.number)) list.push_back(nullptr);
            list[static_cast<std::size_t>(c.number)] = {{"clip", address}, {"volume", c.volume}, {"loop", c.loop}};
        }
        const nlohmann::json layout = {
            {"format", "gb-layout 1"},
            {"root",
             {{"name", bundle},
              {"components",
               nlohmann::json::array({{{"type", "AudioClipDatas"}, {"m_audioBgmObjs", lists[0]}, {"m_audioSeObjs", lists[1]}}})}}}};
        const std::string text = layout.dump(1) + "\n";
        ok &= WriteFile(folder / (bundle + ".json"), text.data(), text.size());
    }
    return ok ? 0 : 1;
}
