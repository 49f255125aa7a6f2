// The window back end in SDL's off-screen video driver: fingers on a touch
// screen reach the engine as touches of their own next to the mouse, the
// mouse events SDL makes from fingers (and the reverse) are dropped, and
// frames with nothing new are not drawn again.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include <memory>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/TempDataFolder.h"
#include "platform/Texture.h"
#include "platform/Layout.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlEventQueue.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The off-screen window never has the focus; controllers report all the same.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        SdlBackend::Options options;
        options.width = 400;
        options.height = 200;
        auto b = std::make_unique<SdlBackend>(options);
        window = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        engine->SetTargetFrameRate(0);
        engine->RegisterScene("Test", [] {});
        engine->Boot("Test");
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        ASSERT_TRUE(engine->RunFrame());
        const Resolution size = window->InitialScreenSize();
        width = static_cast<float>(size.width);
        height = static_cast<float>(size.height);
    }
    void TearDown() override { engine.reset(); }

    // A finger event at a point in the window, 0..1 from its top-left corner.
    static void Finger(sdl_events::FingerKind kind, std::int64_t finger, float x, float y, bool fromMouse = false)
    {
        ASSERT_TRUE(sdl_events::PushFinger(kind, finger, x, y, fromMouse));
    }
    static void MouseButton(bool down, bool fromTouch, int x, int y)
    {
        ASSERT_TRUE(sdl_events::PushMouseButton(down, x, y, fromTouch));
    }
    const Touch* FindTouch(int id) const
    {
        const InputDevices& input = engine->GetInput();
        for (int i = 0; i < input.TouchCount(); ++i)
            if (input.GetTouch(i).fingerId == id) return &input.GetTouch(i);
        return nullptr;
    }

    SdlBackend* window = nullptr;
    std::unique_ptr<Engine> engine;
    float width = 0, height = 0;
};

TEST_F(SdlBackendTest, TwoFingersAreTwoTouchesWithTheirOwnIds)
{
    Finger(sdl_events::FingerKind::Down, 1001, 0.25f, 0.5f);
    Finger(sdl_events::FingerKind::Down, 1002, 0.75f, 0.25f);
    ASSERT_TRUE(engine->RunFrame());
    const InputDevices& input = engine->GetInput();
    ASSERT_EQ(input.TouchCount(), 2);
    const Touch* first = FindTouch(1);
    const Touch* second = FindTouch(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->phase, TouchPhase::Began);
    EXPECT_EQ(first->position, (Vector2{0.25f * width, 0.5f * height}));
    EXPECT_EQ(second->position, (Vector2{0.75f * width, 0.75f * height}));  // y from the bottom
    EXPECT_FALSE(input.GetMouseButton(0));  // fingers are not the mouse

    // The second moves, the first lifts; the ids stay with their fingers.
    Finger(sdl_events::FingerKind::Motion, 1002, 0.5f, 0.25f);
    Finger(sdl_events::FingerKind::Up, 1001, 0.25f, 0.5f);
    ASSERT_TRUE(engine->RunFrame());
    ASSERT_TRUE(FindTouch(1) && FindTouch(2));
    EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(FindTouch(2)->phase, TouchPhase::Moved);
    EXPECT_EQ(FindTouch(2)->position, (Vector2{0.5f * width, 0.75f * height}));
    // A new finger takes the lowest free id; moves of a finger that never
    // landed in the window are dropped.
    Finger(sdl_events::FingerKind::Down, 1003, 0.1f, 0.1f);
    Finger(sdl_events::FingerKind::Motion, 4242, 0.9f, 0.9f);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(input.TouchCount(), 2);
    ASSERT_TRUE(FindTouch(1));
    EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(FindTouch(1)->position, (Vector2{0.1f * width, 0.9f * height}));
}

TEST_F(SdlBackendTest, MouseEventsMadeFromFingersAreDroppedAndTheMouseStaysTouchZero)
{
    MouseButton(true, true, 100, 50);
    Finger(sdl_events::FingerKind::Down, 0, 0.5f, 0.5f, true);  // and a finger made from the mouse
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_FALSE(engine->GetInput().GetMouseButton(0));
    EXPECT_EQ(engine->GetInput().TouchCount(), 0);
    MouseButton(false, true, 100, 50);
    MouseButton(true, false, 100, 50);  // a real mouse
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_TRUE(engine->GetInput().GetMouseButtonDown(0));
    ASSERT_NE(FindTouch(0), nullptr);
    EXPECT_EQ(FindTouch(0)->position, (Vector2{100, height - 50}));
    EXPECT_EQ(engine->GetInput().TouchCount(), 1);
}

TEST_F(SdlBackendTest, TwoFingersHoldTwoButtonsAtOnce)
{
    GameObject* root = BuildLayout(Json::parse(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
      {"name": "Cross", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1]},
         {"type": "Image"}, {"type": "Button"}]},
      {"name": "A", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1]},
         {"type": "Image"}, {"type": "Button"}]}]}})"),
                                   nullptr, "test");
    ASSERT_TRUE(engine->RunFrame());
    auto* cross = FindByPath(root, "Cross")->GetComponent<ui::Button>();
    auto* a = FindByPath(root, "A")->GetComponent<ui::Button>();
    int crossClicks = 0, aClicks = 0;
    cross->onClick.AddListener([&] { ++crossClicks; });
    a->onClick.AddListener([&] { ++aClicks; });
    Finger(sdl_events::FingerKind::Down, 1, 0.2f, 0.5f);
    ASSERT_TRUE(engine->RunFrame());
    Finger(sdl_events::FingerKind::Down, 2, 0.8f, 0.5f);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_TRUE(cross->IsPressed());
    EXPECT_TRUE(a->IsPressed());
    Finger(sdl_events::FingerKind::Up, 2, 0.8f, 0.5f);
    ASSERT_TRUE(engine->RunFrame());
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_TRUE(cross->IsPressed());  // still held by the first finger
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(aClicks, 1);
    Finger(sdl_events::FingerKind::Up, 1, 0.2f, 0.5f);
    ASSERT_TRUE(engine->RunFrame());
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(crossClicks, 1);
}

// The window draws a frame only when it differs from the one it shows, so an
// idle screen costs SDL and its driver nothing; what changes still shows.
TEST_F(SdlBackendTest, UnchangedFramesAreNotDrawnAgainAndChangesAndScreenshotsAre)
{
    GameObject* root = BuildLayout(Json::parse(R"({"root": {"name": "C", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": [1, 0, 0, 1]}]},
      {"name": "Picture", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "sizeDelta": [20, 20]}, {"type": "RawImage"}]},
      {"name": "Label", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Text", "text": "Hello"}]}]}})"),
                                   nullptr, "test");
    auto texture = std::make_shared<Texture2D>(1, 1, FilterMode::Point);
    texture->SetPixel(0, 0, Color32{0, 0, 255, 255});
    FindByPath(root, "Picture")->GetComponent<ui::RawImage>()->texture = texture;
    ASSERT_TRUE(engine->RunFrame());
    const std::uint64_t drawn = window->DrawnFrames();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(window->DrawnFrames(), drawn);
    EXPECT_GE(window->SkippedFrames(), 5u);

    // Each kind of change is drawn once: a colour, the pixels of a texture
    // (applied), a text.
    const auto changes = std::vector<std::function<void()>>{
        [&] { FindByPath(root, "Back")->GetComponent<ui::Image>()->color = Color{0, 1, 0, 1}; },
        [&] {
            texture->SetPixel(0, 0, Color32{255, 255, 0, 255});
            texture->Apply();
        },
        [&] { FindByPath(root, "Label")->GetComponent<ui::Text>()->text = "World"; },
    };
    std::uint64_t expected = drawn;
    for (const auto& change : changes) {
        change();
        ASSERT_TRUE(engine->RunFrame());
        ASSERT_TRUE(engine->RunFrame());
        EXPECT_EQ(window->DrawnFrames(), ++expected);
    }

    // A window that lost its picture (uncovered, say) gets the frame again.
    ASSERT_TRUE(sdl_events::PushWindowExposed());
    ASSERT_TRUE(engine->RunFrame());
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(window->DrawnFrames(), ++expected);

    // A screenshot of an idle frame draws it, and shows what is there now.
    platform::TempDataFolder scratch;
    const std::string path = scratch.Root() + "/shot.png";
    window->RequestScreenshot(path);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(window->DrawnFrames(), expected + 1);
    ASSERT_TRUE(window->ScreenshotWritten());
    const auto bytes = DataFolder::ReadFile(path, 64 << 20);
    ASSERT_TRUE(bytes);
    std::string error;
    const auto shot = Texture2D::DecodePng(*bytes, error);
    ASSERT_TRUE(shot) << error;
    // Rows bottom up: the picture's corner and the green back above it.
    EXPECT_EQ(shot->GetPixel(5, 5), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(shot->GetPixel(static_cast<int>(width) - 5, static_cast<int>(height) - 5), (Color32{0, 255, 0, 255}));
}

}  // namespace

namespace {

using platform::sdl_events::VirtualController;

TEST_F(SdlBackendTest, AControllerOpensWhenAttachedAndReportsPadButtonsAndAxes)
{
    const InputDevices& input = engine->GetInput();
    auto pad = std::make_unique<VirtualController>();
    ASSERT_TRUE(pad->Attached());
    // A trigger at rest is the bottom of its raw range (the middle reads half pressed).
    constexpr int kTriggerRest = -32768;
    pad->SetAxis(VirtualController::Axis::TriggerLeft, kTriggerRest);
    pad->SetAxis(VirtualController::Axis::TriggerRight, kTriggerRest);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(window->ControllerCount(), 1);

    using VB = VirtualController::Button;
    const struct {
        VB button;
        int code;  // the pad button reported, 0: none
    } buttons[] = {
        {VB::A, 330}, {VB::B, 331}, {VB::X, 332}, {VB::Y, 333}, {VB::LeftShoulder, 334}, {VB::RightShoulder, 335},
        {VB::Back, 336}, {VB::Start, 337}, {VB::LeftStick, 338}, {VB::RightStick, 339}, {VB::Guide, 0},
    };
    for (const auto& b : buttons) {
        pad->SetButton(b.button, true);
        ASSERT_TRUE(engine->RunFrame());
        for (int code = 330; code <= 339; ++code)
            EXPECT_EQ(input.GetKey(static_cast<KeyCode>(code)), code == b.code) << static_cast<int>(b.button) << " " << code;
        if (b.code) {
            EXPECT_TRUE(input.GetKeyDown(static_cast<KeyCode>(b.code)));
        }
        pad->SetButton(b.button, false);
        ASSERT_TRUE(engine->RunFrame());
        if (b.code) {
            EXPECT_TRUE(input.GetKeyUp(static_cast<KeyCode>(b.code)));
        }
    }

    using VA = VirtualController::Axis;
    auto axis = [&](const char* name) { return input.GetAxisRaw(name); };
    pad->SetAxis(VA::LeftX, 32767);
    pad->SetAxis(VA::LeftY, -32767);  // up
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_FLOAT_EQ(axis("Axis6"), 1.0f);
    EXPECT_FLOAT_EQ(axis("Axis7"), 1.0f);
    // The d-pad goes before the stick on the same axes.
    pad->SetButton(VB::DpadLeft, true);
    pad->SetButton(VB::DpadDown, true);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_FLOAT_EQ(axis("Axis6"), -1.0f);
    EXPECT_FLOAT_EQ(axis("Axis7"), -1.0f);
    pad->SetButton(VB::DpadLeft, false);
    pad->SetButton(VB::DpadDown, false);
    pad->SetAxis(VA::LeftX, 0);
    pad->SetAxis(VA::LeftY, 0);
    pad->SetAxis(VA::TriggerLeft, 32767);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_FLOAT_EQ(axis("Axis6"), 0.0f);
    EXPECT_FLOAT_EQ(axis("Axis7"), 0.0f);
    EXPECT_FLOAT_EQ(axis("Axis9"), 1.0f);
    EXPECT_FLOAT_EQ(axis("Axis3"), 1.0f);  // left positive
    pad->SetAxis(VA::TriggerLeft, kTriggerRest);
    pad->SetAxis(VA::TriggerRight, 32767);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_FLOAT_EQ(axis("Axis9"), 0.0f);
    EXPECT_FLOAT_EQ(axis("Axis10"), 1.0f);
    EXPECT_FLOAT_EQ(axis("Axis3"), -1.0f);  // right negative

    // Taken away while a button is held: the button and the axes let go.
    pad->SetButton(VB::Start, true);
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_TRUE(input.GetKey(static_cast<KeyCode>(337)));
    pad.reset();
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(window->ControllerCount(), 0);
    EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(337)));
    EXPECT_FLOAT_EQ(axis("Axis10"), 0.0f);
    EXPECT_FLOAT_EQ(axis("Axis3"), 0.0f);
}

}  // namespace
