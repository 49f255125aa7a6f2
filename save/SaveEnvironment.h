#pragma once

#include <cstdint>
#include <functional>

// What the save data reads from, and asks of, the running application: the
// application language fixed at start-up, the screen's size now, the
// display's current resolution and full-screen mode (0 exclusive full screen,
// 1 full-screen window, 2 maximised window, 3 windowed), the acknowledge-only
// modal dialog and the quit request. The system object installs the real
// answers at start-up. Until then the answers describe an English device with
// a 1920 x 1080 landscape screen in a full-screen window, no dialog opens and
// nothing quits.
struct SaveEnvironment {
    using DialogClosed = std::function<void()>;

    std::function<bool()> isApplicationLanguageJapanese;
    std::function<int()> screenWidth;
    std::function<int()> screenHeight;
    std::function<int()> resolutionWidth;
    std::function<int()> resolutionHeight;
    std::function<int()> fullScreenMode;
    // Opens the modal dialog with one Ok button whose title and text are the
    // menu messages of the two labels; `closed` runs after it has closed,
    // whichever button the dialog reports.
    std::function<void(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed)> openOkDialog;
    // Asks the application to quit.
    std::function<void()> quit;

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
    void OpenOkDialog(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed) const
    {
        if (openOkDialog) {
            openOkDialog(titleLabel, textLabel, std::move(closed));
        }
    }
    void Quit() const
    {
        if (quit) {
            quit();
        }
    }
};
