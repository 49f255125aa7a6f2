#pragma once

namespace platform {

// A source of time in seconds that can wait.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
    // Returns at `time` (at once when it has passed).
    virtual void SleepUntil(double time) = 0;
};

// The machine's steady clock; sleeping really waits.
class SteadyClock : public Clock {
public:
    double Now() override;
    void SleepUntil(double time) override;
};

// A clock that moves only when told to (headless runs and tests): sleeping
// jumps to the wake-up time.
class ManualClock : public Clock {
public:
    double Now() override { return m_now; }
    void SleepUntil(double time) override
    {
        if (time > m_now) m_now = time;
    }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0.0;
};

// Spaces frame starts to the target frame rate. Frames start on a fixed
// schedule one period apart, so the rate holds on average even when single
// frames run late; a frame later than one whole period restarts the schedule
// instead of running a burst of catch-up frames. A target of 0 or less means
// no pacing (frames start as soon as the previous one ends).
class FramePacer {
public:
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return m_fps; }
    double Period() const { return m_fps > 0 ? 1.0 / m_fps : 0.0; }

    // When the next frame may start, given the time now.
    double NextFrameStart(double now);
    // Waits on `clock` until the next frame may start; returns that time.
    double WaitForNextFrame(Clock& clock);

private:
    int m_fps = -1;
    bool m_scheduled = false;
    double m_next = 0.0;
};

}  // namespace platform
