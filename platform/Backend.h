#pragma once

#include <vector>

#include "platform/Application.h"
#include "platform/FramePacer.h"
#include "platform/HostEvent.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"

namespace platform {

class AudioMixer;

// What the engine needs of a back end (headless or window).
class Backend {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    virtual Clock& GetClock() = 0;
    virtual Resolution InitialScreenSize() const = 0;
    virtual Resolution DisplayResolution() const = 0;
    virtual SystemLanguage DeviceLanguage() const = 0;

    // Appends the host's events since the last call.
    virtual void PollEvents(std::vector<HostEvent>& events) = 0;
    // Asks for a new screen size (the device turned); returns the size in
    // effect afterwards.
    virtual Resolution ResizeScreen(int width, int height) = 0;
    virtual void ApplyResolution(int width, int height, FullScreenMode mode) = 0;
    virtual void ApplyVSync(int vSyncCount) = 0;

    // The frame's drawing target, cleared by the engine, then shown.
    virtual Renderer& BeginRender(int width, int height) = 0;
    virtual void Present() = 0;

    // The engine's mixer, for a back end with an audio device to pull from
    // (none: stop pulling). Without a device the engine times the sounds.
    virtual void AttachAudio(AudioMixer* mixer) { (void)mixer; }

    // Called after every frame (the headless clock passes the frame's work
    // time here).
    virtual void AfterFrame() {}
};

}  // namespace platform
