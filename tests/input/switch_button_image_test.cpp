/*
 * Tests how a button prompt finds its picture. A button and a controller mode lead to a glyph, for
 * the hot keys by way of the key map in the settings record, and the glyph then selects a sprite
 * from a sheet shared through counted handles. The lookups are tested as plain functions with a
 * null or hand-built record. The sheet is followed first with a scripted load function, then with
 * the asset loader on a running engine, and finally through a screen that waits for the load in
 * its own load step.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/InputComponents.h"
#include "input/KeyConfigDefault.h"
#include "input/SwitchButtonImage.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"
#include "save/SystemSaveData.h"
#include "frame/Awaitable.h"
#include "tests/frame/FrameFixture.h"
#include "tests/platform/UiFixture.h"

using Button = SwitchButtonImage::Button;
using Icon = SwitchButtonImage::Icon;
using Mode = SwitchButtonImage::ControllerMode;
using B = SystemSave::ButtonId;
using Key = GameInputManager::Key;
using SystemSave::KeyPreset;

TEST(SwitchButtonImage, ButtonGlyphsFollowTheControllerMode)
{
    // In a single-half mode a face button is shown by its position, so A becomes CrossRight, L and
    // R become SL and SR, and Minus turns into Plus on the right half. Values outside the enums,
    // such as mode 3 or button 17, must give Invalid instead of reading past a table.
    const struct {
        Button button;
        Mode mode;
        Icon icon;
    } cases[] = {
        {Button::A, Mode::Dual, Icon::A},           {Button::A, Mode::SingleL, Icon::CrossRight},
        {Button::Y, Mode::SingleR, Icon::CrossLeft}, {Button::Cross, Mode::SingleR, Icon::Stick},
        {Button::Down, Mode::Dual, Icon::CrossDown}, {Button::Down, Mode::SingleL, Icon::StickDown},
        {Button::Minus, Mode::Dual, Icon::Minus},    {Button::Minus, Mode::SingleL, Icon::Minus},
        {Button::Minus, Mode::SingleR, Icon::Plus},  {Button::L, Mode::SingleL, Icon::SL},
        {Button::R, Mode::SingleR, Icon::SR},        {Button::ZR, Mode::SingleL, Icon::ZR},
        {Button::Invalid, Mode::Dual, Icon::Invalid}, {Button::A, static_cast<Mode>(3), Icon::Invalid},
        {Button::ZL, static_cast<Mode>(3), Icon::Invalid}, {static_cast<Button>(17), Mode::Dual, Icon::Invalid},
        // Without a settings record the hot keys show their default glyphs.
        {Button::GameMain_Speed, Mode::Dual, Icon::ZL}, {Button::GameMain_Screen, Mode::SingleL, Icon::SR},
        {Button::GameMain_Option, Mode::Dual, Icon::R}, {Button::GameMain_Option, Mode::SingleR, Icon::L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SwitchButtonImage::GetIcon(c.button, c.mode, nullptr), c.icon)
            << static_cast<int>(c.button) << " mode " << static_cast<int>(c.mode);
    // Without a save data store there is no live record either.
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Option, Mode::Dual), Icon::R);
}

TEST(SwitchButtonImage, HotKeyGlyphsShowTheButtonTheKeyMapAssigns)
{
    SystemSaveData record;
    // KeyConfig exists but its Dual and Single maps stay null, since preset A is answered without
    // them.
    record.KeyConfig = std::make_shared<SystemSave::KeyConfigData>();
    record.KeyPresetDual = KeyPreset::PresetA;
    record.KeyPresetSingle = KeyPreset::PresetA;
    const struct {
        Button button;
        Mode mode;
        Icon icon;
    } cases[] = {
        {Button::GameMain_Option, Mode::Dual, Icon::ZR},     // ZR -> GameOptionMenu
        {Button::GameMain_Speed, Mode::Dual, Icon::L},       // L -> GameGameSpeed
        {Button::GameMain_Screen, Mode::Dual, Icon::R},      // R -> GameDispSize
        {Button::GameMain_Option, Mode::SingleL, Icon::SR},  // LeftSR
        {Button::GameMain_Speed, Mode::SingleL, Icon::L},    // the left half's L
        {Button::GameMain_Speed, Mode::SingleR, Icon::R},    // the right half's R
        {Button::GameMain_Screen, Mode::SingleR, Icon::SL},  // RightSL
    };
    // The lookup runs backwards, from the action to the button assigned to it and on to that
    // button's glyph. The glyph drops the side: the option menu sits on LeftSR for the left half
    // and is drawn as plain SR.
    for (const auto& c : cases)
        EXPECT_EQ(SwitchButtonImage::GetIcon(c.button, c.mode, &record), c.icon)
            << static_cast<int>(c.button) << " mode " << static_cast<int>(c.mode);
    // The step before the glyph still knows the side, hence RightSR and not just SR. A mode
    // without a meaning yields None.
    EXPECT_EQ(SwitchButtonImage::GetButtonId(Button::GameMain_Option, Mode::SingleR, &record), B::RightSR);
    EXPECT_EQ(SwitchButtonImage::GetButtonId(Button::GameMain_Option, static_cast<Mode>(3), &record), B::None);

    // The user's own maps, absent on a fresh record: default glyphs, and the
    // record gains no map.
    record.KeyPresetDual = KeyPreset::User;
    record.KeyPresetSingle = KeyPreset::User;
    // Preset A gave ZR and L for these two; with the User preset and no map the answers fall back
    // to R and SL.
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Option, Mode::Dual, &record), Icon::R);
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Speed, Mode::SingleL, &record), Icon::SL);
    EXPECT_FALSE(record.KeyConfig->Dual);
    EXPECT_FALSE(record.KeyConfig->Single);
    // The same fallback one level up, with the whole KeyConfig gone.
    record.KeyConfig.reset();
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Option, Mode::Dual, &record), Icon::R);

    // A user map that puts the option menu on the stick press.
    record.KeyConfig = std::make_shared<SystemSave::KeyConfigData>();
    record.KeyConfig->Dual = std::make_shared<SystemSave::KeyMap>(
        SystemSave::KeyMap{{B::A, Key::GameA}, {B::StickL, Key::GameOptionMenu}});
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Option, Mode::Dual, &record), Icon::StickL);
    // A right-half button does not count for the left half.
    record.KeyConfig->Single = std::make_shared<SystemSave::KeyMap>(SystemSave::KeyMap{{B::ZR, Key::GameGameSpeed}});
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Speed, Mode::SingleL, &record), Icon::SL);
    // The same map seen from the other half: ZR belongs to it, so the assignment counts and the
    // default is not used.
    EXPECT_EQ(SwitchButtonImage::GetIcon(Button::GameMain_Speed, Mode::SingleR, &record), Icon::ZR);
}

TEST(SwitchButtonImage, ButtonIdGlyphIsThatOfTheLowestKnownBit)
{
    // A set of several buttons is reduced to one glyph by its lowest bit: L with A gives A, and ZR
    // with RightSR gives ZR. The empty set gives A as well, so an A does not prove that a button
    // was set.
    const struct {
        std::int64_t bits;
        Icon icon;
    } cases[] = {
        {static_cast<std::int64_t>(B::L) | static_cast<std::int64_t>(B::A), Icon::A},
        {static_cast<std::int64_t>(B::ZR) | static_cast<std::int64_t>(B::RightSR), Icon::ZR},
        {static_cast<std::int64_t>(B::LeftSR), Icon::SR},
        {static_cast<std::int64_t>(B::RightSL), Icon::SL},
        {static_cast<std::int64_t>(B::StickRDown), Icon::StickRDown},
        {static_cast<std::int64_t>(B::Up), Icon::Up},
        {static_cast<std::int64_t>(B::VPadA), Icon::A},
        {1ll << 30, Icon::A},
        {0, Icon::A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SwitchButtonImage::GetIcon(static_cast<B>(c.bits)), c.icon) << c.bits;
}

TEST(SwitchButtonImage, SpriteNamesAreTheGlyphNamesInOrder)
{
    // The name table is indexed by glyph number and sprites are found by these names, so a glyph
    // added in the middle needs its name at the same place. Samples along the table reveal a
    // shift.
    EXPECT_EQ(SwitchButtonImage::SpriteName[static_cast<int>(Icon::A)], "A");
    EXPECT_EQ(SwitchButtonImage::SpriteName[static_cast<int>(Icon::ZR)], "ZR");
    EXPECT_EQ(SwitchButtonImage::SpriteName[static_cast<int>(Icon::StickLPress)], "StickLPress");
    EXPECT_EQ(SwitchButtonImage::SpriteName[static_cast<int>(Icon::StickRPress)], "StickRPress");
    EXPECT_EQ(SwitchButtonImage::SpriteName[static_cast<int>(Icon::StickRLeft)], "StickRLeft");
    // A glyph inserted anywhere before this one changes the number.
    EXPECT_EQ(static_cast<int>(Icon::StickRLeft), 42);
}

namespace {

// The picture is a mere 1 x 1 texture because the loader goes by the sprite's name.
std::shared_ptr<platform::Sprite> NamedSprite(const char* name)
{
    auto sprite = std::make_shared<platform::Sprite>(std::make_shared<platform::Texture2D>(1, 1));
    sprite->name = name;
    return sprite;
}

}  // namespace

TEST(SwitchButtonImage, WidgetsShareOneSheetUntilTheLastHandleGoes)
{
    using Loader = SwitchButtonImage::SpriteLoader;
    int loads = 0;
    // Holds the completion callback, so the test decides when the load ends and can look at the
    // handles before that.
    std::function<void(Loader::Sprites)> finish;
    // Watches the asset without keeping it alive; once it has expired, the loader has let go of
    // its share.
    std::weak_ptr<void> assetHandle;
    Loader::SetLoadFunction([&](std::string_view address, auto done) {
        EXPECT_EQ(address, "Switch/SwitchIcon");
        ++loads;
        finish = std::move(done);
        auto handle = std::make_shared<int>(0);
        assetHandle = handle;
        return std::shared_ptr<void>(handle);
    });

    auto first = Loader::Load();
    auto second = Loader::Load();
    // The second Load joined the first one's request and only raised the count.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Loader::Instance()->RefCount(), 2);
    EXPECT_FALSE(first->IsDone());
    // Asking before the sheet has arrived is allowed and gives null.
    EXPECT_EQ(first->GetSprite(Icon::A), nullptr);

    // A sheet of four sprites: names are matched, an unknown one is dropped,
    // and a known glyph whose index lies beyond the sheet's length is dropped.
    auto a = NamedSprite("A"), b = NamedSprite("B"), zr = NamedSprite("ZR");
    finish({b, NamedSprite("Nope"), a, zr});
    // One completion serves both handles, which is why the checks switch between them.
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(first->GetSprite(Icon::A), a);
    EXPECT_EQ(second->GetSprite(Icon::B), b);
    // Three ways to get null: X is not in the sheet, ZR was dropped for its index, and Invalid is
    // no glyph.
    EXPECT_EQ(first->GetSprite(Icon::X), nullptr);
    EXPECT_EQ(first->GetSprite(Icon::ZR), nullptr);
    EXPECT_EQ(first->GetSprite(Icon::Invalid), nullptr);

    first->Dispose();
    first->Dispose();  // a second dispose of the same handle counts once
    // Had the second Dispose lowered the count again, from 1 to 0, the sheet would be gone here
    // although another handle still uses it.
    EXPECT_EQ(second->GetSprite(Icon::A), a);
    EXPECT_FALSE(assetHandle.expired());
    // Dropping a handle without calling Dispose gives up its claim too. This was the last one, so
    // the shared loader and the asset go with it.
    second.reset();
    EXPECT_EQ(Loader::Instance(), nullptr);
    EXPECT_TRUE(assetHandle.expired());

    // A later load starts afresh.
    auto third = Loader::Load();
    EXPECT_EQ(loads, 2);
    third.reset();
    // The load function is static state and its lambda refers to locals of this test, so it must
    // be removed before they go out of scope.
    Loader::SetLoadFunction(nullptr);
}

// The sheet and the widget on a running engine with the stand-in assets.
class SwitchButtonImageAssetsTest : public UiFixture {
protected:
    using Loader = SwitchButtonImage::SpriteLoader;
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterInputComponents();
        // An absolute root makes the tests independent of the directory they are started from. It
        // is static, so TearDown has to set it again.
        platform::AssetLoader::SetRoot(GB_SOURCE_DIR "/assets");
    }
    void TearDown() override
    {
        // Cleared here and not in the test that injects, so that an assert leaving the test early
        // cannot pass the failure on to the next one.
        platform::AssetLoader::ClearInjectedFailures();
        platform::AssetLoader::SetRoot("assets");
        UiFixture::TearDown();
    }
};

TEST_F(SwitchButtonImageAssetsTest, EveryGlyphHasItsSpriteInTheSheetAndTheLastHandleReleasesIt)
{
    // Later counts are taken relative to this one, as the engine may hold handles of its own.
    const int live = platform::AssetLoader::LiveHandleCount();
    auto first = Loader::Load();
    auto second = Loader::Load();
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live + 1);  // one load for both
    EXPECT_FALSE(first->IsDone());
    // Load never completes within the call; the result comes with a frame, even when the file is
    // at hand.
    Frames(1);
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(second->IsDone());
    const auto texture = first->GetSprite(Icon::A)->GetTexture();
    // Walks every glyph number, so a missing sprite, a wrong name or a separate texture is
    // reported for the glyph concerned.
    for (int i = 0; i < SwitchButtonImage::IconCount; ++i) {
        const auto sprite = second->GetSprite(static_cast<Icon>(i));
        ASSERT_NE(sprite, nullptr) << SwitchButtonImage::SpriteName[i];
        EXPECT_EQ(sprite->name, SwitchButtonImage::SpriteName[i]);
        EXPECT_EQ(sprite->GetTexture(), texture);  // one picture
        EXPECT_EQ(sprite->GetRect().width, 48);
        EXPECT_EQ(sprite->GetRect().height, 48);
    }
    // One past the last glyph is answered with null.
    EXPECT_EQ(first->GetSprite(static_cast<Icon>(SwitchButtonImage::IconCount)), nullptr);

    first->Dispose();
    EXPECT_NE(second->GetSprite(Icon::ZR), nullptr);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live + 1);
    second.reset();
    EXPECT_EQ(Loader::Instance(), nullptr);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live);

    // Released before the load completes: nothing is left behind either.
    auto early = Loader::Load();
    // The frame after the release gives the pending load its chance to finish; a completion that
    // still stored its asset would raise the count.
    early.reset();
    Frames(1);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live);
}

TEST_F(SwitchButtonImageAssetsTest, ASheetThatDoesNotLoadGivesNoSpritesAndIsReported)
{
    const int live = platform::AssetLoader::LiveHandleCount();
    platform::AssetLoader::InjectFailure("Switch/SwitchIcon", "no such pack");
    auto handle = Loader::Load();
    // The failure is reported when the load completes, not when it is asked for, so capturing
    // around the frame is enough.
    testing::internal::CaptureStderr();
    Frames(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the glyph sheet \"Switch/SwitchIcon\" did not load: no such pack"), std::string::npos) << err;
    // A failed load still counts as done. Otherwise a screen waiting on IsDone, as GlyphScreen
    // does, would never leave its loading step.
    EXPECT_TRUE(handle->IsDone());
    EXPECT_EQ(handle->GetSprite(Icon::A), nullptr);
    handle.reset();
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live);
}

TEST_F(SwitchButtonImageAssetsTest, AWidgetInALayoutHidesAndDisablesItselfAndShowsNothing)
{
    platform::GameObject* root = Build(R"({"root": {"name": "Root", "components": [{"type": "Canvas"}],
        "children": [{"name": "Glyph", "components": [{"type": "SwitchButtonImage", "color": "#ff0000"}]}]}})");
    Frames(1);
    auto* image = At<SwitchButtonImage>(root, "Glyph");
    ASSERT_NE(image, nullptr);
    // The layout says nothing about hiding; the widget has switched off its object and itself by
    // the end of the first frame.
    EXPECT_FALSE(image->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(image->IsEnabled());

    // Being hidden does not stop the widget from resolving its glyph: B on the left half is
    // CrossDown.
    image->SetButton(Button::B);
    EXPECT_EQ(image->GetIcon(Mode::SingleL, nullptr), Icon::CrossDown);
    image->SetIcon(Icon::StickLPress);
    // SwitchButtonImage::Mode is the widget's own setting, button or fixed icon, and not the alias
    // Mode used around it, which is the ControllerMode. With a fixed icon the controller mode no
    // longer affects the answer.
    EXPECT_EQ(image->GetMode(), SwitchButtonImage::Mode::Icon);
    EXPECT_EQ(image->GetIcon(Mode::SingleL, nullptr), Icon::StickLPress);
    Frames(1);
    EXPECT_FALSE(image->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(image->sprite, nullptr);

    // A copy of the layout is hidden the same way.
    platform::GameObject* copy = platform::Instantiate(root, nullptr);
    Frames(1);
    auto* copied = At<SwitchButtonImage>(copy, "Glyph");
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->GetGameObject()->GetActiveSelf());
    // The layout's #ff0000 arrives as full red with alpha 1 and is carried over to the copy.
    EXPECT_EQ(copied->color, (platform::Color{1, 0, 0, 1}));
}

namespace {

// How a screen waits for the sheet: an awaitable in its load list that
// completes when the handle says the load is done.
class SheetWait : public AwaitableOfSelf {
public:
    explicit SheetWait(std::shared_ptr<SwitchButtonImage::SpriteLoader::Handle> handle) : m_handle(std::move(handle)) {}
    // Without a handle there is nothing to wait for, so a wait that was disposed of also reads as
    // completed.
    bool IsCompleted() override { return !m_handle || m_handle->IsDone(); }
    // Returns itself, which requires that a shared_ptr owns the object; GlyphScreen creates it
    // with make_shared.
    AwaitablePtr AwaitResult() override { return shared_from_this(); }
    void Dispose() override { m_handle.reset(); }
    void OnCompleted(std::function<void()> continuation) override { PollUntilCompleted(std::move(continuation)); }

private:
    // Shared with the widget, so the handle object can outlive the widget even though its claim on
    // the sheet does not.
    std::shared_ptr<SwitchButtonImage::SpriteLoader::Handle> m_handle;
};

// A screen whose load step claims the sheet for a widget and waits for it.
class GlyphScreen : public TraceScreen {
public:
    using TraceScreen::TraceScreen;
    // Not owned: the pointer is dead once the test destroys the glyph's object.
    SwitchButtonImage* glyph = nullptr;

protected:
    void Load() override
    {
        TraceScreen::Load();
        glyph = platform::GameObject::Create("Glyph")->AddComponent<SwitchButtonImage>();
        // The widget makes the claim and the wait only watches the same handle, so the loader's
        // count stays at 1.
        AddLoadAwaitable(std::make_shared<SheetWait>(glyph->LoadSpriteSheet()));
    }
};

class SwitchButtonImageScreenTest : public FrameFixture {};

}  // namespace

TEST_F(SwitchButtonImageScreenTest, AScreenWaitsInItsLoadForTheSheetAWidgetClaims)
{
    using Loader = SwitchButtonImage::SpriteLoader;
    Boot();
    const int live = platform::AssetLoader::LiveHandleCount();
    std::vector<std::string> trace;
    auto screen = std::make_shared<GlyphScreen>("glyph", trace);
    GameScreenManager::OpenScreen(screen);
    Frames(1);  // loads are asked for; the sheet arrives in a later frame
    ASSERT_NE(screen->glyph, nullptr);
    const auto& handle = screen->glyph->GetSpriteHandle();
    ASSERT_NE(handle, nullptr);
    // Asking again returns the existing handle instead of raising the count.
    EXPECT_EQ(screen->glyph->LoadSpriteSheet(), handle);  // one claim per widget
    EXPECT_EQ(Loader::Instance()->RefCount(), 1);
    EXPECT_FALSE(handle->IsDone());
    // The screen is open but held in its load, so Start must not have run yet; two frames later it
    // has run exactly once.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "glyph.Start"), 0);

    Frames(2);
    EXPECT_TRUE(handle->IsDone());
    EXPECT_NE(handle->GetSprite(Icon::A), nullptr);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "glyph.Start"), 1);

    // The widget's end ends its claim, though the screen's list still holds the handle.
    engine->DestroyImmediate(screen->glyph->GetGameObject());
    EXPECT_EQ(Loader::Instance(), nullptr);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live);
    // The screen ends after the widget, so its list still refers to a handle whose claim is
    // already spent. The exception count confirms that this order of teardown raises nothing.
    screen->RequestDead();
    Frames(1);
    EXPECT_EQ(engine->ExceptionCount(), 0);
}
