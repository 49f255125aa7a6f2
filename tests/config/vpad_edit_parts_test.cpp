// The pad editor's parts under real touches: the opening state (the cross
// selected without a sound, every part at its stored place), dragging a
// body, selecting another part in the same gesture, the corner handles with
// the opposite corner fixed and the scale within 0.8 .. 2.0, the handles'
// size on screen, and the bounds of the editing area.
#include <cmath>
#include <string>

#include "VPadEditFixture.h"
#include "frame/DescriptionView.h"
#include "frame/MessageManager.h"
#include "frame/TextObject.h"
#include "save/VPadInitPosData.h"

namespace {

using E = VPadEditScreen;

class VPadEditPartsTest : public VPadEditTest {
protected:
    // Opens the editor and notes the most cursor sounds heard at once while
    // it came up.
    void OpenWatchingTheCursorSound(int width = 1920, int height = 1080)
    {
        Start("VPadEditScreen", width, height);
        running = true;
        StepUntil([&] {
            cursorWhileOpening = std::max(cursorWhileOpening, Sounding(MenuSeType::Cursor));
            auto e = Editor();
            return e && e->View() && e->View()->IsInteractable();
        });
        ASSERT_NE(Editor(), nullptr);
    }
    // Lets every sound that plays die away.
    void Quiet() { StepUntil([&] { return Sounding(MenuSeType::Cursor) == 0; }, 120); }
    // The parts in drawing order under an area (part numbers).
    std::vector<int> DrawingOrder(O o)
    {
        std::vector<int> order;
        platform::GameObject* area = (o == O::Landscape ? View().LandscapeMask() : View().PortraitMask())->GetGameObject();
        for (std::size_t i = 0; i < area->GetChildCount(); ++i)
            for (int n = 0; n < 5; ++n)
                if (Part(n, o) && area->GetChild(i) == Part(n, o)->GetGameObject()) order.push_back(n);
        return order;
    }
    static platform::GameObject* Handle(VPadEdit* part, int kind)
    {
        platform::ui::Button* b = kind == VPadEdit::c_kind_scaleLD   ? part->m_scaleLD.Get()
                                  : kind == VPadEdit::c_kind_scaleRD ? part->m_scaleRD.Get()
                                  : kind == VPadEdit::c_kind_scaleLU ? part->m_scaleLU.Get()
                                                                     : part->m_scaleRU.Get();
        return b->GetGameObject();
    }
    static V HandleCentre(VPadEdit* part, int kind) { return Centre(platform::ui::RectOf(Handle(part, kind))); }

    int cursorWhileOpening = 0;
};

TEST_F(VPadEditPartsTest, OpensWithTheCrossSelectedSilentlyEveryPartInItsPlaceAndTheMockUpFilled)
{
    WriteSettings([](SystemSaveData& r) {
        r.KeyPresetVPad = SystemSave::KeyPreset::PresetA;
        r.GameViewSize = SystemSave::GameViewSize::x1;
        r.GameSpeed = SystemSave::GameSpeed::x2;
        r.SetVPadPos(SystemSave::KeyPreset::PresetA, K::L1_B, {300, 120}, 1.5f);
    });
    OpenWatchingTheCursorSound();
    EXPECT_EQ(cursorWhileOpening, 0);
    EXPECT_EQ(Editor()->SelectedPart(), E::vpadBtnUDRL);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Part(i)->IsActive(), i == 0) << i;
        EXPECT_EQ(Handle(Part(i), VPadEdit::c_kind_scaleRU)->GetActiveSelf(), i == 0) << i;
        EXPECT_EQ(Part(i)->m_cursor->GetActiveSelf(), i == 0) << i;
        EXPECT_EQ(Part(i, O::Portrait)->IsActive(), i == 0) << i;
    }
    // The stored places of the preset in force, the default where nothing
    // else is stored.
    EXPECT_EQ(Place(Part(E::vpadBtnB)), (V{300, 120}));
    EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnB)), 1.5f);
    EXPECT_EQ(Place(Part(E::vpadBtnA)), (V{825, -40}));
    EXPECT_EQ(Place(Part(E::vpadBtnA, O::Portrait)), (V{390, -400}));
    EXPECT_EQ(Editor()->GetActiveMode(), E::ActiveMode::Landscape1);

    // Right after the x2 placeholder, the cross drawn on top.
    EXPECT_EQ(Editor()->LandscapeSiblingStart(), View().LandscapeGbScreen2()->GetGameObject()->GetSiblingIndex() + 1);
    EXPECT_EQ(DrawingOrder(O::Landscape), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(DrawingOrder(O::Portrait), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(View().LandscapeMask()->GetGameObject()->GetChild(static_cast<std::size_t>(Editor()->LandscapeSiblingStart()))
                  ->GetName(),
              "VPadAEdit");

    // The game view is hidden, the landscape mock-up shown with the x1
    // picture, the pop-ups and the Switch-only glyphs hidden.
    auto game = Shared<GameMainView>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->RootObject(), nullptr);
    EXPECT_FALSE(game->RootObject()->GetActiveSelf());
    EXPECT_TRUE(View().RootObject()->GetActiveSelf());
    EXPECT_TRUE(View().LandscapeRoot()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().PortraitRoot()->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(View().LandscapeGbScreen1()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().LandscapeGbScreen2()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().LandscapePopup()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(View().PortraitPopup()->GetGameObject()->GetActiveSelf());
    ASSERT_EQ(View().SwitchOnly().size(), 2u);
    for (auto* r : View().SwitchOnly()) EXPECT_FALSE(r->GetGameObject()->GetActiveSelf());
    for (auto* r : View().NonSwitchOnly()) EXPECT_TRUE(r->GetGameObject()->GetActiveSelf());

    // Captions, in the saved language (English by default).
    using M = MenuMessage::Label;
    const struct {
        const std::vector<platform::ui::Text*>& texts;
        M label;
    } captions[] = {
        {View().BtnReturnText(), M::VPADEDIT_BTN_RETURN_TEXT}, {View().BtnResetText(), M::VPADEDIT_BTN_RESET_TEXT},
        {View().BtnSaveText(), M::VPADEDIT_BTN_SAVE_TEXT},     {View().PopupBigText(), M::VPADEDIT_POPUP_BIG_TEXT},
        {View().PopupSmallText(), M::VPADEDIT_POPUP_SMALL_TEXT}, {View().PopupDecisionText(), M::VPADEDIT_POPUP_DECISION_TEXT},
        {View().PopupMoveText(), M::VPADEDIT_POPUP_MOVE_TEXT}, {View().PopupCancelText(), M::VPADEDIT_POPUP_CANCEL_TEXT},
        {View().GameSpdBtnText(), M::GAMEMAIN_GAME_SPPED_X2},  {View().GameOptionBtnText(), M::GAMEMAIN_OPTION_MENU},
        {View().PresetText(), M::VPADEDIT_PRESET_A},
    };
    for (const auto& c : captions) {
        ASSERT_EQ(c.texts.size(), 2u) << MessageManager::GetText(c.label);
        for (platform::ui::Text* t : c.texts) EXPECT_EQ(t->text, MessageManager::GetText(c.label));
        EXPECT_FALSE(MessageManager::GetText(c.label).empty());
    }
    ASSERT_NE(View().GameSizeBtnText(), nullptr);
    EXPECT_EQ(View().GameSizeBtnText()->text, "Size x1");
    EXPECT_EQ(View().PresetText()[0]->text, "Type A");
    // The help line.
    auto help = ViewBase::GetCurrentDescription();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->text, nullptr);
    EXPECT_EQ(help->text->GetText(), MessageManager::GetText(M::VPADEDIT_HELP));
    EXPECT_EQ(View().Param()->m_buttonSelectMaxParam, 2.0f);
}

TEST_F(VPadEditPartsTest, TheMockUpFollowsTheSettingsAndTheSizeChoosesTheLandscapeSet)
{
    using P = SystemSave::KeyPreset;
    const struct {
        SystemSave::GameViewSize size;
        SystemSave::GameSpeed speed;
        P preset;
        const char *sizeText, *speedText, *presetText;
        E::ActiveMode mode;
        K aKey;
    } cases[] = {
        {SystemSave::GameViewSize::x2, SystemSave::GameSpeed::x1, P::User, "Size x2", "Speed x1", "Custom",
         E::ActiveMode::Landscape2, K::L2_A},
        {SystemSave::GameViewSize::x1, SystemSave::GameSpeed::x1, P::PresetB, "Size x1", "Speed x1", "Type B",
         E::ActiveMode::Landscape1, K::L1_A},
    };
    for (const auto& c : cases) {
        WriteSettings([&](SystemSaveData& r) {
            r.GameViewSize = c.size;
            r.GameSpeed = c.speed;
            r.KeyPresetVPad = c.preset;
            r.SetVPadPos(c.preset, c.aKey, {-111, 222}, 1.25f);
        });
        OpenEditor();
        EXPECT_EQ(View().GameSizeBtnText()->text, c.sizeText);
        for (auto* t : View().GameSpdBtnText()) EXPECT_EQ(t->text, c.speedText);
        for (auto* t : View().PresetText()) EXPECT_EQ(t->text, c.presetText);
        EXPECT_EQ(View().LandscapeGbScreen2()->GetGameObject()->GetActiveSelf(), c.size == SystemSave::GameViewSize::x2);
        EXPECT_EQ(View().LandscapeGbScreen1()->GetGameObject()->GetActiveSelf(), c.size != SystemSave::GameViewSize::x2);
        EXPECT_EQ(Editor()->GetActiveMode(), c.mode);
        EXPECT_EQ(Place(Part(E::vpadBtnA)), (V{-111, 222})) << c.presetText;
        EXPECT_FLOAT_EQ(Scale(Part(E::vpadBtnA)), 1.25f);
    }
}

TEST_F(VPadEditPartsTest, ABodyFollowsTheFingerAndTouchingAnotherPartSelectsDrawsOnTopAndMovesItInOneGesture)
{
    OpenEditor();
    Quiet();
    VPadEdit* a = Part(E::vpadBtnA);
    VPadEdit* b = Part(E::vpadBtnB);
    const V a0 = Place(a), finger0 = Body(a) + V{10, -20};  // off the centre

    auto& backend = application->GetBackend();
    backend.TouchDown(0, finger0.x, finger0.y);
    Frames(1);
    EXPECT_EQ(Editor()->SelectedPart(), E::vpadBtnA);
    EXPECT_EQ(Sounding(MenuSeType::Cursor), 1);
    for (int i = 1; i <= 8; ++i) {
        const V finger = finger0 + V{-40.0f * i, 15.0f * i};
        backend.TouchMove(0, finger.x, finger.y);
        Frames(1);
        // One layout unit per pixel on this screen: the body keeps its grip.
        EXPECT_EQ(Place(a), a0 + (finger - finger0)) << i;
    }
    backend.TouchUp(0, finger0.x - 320, finger0.y + 120);
    Frames(1);
    EXPECT_EQ(Place(a), (a0 + V{-320, 120}));
    Quiet();

    // B: selected at the touch (the cursor sound), drawn over A, and the
    // same gesture moves it onto A.
    const V b0 = Place(b);
    backend.TouchDown(0, Body(b).x, Body(b).y);
    Frames(1);
    EXPECT_EQ(Editor()->SelectedPart(), E::vpadBtnB);
    EXPECT_EQ(Sounding(MenuSeType::Cursor), 1);
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(Handle(a, VPadEdit::c_kind_scaleLD)->GetActiveSelf());
    EXPECT_EQ(DrawingOrder(O::Landscape), (std::vector<int>{0, 1, 3, 4, 2}));
    EXPECT_EQ(DrawingOrder(O::Portrait), (std::vector<int>{0, 1, 3, 4, 2}));
    const V target = Body(a);
    const V from = Body(b);
    for (int i = 1; i <= 6; ++i) {
        const V f = from + (target - from) * (static_cast<float>(i) / 6.0f);
        backend.TouchMove(0, f.x, f.y);
        Frames(1);
    }
    backend.TouchUp(0, target.x, target.y);
    ASSERT_TRUE(application->StepAndDraw(1));
    EXPECT_EQ(Place(b), Place(a));
    EXPECT_NE(Place(b), b0);
    // B's colour at the spot both cover (B is drawn last), well inside both
    // discs and away from the letters.
    const platform::Color c =
        application->GetBackend().LastFrame().Pixel(static_cast<int>(target.x) - 45, static_cast<int>(target.y));
    EXPECT_NEAR(c.r, 160 / 255.0f, 0.05f);
    EXPECT_NEAR(c.g, 60 / 255.0f, 0.05f);
    EXPECT_NEAR(c.b, 120 / 255.0f, 0.05f);

    // Touching the selected part again plays nothing.
    Quiet();
    Touch(b->m_select.Get());
    EXPECT_EQ(Sounding(MenuSeType::Cursor), 0);
    EXPECT_EQ(Editor()->SelectedPart(), E::vpadBtnB);
}

TEST_F(VPadEditPartsTest, ACornerHandleScalesBetweenTheLimitsWithTheOppositeCornerFixed)
{
    using VK = int;
    const struct {
        VK handle;
        V out;            // a far drag outwards
        V corner;         // which body corner stays: -1 left/bottom, +1 right/top
    } handles[] = {
        {VPadEdit::c_kind_scaleRU, {600, 600}, {-1, -1}},
        {VPadEdit::c_kind_scaleLD, {-600, -600}, {1, 1}},
        {VPadEdit::c_kind_scaleRD, {600, -600}, {-1, 1}},
        {VPadEdit::c_kind_scaleLU, {-600, 600}, {1, -1}},
    };
    OpenEditor();
    for (const auto& h : handles) {
        // A fresh part in the middle of the screen at scale 1.
        VPadEdit* a = Part(E::vpadBtnA);
        if (!a->IsActive()) Touch(a->m_select.Get());
        VPadEdit::SetLocal(*a->RectTrs(), {0, 0});
        a->RectTrs()->localScale = {1, 1};
        Frames(1);
        auto fixed = [&] {
            const platform::Rect r = BodyRect(a);
            return V{h.corner.x < 0 ? r.x : r.x + r.width, h.corner.y < 0 ? r.y : r.y + r.height};
        };
        const V corner0 = fixed();
        // Far out: 2.0.
        Drag(HandleCentre(a, h.handle), HandleCentre(a, h.handle) + h.out);
        EXPECT_FLOAT_EQ(Scale(a), 2.0f) << h.handle;
        EXPECT_NEAR(fixed().x, corner0.x, 1e-3) << h.handle;
        EXPECT_NEAR(fixed().y, corner0.y, 1e-3) << h.handle;
        // Past the opposite corner: 0.8.
        Drag(HandleCentre(a, h.handle), corner0 - h.out * 0.2f);
        EXPECT_FLOAT_EQ(Scale(a), 0.8f) << h.handle;
        EXPECT_NEAR(fixed().x, corner0.x, 1e-3) << h.handle;
        EXPECT_NEAR(fixed().y, corner0.y, 1e-3) << h.handle;
        // Along one axis only: the smaller of the two axis scales, so the
        // part keeps its shape (0.8 x 160 = 128 wide; 64 more across gives
        // 1.2 across and 0.8 up).
        Drag(HandleCentre(a, h.handle), HandleCentre(a, h.handle) + V{h.out.x > 0 ? 64.0f : -64.0f, 0});
        EXPECT_FLOAT_EQ(Scale(a), 0.8f) << h.handle;
        Drag(HandleCentre(a, h.handle), HandleCentre(a, h.handle) + V{h.out.x > 0 ? 64.0f : -64.0f, h.out.y > 0 ? 32.0f : -32.0f});
        EXPECT_NEAR(Scale(a), 1.0f, 1e-5) << h.handle;  // 1.2 across, (128 + 32) / 160 up
        EXPECT_NEAR(fixed().x, corner0.x, 1e-3) << h.handle;
        EXPECT_NEAR(fixed().y, corner0.y, 1e-3) << h.handle;
    }
}

TEST_F(VPadEditPartsTest, HandlesKeepTheirSizeOnScreenAndOnlyTheSelectedPartHasThem)
{
    OpenEditor();
    VPadEdit* cross = Part(E::vpadBtnUDRL);
    const float handle0 = platform::ui::RectOf(Handle(cross, VPadEdit::c_kind_scaleRU))->WorldRect().width;
    EXPECT_FLOAT_EQ(handle0, 64.0f);  // one unit a pixel
    for (float s : {2.0f, 0.8f, 1.37f}) {
        cross->RectTrs()->localScale = {s, s};
        Frames(1);
        for (int kind = VPadEdit::c_kind_scaleLD; kind <= VPadEdit::c_kind_scaleRU; ++kind) {
            const platform::Rect r = platform::ui::RectOf(Handle(cross, kind))->WorldRect();
            EXPECT_NEAR(r.width, 64.0f, 1e-3) << s;
            EXPECT_NEAR(r.height, 64.0f, 1e-3) << s;
        }
        // Still on the corners of the scaled body.
        const platform::Rect body = BodyRect(cross);
        EXPECT_NEAR(HandleCentre(cross, VPadEdit::c_kind_scaleRU).x, body.x + body.width, 1e-3);
        EXPECT_NEAR(HandleCentre(cross, VPadEdit::c_kind_scaleLD).y, body.y, 1e-3);
    }
    // An unselected part's handles are hidden and take nothing: a touch
    // where A's corner handle would be lands on A's body and only selects it.
    VPadEdit* a = Part(E::vpadBtnA);
    EXPECT_FALSE(Handle(a, VPadEdit::c_kind_scaleRU)->GetActiveSelf());
    const platform::Rect ar = BodyRect(a);
    const V a0 = Place(a);
    const float s0 = Scale(a);
    auto& backend = application->GetBackend();
    backend.TouchDown(0, ar.x + ar.width - 6, ar.y + ar.height - 6);
    Frames(1);
    backend.TouchUp(0, ar.x + ar.width - 6, ar.y + ar.height - 6);
    Frames(1);
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(a->ActiveKind(), VPadEdit::c_kind_select);
    EXPECT_EQ(Place(a), a0);
    EXPECT_EQ(Scale(a), s0);
    EXPECT_EQ(ar.width, BodyRect(a).width);
}

TEST_F(VPadEditPartsTest, ADraggedBodyStopsFlushWithTheEdgesOfTheArea)
{
    OpenEditor();
    VPadEdit* a = Part(E::vpadBtnA);
    Drag(Body(a), {1919, Body(a).y});
    EXPECT_FLOAT_EQ(Place(a).x + 80, 960);  // the area's right edge
    Drag(Body(a), {Body(a).x, 1079});
    EXPECT_FLOAT_EQ(Place(a).y + 80, 540);
    Drag(Body(a), {1, 1});
    EXPECT_FLOAT_EQ(Place(a).x - 80, -960);
    EXPECT_FLOAT_EQ(Place(a).y - 80, -540);
    // A scaled part too: its scaled half size.
    a->RectTrs()->localScale = {2, 2};
    Drag(Body(a), {1, 1});
    EXPECT_FLOAT_EQ(Place(a).x - 160, -960);
    EXPECT_FLOAT_EQ(Place(a).y - 160, -540);
}

TEST_F(VPadEditPartsTest, APartLargerThanItsAreaKeepsItsRightAndTopEdgesOnTheAreasAndADragOfAnotherKindIsIgnored)
{
    OpenEditor();
    VPadEdit* a = Part(E::vpadBtnA);
    Touch(a->m_select.Get());
    // A small area of its own (the part is 160 x 160).
    platform::GameObject* small = platform::GameObject::Create("SmallArea", View().LandscapeMask()->GetGameObject());
    auto* area = small->AddComponent<platform::ui::RectTransform>();
    area->sizeDelta = {100, 60};
    a->m_maskRectTrs = area;
    const V p = Body(a);
    a->OnPointerDown(p, VPadEdit::c_kind_select);
    a->OnDrag(p + V{-500, -500}, VPadEdit::c_kind_select);
    EXPECT_FLOAT_EQ(Place(a).x + 80, 50);
    EXPECT_FLOAT_EQ(Place(a).y + 80, 30);
    // A drag whose kind is not the one its pointer went down on.
    const V before = Place(a);
    a->OnDrag(p + V{40, 40}, VPadEdit::c_kind_scaleRU);
    EXPECT_EQ(Place(a), before);
    EXPECT_EQ(a->ActiveKind(), VPadEdit::c_kind_select);
    // Without an area nothing bounds it.
    a->m_maskRectTrs = nullptr;
    a->OnPointerDown(p, VPadEdit::c_kind_select);
    a->OnDrag(p + V{3000, 0}, VPadEdit::c_kind_select);
    EXPECT_FLOAT_EQ(Place(a).x, before.x + 3000);
    // Keyboard-style steps of an unselected part do nothing.
    VPadEdit* b = Part(E::vpadBtnB);
    const V b0 = Place(b);
    b->OnMove({10, 10});
    b->OnScale(0.5f);
    EXPECT_EQ(Place(b), b0);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    a->m_maskRectTrs = View().LandscapeMask();
    a->OnScale(5.0f);
    EXPECT_FLOAT_EQ(Scale(a), 2.0f);
    a->OnScale(-5.0f);
    EXPECT_FLOAT_EQ(Scale(a), 0.8f);
}

}  // namespace
