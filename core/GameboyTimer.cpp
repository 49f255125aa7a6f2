// Divider and timer, and the sound unit's time base. Both are stepped once per
// execution chunk, before the chunk's instructions run.
#include "core/Gameboy.h"

namespace GBE {

// DIV and TIMA stepping: not counting yet (DIV and TIMA keep their values).
void Gameboy::TimerTick(int deltaClock) { (void)deltaClock; }

// The 256 Hz sweep, envelope and length steps: not stepping yet.
void Gameboy::SoundTick(int deltaClock) { (void)deltaClock; }

// The synthesis records: none are kept yet.
void Gameboy::Mem_SoundInit() {}

// Sound register effects (counters, NR52 status bits): for now every write is
// stored as written.
void Gameboy::SoundRegisterWrite(int address, int value)
{
    m_memData[address - m_memDataTop] = static_cast<std::uint8_t>(value);
}

}  // namespace GBE
