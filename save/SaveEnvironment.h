#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// What the save data asks of the application above it: the application
// language fixed at start-up and the acknowledge-only modal dialogs. (What the
// platform answers, the screen's size, the display's resolution, the
// full-screen mode and the quit request, the save data asks the platform
// itself.) The system object installs the application's answers at start-up
// and takes them out at shutdown; while none are installed, the default
// answers stand for an English device on which no dialog opens.
class SaveEnvironment {
public:
    using DialogClosed = std::function<void()>;

    virtual ~SaveEnvironment() = default;

    // The application language fixed at start-up is Japanese.
    virtual bool IsApplicationLanguageJapanese() = 0;
    // Opens the modal dialog with one Ok button whose title and text are the
    // menu messages of the two labels; `closed` runs after it has closed,
    // whichever button the dialog reports.
    virtual void OpenOkDialog(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed) = 0;
    // Tells the user that a file was not written: a modal dialog like
    // OpenOkDialog's, with one Ok button, over whatever runs (which goes on
    // underneath); `closed` runs after it has closed. By default no dialog
    // opens, and `closed` never runs.
    virtual void OpenWriteFailedDialog(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed)
    {
        (void)titleLabel;
        (void)textLabel;
        (void)closed;
    }

    // The answers in force: the installed ones, else the default ones.
    static SaveEnvironment& Current();
    // Installs the answers (none: the default answers again).
    static void Install(std::unique_ptr<SaveEnvironment> environment);
    static bool IsInstalled();
};
