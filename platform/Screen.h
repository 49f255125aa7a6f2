#pragma once

namespace platform {

class Backend;

// The orientation setting of the screen: one fixed orientation, or automatic
// rotation among the allowed ones.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// 0 exclusive full screen, 1 full-screen window, 2 maximised window, 3 windowed.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
    int width = 0;
    int height = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The screen as the application sees it: its size in pixels, the way the
// device is turned, the orientation setting and the rotation locks. The shape
// follows the device: when the device turns between a portrait and a
// landscape orientation, width and height trade places (the window back end
// resizes the window; the headless one swaps the numbers at once). A screen
// at least as wide as tall counts as landscape.
class ScreenDevice {
public:
    explicit ScreenDevice(Backend& backend) : m_backend(&backend) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsLandscape() const { return m_width >= m_height; }
    // Which way the device is turned now (never AutoRotation).
    ScreenOrientation DeviceOrientation() const { return m_device; }

    ScreenOrientation Orientation() const { return m_setting; }
    // A fixed orientation turns the device to it; AutoRotation lets the
    // device turn among the allowed orientations (and leaves a forbidden one).
    void SetOrientation(ScreenOrientation orientation);
    bool IsAutorotateAllowed(ScreenOrientation orientation) const;
    void SetAutorotateAllowed(ScreenOrientation orientation, bool allowed);

    // The host reports a new size (the user resized the window, or the test
    // injected one). The device orientation follows the shape; a shape the
    // rotation settings forbid is turned back.
    void OnResized(int width, int height);
    // The device is turned (headless injection): taken when the setting is
    // AutoRotation and the orientation is allowed, ignored otherwise.
    void RotateDevice(ScreenOrientation orientation);

    // Resolution and full-screen mode requests; the window back end applies
    // them, the headless one only records them.
    void SetResolution(int width, int height, FullScreenMode mode);
    Resolution RequestedResolution() const { return m_requested; }
    FullScreenMode GetFullScreenMode() const { return m_fullScreenMode; }
    // Another full-screen mode at the size in force (nothing when it is the
    // mode in force).
    void SetFullScreenMode(FullScreenMode mode);
    bool IsFullScreen() const { return m_fullScreenMode != FullScreenMode::Windowed; }
    void SetFullScreen(bool fullScreen);
    // The display's own resolution.
    Resolution CurrentResolution() const;

private:
    void Reconcile();
    void SetShape(bool landscape);

    Backend* m_backend;
    int m_width = 0;
    int m_height = 0;
    ScreenOrientation m_device = ScreenOrientation::Portrait;
    ScreenOrientation m_setting = ScreenOrientation::AutoRotation;
    bool m_allowed[4] = {true, true, true, true};
    Resolution m_requested;
    FullScreenMode m_fullScreenMode = FullScreenMode::Windowed;
};

// Screen queries and settings of the running engine (neutral without one).
namespace Screen {
int Width();
int Height();
ScreenOrientation Orientation();
// Which way the device is turned now (Portrait without an engine).
ScreenOrientation DeviceOrientation();
void SetOrientation(ScreenOrientation orientation);
bool AutorotateToPortrait();
bool AutorotateToPortraitUpsideDown();
bool AutorotateToLandscapeLeft();
bool AutorotateToLandscapeRight();
void SetAutorotateToPortrait(bool allowed);
void SetAutorotateToPortraitUpsideDown(bool allowed);
void SetAutorotateToLandscapeLeft(bool allowed);
void SetAutorotateToLandscapeRight(bool allowed);
void SetResolution(int width, int height, FullScreenMode mode);
bool FullScreen();
void SetFullScreen(bool fullScreen);
FullScreenMode GetFullScreenMode();
void SetFullScreenMode(FullScreenMode mode);
Resolution CurrentResolution();
}  // namespace Screen

}  // namespace platform
