#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Gameboy.h"

namespace GBE {

// A parsed overlay table file, or the reason it was refused (the table is then
// empty and the cartridge runs without overlays).
struct MsgOverlapTableResult {
    Gameboy::MsgOverlapTable table;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parses the text overlay table of the cartridge image `imageName` from the
// bytes of its table file (format: assets/README.md). Checks the structure
// and, for the six titles' images, the number of entries and which of them
// are mode 1.
MsgOverlapTableResult ParseMsgOverlapTable(std::span<const std::uint8_t> bytes, std::string_view imageName);

}  // namespace GBE
