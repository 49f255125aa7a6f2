#pragma once

#include <functional>

// What the save data reads from the running application: the application
// language fixed at start-up, the screen's size now, the display's current
// resolution and its full-screen mode (0 exclusive full screen, 1 full-screen
// window, 2 maximised window, 3 windowed). The system object installs the
// real answers at start-up; until then the answers describe an English device
// with a 1920 x 1080 landscape screen in a full-screen window.
struct SaveEnvironment {
    std::function<bool()> isApplicationLanguageJapanese;
    std::function<int()> screenWidth;
    std::function<int()> screenHeight;
    std::function<int()> resolutionWidth;
    std::function<int()> resolutionHeight;
    std::function<int()> fullScreenMode;

    // The answers in force.
    static SaveEnvironment& Current();
    // Puts the stand-in answers back.
    static void Reset();

    bool IsJapanese() const { return isApplicationLanguageJapanese && isApplicationLanguageJapanese(); }
    int ScreenWidth() const { return screenWidth ? screenWidth() : 1920; }
    int ScreenHeight() const { return screenHeight ? screenHeight() : 1080; }
    int ResolutionWidth() const { return resolutionWidth ? resolutionWidth() : 1920; }
    int ResolutionHeight() const { return resolutionHeight ? resolutionHeight() : 1080; }
    int FullScreenMode() const { return fullScreenMode ? fullScreenMode() : 1; }
};
