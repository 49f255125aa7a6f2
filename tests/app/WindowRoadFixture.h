/*
 * Drives the application in its window from boot through the logos, main title and title select
 * into the game, its option menu and dialogs, clicking the controls a user would. The waiting
 * helpers run frames until a screen is open and its view takes input, and keep that screen in a
 * member the later steps click through. So the order matters: Start first, then the walk to title
 * select, then StartGame, and OpenGameMenu only once the game is up. Pictures taken on the way are
 * checked at single pixels.
 */
#pragma once

// The application in the window walked as a user walks it: the fixture of
// the window road tests (tests/app/WindowApp.h drives the window).
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "WindowApp.h"
#include "frame/DialogScreen.h"
#include "frame/FadeView.h"
#include "frame/MessageManager.h"
#include "frame/SystemManager.h"
#include "host/GameMainScreen.h"
#include "host/GbEmulator.h"
#include "menus/LogoScreen.h"
#include "menus/LogoView.h"
#include "menus/MainTitleScreen.h"
#include "menus/OptionMenuScreen.h"
#include "menus/TitleSelectScreen.h"
#include "menus/CreditScreen.h"
#include "menus/LicenseScreen.h"
#include "menus/VolumeScreen.h"
#include "config/KeyConfigScreen.h"
#include "config/OpManualScreen.h"
#include "config/VPadEditScreen.h"
#include "frame/SubMenu.h"
#include "platform/TempDataFolder.h"


using ButtonType = ConstParams::OptionMenu::ButtonType;

// Stand-in colours (assets/UI/make_logo_and_title.py, make_title_select.py,
// make_option_menu_and_volume.py).
constexpr std::uint32_t TarmRed = 0xD02828;
constexpr std::uint32_t CautionOrange = 0xE88A1A;
constexpr std::uint32_t MainTitleBackground = 0x1D3F72;
constexpr std::uint32_t TitleImage[6] = {0xC83C3C, 0x3CA046, 0x465AC8, 0xE69628, 0x28AAAA, 0xA046B4};
constexpr std::uint32_t MenuPanel = 0x1C3048;

class WindowRoadTest : public ::testing::Test {
protected:
    // ShotShows demands pictures of exactly this size, and HoldRight turns y over with Height, so
    // the fixed pixel points in the checks hold for this window only.
    static constexpr int Width = 960, Height = 540;
    static constexpr const char* Qsv = "Qrn2/Qrn2.qsv";

    void SetUp() override
    {
#ifndef GB_HAVE_SDL
        // Skipping returns from SetUp at once and the test body does not run, so data stays empty.
        GTEST_SKIP() << "built without the window";
#endif
        data = scratch.Root() + "/data";
    }
    // To start again on the same data, reset window first: the new WindowApp is built before the
    // assignment destroys the old one, whose destructor shuts its engine down and puts the former
    // data paths back.
    void Start() { window = std::make_unique<WindowApp>(Width, Height, data); }
    bool SuspendFile() const { return platform::DataFolder::IsFile(data + "/" + Qsv); }
    // Only makes the path. The running number keeps repeated names apart: a first "caution" is
    // 1-caution.png, a second 2-caution.png.
    std::string Shot(const std::string& name) { return scratch.Root() + "/" + std::to_string(++shots) + "-" + name + ".png"; }
    // A shot of the frame now and its pixel at (x, y) from the top-left corner.
    ::testing::AssertionResult ShotShows(const std::string& name, int x, int y, std::uint32_t colour)
    {
        // Taking the picture runs one frame, so every check moves the application on by one.
        auto picture = window->Shot(Shot(name));
        if (!picture) return ::testing::AssertionFailure() << "no shot " << name;
        if (picture->Width() != Width || picture->Height() != Height)
            return ::testing::AssertionFailure() << name << " is " << picture->Width() << " x " << picture->Height();
        // Near's default tolerance of 6 applies: for MenuPanel, red 0x1C (28) passes from 22 to
        // 34.
        return Near(PixelAt(*picture, x, y), colour) << " in " << name;
    }
    // Compares the whole class name, unlike WindowApp::Updating, which matches its ending.
    bool Open(const std::string& type) const
    {
        for (const auto& s : window->ScreenStack())
            if (s.type == type && !s.dead) return true;
        return false;
    }

    void SkipLogo(LogoScreen::State state, int x, int y, std::uint32_t colour, const char* name)
    {
        // StepUntil gives -1 when the run ends or 1200 frames pass. A view no screen holds yet
        // comes back null and counts as not ready; the fade must be over before the colour is
        // compared.
        ASSERT_GE(window->StepUntil([&] {
                      auto logo = WindowApp::Open<LogoScreen>();
                      auto fade = WindowApp::Shared<FadeView>();
                      return logo && logo->GetState() == state && fade && !fade->IsFading();
                  }),
                  0);
        EXPECT_TRUE(ShotShows(name, x, y, colour));
        auto logoView = WindowApp::Shared<LogoView>();
        ASSERT_NE(logoView, nullptr);
        ASSERT_TRUE(window->Click(logoView->GetSkipButton()));
    }
    void WalkToMainTitle()
    {
        SkipLogo(LogoScreen::State::LogoTarm, 480, 270, TarmRed, "publisher");
        SkipLogo(LogoScreen::State::Caution, 150, 99, CautionOrange, "caution");
        WaitMainTitle();
        EXPECT_FALSE(Open("LogoScreen"));
    }
    void WaitMainTitle()
    {
        ASSERT_GE(window->StepUntil([&] {
                      title = WindowApp::Open<MainTitleScreen>();
                      return title && window->Updating("MainTitleScreen") && title->View() && title->View()->IsInteractable();
                  }),
                  0);
        EXPECT_TRUE(ShotShows("main-title", 50, 270, MainTitleBackground));
    }
    void WalkToTitleSelect()
    {
        WalkToMainTitle();
        ASSERT_TRUE(window->Click(title->View()->GetGameStartButton()));
        WaitTitleSelect();
    }
    void WaitTitleSelect()
    {
        ASSERT_GE(window->StepUntil([&] {
                      select = WindowApp::Open<TitleSelectScreen>();
                      return select && window->Updating("TitleSelectScreen") && select->View() && select->View()->IsInteractable();
                  }),
                  0);
        ASSERT_TRUE(window->Step(2));
    }
    // Polls the screen already kept in select, so WaitTitleSelect must have run; false also when
    // the run ends.
    bool SelectUsable()
    {
        return window->StepUntil([&] { return select->View()->IsInteractable(); }) >= 0;
    }
    void StartGame()
    {
        ASSERT_TRUE(window->Click(select->View()->GetPushStartButton()));
        WaitGame();
    }
    void WaitGame()
    {
        ASSERT_GE(window->StepUntil([&] {
                      game = WindowApp::Open<GameMainScreen>();
                      return game && window->Updating("GameMainScreen") && GbEmulator::IsExist() && game->View() &&
                             game->View()->IsInteractable();
                  }),
                  0);
        EXPECT_FALSE(Open("TitleSelectScreen"));
        ASSERT_TRUE(window->Step(10));
    }
    // Reads the emulator's memory at the moment of the call, so a game must be running, as
    // WaitGame ensures.
    std::pair<int, int> Sprite() const
    {
        const auto ram = GbEmulator::GetRam0();
        return {ram[0x0A], ram[0x0B]};
    }
    // The mouse held on the right arm of the cross for some frames.
    void HoldRight(int frames)
    {
        platform::GameObject* cross = game->pads.m_landscapeVPads[GameMainPads::vpadBtnUDRL].Get();
        const platform::Rect r = platform::ui::RectOf(cross)->WorldRect();
        // WorldRect counts y from the bottom, the mouse from the top. A cross at (100, 100) sized
        // 200 x 200 is pressed at x = 270, y = 540 - 200 = 340: well right of the middle, at half
        // height.
        const WindowApp::Point p{static_cast<int>(r.x + r.width * 0.85f), Height - static_cast<int>(r.y + r.height / 2)};
        window->Window().InjectMouseButton(p.x, p.y, true);
        ASSERT_TRUE(window->Step(frames));
        window->Window().InjectMouseButton(p.x, p.y, false);
        ASSERT_TRUE(window->Step(3));
    }
    void OpenGameMenu()
    {
        platform::ui::Button* option = nullptr;
        // The last button active in the hierarchy is taken; with none, option stays null and Click
        // reports the failure.
        for (platform::ui::Button* b : game->View()->OptionMenuButton())
            if (b->GetGameObject()->IsActiveInHierarchy()) option = b;
        OpenMenu(option, "GameMainScreen");
    }
    // A click on an opener's option button, then the menu taking input as its child.
    void OpenMenu(platform::ui::Button* option, const char* opener)
    {
        ASSERT_TRUE(window->Click(option));
        WaitMenu();
        const auto stack = window->ScreenStack();
        for (const auto& s : stack)
            if (s.type == "OptionMenuScreen") {
                // parent is an index into the same stack, so it is checked before it is used.
                ASSERT_GE(s.parent, 0);
                EXPECT_EQ(stack[static_cast<std::size_t>(s.parent)].type, opener);
            }
        EXPECT_TRUE(ShotShows("option-menu", 940, 20, MenuPanel));
    }
    void WaitMenu()
    {
        ASSERT_GE(window->StepUntil([&] {
                      menu = WindowApp::Open<OptionMenuScreen>();
                      return menu && menu->View() && menu->View()->IsInteractable();
                  }),
                  0);
    }
    // A type's place in ButtonTypes is also its button index; the orientation picks the button for
    // the current layout. Null when the menu has no such row.
    platform::ui::Button* Row(ButtonType type)
    {
        const auto& rows = menu->View()->ButtonTypes();
        const auto it = std::find(rows.begin(), rows.end(), type);
        return it == rows.end() ? nullptr
                                : menu->View()->GetButton(static_cast<int>(it - rows.begin()), SystemManager::GetScreenOrientation());
    }
    void Answer(DialogButtonId id)
    {
        std::shared_ptr<DialogScreen> dialog;
        ASSERT_GE(window->StepUntil([&] {
                      dialog = WindowApp::Open<DialogScreen>();
                      return dialog && dialog->View() && dialog->View()->IsInteractable();
                  }),
                  0);
        const int index = dialog->View()->GetButtonIndex(id);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(window->Click(dialog->View()->GetButton()[static_cast<std::size_t>(index)]));
        // Done when the first open dialog is another one or none, so a follow-up dialog also ends
        // the wait. Holding the old pointer keeps its address from being reused by the new dialog.
        ASSERT_GE(window->StepUntil([&] { return WindowApp::Open<DialogScreen>() != dialog; }), 0);
    }

    // Declared first so that it is destroyed last: the kept screens go, then window shuts the
    // engine down, and only then the folder that data lies in.
    platform::TempDataFolder scratch;
    std::string data;
    int shots = 0;
    std::unique_ptr<WindowApp> window;
    std::shared_ptr<MainTitleScreen> title;
    std::shared_ptr<TitleSelectScreen> select;
    std::shared_ptr<GameMainScreen> game;
    std::shared_ptr<OptionMenuScreen> menu;
};
