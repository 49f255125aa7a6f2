#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/SdlDrawing.h"

#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// The window back end: one resizable window drawn with SDL's renderer. The
// mouse is one touch (pointer id 0) besides being the mouse; every finger on
// a touch screen is a touch of its own (ids from 1 up, the lowest free one
// when it lands); the mouse events SDL makes from fingers and the finger
// events it makes from the mouse are dropped.
// Escape is the platform's back key; typed text arrives as text events.
// Game controllers are opened as they are attached (SDL's game-controller
// mapping) and reported as key codes and axes: buttons A, B, X, Y, the left
// and right shoulder, Back, Start and the two stick presses are the pad
// buttons 330 to 339; the d-pad (or else the left stick) is "Axis6" (right
// positive) and "Axis7" (up positive); the left and right trigger are
// "Axis9" and "Axis10", and "Axis3" is the left minus the right one (several
// controllers: the value farthest from rest);
// minimising the window pauses the application, restoring it resumes, closing
// it asks to quit. While it lives, text is measured and drawn with a TrueType
// font.
class SdlBackend : public Backend {
public:
    struct Options {
        std::string title = "gbcollection";
        int width = 540;
        int height = 960;
    };

    // Opens the window; raises std::runtime_error when SDL cannot.
    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The per-user data folder SDL chooses for the application (created by
    // SDL when missing), without a trailing "/"; empty when SDL has none.
    static std::string PrefPath(const std::string& application);

    // Frames drawn into the window, and frames that showed nothing new (the
    // window kept its picture).
    std::uint64_t DrawnFrames() const { return m_drawing->DrawnFrames(); }
    std::uint64_t SkippedFrames() const { return m_drawing->SkippedFrames(); }
    // Writes the next presented picture to a PNG file (for tools).
    void RequestScreenshot(const std::string& path) { m_screenshot = path; }
    // False when the last requested picture could not be written.
    bool ScreenshotWritten() const { return m_screenshotOk; }
    // Queues a press or release of the left mouse button at a point, in
    // pixels from the window's top-left corner, as if the user did it.
    void InjectMouseButton(int x, int y, bool down);

    bool IsHeadless() const override { return false; }
    Clock& GetClock() override { return m_clock; }
    Resolution InitialScreenSize() const override;
    Resolution DisplayResolution() const override;
    SystemLanguage DeviceLanguage() const override { return m_language; }
    void PollEvents(std::vector<HostEvent>& events) override;
    Resolution ResizeScreen(int width, int height) override;
    void ApplyResolution(int width, int height, FullScreenMode mode) override;
    void ApplyVSync(int vSyncCount) override;
    // Opens the audio device (48 kHz stereo floats) that pulls from the
    // engine's mixer; without one the engine times the sounds.
    void AttachAudio(AudioMixer* mixer) override;
    Renderer& BeginRender(int width, int height) override;
    void Present() override;

    // Controllers open now.
    int ControllerCount() const { return static_cast<int>(m_controllers.size()); }

private:
    Resolution OutputSize() const;
    // The touch id of a finger (a new one when it lands), -1 for a finger
    // that is not down; ReleaseFinger frees its id once it is up.
    int FingerPointer(std::int64_t device, std::int64_t finger, bool down);
    void ReleaseFinger(std::int64_t device, std::int64_t finger);

    // One open controller: its held buttons and the last values of the
    // sources of the reported axes.
    struct Controller {
        std::int32_t instance = -1;
        void* handle = nullptr;  // SDL_GameController
        std::uint32_t buttons = 0;  // bit n: pad button n (330 + n) held
        bool dpad[4] = {};  // up, down, left, right
        float stickX = 0, stickY = 0, triggerLeft = 0, triggerRight = 0;  // stick y: up positive
    };
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instance, std::vector<HostEvent>& events);
    Controller* FindController(std::int32_t instance);
    // Key and axis events for what changed since the last report.
    void ReportControllers(std::vector<HostEvent>& events);

    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int pointer;
    };
    static void AudioCallback(void* user, std::uint8_t* stream, int length);
    void WriteScreenshot();

    SteadyClock m_clock;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlFontEngine> m_fonts;
    std::unique_ptr<SdlDrawing> m_drawing;
    std::string m_screenshot;
    bool m_screenshotOk = true;
    SystemLanguage m_language = SystemLanguage::Unknown;
    bool m_minimized = false;
    bool m_redraw = true;  // the window's picture is gone: draw the next frame whatever it holds
    std::vector<Finger> m_fingers;
    bool m_controllerSystem = false;
    std::vector<Controller> m_controllers;
    std::uint32_t m_reportedButtons = 0;  // pad buttons reported held
    float m_reportedAxes[5] = {};         // Axis3, Axis6, Axis7, Axis9, Axis10 as reported
    AudioMixer* m_mixer = nullptr;
    std::uint32_t m_audioDevice = 0;
    int m_audioRate = 48000;
};

}  // namespace platform
