// The pad editor in the window (SDL's off-screen driver): the application
// opened on the editor in both orientations, a part dragged by a finger on
// the window, the layout saved with the dialog's Yes; then the executable
// started on the game with the same data folder shows the part where it was
// left. The pictures are the window's own screenshots.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "config/VPadEditScreen.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "platform/TempDataFolder.h"
#include "platform/sdl/SdlEventQueue.h"
#include "tests/WindowShot.h"
#include "tests/app/WindowApp.h"

namespace {

using platform::sdl_events::FingerKind;
using V = platform::Vector2;

template <class T>
std::shared_ptr<T> Find()
{
    return LiveScreen<T>();
}

// The colour of a picture's pixel at a screen position (from the bottom-left).
platform::Color32 PixelAt(const std::string& file, V at)
{
    auto picture = ReadPicture(file);
    return picture ? picture->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)) : platform::Color32{};  // rows from the bottom up
}

bool Near(platform::Color32 c, platform::Color32 want) { return static_cast<bool>(::Near(c, want, 24)); }

class VPadEditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        data = scratch.Root() + "/data";
    }

    // The application in a window of that size, opened on the editor, run
    // until the editor takes input.
    void OpenWindow(int width, int height)
    {
        app::Options options;
        options.open = "VPadEditScreen";
        window = std::make_unique<WindowApp>(width, height, data, GB_SOURCE_DIR "/assets", options);
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(window->Step(1));
            auto e = Find<VPadEditScreen>();
            if (e && e->View() && e->View()->IsInteractable()) return;
        }
        FAIL() << "the editor did not come up";
    }
    void CloseWindow() { window.reset(); }
    void TearDown() override { CloseWindow(); }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(window->Step(1));
    }
    // A finger on the window at a screen position (pixels from the bottom-left).
    void Finger(FingerKind kind, V at)
    {
        const platform::Resolution size = window->Window().InitialScreenSize();
        ASSERT_TRUE(platform::sdl_events::PushFinger(kind, 7, at.x / static_cast<float>(size.width),
                                                     1.0f - at.y / static_cast<float>(size.height)));
    }
    void Drag(V from, V to)
    {
        Finger(FingerKind::Down, from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            Finger(FingerKind::Motion, from + (to - from) * (static_cast<float>(i) / 6.0f));
            Frames(1);
        }
        Finger(FingerKind::Up, to);
        Frames(1);
    }
    void Tap(const platform::Component* control)
    {
        ASSERT_NE(control, nullptr);
        const V c = CentreOf(control);
        Finger(FingerKind::Down, c);
        Frames(1);
        Finger(FingerKind::Up, c);
        Frames(1);
    }
    static V Centre(const platform::Component* c) { return CentreOf(c); }
    std::string Shot(const std::string& name)
    {
        const std::string file = scratch.Root() + "/" + name;
        window->Window().RequestScreenshot(file);
        EXPECT_TRUE(window->Step(1));
        EXPECT_TRUE(window->Window().ScreenshotWritten()) << name;
        return file;
    }

    platform::TempDataFolder scratch;
    std::string data;
    std::unique_ptr<WindowApp> window;
};

TEST_F(VPadEditWindow, ALayoutEditedInTheWindowIsSavedAndTheGameShowsThePartWhereItWasLeft)
{
    const platform::Color32 aRed{200, 50, 75, 255}, frameBlue{0, 210, 255, 255};
    // Portrait: B moved and selected, nothing saved.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(540, 960));
    {
        VPadEdit* b = Find<VPadEditScreen>()->PortraitPart(VPadEditScreen::vpadBtnB);
        const V to{150, 520};
        Drag(Centre(b->m_select.Get()), to);
        const std::string shot = Shot("portrait.png");
        EXPECT_TRUE(Near(PixelAt(shot, to + V{-25, 0}), {160, 60, 120, 255}));  // B's disc
        const platform::Rect r = platform::ui::RectOf(b->m_select.Get())->WorldRect();
        EXPECT_TRUE(Near(PixelAt(shot, {r.x + r.width / 2, r.y + r.height + 7}), frameBlue));  // its frame
    }
    CloseWindow();

    // Landscape: A moved, saved.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(960, 540));
    auto editor = Find<VPadEditScreen>();
    VPadEdit* a = editor->LandscapePart(VPadEditScreen::vpadBtnA);
    const V to{200, 330};  // left of the picture, above the cross
    Drag(Centre(a->m_select.Get()), to);
    const V place = a->RectTrs()->GetLocalPosition();
    const std::string shot = Shot("landscape.png");
    EXPECT_TRUE(Near(PixelAt(shot, to + V{-25, 0}), aRed));
    const platform::Rect r = platform::ui::RectOf(a->m_select.Get())->WorldRect();
    EXPECT_TRUE(Near(PixelAt(shot, {r.x + r.width / 2, r.y + r.height + 7}), frameBlue));
    Tap(editor->View()->GetSaveButton(SystemManager::ScreenOrientation::Landscape));
    std::shared_ptr<DialogScreen> dialog;
    for (int i = 0; i < 120; ++i) {
        dialog = Find<DialogScreen>();
        if (dialog && dialog->View() && dialog->View()->IsInteractable()) break;
        Frames(1);
    }
    ASSERT_TRUE(dialog && dialog->View() && dialog->View()->IsInteractable());
    DialogView& view = *dialog->View();
    platform::ui::Button* yes = nullptr;  // the button that reads Yes
    for (std::size_t i = 0; i < view.GetButton().size() && i < view.GetButtonText().size(); ++i)
        if (view.GetButtonText()[i]->text == MessageManager::GetText(MenuMessage::Label::COMMON_YES)) yes = view.GetButton()[i];
    Tap(yes);
    Frames(60);
    CloseWindow();

    // The game on the same data folder, in the window: A where it was left.
    const std::string game = scratch.Root() + "/game.png";
    const CommandResult run = RunInWindow(GB_APP_PATH, "--size 960x540 --assets '" GB_SOURCE_DIR "/assets' --data '" + data +
                                                           "' --game Qrn1 --frames 90 --screenshot '" + game + "@89'");
    ASSERT_EQ(run.code, 0) << run.output;
    // Half a layout unit a pixel on this window.
    const V saved{480 + place.x * 0.5f, 270 + place.y * 0.5f};
    EXPECT_NEAR(saved.x, to.x, 1.0f);
    EXPECT_TRUE(Near(PixelAt(game, saved + V{-25, 0}), aRed));
    EXPECT_FALSE(Near(PixelAt(game, {480 + 825 * 0.5f - 25, 270 - 40 * 0.5f}), aRed));  // not at its old place
}

}  // namespace
