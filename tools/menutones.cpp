// menutones: writes the stand-in menu sounds (short generated tones and a
// looping tune) as WAVE files into a folder; run by the build into its
// generated assets ("Sound/Menu/<name>.wav").
//
//   menutones FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double frequency;  // 0: a rest
    double seconds;
};

// A soft square-ish tone (a sine with a little of its third harmonic) that
// rises quickly and dies away, so notes join without clicks.
void AddNotes(platform::AudioClip& clip, const std::vector<Note>& notes, double level)
{
    for (const Note& n : notes) {
        const int count = static_cast<int>(n.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::min(1.0, t / 0.004);
            const double release = std::min(1.0, (n.seconds - t) / 0.012);
            const double decay = std::exp(-3.0 * t / n.seconds);
            const double phase = 2 * kPi * n.frequency * t;
            const double wave = n.frequency > 0 ? std::sin(phase) + 0.25 * std::sin(3 * phase) : 0.0;
            clip.samples.push_back(static_cast<float>(level * attack * release * decay * wave));
        }
    }
}

bool Write(const std::filesystem::path& folder, const std::string& name, const std::vector<Note>& notes, double level)
{
    platform::AudioClip clip;
    clip.sampleRate = kRate;
    clip.channels = 1;
    AddNotes(clip, notes, level);
    const std::vector<std::uint8_t> bytes = platform::AudioClip::EncodeWav16(clip);
    const std::filesystem::path path = folder / (name + ".wav");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::fprintf(stderr, "menutones: cannot write \"%s\"\n", path.string().c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: menutones FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5, E6 = 1318.5,
                 G6 = 1568.0, C7 = 2093.0, G4 = 392.0, A4 = 440.0;
    bool ok = true;
    ok &= Write(folder, "Cursor", {{E6, 0.045}}, 0.35);
    ok &= Write(folder, "Decision", {{A5, 0.06}, {E6, 0.09}}, 0.4);
    ok &= Write(folder, "Cancel", {{E5, 0.06}, {A4, 0.09}}, 0.4);
    ok &= Write(folder, "DecisionTitle", {{C6, 0.07}, {E6, 0.07}, {G6, 0.07}, {C7, 0.25}}, 0.4);
    // Four bars at 120 beats a minute, made to loop.
    const double q = 0.25;
    ok &= Write(folder, "MenuBgm",
                {{C5, q}, {E5, q}, {G5, q}, {E5, q}, {D5, q}, {G5, q}, {A5, 2 * q},
                 {G5, q}, {E5, q}, {C5, q}, {E5, q}, {D5, q}, {G4, q}, {C5, 2 * q}},
                0.25);
    return ok ? 0 : 1;
}
