// In a window the input manager polls the window's game controllers with the
// bindings in force: a pad button is a menu key in the controller state and
// the game key preset A binds to it.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "input/GameInputManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/ui/EventSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlEventQueue.h"

using Key = GameInputManager::Key;
using platform::sdl_events::VirtualController;

namespace {

// A window of that size under SDL's off-screen driver (no sound device).
std::unique_ptr<platform::SdlBackend> OffscreenWindow(int width, int height)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SdlBackend::Options options;
    options.width = width;
    options.height = height;
    return std::make_unique<platform::SdlBackend>(options);
}

// Boots an empty scene whose frames run as fast as they can.
void BootEmptyScene(platform::Engine& engine)
{
    engine.SetTargetFrameRate(0);
    engine.RegisterScene("Test", [] {});
    engine.Boot("Test");
}

}  // namespace

TEST(WindowPolling, AControllerButtonIsAMenuKeyAndAGameKeyInTheWindow)
{
    // The off-screen window never has the focus; controllers report all the same.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    platform::Engine engine(OffscreenWindow(320, 240));
    BootEmptyScene(engine);
    GameInputManager::Create();
    GameInputManager* input = GameInputManager::Instance();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->IsKeyboardPolled());
    {
        VirtualController pad;
        ASSERT_TRUE(pad.Attached());
        ASSERT_TRUE(engine.RunFrame());
        pad.SetButton(VirtualController::Button::A, true);
        pad.SetAxis(VirtualController::Axis::LeftY, -32767);  // the stick up
        ASSERT_TRUE(engine.RunFrame());
        input->Update();
        EXPECT_TRUE(input->m_keyStateController.Get(Key::Decide));
        EXPECT_TRUE(input->m_keyStateController.Get(Key::GameB));  // preset A: pad button 0
        EXPECT_TRUE(input->m_keyStateController.Get(Key::Up));
        EXPECT_TRUE(input->GetKeyDown(Key::GameUp));
        pad.SetButton(VirtualController::Button::A, false);
        ASSERT_TRUE(engine.RunFrame());
        input->Update();
        EXPECT_FALSE(input->m_keyStateController.Get(Key::Decide));
        EXPECT_TRUE(input->GetKey(Key::GameUp));
    }
    GameInputManager::Release();
}

TEST(WindowPolling, ThePrimaryMouseButtonPressingAControlIsThePointersNotAKey)
{
    platform::Engine engine(OffscreenWindow(400, 200));
    BootEmptyScene(engine);
    platform::GameObject::Create("EventSystem")->AddComponent<platform::ui::EventSystem>();
    // A button over the left half of the window.
    platform::BuildLayout(platform::Json::parse(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
      {"name": "Pad", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1]},
         {"type": "Image"}, {"type": "Button"}]}]}})"),
                          nullptr, "test");
    GameInputManager::Create();
    GameInputManager* input = GameInputManager::Instance();
    ASSERT_NE(input, nullptr);
    auto click = [&](int x, bool down) {
        ASSERT_TRUE(platform::sdl_events::PushMouseButton(down, x, 100));
        ASSERT_TRUE(engine.RunFrame());
        input->Update();
    };
    ASSERT_TRUE(engine.RunFrame());
    click(300, true);  // beside the button: preset A's A
    EXPECT_TRUE(input->GetKey(Key::GameA));
    click(300, false);
    EXPECT_FALSE(input->GetKey(Key::GameA));
    click(100, true);  // on the button: it takes the press
    EXPECT_FALSE(input->GetKey(Key::GameA));
    click(100, false);
    GameInputManager::Release();
}
