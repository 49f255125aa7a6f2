#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/BinaryStream.h"
#include "core/CRC32.h"
#include "core/Gameboy.h"

// Every allocation of the process is counted, so the frame benchmarks can show
// that `run` allocates nothing.
static std::atomic<long> g_allocations{0};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // these are the replacements
#endif
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The suspend image (about 50 KiB plus cartridge RAM) is checksummed on every
// save and restore.
static void BM_Crc32SuspendImage(benchmark::State& state)
{
    std::vector<std::uint8_t> image(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 31);
    for (auto _ : state) benchmark::DoNotOptimize(GBE::CRC32::Calc(image));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Crc32SuspendImage)->Arg(51111 + 32768);

static void BM_BinaryStreamWriteInts(benchmark::State& state)
{
    GBE::BinaryStream s(4096);
    for (auto _ : state) {
        s.SetPktOfs(0);
        for (int i = 0; i < 1024; ++i) s.Add(std::int32_t{i});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_BinaryStreamWriteInts);

namespace {

std::vector<std::uint8_t> ReadCartridge(const std::string& name)
{
    std::ifstream in(std::string(GB_CARTRIDGE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<GBE::Gameboy> MakeCore(const char* cartridge)
{
    auto gb = std::make_unique<GBE::Gameboy>(ReadCartridge(cartridge), "Bench");
    gb->m_gameClearCallback = [] {};
    gb->m_bgmPlayCallback = [](int n) { return n; };
    gb->m_bgmLoopOffCallback = [] {};
    gb->m_sePlayCallback = [](int n) { return n; };
    return gb;
}

// `run` calls at `speed` with the button nibble `buttons` held, after a few
// warm-up frames; reports emulated frames and instructions per second and the
// allocations made by all the calls (0).
void RunFrames(benchmark::State& state, const char* cartridge, int speed = 1, int buttons = 0)
{
    auto gb = MakeCore(cartridge);
    std::vector<GBE::Color> picture(GBE::Gameboy::PIXEL_COUNT, gb->GetClrColor());
    for (int i = 0; i < 10; ++i) {
        gb->SetInputPad(0, static_cast<std::uint8_t>(buttons));
        gb->run(picture, 1);
    }
    const std::uint64_t exec0 = gb->m_execCount;
    const long allocations0 = g_allocations.load();
    for (auto _ : state) {
        gb->SetInputPad(0, static_cast<std::uint8_t>(buttons));
        gb->run(picture, speed);
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - allocations0);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * speed, benchmark::Counter::kIsRate);
    state.counters["ips"] =
        benchmark::Counter(static_cast<double>(gb->m_execCount - exec0), benchmark::Counter::kIsRate);
}

}  // namespace

// bench.gb: a game-like frame (about 6,100 instructions of about 8 clocks, the
// rest of the frame halted; scrolling background, 40 sprites, a window, an LYC
// interrupt). Arguments: speed, then 1 for the LCD on or 0 for the LCD off
// (Start held: the same work paced by a timer interrupt).
static void BM_Run(benchmark::State& state)
{
    RunFrames(state, "bench.gb", static_cast<int>(state.range(0)), state.range(1) ? 0 : 8);
}
BENCHMARK(BM_Run)->ArgNames({"speed", "lcd"})->Args({1, 1})->Args({2, 1})->Args({1, 0})->Args({2, 0});

// Code running all frame long: a 12-clock loop after the instruction checks.
static void BM_RunFrameBusyLoop(benchmark::State& state) { RunFrames(state, "cpu_ops.gb"); }
BENCHMARK(BM_RunFrameBusyLoop);

// A program that halts until each VBlank: the frame driver's own cost.
static void BM_RunFrameHalted(benchmark::State& state) { RunFrames(state, "probe.gb"); }
BENCHMARK(BM_RunFrameHalted);
