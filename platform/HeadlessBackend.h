#pragma once

#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/KeyCode.h"
#include "platform/SoftwareRenderer.h"
#include "platform/TempDataFolder.h"

namespace platform {

// The back end without a window: deterministic, for tests and --headless
// runs. Time is a manual clock: frames are paced to the target frame rate
// exactly (each one period apart), and every frame's work takes the injected
// work time. Input and host events are injected and reach the engine at the
// next frame's events phase. Only frames asked for are drawn (into memory);
// the others run everything but the drawing itself.
class HeadlessBackend : public Backend {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        Resolution display{1920, 1080};
        SystemLanguage language = SystemLanguage::English;
        double frameWorkTime = 0.0;  // seconds each frame's work takes
        bool tempDataFolder = true;  // run on a fresh temporary data folder
    };

    HeadlessBackend();
    explicit HeadlessBackend(const Options& options);

    // Injection.
    void TouchDown(int id, float x, float y);
    void TouchMove(int id, float x, float y);
    void TouchUp(int id, float x, float y);
    void MouseDown(int button, float x, float y);
    void MouseUp(int button, float x, float y);
    void MouseMove(float x, float y);
    void Scroll(float x, float y);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Types the characters of a UTF-8 text (one text event each).
    void TypeText(const std::string& utf8);
    void Resize(int width, int height);
    void Pause();
    void Resume();
    void Quit();
    void SetLanguage(SystemLanguage language) { m_options.language = language; }
    void SetFrameWorkTime(double seconds) { m_options.frameWorkTime = seconds; }

    ManualClock& GetManualClock() { return m_clock; }
    // Asks for a picture of the next frame: its render pass draws into memory
    // and LastFrame() then holds it until the next picture. Other frames draw
    // nothing (their layout still runs).
    void RequestPicture() { m_pictureRequested = true; }
    const SoftwareRenderer& LastFrame() const { return m_renderer; }
    // How many frames were drawn.
    int PictureCount() const { return m_pictures; }
    int PresentCount() const { return m_presents; }
    int VSync() const { return m_vSync; }
    // The last resolution request (recorded, not applied).
    Resolution AppliedResolution() const { return m_resolution; }
    FullScreenMode AppliedFullScreenMode() const { return m_fullScreenMode; }
    // The temporary data folder, when the options asked for one.
    TempDataFolder* GetTempDataFolder() { return m_dataFolder.get(); }

    // Backend.
    bool IsHeadless() const override { return true; }
    Clock& GetClock() override { return m_clock; }
    Resolution InitialScreenSize() const override { return {m_options.width, m_options.height}; }
    Resolution DisplayResolution() const override { return m_options.display; }
    SystemLanguage DeviceLanguage() const override { return m_options.language; }
    void PollEvents(std::vector<HostEvent>& events) override;
    Resolution ResizeScreen(int width, int height) override { return {width, height}; }
    void ApplyResolution(int width, int height, FullScreenMode mode) override;
    void ApplyVSync(int vSyncCount) override { m_vSync = vSyncCount; }
    Renderer& BeginRender(int width, int height) override;
    void Present() override { ++m_presents; }
    void AfterFrame() override { m_clock.Advance(m_options.frameWorkTime); }

private:
    void Push(HostEvent::Type type, int code, float x = 0, float y = 0) { m_events.push_back({type, code, x, y}); }

    Options m_options;
    ManualClock m_clock;
    SoftwareRenderer m_renderer;
    NullRenderer m_noDrawing;
    std::vector<HostEvent> m_events;
    std::unique_ptr<TempDataFolder> m_dataFolder;
    bool m_pictureRequested = false;
    int m_presents = 0;
    int m_pictures = 0;
    int m_vSync = 1;
    Resolution m_resolution;
    FullScreenMode m_fullScreenMode = FullScreenMode::Windowed;
};

}  // namespace platform
