/*
 * Waits on a clock so that frames start at a target rate, planning each start from the previous
 * planned one and not from when the frame really began.
 */
#include "platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

double SteadyClock::Now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::SleepUntil(double time)
{
    using namespace std::chrono;
    const double wait = time - Now();
    if (wait > 0) std::this_thread::sleep_for(duration<double>(wait));
}

void FramePacer::SetTargetFrameRate(int framesPerSecond)
{
    if (framesPerSecond != m_fps) m_scheduled = false;
    m_fps = framesPerSecond;
}

double FramePacer::NextFrameStart(double now)
{
    if (m_fps <= 0) {
        m_scheduled = false;
        return now;
    }
    const double period = Period();
    if (!m_scheduled) {
        m_scheduled = true;
        m_next = now;
        return now;
    }
    m_next += period;
    // With period 0.1 and a slot at 1.1, now = 1.15 starts at once and keeps the next slot at 1.2;
    // now = 1.25 restarts from 1.25.
    if (m_next + period < now) m_next = now;  // far behind: start a new schedule
    return std::max(m_next, now);
}

double FramePacer::WaitForNextFrame(Clock& clock)
{
    const double start = NextFrameStart(clock.Now());
    clock.SleepUntil(start);
    return std::max(start, clock.Now());
}

}  // namespace platform
