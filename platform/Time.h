#pragma once

namespace platform {

// Frame timing of the engine. Delta time is the time between the starts of
// this frame and the previous one, capped at MaximumDeltaTime and multiplied
// by the time scale; the unscaled values are neither capped nor scaled.
class FrameTime {
public:
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;

    void Start(double now);
    // A new frame starts at `now` (counted when `count`; a frame skipped
    // while paused only moves the reference point, so no jump follows).
    void BeginFrame(double now, bool count);

    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    double TimeSinceStart() const { return m_time; }
    double UnscaledTime() const { return m_unscaledTime; }
    double RealtimeAt(double now) const { return now - m_origin; }
    int FrameCount() const { return m_frameCount; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

private:
    double m_origin = 0.0;
    double m_lastFrame = 0.0;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    int m_frameCount = 0;
    float m_timeScale = 1.0f;
};

// Time queries of the running engine (zero without one).
namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
double TimeSinceStart();
double UnscaledTime();
// Seconds since the engine started, read from the clock now.
double RealtimeSinceStartup();
int FrameCount();
float TimeScale();
void SetTimeScale(float scale);
}  // namespace Time

}  // namespace platform
