#include <benchmark/benchmark.h>

#include <vector>

#include "core/BinaryStream.h"
#include "core/CRC32.h"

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
