#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/GameInputManager.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/ui/EventSystem.h"
#include "save/SaveDataManager.h"
#include "tests/AppTest.h"
#include "tests/menus/TestMaker.h"

// The whole application on the headless back end with the stand-in assets,
// on a data folder of the test's own (so a test can leave files there before
// the boot). Small screens keep the frames cheap; the clock is the back
// end's manual one, one sixtieth of a second a frame.
class MenusFixture : public AppTest {
protected:
    static constexpr int FramesPerSecond = 60;
    using Key = GameInputManager::Key;
    using KeyState = GameInputManager::KeyState;

    void SetUp() override
    {
        AppTest::SetUp();
        folder = std::make_unique<platform::TempDataFolder>();
    }
    void TearDown() override
    {
        AppTest::TearDown();
        folder.reset();
    }

    static platform::HeadlessBackend::Options Landscape(platform::SystemLanguage language = platform::SystemLanguage::English)
    {
        platform::HeadlessBackend::Options o;
        o.width = 192;
        o.height = 108;
        o.language = language;
        o.tempDataFolder = false;
        return o;
    }
    static platform::HeadlessBackend::Options Portrait()
    {
        platform::HeadlessBackend::Options o = Landscape();
        o.width = 108;
        o.height = 192;
        return o;
    }
    static KeyState Keys(std::initializer_list<Key> keys)
    {
        KeyState s;
        for (Key k : keys) s.Set(k);
        return s;
    }

    void Boot(platform::HeadlessBackend::Options options = Landscape())
    {
        options.tempDataFolder = false;
        application = std::make_unique<app::HeadlessApp>(options);
    }
    // Boots (the test's makers put back over the application's own), skips
    // the logos with the back key (the publisher's, then the caution) and
    // runs until the main title takes its updates; the main title.
    std::shared_ptr<MainTitleScreen> BootToMainTitle(platform::HeadlessBackend::Options options = Landscape())
    {
        Boot(options);
        TestMakerBase::ApplyAll();
        auto stage = [&](LogoScreen::State state) {
            ASSERT_GE(StepUntil([&] {
                          auto logo = Open<LogoScreen>();
                          return logo && logo->GetState() == state;
                      }),
                      0);
            ASSERT_TRUE(BackKey());
        };
        stage(LogoScreen::State::LogoTarm);
        stage(LogoScreen::State::Caution);
        if (StepUntil([&] { return IsUpdating("MainTitleScreen"); }) < 0) {
            ADD_FAILURE() << "the main title does not take its updates";
            return nullptr;
        }
        return Open<MainTitleScreen>();
    }
    // Writes "System.dat" of a run on this data folder: boots, lets `change`
    // edit the record, saves it and ends that run.
    void SaveSettings(const std::function<void(SystemSaveData&)>& change,
                      platform::SystemLanguage device = platform::SystemLanguage::English)
    {
        Boot(Landscape(device));
        ASSERT_TRUE(application->Step(1));
        ASSERT_NE(SaveDataManager::SystemSaveData(), nullptr);
        change(*SaveDataManager::SystemSaveData());
        ASSERT_TRUE(SaveDataManager::SaveSystem());
        application.reset();
    }
    void WriteSystemFile(const std::string& text)
    {
        platform::DataFolder::WriteFile(folder->DataPath() + "/" + SaveDataManager::SystemSaveDataName,
                                        std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    bool Frames(int n) { return application->Step(n); }
    static int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds * FramesPerSecond)); }
    bool Seconds(double seconds) { return application->Step(FramesOf(seconds)); }
    // Runs frames until `done` holds (at most `limit`); the frames run, or -1
    // when the limit was reached or the run ended.
    template <class F>
    int StepUntil(F done, int limit = 600)
    {
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            if (!application->Step(1)) return -1;
        }
        return done() ? limit : -1;
    }

    // The first open screen of that class (not yet released), or none.
    template <class T>
    std::shared_ptr<T> Open()
    {
        return OpenScreen<T>();
    }
    int OpenCount(const std::string& type)
    {
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (s.type == type) ++n;
        return n;
    }
    std::optional<GameScreenManager::eScreenState> StateOf(const std::string& type)
    {
        for (const auto& s : application->ScreenStack())
            if (s.type == type) return s.state;
        return std::nullopt;
    }
    bool IsUpdating(const std::string& type)
    {
        for (const auto& s : application->ScreenStack())
            if (s.type == type && !s.dead && s.state == GameScreenManager::eScreenState::Update) return true;
        return false;
    }
    static platform::GameObject* Selected()
    {
        platform::ui::EventSystem* events = platform::ui::EventSystem::Current();
        return events ? events->GetCurrentSelectedGameObject() : nullptr;
    }

    // A touch at the centre of a control: down in one frame, up in the next.
    void Touch(const platform::Component* control)
    {
        Fingers(Backend(), [&](int n) { application->Step(n); }).Tap(control);
    }
    // The platform's back key: down in one frame, up in the next.
    bool BackKey()
    {
        application->GetBackend().KeyDown(platform::KeyCode::Escape);
        const bool running = application->Step(1);
        application->GetBackend().KeyUp(platform::KeyCode::Escape);
        return running && application->Step(1);
    }

    // The drawn pixel at (x, y) from the top-left corner of the last picture.
    platform::Color Pixel(int x, int y) const
    {
        const platform::SoftwareRenderer& picture = application->GetBackend().LastFrame();
        return picture.Pixel(x, picture.Height() - 1 - y);
    }
    // True when the pixel is `rgb` (0..255 each) within `tolerance` per channel.
    ::testing::AssertionResult PixelIs(int x, int y, std::uint32_t rgb, int tolerance = 3) const
    {
        const platform::Color c = Pixel(x, y);
        const int got[3] = {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                            static_cast<int>(std::lround(c.b * 255))};
        const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                             static_cast<int>(rgb & 0xFF)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > tolerance)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got[0] << ", "
                                                     << got[1] << ", " << got[2] << "), not (" << want[0] << ", "
                                                     << want[1] << ", " << want[2] << ")";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<platform::TempDataFolder> folder;
};

// Colours of the stand-in pictures (assets/UI/make_logo_and_title.py).
namespace StandInColour {
inline constexpr std::uint32_t TarmRed = 0xD02828;
inline constexpr std::uint32_t VelkinBlue = 0x2050C8;
inline constexpr std::uint32_t CautionOrange = 0xE88A1A;
inline constexpr std::uint32_t MainTitleBackground = 0x1D3F72;
inline constexpr std::uint32_t MainTitleBackgroundCleared = 0xC89A1E;
inline constexpr std::uint32_t Black = 0x000000;
}  // namespace StandInColour
