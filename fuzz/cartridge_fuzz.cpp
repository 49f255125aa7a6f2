// Runs an arbitrary cartridge image for two frames. The first input byte picks
// the image name (one of the six titles or another name) and the pad byte; the
// rest is the image (one shorter than a header must be refused).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Gameboy.h"

namespace {

// A few overlays in the banks the titles' texts use.
GBE::Gameboy::MsgOverlapTable Overlays()
{
    const auto bytes = [](int n) { return std::make_shared<const std::vector<std::uint8_t>>(n, 0x7F); };
    return {GBE::Gameboy::MsgOverlap(0x4010, 0x401F, bytes(16), 1), GBE::Gameboy::MsgOverlap(0x4010, 0x402F, bytes(32), 0),
            GBE::Gameboy::MsgOverlap(0x5FF8, 0x6007, bytes(16), 0), GBE::Gameboy::MsgOverlap(0x14F69, 0x14F87, bytes(31), 0)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    static const char* const names[] = {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3", "Fuzz", "Fuzz"};
    const std::size_t imageSize = size - 1;
    const auto gb = GBE::Gameboy::Create(std::vector<std::uint8_t>(data + 1, data + size), names[data[0] & 7]);
    if ((gb == nullptr) != (imageSize < GBE::Gameboy::HEADER_SIZE)) std::abort();
    if (!gb) return 0;
    gb->SetGameClearCallback([] {});
    gb->SetBgmLoopOffCallback([] {});
    gb->SetBgmPlayCallback([](int v) { return v; });
    gb->SetSePlayCallback([](int v) { return v * 3; });
    gb->SetMsgOverlapTable(Overlays());
    static std::vector<GBE::Color> picture(GBE::Gameboy::PIXEL_COUNT);
    gb->SetInputPad(static_cast<std::uint8_t>(data[0] >> 4), static_cast<std::uint8_t>(data[0] >> 2));
    gb->run(picture, 2);
    return 0;
}
