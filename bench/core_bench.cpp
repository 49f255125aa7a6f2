#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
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

// Every allocation of the process is counted: malloc and its relatives, and
// every form of operator new (plain and array, aligned, nothrow), each of
// which allocates through the counted malloc or aligned_alloc. A frame
// benchmark whose calls allocate reports an error instead of its figures.
static std::atomic<long> g_allocations{0};

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

namespace {

void* CountedNew(std::size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }

void* CountedNew(std::size_t size, std::align_val_t alignment) noexcept
{
    const auto a = static_cast<std::size_t>(alignment);
    return memalign(a < sizeof(void*) ? sizeof(void*) : a, size == 0 ? 1 : size);
}

void* OrThrow(void* p)
{
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // these are the replacements
#endif
void* operator new(std::size_t size) { return OrThrow(CountedNew(size)); }
void* operator new[](std::size_t size) { return OrThrow(CountedNew(size)); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrow(CountedNew(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return OrThrow(CountedNew(size, a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return CountedNew(size, a); }
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return CountedNew(size, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The name of the first allocation form the counter does not see, or none.
const char* UncountedAllocation()
{
    const auto counts = [](auto allocate, auto release) {
        const long before = g_allocations.load();
        void* p = allocate();
        benchmark::DoNotOptimize(p);
        const bool counted = g_allocations.load() == before + 1;
        release(p);
        return counted;
    };
    constexpr std::size_t n = 24;
    constexpr auto big = std::align_val_t{64};
    const auto release = [](void* p) { std::free(p); };
    if (!counts([] { return std::malloc(n); }, release)) return "malloc";
    if (!counts([] { return std::calloc(2, n); }, release)) return "calloc";
    if (!counts([] { return std::realloc(nullptr, n); }, release)) return "realloc";
    if (!counts([] { return std::aligned_alloc(64, 64); }, release)) return "aligned_alloc";
    if (!counts(
            [] {
                void* p = nullptr;
                return posix_memalign(&p, 64, n) == 0 ? p : nullptr;
            },
            release))
        return "posix_memalign";
    if (!counts([] { return ::operator new(n); }, [](void* p) { ::operator delete(p); })) return "new";
    if (!counts([] { return ::operator new[](n); }, [](void* p) { ::operator delete[](p); })) return "new[]";
    if (!counts([] { return ::operator new(n, big); }, [=](void* p) { ::operator delete(p, big); }))
        return "aligned new";
    if (!counts([] { return ::operator new[](n, big); }, [=](void* p) { ::operator delete[](p, big); }))
        return "aligned new[]";
    if (!counts([] { return ::operator new(n, std::nothrow); }, [](void* p) { ::operator delete(p); }))
        return "nothrow new";
    if (!counts([] { return ::operator new[](n, std::nothrow); }, [](void* p) { ::operator delete[](p); }))
        return "nothrow new[]";
    if (!counts([] { return ::operator new(n, big, std::nothrow); }, [=](void* p) { ::operator delete(p, big); }))
        return "aligned nothrow new";
    if (!counts([] { return ::operator new[](n, big, std::nothrow); }, [=](void* p) { ::operator delete[](p, big); }))
        return "aligned nothrow new[]";
    return nullptr;
}

}  // namespace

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
    auto gb = GBE::Gameboy::Create(ReadCartridge(cartridge), "Bench");
    if (!gb) return nullptr;
    gb->SetGameClearCallback([] {});
    gb->SetBgmPlayCallback([](int n) { return n; });
    gb->SetBgmLoopOffCallback([] {});
    gb->SetSePlayCallback([](int n) { return n; });
    return gb;
}

// `run` calls at `speed` with the button nibble `buttons` held, after a few
// warm-up frames; reports emulated frames and instructions per second and the
// allocations made by all the calls, and fails when there are any.
void RunFrames(benchmark::State& state, const char* cartridge, int speed = 1, int buttons = 0)
{
    static const char* const uncounted = UncountedAllocation();
    if (uncounted != nullptr) {
        state.SkipWithError((std::string("the allocation counter misses ") + uncounted).c_str());
        return;
    }
    auto gb = MakeCore(cartridge);
    if (!gb) {
        state.SkipWithError((std::string("no cartridge ") + cartridge).c_str());
        return;
    }
    std::vector<GBE::Color> picture(GBE::Gameboy::PIXEL_COUNT, gb->GetClrColor());
    for (int i = 0; i < 10; ++i) {
        gb->SetInputPad(0, static_cast<std::uint8_t>(buttons));
        gb->run(picture, 1);
    }
    const std::uint64_t exec0 = gb->GetExecutedInstructions();
    const long allocations0 = g_allocations.load();
    for (auto _ : state) {
        gb->SetInputPad(0, static_cast<std::uint8_t>(buttons));
        gb->run(picture, speed);
    }
    const long allocations = g_allocations.load() - allocations0;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * speed, benchmark::Counter::kIsRate);
    state.counters["ips"] =
        benchmark::Counter(static_cast<double>(gb->GetExecutedInstructions() - exec0), benchmark::Counter::kIsRate);
    if (allocations != 0)
        state.SkipWithError(("run allocates: " + std::to_string(allocations) + " allocations in the timed calls")
                                .c_str());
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
