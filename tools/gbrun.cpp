// gbrun: the headless runner. Builds the core from a cartridge image, runs it
// for a number of `run` calls with a pad byte held, and reports on it.
//
//   gbrun IMAGE [--name NAME] [--frames N] [--speed S] [--pad HEX] [--png FILE]
//               [--regs] [--bench]
//
// --bench repeats the N calls for at least two seconds and prints the calls,
// the speed and the seconds, then fps= (emulated frames per second: calls x
// speed) and ips= (instructions per second) as its last two lines.
//
// Exit codes: 0 success; 1 the PNG could not be written; 2 a missing,
// unreadable or empty image, an image shorter than its header or a bad option
// (one line on stderr).
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Gameboy.h"
#include "tools/ColorPng.h"

namespace {

constexpr const char* kUsage =
    "usage: gbrun IMAGE [--name NAME] [--frames N] [--speed S] [--pad HEX] [--png FILE] [--regs] [--bench]";

struct Options {
    std::string image;
    std::optional<std::string> name;
    long frames = 60;
    int speed = 1;
    int pad = 0;
    std::string png;
    bool regs = false;
    bool bench = false;
};

int Fail(const std::string& msg)
{
    std::fprintf(stderr, "gbrun: %s (%s)\n", msg.c_str(), kUsage);
    return 2;
}

// Decimal digits only, within [min, max].
std::optional<long> ParseDecimal(const std::string& s, long min, long max)
{
    if (s.empty() || s.size() > 12) return std::nullopt;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < min || v > max) return std::nullopt;
    return v;
}

// Hex digits with an optional 0x, one byte.
std::optional<int> ParsePad(std::string s)
{
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = s.substr(2);
    if (s.empty() || s.size() > 2) return std::nullopt;
    int v = 0;
    for (char c : s) {
        int d = 0;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

// Returns an error message, or nothing when the options are good.
std::optional<std::string> ParseArgs(int argc, char** argv, Options& o)
{
    bool haveImage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--regs") {
            o.regs = true;
        } else if (arg == "--bench") {
            o.bench = true;
        } else if (arg == "--name" || arg == "--frames" || arg == "--speed" || arg == "--pad" || arg == "--png") {
            const auto v = value();
            if (!v) return arg + " needs a value";
            if (arg == "--name") {
                o.name = *v;
            } else if (arg == "--frames") {
                const auto n = ParseDecimal(*v, 0, INT_MAX);
                if (!n) return "--frames takes a whole number of 0 or more, not '" + *v + "'";
                o.frames = *n;
            } else if (arg == "--speed") {
                const auto n = ParseDecimal(*v, 1, 1000);
                if (!n) return "--speed takes a whole number from 1 to 1000, not '" + *v + "'";
                o.speed = static_cast<int>(*n);
            } else if (arg == "--pad") {
                const auto n = ParsePad(*v);
                if (!n) return "--pad takes one hex byte (00 to FF, optional 0x), not '" + *v + "'";
                o.pad = *n;
            } else {
                if (v->empty()) return "--png needs a file name";
                o.png = *v;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return "unknown option " + arg;
        } else if (haveImage) {
            return "more than one image given (" + o.image + ", " + arg + ")";
        } else {
            o.image = arg;
            haveImage = true;
        }
    }
    if (!haveImage) return "no cartridge image given";
    if (o.bench && o.frames == 0) return "--bench needs --frames of 1 or more";
    return std::nullopt;
}

std::optional<std::string> ReadImage(const std::string& path, std::vector<std::uint8_t>& out)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return "cannot open " + path + ": no such file";
    if (!std::filesystem::is_regular_file(status)) return "cannot read " + path + ": not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open " + path;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return "cannot read " + path;
    if (out.empty()) return "empty image " + path;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (const auto err = ParseArgs(argc, argv, o)) return Fail(*err);
    std::vector<std::uint8_t> rom;
    if (const auto err = ReadImage(o.image, rom)) return Fail(*err);
    const std::string name = o.name ? *o.name : std::filesystem::path(o.image).stem().string();

    const auto gb = GBE::Gameboy::Create(std::move(rom), name);
    if (!gb) {
        std::fprintf(stderr, "gbrun: image shorter than its header: %s\n", o.image.c_str());
        return 2;
    }
    gb->SetGameClearCallback([] {});
    gb->SetBgmPlayCallback([](int bgmNo) { return bgmNo; });
    gb->SetBgmLoopOffCallback([] {});
    gb->SetSePlayCallback([](int seNo) { return seNo; });

    // Cleared as the host clears its picture before the first frame.
    std::vector<GBE::Color> buffer(GBE::Gameboy::PIXEL_COUNT, gb->GetClrColor());
    const auto pad0 = static_cast<std::uint8_t>(o.pad & 0x0F);
    const auto pad1 = static_cast<std::uint8_t>(o.pad >> 4);
    const auto runCalls = [&](long calls) {
        for (long i = 0; i < calls; ++i) {
            gb->SetInputPad(pad0, pad1);
            gb->run(buffer, o.speed);
        }
    };

    double seconds = 0.0;
    long totalCalls = 0;
    std::uint64_t instructions = 0;
    if (o.bench) {
        using Clock = std::chrono::steady_clock;
        const std::uint64_t exec0 = gb->GetExecutedInstructions();
        const auto start = Clock::now();
        do {
            runCalls(o.frames);
            totalCalls += o.frames;
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        } while (seconds < 2.0);
        instructions = gb->GetExecutedInstructions() - exec0;
    } else {
        runCalls(o.frames);
    }

    if (o.regs) {
        const GBE::Gameboy::CpuRegisters r = gb->GetCpuRegisters();
        std::printf("A=%02X F=%02X B=%02X C=%02X D=%02X E=%02X H=%02X L=%02X SP=%04X PC=%04X\n", r.a, r.f, r.b, r.c,
                    r.d, r.e, r.h, r.l, static_cast<unsigned>(r.sp), static_cast<unsigned>(r.pc));
    }
    if (o.bench) {
        std::printf("calls=%ld speed=%d seconds=%.3f\n", totalCalls, o.speed, seconds);
        std::printf("fps=%.0f\n", static_cast<double>(totalCalls) * o.speed / seconds);
        std::printf("ips=%.0f\n", static_cast<double>(instructions) / seconds);
    }
    std::fflush(stdout);

    if (!o.png.empty()) {
        std::string error;
        if (!gbtools::WriteColorBufferPng(o.png, buffer, error)) {
            std::fprintf(stderr, "gbrun: cannot write %s: %s\n", o.png.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
