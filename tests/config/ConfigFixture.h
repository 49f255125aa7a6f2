#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "config/KeyConfigScreen.h"
#include "config/KeyConfigSteamScreen.h"
#include "config/OpManualMenuScreen.h"
#include "config/OpManualScreen.h"
#include "frame/DialogScreen.h"
#include "frame/ScrollDialog.h"
#include "frame/SubMenu.h"
#include "host/GameMainScreen.h"
#include "input/GameInputManager.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "tests/AppTest.h"

// The application on the headless back end with the stand-in assets, started
// with --open on one of the configuration screens over a data folder that
// outlives a restart. Touches land on controls' centres, menu keys come from
// the scripted provider, the back key is the platform's (Escape).
class ConfigFixture : public AppTest {
protected:
    using Key = GameInputManager::Key;
    using O = SystemManager::ScreenOrientation;
    using B = SystemSave::ButtonId;

    std::string DataFolder() const { return scratch.Root() + "/data"; }

    // Boots on a screen of that size over the test's data folder, with
    // `--open screen` unless `screen` is empty (then on the logo screen).
    void Start(const std::string& screen, int width, int height, int title = -1)
    {
        application.reset();
        app::Options options;
        options.open = screen;
        options.title = title;
        options.width = width;
        options.height = height;
        options.data = DataFolder();
        application = std::make_unique<app::HeadlessApp>(options);
    }

    // Boots with --game Qrn1 and runs until the game takes input; then lets
    // the demo settle (it clears its RAM at its first start, which the game
    // writes to the battery RAM file).
    void BootGame(int width = 960, int height = 540)
    {
        application.reset();
        app::Options options;
        options.game = GameTitle::Qrn1;
        options.width = width;
        options.height = height;
        options.data = DataFolder();
        application = std::make_unique<app::HeadlessApp>(options);
        running = true;
        StepUntil([&] { return Game() && Game()->View() && Game()->View()->IsInteractable(); });
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(Game()->View()->IsInteractable());
        Frames(10);
        ASSERT_TRUE(running);
    }
    std::shared_ptr<GameMainScreen> Game() { return Find<GameMainScreen>(); }

    // Boots with `--open screen` (and `--title`, when given) and runs until
    // the screen has faded in and takes input, or until the run ends.
    // `before` changes the settings in memory before the screen starts.
    void Open(const std::string& screen, int width = 960, int height = 540, int title = -1,
              const std::function<void(SystemSaveData&)>& before = {})
    {
        Start(screen, width, height, title);
        running = true;
        if (before) {
            ASSERT_NE(SaveDataManager::SystemSaveData(), nullptr);
            before(*SaveDataManager::SystemSaveData());
        }
        StepUntil([&] {
            ViewBase* view = OpenView(screen);
            return view && view->IsInteractable();
        });
    }

    // Boots on the logo screen only to change the saved settings, then writes them.
    template <class F>
    void WriteSettings(F change)
    {
        Start("", 960, 540);
        ASSERT_TRUE(application->Step(2));
        change(*SaveDataManager::SystemSaveData());
        ASSERT_TRUE(SaveDataManager::SaveSystem());
        application.reset();
    }

    // The view of the screen opened (none while it is not there).
    ViewBase* OpenView(const std::string& screen)
    {
        if (screen == "KeyConfigScreen") {
            auto s = Find<KeyConfigScreen>();
            return s ? s->View().get() : nullptr;
        }
        if (screen == "KeyConfigSteamScreen") {
            auto s = Find<KeyConfigSteamScreen>();
            return s ? s->View().get() : nullptr;
        }
        if (screen == "OpManualMenuScreen") {
            auto s = Find<OpManualMenuScreen>();
            return s ? s->View().get() : nullptr;
        }
        auto s = Find<OpManualScreen>();
        return s ? s->View().get() : nullptr;
    }

    // Runs one frame; false once the run has ended.
    bool Frame()
    {
        if (!running) return false;
        running = application->Step(1);
        return running;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n && Frame(); ++i) {
        }
    }
    // Runs frames until `done` holds (at most `limit`); the frames run.
    template <class F>
    int StepUntil(F done, int limit = 400)
    {
        int n = 0;
        while (!done() && n < limit && Frame()) ++n;
        return n;
    }

    // A touch at the centre of a control: down in one frame, up in the next.
    void Touch(const platform::Component* control, int holdFrames = 1)
    {
        Touches().Tap(control, 0, holdFrames);
    }
    // Fingers whose frames end with the run.
    Fingers Touches()
    {
        return Fingers(Backend(), [this](int n) { Frames(n); });
    }
    // Keys held for `frames` frames, then let go for one.
    void Press(std::initializer_list<Key> keys, int frames = 1)
    {
        GameInputManager::KeyState state;
        for (Key k : keys) state.Set(k);
        application->SetKeys(state);
        Frames(frames);
        application->SetKeys({});
        Frames(1);
    }
    void BackKey()
    {
        application->GetBackend().KeyDown(platform::KeyCode::Escape);
        Frames(1);
        application->GetBackend().KeyUp(platform::KeyCode::Escape);
        Frames(1);
    }

    // The open screen of a class, or none.
    template <class T>
    std::shared_ptr<T> Find()
    {
        return running ? LiveScreen<T>() : nullptr;
    }
    int OpenCount(const std::string& type)
    {
        if (!running) return 0;
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (s.type == type && !s.dead) ++n;
        return n;
    }

    // The modal dialog's text once one is up and takes input; none otherwise.
    std::optional<std::string> DialogText()
    {
        auto dialog = Find<DialogScreen>();
        auto view = Shared<DialogView>();
        if (!dialog || !view || !view->IsInteractable()) return std::nullopt;
        return dialog->Param().mainText;
    }
    bool WaitForDialog(int limit = 120)
    {
        StepUntil([&] { return DialogText().has_value(); }, limit);
        return DialogText().has_value();
    }
    // Answers the modal dialog with the decide key (Yes) or the back key (No).
    void AnswerDialog(bool yes)
    {
        ASSERT_TRUE(WaitForDialog());
        if (yes)
            Press({Key::Decide});
        else
            BackKey();
        StepUntil([&] { return OpenCount("DialogScreen") == 0; });
    }
    std::shared_ptr<SubMenuView> OpenList()
    {
        StepUntil([&] {
            auto list = Shared<SubMenuView>();
            return Find<SubMenuScreen>() && list && list->IsInteractable();
        });
        return Find<SubMenuScreen>() ? Shared<SubMenuView>() : nullptr;
    }
    // Picks row `row` of the pick-one list by touch and waits until the list is gone.
    void PickInList(int row)
    {
        auto list = OpenList();
        ASSERT_NE(list, nullptr);
        list->SetScrollItemVisiblePos(row);  // as a user scrolls to it
        Frames(1);
        Touch(list->GetMenuButton(row, SystemManager::GetScreenOrientation()));
        StepUntil([&] { return OpenCount("SubMenuScreen") == 0; });
    }

    platform::TempDataFolder scratch;
    bool running = false;
};
