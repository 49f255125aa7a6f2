// The pad editor over a running game: opened as a child of the option menu
// the game opened, it hides the game view and keeps the screen's shape; a
// saved layout stands on the game screen at the same screen point as in the
// editor, survives a restart and plays there; a stored scale out of range is
// placed alike in both.
#include <algorithm>
#include <cmath>
#include <string>

#include "VPadEditFixture.h"
#include "host/GameMainScreen.h"
#include "frame/MessageManager.h"
#include "host/GbEmulator.h"
#include "menus/OptionMenuScreen.h"
#include "platform/TypeName.h"

namespace {

using E = VPadEditScreen;
using P = SystemSave::KeyPreset;

class VPadEditGameTest : public VPadEditTest {
protected:
    // The open screen whose class is named `name` (a stand-in's too).
    GameScreenPtr Named(const std::string& name)
    {
        GameScreenManager* screens = GameScreenManager::instance();
        if (!running || !screens) return nullptr;
        for (const auto& c : screens->Containers()) {
            const std::string type = platform::TypeName(typeid(*c->m_screen));
            if (!c->m_screen->IsDead() && type.size() >= name.size() &&
                type.compare(type.size() - name.size(), name.size(), name) == 0)
                return c->m_screen;
        }
        return nullptr;
    }
    // The game's option button, then the editor as the option menu's child
    // (as the menu's pad-position row opens it); every frame on the way
    // notes whether the screen kept its landscape shape and the most cursor
    // sounds heard at once.
    void OpenEditorFromTheOptionMenu()
    {
        Touch(Shown(Game()->View()->OptionMenuButton()));
        StepUntil([&] {
            auto m = Find<OptionMenuScreen>();
            return m && m->View() && m->View()->IsInteractable();
        });
        auto menu = Find<OptionMenuScreen>();
        ASSERT_NE(menu, nullptr);
        const auto& rows = menu->View()->ButtonTypes();
        const auto row = std::find(rows.begin(), rows.end(), ConstParams::OptionMenu::ButtonType::VPadPosition);
        ASSERT_NE(row, rows.end());
        Touch(menu->View()->GetButton(static_cast<int>(row - rows.begin()), SystemManager::GetScreenOrientation()));
        StepUntil([&] {
            NoteShape();
            cursorSounds = std::max(cursorSounds, Sounding(MenuSeType::Cursor));
            auto e = Editor();
            return e && e->View() && e->View()->IsInteractable();
        });
        ASSERT_NE(Editor(), nullptr);
    }
    void NoteShape() { shapeKept = shapeKept && SystemManager::GetScreenWidth() >= SystemManager::GetScreenHeight(); }
    template <class T>
    static T* Shown(const std::vector<T*>& controls)
    {
        for (T* c : controls)
            if (c && c->GetGameObject()->IsActiveInHierarchy()) return c;
        return nullptr;
    }
    platform::GameObject* GamePart(int i) { return Game()->pads.m_landscapeVPads[static_cast<std::size_t>(i)].Get(); }
    static V CentreOf(platform::GameObject* o)
    {
        const platform::Rect r = platform::ui::RectOf(o)->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    bool shapeKept = true;
    int cursorSounds = 0;
};

TEST_F(VPadEditGameTest, ASavedLayoutStandsOnTheGameScreenWhereTheEditorShowedItAndTheGameViewComesBack)
{
    const struct {
        int width, height;
    } screens[] = {{1920, 1080}, {2400, 1080}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        WriteSettings([](SystemSaveData& r) {
            r.KeyPresetVPad = P::PresetA;
            r.GameViewSize = SystemSave::GameViewSize::x1;
            r.GBMode = SystemSave::GBMode::AutoRotation;
        });
        ASSERT_NO_FATAL_FAILURE(BootGame(s.width, s.height));
        shapeKept = true;
        cursorSounds = 0;
        ASSERT_NO_FATAL_FAILURE(OpenEditorFromTheOptionMenu());
        EXPECT_TRUE(shapeKept);
        EXPECT_EQ(cursorSounds, 0);
        EXPECT_EQ(Editor()->SelectedPart(), E::vpadBtnUDRL);
        EXPECT_FALSE(Game()->View()->RootObject()->GetActiveSelf());  // the game view is hidden
        EXPECT_EQ(Shared<GameMainView>(), Game()->View());            // the running game's own

        // A moved and made larger.
        VPadEdit* a = Part(E::vpadBtnA);
        Drag(Body(a), Body(a) + V{-400, 180});
        const platform::Rect r = BodyRect(a);
        Drag({r.x + r.width, r.y + r.height}, {r.x + r.width + 48, r.y + r.height + 48});
        const float scale = Scale(a);
        EXPECT_GT(scale, 1.2f);
        const V place = Place(a), onScreen = Centre(a);
        const float widthOnScreen = BodyRect(a).width;
        OpenDialogBy(Label::SaveButton);
        EXPECT_EQ(DialogText(), MessageManager::GetText(MenuMessage::Label::VPADEDIT_DIALOG_SAVE));
        Answer(true);
        const nlohmann::json saved = StoredEntry("m_VPadPosA", K::L1_A);
        ASSERT_FALSE(saved.is_null());
        EXPECT_EQ(saved["m_Position"]["x"].get<float>(), place.x);
        EXPECT_EQ(saved["m_Position"]["y"].get<float>(), place.y);
        EXPECT_EQ(saved["m_Scale"].get<float>(), scale);
        // The notice placed the game's part at once.
        const V gamePlace = platform::ui::RectOf(GamePart(GameMainPads::vpadBtnA))->GetLocalPosition();
        EXPECT_NEAR(gamePlace.x, place.x, 1e-3);
        EXPECT_NEAR(gamePlace.y, place.y, 1e-3);
        EXPECT_FLOAT_EQ(platform::ui::RectOf(GamePart(GameMainPads::vpadBtnA))->localScale.x, scale);

        // Return: no dialog; the game view and the saved display mode are back.
        Touch(Button(Label::ReturnButton));
        StepUntil([&] {
            NoteShape();
            for (const auto& st : application->ScreenStack())
                if (st.type == "VPadEditScreen") return false;
            return true;
        });
        EXPECT_EQ(Named("VPadEditScreen"), nullptr);
        EXPECT_EQ(OpenCount("DialogScreen"), 0);
        EXPECT_TRUE(Game()->View()->RootObject()->GetActiveSelf());
        EXPECT_TRUE(shapeKept);
        Frames(2);
        const V game = CentreOf(GamePart(GameMainPads::vpadBtnA));
        EXPECT_NEAR(game.x, onScreen.x, 1.0f);
        EXPECT_NEAR(game.y, onScreen.y, 1.0f);
        const platform::Rect g = platform::ui::RectOf(GamePart(GameMainPads::vpadBtnA))->WorldRect();
        EXPECT_NEAR(g.width, widthOnScreen, 1.0f);  // at the same scale on screen

        // The option menu closes (once it takes input again), and with it the
        // fixed rotation: the saved automatic rotation again.
        StepUntil([&] { return Find<OptionMenuScreen>()->View()->IsInteractable(); });
        BackKey();
        StepUntil([&] {
            for (const auto& st : application->ScreenStack())
                if (st.type == "OptionMenuScreen") return false;
            return true;
        });
        Frames(2);
        EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::AutoRotation);
        EXPECT_TRUE(platform::Screen::AutorotateToPortrait());
        EXPECT_TRUE(platform::Screen::AutorotateToLandscapeLeft());
    }
}

TEST_F(VPadEditGameTest, AfterARestartTheGamesPartIsWhereItWasLeftAndATouchThereIsAPressOfA)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::PresetA;
        r.GameViewSize = SystemSave::GameViewSize::x1;
    });
    ASSERT_NO_FATAL_FAILURE(BootGame(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(OpenEditorFromTheOptionMenu());
    VPadEdit* a = Part(E::vpadBtnA);
    Drag(Body(a), {300, 700});  // far from where A was, left of the picture
    const platform::Rect r = BodyRect(a);
    Drag({r.x + r.width, r.y + r.height}, {r.x + r.width + 40, r.y + r.height + 40});  // 200 / 160
    ASSERT_FLOAT_EQ(Scale(a), 1.25f);
    const V place = Place(a);
    OpenDialogBy(Label::SaveButton);
    Answer(true);
    application.reset();
    running = false;

    ASSERT_NO_FATAL_FAILURE(BootGame(1920, 1080));
    platform::GameObject* part = GamePart(GameMainPads::vpadBtnA);
    EXPECT_NEAR(platform::ui::RectOf(part)->GetLocalPosition().x, place.x, 1e-3);
    EXPECT_NEAR(platform::ui::RectOf(part)->GetLocalPosition().y, place.y, 1e-3);
    EXPECT_FLOAT_EQ(platform::ui::RectOf(part)->localScale.x, 1.25f);
    // A touch at the saved place, near the scaled part's edge (beyond where
    // the unscaled part would reach), presses A in the core.
    const V c = CentreOf(part) + V{90, 0};
    ASSERT_EQ(GbEmulator::GetRam0()[0], 0);
    application->GetBackend().TouchDown(0, c.x, c.y);
    Frames(1);
    EXPECT_EQ(GbEmulator::GetRam0()[0], GbEmulator::PadBit_A);
    application->GetBackend().TouchUp(0, c.x, c.y);
    Frames(1);
    EXPECT_EQ(GbEmulator::GetRam0()[0], 0);
}

TEST_F(VPadEditGameTest, TheGameAndTheEditorPlaceAStoredScaleOutOfRangeAlike)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = P::PresetA;
        r.SetVPadPos(P::PresetA, K::L1_Cross, {-500, -100}, 0.0f);
        r.SetVPadPos(P::PresetA, K::L1_A, {500, 0}, 9.0f);
    });
    ASSERT_NO_FATAL_FAILURE(BootGame(1920, 1080));
    platform::GameObject* cross = GamePart(GameMainPads::vpadBtnUDRL);
    EXPECT_FLOAT_EQ(platform::ui::RectOf(cross)->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(platform::ui::RectOf(GamePart(GameMainPads::vpadBtnA))->localScale.x, 2.0f);
    // The cross's cursor keeps its size (the inverse of a scale that is not 0).
    const platform::Rect ring = platform::ui::RectOf(cross->FindChild("Cursor"))->WorldRect();
    EXPECT_NEAR(ring.width, 48.0f, 1e-3);
    ASSERT_NO_FATAL_FAILURE(OpenEditorFromTheOptionMenu());
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnUDRL)), 0.8f);
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnA)), 2.0f);
    EXPECT_NEAR(Centre(Part(E::vpadBtnUDRL)).x, CentreOf(cross).x, 1.0f);
}

}  // namespace
