#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The battery RAM file image of a cartridge RAM of N bytes, N + 6 bytes long:
//
//   0      N  the RAM, scrambled
//   N      1  extension byte (the low byte of the core's title extension
//             flags when written; never read back)
//   N + 1  1  marker 0xCB
//   N + 2  4  check value: GBE::CRC32::Calc of the plain RAM, least
//             significant byte first
//
// Scrambling XORs each RAM byte with a four-byte key. The start key is the
// four check bytes in the order 2, 0, 3, 1, re-keyed once; after every group
// of four bytes the key becomes that group's scrambled bytes, re-keyed.
// Re-keying replaces a key by the four bytes of GBE::CRC32::Calc of it, least
// significant first. A last group shorter than four bytes uses the key in
// force. The key stream depends only on stored bytes, so reading undoes
// writing. (assets/README.md describes the file as well.)
namespace BatteryRam {

inline constexpr std::uint8_t Marker = 0xCB;
inline constexpr std::size_t ExtraBytes = 6;

// The image of `ram` with `extByte` in the extension byte.
std::vector<std::uint8_t> MakeImage(std::span<const std::uint8_t> ram, std::uint8_t extByte);

// The plain RAM of an image made for a RAM of `ramLength` bytes, or none
// when the image is not exactly ramLength + 6 bytes long, its marker is not
// 0xCB or the check value does not match the unscrambled bytes. The
// extension byte is not looked at.
std::optional<std::vector<std::uint8_t>> ReadImage(std::span<const std::uint8_t> image, std::size_t ramLength);

}  // namespace BatteryRam
