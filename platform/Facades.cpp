// The static facades over the running engine.
#include "platform/Application.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Time.h"

#ifndef GB_APPLICATION_VERSION
// Only a fallback: a version defined by the build takes precedence.
#define GB_APPLICATION_VERSION "0.0.0"
#endif

namespace platform {

void FrameTime::Start(double now)
{
    m_origin = now;
    // Both marks start equal, so the first BeginFrame measures from here and not from zero.
    m_lastFrame = now;
}

void FrameTime::BeginFrame(double now, bool count)
{
    const double elapsed = now - m_lastFrame;
    m_lastFrame = now;
    // An uncounted frame has already moved m_lastFrame, so its elapsed time is dropped and not
    // added to the next counted frame. The deltas keep their previous values.
    if (!count) return;
    m_unscaledDeltaTime = static_cast<float>(elapsed);
    // The cap comes before the scale, so a time scale of 2 can yield up to twice MaximumDeltaTime.
    // The unscaled delta and total are not capped, so after a long stall they run ahead of the
    // scaled time.
    m_deltaTime = static_cast<float>((elapsed < MaximumDeltaTime ? elapsed : MaximumDeltaTime) * m_timeScale);
    m_unscaledTime += elapsed;
    m_time += m_deltaTime;
    ++m_frameCount;
}

namespace Time {
namespace {
Engine* E() { return Engine::Current(); }
}  // namespace
float DeltaTime() { return E() ? E()->GetTime().DeltaTime() : 0.0f; }
float UnscaledDeltaTime() { return E() ? E()->GetTime().UnscaledDeltaTime() : 0.0f; }
double TimeSinceStart() { return E() ? E()->GetTime().TimeSinceStart() : 0.0; }
double UnscaledTime() { return E() ? E()->GetTime().UnscaledTime() : 0.0; }
double RealtimeSinceStartup() { return E() ? E()->RealtimeSinceStartup() : 0.0; }
int FrameCount() { return E() ? E()->GetTime().FrameCount() : 0; }
// Without an engine the scale reads 1, so code that multiplies by it is unaffected.
float TimeScale() { return E() ? E()->GetTime().TimeScale() : 1.0f; }
void SetTimeScale(float scale)
{
    if (E()) E()->GetTime().SetTimeScale(scale);
}
}  // namespace Time

namespace Application {
namespace {
Engine* E() { return Engine::Current(); }
}  // namespace
void Quit()
{
    if (E()) E()->RequestQuit();
}
bool IsQuitRequested() { return E() && E()->IsQuitRequested(); }
bool IsPaused() { return E() && E()->IsPaused(); }
SystemLanguage GetSystemLanguage() { return E() ? E()->GetSystemLanguage() : SystemLanguage::Unknown; }
const std::string& Version()
{
    // Static, because callers receive a reference that must outlive the call.
    static const std::string version = GB_APPLICATION_VERSION;
    return version;
}
int TargetFrameRate() { return E() ? E()->TargetFrameRate() : -1; }
void SetTargetFrameRate(int framesPerSecond)
{
    if (E()) E()->SetTargetFrameRate(framesPerSecond);
}
int VSyncCount() { return E() ? E()->VSyncCount() : 0; }
void SetVSyncCount(int count)
{
    if (E()) E()->SetVSyncCount(count);
}
const std::string& PersistentDataPath() { return DataFolder::PersistentPath(); }
const std::string& TemporaryCachePath() { return DataFolder::CachePath(); }
}  // namespace Application

namespace SceneManager {
bool LoadScene(const std::string& name) { return Engine::Current() && Engine::Current()->LoadScene(name); }
const std::string& ActiveSceneName()
{
    // Gives the returned reference something lasting to refer to while no engine exists.
    static const std::string none;
    return Engine::Current() ? Engine::Current()->ActiveSceneName() : none;
}
}  // namespace SceneManager

}  // namespace platform
