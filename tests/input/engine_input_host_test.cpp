#include <gtest/gtest.h>

#include <vector>

#include "input/EngineInputHost.h"
#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

using platform::KeyCode;

// The phone's input manager on a headless engine: Escape in the window is the
// back key, and the repeat clock is the engine's real time.
class EngineInputHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto b = std::make_unique<platform::HeadlessBackend>();
        backend = b.get();
        engine = std::make_unique<platform::Engine>(std::move(b));
        engine->RegisterScene("Game", [] {});
        engine->Boot("Game");
        auto host = std::make_unique<EngineInputHost>([this](const InputState& s) { delivered.push_back(s.flags); });
        hostPtr = host.get();
        manager = std::make_unique<GameInputManager>(std::make_unique<GamePadInput>(),
                                                     std::make_unique<GameKeyboardInput>(), std::move(host));
        manager->Initialize();
    }
    void TearDown() override
    {
        manager->ReleaseProviders();
        manager.reset();
        engine.reset();
    }
    // One engine frame, then the input manager's step of it.
    void Frame()
    {
        ASSERT_TRUE(engine->RunFrame());
        manager->Update();
    }

    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<platform::Engine> engine;
    EngineInputHost* hostPtr = nullptr;
    std::unique_ptr<GameInputManager> manager;
    std::vector<InputFlags> delivered;
};

TEST_F(EngineInputHostTest, EscapeGivesOneBackButtonPerPress)
{
    Frame();
    backend->KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_EQ(delivered, std::vector<InputFlags>{InputFlags::BackButton});
    Frame();  // still held: no new press
    Frame();
    backend->KeyUp(KeyCode::Escape);
    Frame();
    backend->KeyDown(KeyCode::Return);  // other keys reach no menu flag on the phone
    Frame();
    backend->KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_EQ(delivered, (std::vector<InputFlags>{InputFlags::BackButton, InputFlags::BackButton}));
    EXPECT_FALSE(manager->IsAnyKey());
}

TEST_F(EngineInputHostTest, RealTimeFollowsTheEngineClock)
{
    Frame();
    const float t0 = hostPtr->GetRealTime();
    backend->SetFrameWorkTime(0.25);
    Frame();
    Frame();
    EXPECT_NEAR(hostPtr->GetRealTime() - t0, 0.5f, 0.05f);
}
