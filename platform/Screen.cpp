/*
 * Keeps three things in agreement: the screen's size, the way the device is turned and the
 * rotation settings. A change of setting, lock or size is stored first, then Reconcile picks the
 * orientation the settings permit and SetShape has the back end swap width and height if the shape
 * no longer fits. Resolution and full-screen requests go to the back end without passing through
 * Reconcile. The functions in the Screen namespace forward to the current engine's device and
 * return neutral values when there is no engine.
 */
#include "platform/Screen.h"

#include "platform/Backend.h"
#include "platform/Engine.h"

namespace platform {

namespace {
bool IsLandscapeOrientation(ScreenOrientation o)
{
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
// Index into m_allowed, which has four places; AutoRotation would land one past its end, so
// callers rule it out first.
int Slot(ScreenOrientation o) { return static_cast<int>(o); }
}  // namespace

// With a 1920x1080 screen, setting Portrait makes Reconcile turn the device and SetShape ask the
// back end for 1080x1920.
void ScreenDevice::SetOrientation(ScreenOrientation orientation)
{
    m_setting = orientation;
    Reconcile();
}

bool ScreenDevice::IsAutorotateAllowed(ScreenOrientation orientation) const
{
    return orientation != ScreenOrientation::AutoRotation && m_allowed[Slot(orientation)];
}

void ScreenDevice::SetAutorotateAllowed(ScreenOrientation orientation, bool allowed)
{
    if (orientation == ScreenOrientation::AutoRotation) return;
    m_allowed[Slot(orientation)] = allowed;
    Reconcile();
}

void ScreenDevice::OnResized(int width, int height)
{
    // The size goes in first because IsLandscape reads it. If the shape already matches the
    // device, LandscapeRight or PortraitUpsideDown is kept. Otherwise 800x600 on a Portrait device
    // gives LandscapeLeft, and if both landscape locks forbid that, Reconcile goes back to an
    // allowed portrait orientation and asks for 600x800.
    m_width = width;
    m_height = height;
    if (IsLandscape() != IsLandscapeOrientation(m_device))
        m_device = IsLandscape() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    Reconcile();
}

void ScreenDevice::RotateDevice(ScreenOrientation orientation)
{
    if (orientation == ScreenOrientation::AutoRotation || m_setting != ScreenOrientation::AutoRotation) return;
    if (!m_allowed[Slot(orientation)]) return;
    m_device = orientation;
    // No Reconcile is needed, as the checks above have already established that the orientation is
    // allowed.
    SetShape(IsLandscapeOrientation(orientation));
}

void ScreenDevice::Reconcile()
{
    // A fixed setting wins over the rotation locks, which are not consulted here.
    if (m_setting != ScreenOrientation::AutoRotation) {
        m_device = m_setting;
    } else if (!m_allowed[Slot(m_device)]) {
        // Leave a forbidden orientation: the other one of the same shape
        // first, then any allowed one. With none allowed the device stays.
        const ScreenOrientation sameShape[4] = {
            ScreenOrientation::PortraitUpsideDown, ScreenOrientation::Portrait,
            ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft};
        // Reached with both orientations of the current shape forbidden, the loop in effect
        // chooses from the other shape: a Portrait device moves to LandscapeLeft, or to
        // LandscapeRight if that is the one allowed.
        const ScreenOrientation order[4] = {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                                            ScreenOrientation::LandscapeRight, ScreenOrientation::PortraitUpsideDown};
        // sameShape is indexed by the current orientation, so its order has to follow the enum's.
        if (m_allowed[Slot(sameShape[Slot(m_device)])]) {
            m_device = sameShape[Slot(m_device)];
        } else {
            for (ScreenOrientation o : order)
                if (m_allowed[Slot(o)]) {
                    m_device = o;
                    break;
                }
        }
    }
    SetShape(IsLandscapeOrientation(m_device));
}

void ScreenDevice::SetShape(bool landscape)
{
    // Swapping equal sides changes nothing, and a square counts as landscape, so without the
    // second test a portrait device would request a pointless resize.
    if (landscape == IsLandscape() || m_width == m_height) return;
    // Height is passed as the new width. The size the back end returns is the one stored, even if
    // it differs from the one asked for.
    const Resolution size = m_backend->ResizeScreen(m_height, m_width);
    m_width = size.width;
    m_height = size.height;
}

void ScreenDevice::SetResolution(int width, int height, FullScreenMode mode)
{
    // The request is recorded apart from m_width and m_height, which this method leaves alone.
    m_requested = {width, height};
    m_fullScreenMode = mode;
    m_backend->ApplyResolution(width, height, mode);
}

void ScreenDevice::SetFullScreen(bool fullScreen)
{
    SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void ScreenDevice::SetFullScreenMode(FullScreenMode mode)
{
    if (mode == m_fullScreenMode) return;
    m_fullScreenMode = mode;
    // Passes the size in force, not m_requested, and leaves the recorded request unchanged.
    m_backend->ApplyResolution(m_width, m_height, mode);
}

Resolution ScreenDevice::CurrentResolution() const { return m_backend->DisplayResolution(); }

namespace Screen {
namespace {
// Looked up anew on each call, so no pointer outlives a change of engine; null without one, which
// callers test for.
ScreenDevice* Device()
{
    Engine* e = Engine::Current();
    return e ? &e->GetScreen() : nullptr;
}
}  // namespace

int Width() { return Device() ? Device()->Width() : 0; }
int Height() { return Device() ? Device()->Height() : 0; }
ScreenOrientation Orientation() { return Device() ? Device()->Orientation() : ScreenOrientation::AutoRotation; }
ScreenOrientation DeviceOrientation() { return Device() ? Device()->DeviceOrientation() : ScreenOrientation::Portrait; }
void SetOrientation(ScreenOrientation orientation)
{
    if (Device()) Device()->SetOrientation(orientation);
}
bool AutorotateToPortrait() { return Device() && Device()->IsAutorotateAllowed(ScreenOrientation::Portrait); }
bool AutorotateToPortraitUpsideDown()
{
    return Device() && Device()->IsAutorotateAllowed(ScreenOrientation::PortraitUpsideDown);
}
bool AutorotateToLandscapeLeft() { return Device() && Device()->IsAutorotateAllowed(ScreenOrientation::LandscapeLeft); }
bool AutorotateToLandscapeRight()
{
    return Device() && Device()->IsAutorotateAllowed(ScreenOrientation::LandscapeRight);
}
void SetAutorotateToPortrait(bool allowed)
{
    if (Device()) Device()->SetAutorotateAllowed(ScreenOrientation::Portrait, allowed);
}
void SetAutorotateToPortraitUpsideDown(bool allowed)
{
    if (Device()) Device()->SetAutorotateAllowed(ScreenOrientation::PortraitUpsideDown, allowed);
}
void SetAutorotateToLandscapeLeft(bool allowed)
{
    if (Device()) Device()->SetAutorotateAllowed(ScreenOrientation::LandscapeLeft, allowed);
}
void SetAutorotateToLandscapeRight(bool allowed)
{
    if (Device()) Device()->SetAutorotateAllowed(ScreenOrientation::LandscapeRight, allowed);
}
void SetResolution(int width, int height, FullScreenMode mode)
{
    if (Device()) Device()->SetResolution(width, height, mode);
}
bool FullScreen() { return Device() && Device()->IsFullScreen(); }
void SetFullScreen(bool fullScreen)
{
    if (Device()) Device()->SetFullScreen(fullScreen);
}
FullScreenMode GetFullScreenMode() { return Device() ? Device()->GetFullScreenMode() : FullScreenMode::Windowed; }
void SetFullScreenMode(FullScreenMode mode)
{
    if (Device()) Device()->SetFullScreenMode(mode);
}
Resolution CurrentResolution() { return Device() ? Device()->CurrentResolution() : Resolution{}; }
}  // namespace Screen

}  // namespace platform
