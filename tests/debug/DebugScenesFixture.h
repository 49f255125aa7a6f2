#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "debug/DebugBoot.h"
#include "debug/DebugScene.h"
#include "debug/Emulator.h"
#include "frame/GameScreenManager.h"
#include "frame/ViewManager.h"
#include "input/GameInputManager.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/AppTest.h"

// The application started as with --debug-boot on the headless back end:
// boot it into the debug boot menu, move between the debug scenes with
// touches on their buttons, press menu keys through the scripted provider.
class DebugScenesFixture : public AppTest {
protected:
    using Key = GameInputManager::Key;

    void SetUp() override
    {
        AppTest::SetUp();
        // The chooser's toggles last for the process; every test starts as a
        // fresh run does.
        SelectRom::m_useBilinerFilter = false;
        SelectRom::m_useContinue = false;
    }
    // --debug-boot with `extra` options (a data folder: "--data DIR"), then
    // frames until the boot menu is up.
    void Boot(int width = 960, int height = 540, std::vector<std::string> extra = {})
    {
        std::vector<std::string> args{"--debug-boot", "--size", std::to_string(width) + "x" + std::to_string(height)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto options = app::ParseOptions(args, error);
        ASSERT_TRUE(options) << error;
        application = std::make_unique<app::HeadlessApp>(*options);
        ASSERT_TRUE(WaitScene("DebugBoot"));
    }

    void Frames(int n) { ASSERT_TRUE(application->Step(n)); }
    Fingers Touches()
    {
        return Fingers(Backend(), [this](int n) { Frames(n); });
    }
    platform::Engine& Engine() { return application->GetEngine(); }

    // The root object of the scene running now (named after it), or none.
    platform::GameObject* SceneRoot()
    {
        return Engine().FindRoot(Engine().ActiveSceneName());
    }
    // Frames until the scene `name` runs with its setup done (at most 30);
    // false when it never came.
    bool WaitScene(const std::string& name)
    {
        for (int i = 0; i < 30; ++i) {
            if (Engine().ActiveSceneName() == name)
                if (platform::GameObject* root = SceneRoot())
                    if (auto* loader = root->GetComponent<DebugSceneLoader>(); loader && loader->IsReady()) {
                        // One more frame: the scene's components have started.
                        return application->Step(1);
                    }
            if (!application->Step(1)) return false;
        }
        return false;
    }
    // The scene's component T (on a child of the scene's root).
    template <class T>
    T* Scene()
    {
        platform::GameObject* root = SceneRoot();
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }
    // The component T at `path` below the scene's layout `layout` (0: the
    // first).
    template <class T>
    T* At(const std::string& path, std::size_t layout = 0)
    {
        platform::GameObject* root = SceneRoot();
        auto* loader = root ? root->GetComponent<DebugSceneLoader>() : nullptr;
        if (!loader || layout >= loader->Layouts().size()) return nullptr;
        return debugscene::Find<T>(loader->Layouts()[layout], path);
    }

    // A touch on a control: down in one frame, up in the next (a click).
    void Touch(const platform::Component* control, int finger = 0) { Touches().Tap(control, finger); }
    // The boot menu's button `index`.
    platform::ui::Button* MenuButton(int index)
    {
        DebugBoot* boot = Scene<DebugBoot>();
        if (!boot || !boot->m_view) return nullptr;
        const auto& buttons = boot->m_view->Button.All();
        return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)] : nullptr;
    }
    // From the boot menu: a touch on the entry that opens `scene`.
    void Open(int menuIndex, const std::string& scene)
    {
        Touch(MenuButton(menuIndex));
        ASSERT_TRUE(WaitScene(scene));
    }
    // From the boot menu into "Emu" with cartridge `rom` (a button of the
    // chooser), until the host runs.
    void OpenEmu(const std::string& rom = "Qrn1", bool toggleContinue = false)
    {
        Open(MenuRomSelect, "RomSelect");
        if (toggleContinue) Touch(At<platform::ui::Toggle>("Canvas/Continue"));
        Touch(At<platform::ui::Button>("Canvas/Roms/" + rom));
        ASSERT_TRUE(WaitScene("Emu"));
    }

    // Menu keys held for one frame, then none for one.
    void Press(std::initializer_list<Key> keys)
    {
        Hold(keys);
        Frames(1);
        application->SetKeys({});
        Frames(1);
    }
    void Hold(std::initializer_list<Key> keys)
    {
        GameInputManager::KeyState state;
        for (Key k : keys) state.Set(k);
        application->SetKeys(state);
    }

    // The save folder of the run.
    static std::string DataFile(const std::string& relative) { return platform::DataFolder::PersistentPath() + "/" + relative; }
    static bool Exists(const std::string& relative) { return platform::DataFolder::FileLength(DataFile(relative)) >= 0; }

    // The boot menu's entries, as the scene binds them.
    static constexpr int MenuGameStart = 0, MenuGameStartNoneEmuDebug = 1, MenuRomSelect = 2, MenuSixAxisTest = 3,
                         MenuDeleteSystemSave = 4, MenuLoadingView = 5, MenuAchievementsTest = 6, MenuCrashSaveData = 7;
};
