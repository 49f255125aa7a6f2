// The option menu in the window from its three openers, every row of each
// list clicked: the screen it opens comes up (a shot shows the control that
// closes it, drawn in its own colour), a click on that control closes it and
// the menu takes input again on the same row; the ways back are answered
// Cancel, and from the title selection the way to the main title is taken.
// From the game, the manual's user preset leads on to the key configuration.
#include <functional>
#include <string>
#include <vector>

#include "WindowRoadFixture.h"

namespace {

class WindowMenuRowsTest : public WindowRoadTest {
protected:
    // The control that closes what a row opened, once that takes input; none
    // while it does not (yet).
    using Closer = std::function<platform::ui::Button*()>;

    static platform::ui::Button* Ready(platform::ui::Button* button, bool ready) { return ready ? button : nullptr; }
    static Closer ListBack()
    {
        return [] {
            auto list = WindowApp::Shared<SubMenuView>();
            return list && WindowApp::Open<SubMenuScreen>() ? Ready(list->GetBackButton(), list->IsInteractable()) : nullptr;
        };
    }
    static Closer DialogCancel()
    {
        return [] {
            auto dialog = WindowApp::Open<DialogScreen>();
            if (!dialog || !dialog->View()) return static_cast<platform::ui::Button*>(nullptr);
            const int index = dialog->View()->GetButtonIndex(DialogButtonId::Negative);
            if (index < 0) return static_cast<platform::ui::Button*>(nullptr);
            return Ready(dialog->View()->GetButton()[static_cast<std::size_t>(index)], dialog->View()->IsInteractable());
        };
    }
    template <class TScreen>
    static Closer TextClose()
    {
        return [] {
            auto screen = WindowApp::Open<TScreen>();
            return screen && screen->View() ? Ready(screen->View()->GetCloseButton(), screen->View()->IsInteractable()) : nullptr;
        };
    }
    static Closer VolumeBack()
    {
        return [] {
            auto screen = WindowApp::Open<VolumeScreen>();
            return screen && screen->View() ? Ready(screen->View()->GetBackButton(), screen->View()->IsInteractable()) : nullptr;
        };
    }
    static Closer ManualBack()
    {
        return [] {
            auto screen = WindowApp::Open<OpManualScreen>();
            return screen && screen->View() ? Ready(screen->View()->GetBackButton(), screen->View()->IsInteractable()) : nullptr;
        };
    }
    static Closer EditorReturn()
    {
        return [] {
            auto screen = WindowApp::Open<VPadEditScreen>();
            return screen && screen->View() ? Ready(screen->View()->GetReturnButton(SystemManager::GetScreenOrientation()),
                                                    screen->View()->IsInteractable())
                                            : nullptr;
        };
    }

    // A shot named `name` shows `control` drawn in its face's colour beside its caption.
    void ExpectDrawn(platform::ui::Button* control, const char* name)
    {
        auto shot = window->Shot(Shot(name));
        ASSERT_NE(shot, nullptr);
        const platform::Rect r = platform::ui::RectOf(control)->WorldRect();
        const platform::ui::Graphic* face = control->targetGraphic.Get();
        if (!face) face = control->GetGameObject()->GetComponent<platform::ui::Image>();
        ASSERT_NE(face, nullptr);
        const platform::Color32 seen = shot->GetPixel(static_cast<int>(r.x + 4), static_cast<int>(r.y + r.height / 2));
        const auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255 + 0.5f); };
        const std::uint32_t colour = byte(face->color.r) << 16 | byte(face->color.g) << 8 | byte(face->color.b);
        EXPECT_TRUE(Near(seen, colour, 14)) << name;
    }
    // Waits until `get` gives a control (one that takes input) and clicks it.
    void ClickWhenReady(const Closer& get, const char* name)
    {
        platform::ui::Button* control = nullptr;
        ASSERT_GE(window->StepUntil([&] { return (control = get()) != nullptr; }), 0) << name;
        ASSERT_TRUE(window->Step(30));  // its screen's in-animation played
        ExpectDrawn(control, name);
        ASSERT_TRUE(window->Click(control));
    }

    struct RowCase {
        ButtonType row;
        const char* opens;  // the class of the screen it opens
        Closer closer;
    };
    // Clicks each row, checks what comes up and closes it again.
    void WalkRows(const std::vector<RowCase>& rows)
    {
        for (const RowCase& c : rows) {
            SCOPED_TRACE(c.opens);
            ASSERT_NE(Row(c.row), nullptr);
            ASSERT_TRUE(window->Click(Row(c.row)));
            platform::ui::Button* closer = nullptr;
            ASSERT_GE(window->StepUntil([&] { return (closer = c.closer()) != nullptr; }), 0);
            ASSERT_TRUE(window->Step(30));  // its in-animation played
            EXPECT_TRUE(Open(c.opens));
            EXPECT_FALSE(menu->View()->IsInteractable());
            ExpectDrawn(closer, c.opens);
            ASSERT_TRUE(window->Click(closer));
            ASSERT_GE(window->StepUntil([&] { return !Open(c.opens) && menu->View()->IsInteractable(); }), 0);
            EXPECT_EQ(menu->View()->ButtonTypes()[static_cast<std::size_t>(menu->View()->GetSelectIndex())], c.row);
        }
    }
    void CloseMenu()
    {
        ASSERT_TRUE(window->Click(menu->View()->GetBackButton()));
        ASSERT_GE(window->StepUntil([&] { return WindowApp::Open<OptionMenuScreen>() == nullptr; }), 0);
    }
};

TEST_F(WindowMenuRowsTest, EveryRowOfTheThreeListsWorksInTheWindow)
{
    Start();
    WalkToMainTitle();

    // The main title's five rows.
    OpenMenu(title->View()->GetOptionMenuButton(), "MainTitleScreen");
    EXPECT_EQ(menu->GetOptionMenuType(), OptionMenuType::MainTitle);
    WalkRows({{ButtonType::GBMode, "SubMenuScreen", ListBack()},
              {ButtonType::Volume, "VolumeScreen", VolumeBack()},
              {ButtonType::Credit, "CreditScreen", TextClose<CreditScreen>()},
              {ButtonType::License, "LicenseScreen", TextClose<LicenseScreen>()},
              {ButtonType::Language, "SubMenuScreen", ListBack()}});
    CloseMenu();

    // The title selection's: its way back to the main title is taken.
    ASSERT_TRUE(window->StepUntil([&] { return title->View()->IsInteractable(); }) >= 0);
    ASSERT_TRUE(window->Click(title->View()->GetGameStartButton()));
    WaitTitleSelect();
    OpenMenu(select->View()->GetOptionMenuButton(), "TitleSelectScreen");
    EXPECT_EQ(menu->GetOptionMenuType(), OptionMenuType::TitleSelect);
    EXPECT_EQ(menu->View()->ButtonTypes().size(), 6u);
    WalkRows({{ButtonType::BackMainTitle, "DialogScreen", DialogCancel()}});
    ASSERT_TRUE(window->Click(Row(ButtonType::BackMainTitle)));
    Answer(DialogButtonId::Positive);
    WaitMainTitle();
    EXPECT_FALSE(Open("TitleSelectScreen"));
    EXPECT_FALSE(Open("OptionMenuScreen"));

    // The game's eight.
    ASSERT_TRUE(window->Click(title->View()->GetGameStartButton()));
    WaitTitleSelect();
    StartGame();
    OpenGameMenu();
    EXPECT_EQ(menu->View()->ButtonTypes().size(), 8u);
    WalkRows({{ButtonType::WallpaperSelect, "SubMenuScreen", ListBack()},
              {ButtonType::GBMode, "SubMenuScreen", ListBack()},
              {ButtonType::VPadPosition, "VPadEditScreen", EditorReturn()},
              {ButtonType::Volume, "VolumeScreen", VolumeBack()},
              {ButtonType::OpManual, "OpManualScreen", ManualBack()},
              {ButtonType::BackMainTitle, "DialogScreen", DialogCancel()},
              {ButtonType::BackTitleSelect, "DialogScreen", DialogCancel()},
              {ButtonType::Language, "SubMenuScreen", ListBack()}});

    // The key configuration, through the manual's own preset and its button.
    ASSERT_TRUE(window->Click(Row(ButtonType::OpManual)));
    const auto manualButton = [](platform::ui::Button* (OpManualView::*get)()) -> Closer {
        return [get] {
            auto screen = WindowApp::Open<OpManualScreen>();
            if (!screen || !screen->View() || !screen->View()->IsInteractable()) return static_cast<platform::ui::Button*>(nullptr);
            platform::ui::Button* b = (screen->View().get()->*get)();
            return b && b->GetGameObject()->IsActiveInHierarchy() ? b : nullptr;
        };
    };
    ClickWhenReady(manualButton(&OpManualView::GetPresetUserButton), "manual-user-preset");
    ClickWhenReady(manualButton(&OpManualView::GetKeyConfigButton), "manual-key-configuration");
    ClickWhenReady(
        [] {
            auto screen = WindowApp::Open<KeyConfigScreen>();
            return screen && screen->View() ? Ready(screen->View()->GetBackButton(), screen->View()->IsInteractable()) : nullptr;
        },
        "KeyConfigScreen");
    ASSERT_GE(window->StepUntil([&] { return !Open("KeyConfigScreen"); }), 0);  // nothing changed: no question
    ClickWhenReady(ManualBack(), "manual-again");
    ASSERT_GE(window->StepUntil([&] { return !Open("OpManualScreen") && menu->View()->IsInteractable(); }), 0);
    CloseMenu();
    EXPECT_EQ(game->PauseFlag(), 0);
    EXPECT_TRUE(window->Updating("GameMainScreen"));
}

}  // namespace
