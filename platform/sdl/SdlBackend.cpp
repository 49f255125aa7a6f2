/*
 * Gives the engine its window, input, sound output and drawing on SDL. PollEvents turns SDL's
 * queue into host events: mouse, touch and keys are passed on as they come, while controller
 * events change a stored state that ReportControllers merges and compares with what it last
 * reported. A frame runs from BeginRender, through the drawing, to Present, which may leave an
 * unchanged picture alone. Sound is filled on SDL's audio thread from the mixer given to
 * AttachAudio, so that device must be closed before this object or the mixer goes away.
 */
#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <SDL.h>

#include "platform/KeyCode.h"
#include "platform/Png.h"
#include "platform/Utf8.h"
#include "platform/audio/Audio.h"

#include <cstdio>
#include <vector>

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Looks at the first locale, the one the user prefers most, and compares its first two letters.
// Unknown means that the system named no language, Other that it named one besides Japanese and
// English.
SystemLanguage PreferredLanguage()
{
    SystemLanguage result = SystemLanguage::Unknown;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            const char* lang = locales[0].language;
            if (std::strncmp(lang, "ja", 2) == 0)
                result = SystemLanguage::Japanese;
            else if (std::strncmp(lang, "en", 2) == 0)
                result = SystemLanguage::English;
            else
                result = SystemLanguage::Other;
        }
        // The list and its strings are one allocation, so this single call releases them all.
        SDL_free(locales);
    }
    return result;
}

// The host's key number of an SDL key, or 0 for keys it does not name.
int KeyNumber(SDL_Keycode key)
{
    // SDL numbers these keys by their ASCII codes and they pass through unchanged: 'a' is 97.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<int>(key);
    // SDL's keypad runs from 1 to 9 with 0 after them, so 0 has its own case below. Keypad 3
    // becomes Keypad0 + 1 + 2.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<int>(KeyCode::Keypad0) + 1 + (key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<int>(KeyCode::F1) + (key - SDLK_F1);
    // F13 does not follow F12 in SDL's numbers, so it needs a range of its own: F13 becomes F1 +
    // 12.
    if (key >= SDLK_F13 && key <= SDLK_F15) return static_cast<int>(KeyCode::F1) + 12 + (key - SDLK_F13);
    switch (key) {
    case SDLK_BACKSPACE: return static_cast<int>(KeyCode::Backspace);
    case SDLK_TAB: return static_cast<int>(KeyCode::Tab);
    case SDLK_RETURN: return static_cast<int>(KeyCode::Return);
    case SDLK_ESCAPE: return static_cast<int>(KeyCode::Escape);
    case SDLK_SPACE: return static_cast<int>(KeyCode::Space);
    case SDLK_DELETE: return static_cast<int>(KeyCode::Delete);
    case SDLK_KP_0: return static_cast<int>(KeyCode::Keypad0);
    case SDLK_UP: return static_cast<int>(KeyCode::UpArrow);
    case SDLK_DOWN: return static_cast<int>(KeyCode::DownArrow);
    case SDLK_RIGHT: return static_cast<int>(KeyCode::RightArrow);
    case SDLK_LEFT: return static_cast<int>(KeyCode::LeftArrow);
    case SDLK_CAPSLOCK: return static_cast<int>(KeyCode::CapsLock);
    case SDLK_RSHIFT: return static_cast<int>(KeyCode::RightShift);
    case SDLK_LSHIFT: return static_cast<int>(KeyCode::LeftShift);
    case SDLK_RCTRL: return static_cast<int>(KeyCode::RightControl);
    case SDLK_LCTRL: return static_cast<int>(KeyCode::LeftControl);
    case SDLK_RALT: return static_cast<int>(KeyCode::RightAlt);
    case SDLK_LALT: return static_cast<int>(KeyCode::LeftAlt);
    case SDLK_MODE: return static_cast<int>(KeyCode::AltGr);
    default: return 0;
    }
}

// The pad button (330 + n) number n of a controller button, or -1.
int PadButton(Uint8 button)
{
    // The result is a bit index into a controller's buttons, and ReportControllers looks at bits 0
    // to 9; a further button needs that loop widened as well. The D-pad gives -1 here because
    // PollEvents keeps its arms apart and reports them as axes.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    default: return -1;
    }
}

// The reported axes, in the order of m_reportedAxes.
constexpr int kAxisNumbers[5] = {3, 6, 7, 9, 10};

// The raw range is lopsided: 32767 gives 1, but -32768 would give slightly less than -1 without
// the clamp.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// Of two values, the one farther from rest.
float Farther(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// SDL numbers the middle button 2 and the right one 3, whereas the host has right before middle.
// Other buttons give -1 and PollEvents drops them.
int MouseButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

}  // namespace

SdlBackend::SdlBackend(const Options& options)
{
    // A constructor that throws does not run the destructor, so the failure paths below release by
    // hand what was made before them.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("SDL_Init");
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        SDL_Quit();
        Fail("SDL_CreateWindow");
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still draws in software, with no wait for the
    // display's refresh asked for.
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        SDL_DestroyWindow(m_window);
        SDL_Quit();
        Fail("SDL_CreateRenderer");
    }
    m_fonts = std::make_unique<SdlFontEngine>();
    // Fonts that are not ready are not made current, which is why the destructor first asks whose
    // engine is current.
    if (m_fonts->IsReady()) ui::FontEngine::SetCurrent(m_fonts.get());
    // The drawing gets plain pointers to the renderer and the fonts, so both must outlive it.
    m_drawing = std::make_unique<SdlDrawing>(m_renderer, m_fonts.get());
    m_language = PreferredLanguage();
    // Makes SDL send the typed characters that PollEvents passes on as Text, separate from the key
    // events.
    SDL_StartTextInput();
    // Controllers are welcome, not required: without the subsystem the
    // window runs on its keyboard and mouse.
    m_controllerSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_controllerSystem) std::fprintf(stderr, "warning: no game controllers (%s)\n", SDL_GetError());
}

// Takes things down from user to used: the audio callback uses this object, the drawing uses the
// fonts and the renderer, and the renderer belongs to the window. SDL_Quit comes last, as the
// calls before it still need SDL.
SdlBackend::~SdlBackend()
{
    AttachAudio(nullptr);
    for (Controller& c : m_controllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(c.handle));
    m_controllers.clear();
    // The current font engine is reached through a plain pointer, which would dangle once m_fonts
    // is released. An engine set by someone else stays.
    if (&ui::FontEngine::Current() == m_fonts.get()) ui::FontEngine::SetCurrent(nullptr);
    m_drawing.reset();
    m_fonts.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

// The device's thread: fills one buffer from the engine's mixer.
void SdlBackend::AudioCallback(void* user, Uint8* stream, int length)
{
    auto* self = static_cast<SdlBackend*>(user);
    // The length is in bytes and a stereo frame of floats takes 8: a buffer of 8192 bytes is 1024
    // frames.
    const int frames = length / static_cast<int>(sizeof(float) * 2);
    // Reads m_mixer and m_audioRate without a lock. This relies on AttachAudio changing them only
    // while the device is closed or still paused.
    self->m_mixer->Mix(reinterpret_cast<float*>(stream), frames, 2, self->m_audioRate);
}

// Lets go of the mixer attached before, then opens a device for the new one; null only detaches.
// While a device is open its mixer must stay alive, since detaching still calls it.
void SdlBackend::AttachAudio(AudioMixer* mixer)
{
    if (m_audioDevice) {
        SDL_CloseAudioDevice(m_audioDevice);  // returns once the callback has ended
        m_audioDevice = 0;
        // Hands the voices back to Advance, or they would stand still with nobody pulling samples.
        if (m_mixer) m_mixer->SetDeviceDriven(false);
    }
    m_mixer = mixer;
    if (!mixer) return;
    // On this failure and the next one the mixer is not marked as device-driven, so the frame time
    // goes on moving its voices.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "warning: no audio (%s); sounds are timed but not heard\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // 1024 frames at 48000 a second are about 21 ms of sound for each callback.
    want.samples = 1024;
    want.callback = &SdlBackend::AudioCallback;
    want.userdata = this;
    // Only the rate may differ from what was asked for. SDL converts the format and channels
    // itself, so the callback can count on stereo floats.
    m_audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_audioDevice) {
        std::fprintf(stderr, "warning: no audio device (%s); sounds are timed but not heard\n", SDL_GetError());
        return;
    }
    // The device opens paused, which leaves time to store its real rate and mark the mixer before
    // the first callback. With the mark set later, Advance could move voices that the device is
    // already moving.
    m_audioRate = have.freq;
    mixer->SetDeviceDriven(true);
    SDL_PauseAudioDevice(m_audioDevice, 0);
}

// Returns the folder without its trailing slash, "/data/game/" as "/data/game", but keeps a lone
// "/". Empty when SDL has no folder to give. The string from SDL is copied and then freed with
// SDL's own function.
std::string SdlBackend::PrefPath(const std::string& application)
{
    char* path = SDL_GetPrefPath("", application.c_str());
    if (!path) return {};
    std::string result = path;
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

// The renderer's size in pixels; the window's size stands in when the renderer can't tell.
Resolution SdlBackend::OutputSize() const
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

Resolution SdlBackend::InitialScreenSize() const { return OutputSize(); }

// The desktop's mode on the display that holds the window, not the window's own size. The first
// display is taken when SDL can't place the window, and the output size when no mode can be read.
Resolution SdlBackend::DisplayResolution() const
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return OutputSize();
    return {mode.w, mode.h};
}

// Appends to `events` without clearing it and empties SDL's queue. Positions go out with y growing
// upwards, while SDL counts from the top: in a window 720 high, SDL's 20 becomes 700.
void SdlBackend::PollEvents(std::vector<HostEvent>& events)
{
    using T = HostEvent::Type;
    const float height = static_cast<float>(OutputSize().height);
    auto push = [&](T type, int code, float x = 0, float y = 0) { events.push_back(HostEvent{type, code, x, y}); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            push(T::Quit, 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                push(T::Quit, 0);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // Remembered so that a Resume goes out only after a Pause; the window's first
                // showing also arrives as SHOWN and must not send one.
                m_minimized = true;
                push(T::Pause, 0);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                m_redraw = true;
                if (m_minimized) {
                    m_minimized = false;
                    push(T::Resume, 0);
                }
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                m_redraw = true;
                break;
            // Comes for the program's own size changes as well as the user's, so ResizeScreen and
            // ApplyResolution need not push a Resize.
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                m_redraw = true;
                const Resolution size = OutputSize();
                push(T::Resize, 0, static_cast<float>(size.width), static_cast<float>(size.height));
                break;
            }
            default:
                break;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers are pointers of their own, next to the mouse's touch 0
            // (touches SDL makes from the mouse are that touch already).
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const int id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const Resolution size = OutputSize();
            // SDL gives finger positions as fractions of the window: (0.25, 0.25) in 800 x 600
            // becomes (200, 450) once y is turned over.
            const float x = e.tfinger.x * static_cast<float>(size.width);
            const float y = (1.0f - e.tfinger.y) * static_cast<float>(size.height);
            push(e.type == SDL_FINGERDOWN ? T::TouchDown : e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove, id, x, y);
            // Released after the event is pushed, because the TouchUp still carries the number
            // that this frees for another finger.
            if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.touchId, e.tfinger.fingerId);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // made from a finger, which came as itself
            const int button = MouseButton(e.button.button);
            if (button < 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const float x = static_cast<float>(e.button.x), y = height - static_cast<float>(e.button.y);
            push(down ? T::MouseDown : T::MouseUp, button, x, y);
            // The left button is also touch 0, so code that only knows touches works with a mouse.
            // The mouse event goes first.
            if (button == 0) push(down ? T::TouchDown : T::TouchUp, 0, x, y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const float x = static_cast<float>(e.motion.x), y = height - static_cast<float>(e.motion.y);
            push(T::MouseMove, 0, x, y);
            // A touch moves only while it is down, so plain hovering gives a MouseMove alone.
            if (e.motion.state & SDL_BUTTON_LMASK) push(T::TouchMove, 0, x, y);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            push(T::Scroll, 0, e.wheel.preciseX, e.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            // One event for each code point, so a text of three characters arrives as three Text
            // events.
            for (char32_t c : DecodeUtf8(e.text.text)) push(T::Text, static_cast<int>(c));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key gives a single KeyDown; repeats made by the system are dropped.
            if (e.key.repeat) break;
            const int key = KeyNumber(e.key.keysym.sym);
            if (key) push(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, key);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, while the other controller events carry
            // the instance id by which controllers are found.
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which, events);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Null for a controller that was not opened or is already closed; its late events are
            // dropped.
            Controller* c = FindController(e.cbutton.which);
            if (!c) break;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const int n = PadButton(e.cbutton.button);
            if (n >= 0) {
                if (down)
                    c->buttons |= 1u << n;
                else
                    c->buttons &= ~(1u << n);
            }
            // The arms are stored as up, down, left, right, and ReportControllers reads them by
            // these positions.
            const int arm = e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_UP      ? 0
                            : e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_DOWN  ? 1
                            : e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT  ? 2
                            : e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? 3
                                                                                   : -1;
            if (arm >= 0) c->dpad[arm] = down;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Controller* c = FindController(e.caxis.which);
            if (!c) break;
            const float v = AxisValue(e.caxis.value);
            switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX: c->stickX = v; break;
            case SDL_CONTROLLER_AXIS_LEFTY: c->stickY = -v; break;  // SDL's y grows downwards
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT: c->triggerLeft = v; break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: c->triggerRight = v; break;
            default: break;
            }
            break;
        }
        default:
            break;
        }
    }
    // After the queue is empty, so that several movements of a stick within one poll give at most
    // one event for each axis.
    ReportControllers(events);
}

void SdlBackend::OpenController(int deviceIndex)
{
    // The index is good only for opening; the instance id taken below stays with the controller as
    // others come and go.
    if (!m_controllerSystem || !SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (FindController(instance)) return;  // announced twice (at start-up and as attached)
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        std::fprintf(stderr, "warning: a game controller could not be opened (%s)\n", SDL_GetError());
        return;
    }
    Controller c;
    c.instance = instance;
    c.handle = handle;
    m_controllers.push_back(c);
}

// Drops the controller's stored state along with its handle, so the merged report no longer
// contains it.
void SdlBackend::CloseController(std::int32_t instance, std::vector<HostEvent>& events)
{
    for (auto it = m_controllers.begin(); it != m_controllers.end(); ++it) {
        if (it->instance != instance) continue;
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->handle));
        m_controllers.erase(it);
        // The erase has made the iterator invalid, so the loop must not go on.
        break;
    }
    // What it held is let go in the same report.
    ReportControllers(events);
}

// The pointer leads into m_controllers and holds only until a controller is added or removed; use
// it within one event.
SdlBackend::Controller* SdlBackend::FindController(std::int32_t instance)
{
    for (Controller& c : m_controllers)
        if (c.instance == instance) return &c;
    return nullptr;
}

// Merges all controllers into one pad and sends only what differs from the last report. A button
// counts as held while any controller holds it, so letting go on one while another still presses
// it sends no KeyUp.
void SdlBackend::ReportControllers(std::vector<HostEvent>& events)
{
    std::uint32_t held = 0;
    float axes[5] = {};
    for (const Controller& c : m_controllers) {
        held |= c.buttons;
        // Right minus left, so both arms together cancel out to 0 and the stick decides below.
        const float dpadX = (c.dpad[3] ? 1.0f : 0.0f) - (c.dpad[2] ? 1.0f : 0.0f);
        const float dpadY = (c.dpad[0] ? 1.0f : 0.0f) - (c.dpad[1] ? 1.0f : 0.0f);
        // Both triggers share this axis, left positive: 0.8 on the left and 0.3 on the right give
        // 0.5. Each also has an axis of its own further down.
        axes[0] = Farther(axes[0], c.triggerLeft - c.triggerRight);
        // On one controller the D-pad goes before the stick; between controllers the larger push
        // wins, so 0.4 and -0.9 give -0.9.
        axes[1] = Farther(axes[1], dpadX != 0 ? dpadX : c.stickX);
        axes[2] = Farther(axes[2], dpadY != 0 ? dpadY : c.stickY);
        axes[3] = Farther(axes[3], c.triggerLeft);
        axes[4] = Farther(axes[4], c.triggerRight);
    }
    for (int n = 0; n < 10; ++n) {
        const std::uint32_t bit = 1u << n;
        if ((held & bit) == (m_reportedButtons & bit)) continue;
        events.push_back(HostEvent{(held & bit) ? HostEvent::Type::KeyDown : HostEvent::Type::KeyUp,
                                   static_cast<int>(KeyCode::JoystickButton0) + n, 0, 0});
    }
    m_reportedButtons = held;
    for (int i = 0; i < 5; ++i) {
        // An exact comparison is enough: an untouched stick keeps its stored value and gives the
        // same float again.
        if (axes[i] == m_reportedAxes[i]) continue;
        m_reportedAxes[i] = axes[i];
        events.push_back(HostEvent{HostEvent::Type::Axis, kAxisNumbers[i], axes[i], 0});
    }
}

// Gives a finger a small number that it keeps until it is lifted. New fingers take the lowest free
// number from 1 up, as 0 is the mouse's touch: with 1 and 2 down, lifting 1 gives 1 to the next
// finger. SDL's finger ids are told apart per device, so both ids are compared.
int SdlBackend::FingerPointer(std::int64_t device, std::int64_t finger, bool down)
{
    for (const Finger& f : m_fingers)
        if (f.device == device && f.finger == finger) return f.pointer;
    if (!down) return -1;  // pressed before the window saw it: not ours
    int pointer = 1;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) { return f.pointer == pointer; })) ++pointer;
    m_fingers.push_back(Finger{device, finger, pointer});
    return pointer;
}

void SdlBackend::ReleaseFinger(std::int64_t device, std::int64_t finger)
{
    std::erase_if(m_fingers, [&](const Finger& f) { return f.device == device && f.finger == finger; });
}

// Returns the size asked for without waiting for the window system, which may settle on another; a
// later Resize event carries the real one.
Resolution SdlBackend::ResizeScreen(int width, int height)
{
    SDL_SetWindowSize(m_window, width, height);
    return {width, height};
}

void SdlBackend::ApplyResolution(int width, int height, FullScreenMode mode)
{
    switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: {
        SDL_DisplayMode wanted{};
        wanted.w = width;
        wanted.h = height;
        SDL_DisplayMode closest{};
        const int display = SDL_GetWindowDisplayIndex(m_window);
        // The mode is set before going full screen, so the switch uses it. If the display has no
        // mode large enough, the window keeps the mode set earlier.
        if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest)) SDL_SetWindowDisplayMode(m_window, &closest);
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN);
        break;
    }
    // Keeps the desktop's mode and covers the whole display, so the width and height are not used.
    case FullScreenMode::FullScreenWindow:
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    case FullScreenMode::MaximizedWindow:
        // Full screen must be left first, here and in the windowed case, for the maximizing or the
        // size to take effect on the plain window.
        SDL_SetWindowFullscreen(m_window, 0);
        SDL_MaximizeWindow(m_window);
        break;
    case FullScreenMode::Windowed:
        SDL_SetWindowFullscreen(m_window, 0);
        // A size of zero or less leaves the window as large as it was.
        if (width > 0 && height > 0) SDL_SetWindowSize(m_window, width, height);
        break;
    }
}

void SdlBackend::ApplyVSync(int vSyncCount)
{
    // On or off only: a count of 2 waits for one refresh, just as 1 does.
    SDL_RenderSetVSync(m_renderer, vSyncCount > 0 ? 1 : 0);
}

// The renderer returned belongs to this object; finish the frame with Present.
Renderer& SdlBackend::BeginRender(int width, int height)
{
    m_drawing->BeginFrame(width, height);
    return *m_drawing;
}

void SdlBackend::Present()
{
    // An unchanged frame leaves the window's picture as it is, unless the
    // window lost it or a screenshot reads it back.
    const bool force = m_redraw || !m_screenshot.empty();
    // Cleared once `force` has taken it in, so one loss of the picture forces one redraw.
    m_redraw = false;
    if (!m_drawing->EndFrame(force)) return;
    // Read before presenting, since SDL does not promise what the back buffer holds afterwards.
    if (!m_screenshot.empty()) WriteScreenshot();
    SDL_RenderPresent(m_renderer);
}

void SdlBackend::WriteScreenshot()
{
    // The request is taken out first, so it is tried once, and a failure does not repeat on each
    // frame.
    const std::string path = std::move(m_screenshot);
    m_screenshot.clear();
    const Resolution size = OutputSize();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
    // The steps run in order and stop at the first failure, so an empty window is neither read nor
    // written. The pixel format puts red, green, blue and alpha in that byte order on
    // little-endian machines, with 4 bytes a pixel and no gap between rows.
    m_screenshotOk = size.width > 0 && size.height > 0 &&
                     SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), size.width * 4) == 0 &&
                     WritePng(path, size.width, size.height, pixels.data());
    if (!m_screenshotOk) std::fprintf(stderr, "error: the picture \"%s\" was not written\n", path.c_str());
}

// Queues events as if the user had clicked, so they take the same way through PollEvents and show
// up at its next call. The position is in SDL's window coordinates with y from the top; PollEvents
// turns it over.
void SdlBackend::InjectMouseButton(int x, int y, bool down)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(m_window);
    motion.motion.x = x;
    motion.motion.y = y;
    motion.motion.state = down ? SDL_BUTTON_LMASK : 0;
    // The motion goes in ahead of the button, so the pointer is already in place when the press or
    // release is handled.
    SDL_PushEvent(&motion);
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = motion.motion.windowID;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = x;
    button.button.y = y;
    SDL_PushEvent(&button);
}

}  // namespace platform
