/*
 * Stands in for a window by queueing injected input and drawing only on request. The injection
 * methods turn their arguments into host events, which wait in one queue in call order until
 * PollEvents hands them over. BeginRender picks between a renderer that draws into memory and one
 * that draws nothing, depending on whether a picture was requested.
 */
#include "platform/HeadlessBackend.h"

#include "platform/Utf8.h"

namespace platform {

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

HeadlessBackend::HeadlessBackend(const Options& options) : m_options(options)
{
    if (options.tempDataFolder) m_dataFolder = std::make_unique<TempDataFolder>();
}

void HeadlessBackend::TouchDown(int id, float x, float y) { Push(HostEvent::Type::TouchDown, id, x, y); }
void HeadlessBackend::TouchMove(int id, float x, float y) { Push(HostEvent::Type::TouchMove, id, x, y); }
void HeadlessBackend::TouchUp(int id, float x, float y) { Push(HostEvent::Type::TouchUp, id, x, y); }
void HeadlessBackend::MouseDown(int button, float x, float y) { Push(HostEvent::Type::MouseDown, button, x, y); }
void HeadlessBackend::MouseUp(int button, float x, float y) { Push(HostEvent::Type::MouseUp, button, x, y); }
void HeadlessBackend::MouseMove(float x, float y) { Push(HostEvent::Type::MouseMove, 0, x, y); }
void HeadlessBackend::Scroll(float x, float y) { Push(HostEvent::Type::Scroll, 0, x, y); }
void HeadlessBackend::KeyDown(KeyCode key) { Push(HostEvent::Type::KeyDown, static_cast<int>(key)); }
void HeadlessBackend::KeyUp(KeyCode key) { Push(HostEvent::Type::KeyUp, static_cast<int>(key)); }
void HeadlessBackend::TypeText(const std::string& utf8)
{
    // Text is split by code point and not by byte, so a two-byte character makes one event.
    for (char32_t c : DecodeUtf8(utf8)) Push(HostEvent::Type::Text, static_cast<int>(c));
}

void HeadlessBackend::Resize(int width, int height)
{
    // The size travels in the event's x and y, hence the conversion to float.
    Push(HostEvent::Type::Resize, 0, static_cast<float>(width), static_cast<float>(height));
}
void HeadlessBackend::Pause() { Push(HostEvent::Type::Pause, 0); }
void HeadlessBackend::Resume() { Push(HostEvent::Type::Resume, 0); }
void HeadlessBackend::Quit() { Push(HostEvent::Type::Quit, 0); }

void HeadlessBackend::PollEvents(std::vector<HostEvent>& events)
{
    // Appends, so events already in the caller's list stay in front; clearing the queue afterwards
    // delivers each event once.
    events.insert(events.end(), m_events.begin(), m_events.end());
    m_events.clear();
}

void HeadlessBackend::ApplyResolution(int width, int height, FullScreenMode mode)
{
    m_resolution = {width, height};
    m_fullScreenMode = mode;
}

Renderer& HeadlessBackend::BeginRender(int width, int height)
{
    if (!m_pictureRequested) {
        // The non-drawing renderer gets the size too, so both report the same screen dimensions.
        m_noDrawing.Resize(width, height);
        return m_noDrawing;
    }
    // One request covers one frame; without this reset every later frame would be drawn as well.
    m_pictureRequested = false;
    ++m_pictures;
    m_renderer.Resize(width, height);
    return m_renderer;
}

}  // namespace platform
