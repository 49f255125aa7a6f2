#pragma once

// The game screen in the running application: `gbcollection --game NAME`
// booted headless on a data folder of the test's own (so that a second run
// finds what the first one wrote), with the demo cartridge under every name.
// Real touches, the back key, scripted keys, pause, resume and quit.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "frame/DialogScreen.h"
#include "host/BatteryRam.h"
#include "host/GameMainScreen.h"
#include "host/GbEmulator.h"
#include "menus/OptionMenuScreen.h"
#include "input/GameInputManager.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "tests/AppTest.h"
#include "tests/RunCommand.h"
#include "tests/host/HostFixture.h"

class GameScreenTest : public AppTest {
protected:
    using Label = GameMainView::Label;
    using State = GameScreenManager::eScreenState;
    using Key = GameInputManager::Key;
    using Bytes = std::vector<std::uint8_t>;
    using Access = GbEmulatorTestAccess;
    static constexpr int A = GbEmulator::PadBit_A;
    // The demo's cartridge RAM (8 KB): the counter in byte 0, its check byte
    // (counter XOR 0x5A) in byte 1.
    static constexpr std::size_t DemoRamBytes = 8192;

    void SetUp() override
    {
        AppTest::SetUp();
        data = scratch.Root() + "/data";
    }
    void TearDown() override
    {
        AppTest::TearDown();
        platform::DataFolder::InjectedFaults() = {};
    }

    // Boots `gbcollection` with `line` (words apart by spaces), the test's
    // data folder and a screen of `size`, and runs until the game screen
    // takes its updates and the demo has come up (`untilUpdate`): a fresh
    // demo places its sprite and asks for its music in its first frames, a
    // resumed one has them at once.
    void Boot(const std::string& line = "--game Qrn1", const std::string& size = "960x540", bool untilUpdate = true)
    {
        std::vector<std::string> args = SplitWords(line);
        for (const std::string& a : {std::string("--data"), data, std::string("--size"), size}) args.push_back(a);
        std::string error;
        const std::optional<app::Options> options = app::ParseOptions(args, error);
        ASSERT_TRUE(options) << error;
        application.reset();
        application = std::make_unique<app::HeadlessApp>(*options);
        if (!untilUpdate) return;
        bootFrames = StepUntil([&] { return GameState() == State::Update; });
        ASSERT_EQ(GameState(), State::Update);
        bootFrames += StepUntil([] { return DemoSprite() != std::pair<int, int>{0, 0}; }, 60);
    }
    // Boots and lets the demo settle: at its first start (no battery RAM
    // file yet) it clears its RAM, which the write-back puts on disk.
    void BootSettled(const std::string& line = "--game Qrn1", const std::string& size = "960x540")
    {
        Boot(line, size);
        Frames(10);
        ASSERT_FALSE(GbEmulator::IsUpdateSaveRam());
    }

    void Frames(int n = 1) { ASSERT_TRUE(application->Step(n)); }
    // Runs frames until `done` holds (at most `limit`); how many ran.
    template <class F>
    int StepUntil(F done, int limit = 400)
    {
        int n = 0;
        while (!done() && n < limit) {
            if (!application->Step(1)) break;
            ++n;
        }
        return n;
    }

    // The open screen of that class (the first one), or none.
    template <class TScreen>
    static std::shared_ptr<TScreen> Open()
    {
        return FirstScreen<TScreen>([](const GameScreenManager::ScreenContainer&) { return true; });
    }
    static GameMainScreen* Game()
    {
        auto game = Open<GameMainScreen>();
        return game.get();
    }
    static State GameState()
    {
        GameScreenManager* screens = GameScreenManager::instance();
        auto game = Open<GameMainScreen>();
        const auto c = screens && game ? screens->GetScreenContainer(game.get()) : nullptr;
        return c ? c->m_state : State::None;
    }
    // How many open screens have a class name ending in `name` (a stand-in
    // or the real screen that replaced it).
    int OpenCount(const std::string& name) const
    {
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (s.type.size() >= name.size() && s.type.compare(s.type.size() - name.size(), name.size(), name) == 0 &&
                !s.dead)
                ++n;
        return n;
    }
    // The open modal dialog, or none.
    // The option menu, once it takes input (none when it does not come up).
    std::shared_ptr<OptionMenuScreen> MenuReady()
    {
        StepUntil([] {
            auto m = Open<OptionMenuScreen>();
            return m && m->View() && m->View()->IsInteractable();
        });
        return Open<OptionMenuScreen>();
    }
    static std::shared_ptr<DialogScreen> Dialog() { return Open<DialogScreen>(); }
    // Runs until the dialog's view takes input.
    void WaitForDialog()
    {
        StepUntil([] {
            auto d = Dialog();
            return d && d->View() && d->View()->IsInteractable();
        });
        ASSERT_TRUE(Dialog() && Dialog()->View() && Dialog()->View()->IsInteractable());
    }
    // Touches button `index` of the open dialog and runs until it is gone.
    void AnswerDialog(int index)
    {
        auto dialog = Dialog();
        ASSERT_TRUE(dialog && dialog->View());
        const auto& buttons = dialog->View()->GetButton();
        ASSERT_LT(static_cast<std::size_t>(index), buttons.size());
        Tap(buttons[static_cast<std::size_t>(index)]);
        StepUntil([] { return Dialog() == nullptr; });
        ASSERT_EQ(Dialog(), nullptr);
    }

    // A touch at the centre of a control: down in one frame, up in the next.
    void Tap(const platform::Component* control) { Touches().Tap(control); }
    Fingers Touches()
    {
        return Fingers(Backend(), [this](int n) { Frames(n); });
    }
    // The first of these controls that is shown (the copy of the current
    // orientation), or none.
    template <class T>
    static T* Shown(const std::vector<T*>& controls)
    {
        for (T* c : controls)
            if (c && c->GetGameObject()->IsActiveInHierarchy()) return c;
        return nullptr;
    }
    // A press of the platform's back key: down in one frame, up in the next.
    void BackKey()
    {
        Backend().KeyDown(platform::KeyCode::Escape);
        Frames(1);
        Backend().KeyUp(platform::KeyCode::Escape);
        Frames(1);
    }
    // `keys` held in the next frame only.
    void PressKeys(std::initializer_list<Key> keys)
    {
        application->SetKeys(KeysOf(keys));
        Frames(1);
        application->SetKeys({});
    }
    static GameInputManager::KeyState KeysOf(std::initializer_list<Key> keys)
    {
        GameInputManager::KeyState state;
        for (Key k : keys) state.Set(k);
        return state;
    }
    // The visible pad part of a button (GameMainPads' index).
    platform::GameObject* PadPart(int index)
    {
        auto& parts = SystemManager::GetScreenOrientation() == SystemManager::ScreenOrientation::Landscape
                          ? Game()->pads.m_landscapeVPads
                          : Game()->pads.m_portraitVPads;
        return parts[static_cast<std::size_t>(index)].Get();
    }
    // A press of A on the screen's pad: a RAM write of the demo in this frame.
    void PressA()
    {
        const platform::Vector2 c = Centre(platform::ui::RectOf(PadPart(GameMainPads::vpadBtnA)));
        Backend().TouchDown(0, c.x, c.y);
        Frames(1);
        Backend().TouchUp(0, c.x, c.y);
    }

    // The demo's pad byte and counter as the core holds them (-1 without).
    static int DemoPad() { return GbEmulator::GetRam0().empty() ? -1 : GbEmulator::GetRam0()[0]; }
    static int DemoCounter()
    {
        const GBE::Gameboy* core = Access::Core();
        return core && !core->GetSaveRam().empty() ? core->GetSaveRam()[0] : -1;
    }
    // The sprite position (work RAM C00A, C00B).
    static std::pair<int, int> DemoSprite()
    {
        const auto ram = GbEmulator::GetRam0();
        return ram.size() > 0x0B ? std::pair<int, int>{ram[0x0A], ram[0x0B]} : std::pair<int, int>{-1, -1};
    }
    // Instructions the core ran so far (-1 without a core).
    static long long Executed()
    {
        const GBE::Gameboy* core = Access::Core();
        return core ? static_cast<long long>(core->GetExecutedInstructions()) : -1;
    }

    // Runs until the host is gone; whether the core ran past `executed`
    // instructions meanwhile.
    bool CoreRanUntilHostGone(long long executed)
    {
        bool ran = false;
        StepUntil([&] {
            if (!GbEmulator::IsExist()) return true;
            ran = ran || Executed() != executed;
            return false;
        });
        return ran;
    }

    // Files of the data folder.
    std::string Path(const std::string& relative) const { return data + "/" + relative; }
    std::optional<Bytes> ReadFile(const std::string& relative) const
    {
        return platform::DataFolder::ReadFile(Path(relative), 4 << 20);
    }
    void WriteFile(const std::string& relative, const Bytes& bytes) const
    {
        platform::DataFolder::CreateFolder(Path(relative.substr(0, relative.rfind('/'))));
        platform::DataFolder::WriteFile(Path(relative), bytes);
    }
    // The counter in the battery RAM file, or -1 (no file, or not a valid image).
    int SavedCounter() const
    {
        const std::optional<Bytes> image = ReadFile(Sav);
        if (!image) return -1;
        const auto ram = BatteryRam::ReadImage(*image, DemoRamBytes);
        return ram ? (*ram)[0] : -1;
    }
    // A valid battery RAM image of the demo with `counter` saved.
    static Bytes DemoImage(int counter)
    {
        Bytes ram(DemoRamBytes, 0);
        ram[0] = static_cast<std::uint8_t>(counter);
        ram[1] = static_cast<std::uint8_t>(counter ^ 0x5A);
        return BatteryRam::MakeImage(ram, 0);
    }

    static constexpr const char* Sav = "Qrn1/Qrn1.sav";
    static constexpr const char* Qsv = "Qrn1/Qrn1.qsv";

    platform::TempDataFolder scratch;
    std::string data;
    int bootFrames = 0;  // from the boot to the game screen's first update
};
