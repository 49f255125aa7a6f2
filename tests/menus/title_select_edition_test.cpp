// The edition switch of the title selection: the language buttons swap the
// title images, the logos, the edition pictures and the clear icons through
// the change animation; its end comes from the layout's event, and without
// it (or with it from the hidden orientation only) after 3 s; the callback
// runs once however many animators report the end.
#include <string>
#include <vector>

#include "TitleSelectFixture.h"

namespace {

class TitleSelectEditionTest : public TitleSelectFixture {
protected:
    // The record cleared the first title in the Japanese edition and the
    // second and third in the English one.
    void ClearSome()
    {
        using C = SystemSave::GameClear;
        SaveSettings([](SystemSaveData& s) {
            s.Qrn1GameClear = C::Clear;
            s.Wtb2GameClear = C::Clear;
            s.Wtb3GameClear = C::Clear;
            s.GameTitle = SystemSave::GameTitle::Zolt2;
        });
    }
    void ExpectEdition(GameVersion edition)
    {
        const int offset = edition == GameVersion::Wtb ? 3 : 0;
        const int picture = edition == GameVersion::Wtb ? 0 : 1;
        for (O o : {O::Landscape, O::Portrait}) {
            SCOPED_TRACE(o == O::Landscape ? "landscape" : "portrait");
            const auto& images = view->GetTitleImage(o);
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(Shows(images[static_cast<std::size_t>(i)], view->ImageList(), i + offset)) << i;
                EXPECT_TRUE(Shows(view->GetButtonImageNext(o)[static_cast<std::size_t>(i)], picture)) << i;
                const bool cleared = edition == GameVersion::Qrn ? i == 0 : i > 0;
                EXPECT_EQ(Active(view->GetClearIcon(o)[static_cast<std::size_t>(i)]), cleared) << i;
            }
            EXPECT_TRUE(Shows(view->GetLogoImage(o)[1], view->LogoList(), view->m_selectIndex + offset));
            EXPECT_TRUE(Shows(view->GetLanguageImage(o), picture));
            EXPECT_EQ(view->GetLanguageButtonText(o)->GetLabel(), edition == GameVersion::Wtb
                                                                      ? MenuMessage::Label::TITLE_SELECT_LANGUAGE_EN
                                                                      : MenuMessage::Label::TITLE_SELECT_LANGUAGE_JP);
        }
        EXPECT_EQ(view->GetGameVersion(), edition);
    }
};

TEST_F(TitleSelectEditionTest, EachLanguageButtonSwitchesEveryPictureToTheOtherEditionThroughTheAnimation)
{
    struct Case {
        const char* what;
        Label button;
        GameVersion from;
    };
    const Case cases[] = {
        {"the language button, from English", Label::LanguageButton, GameVersion::Wtb},
        {"its left button, from Japanese", Label::LanguageLButton, GameVersion::Qrn},
        {"its right button, from English", Label::LanguageRButton, GameVersion::Wtb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSome();
        SaveSettings([&](SystemSaveData& s) { s.GameVersion = c.from; });
        ReachTitleSelect();
        ExpectEdition(c.from);
        const GameVersion to = c.from == GameVersion::Wtb ? GameVersion::Qrn : GameVersion::Wtb;
        Touch(c.button == Label::LanguageButton    ? view->GetLanguageButton()
              : c.button == Label::LanguageLButton ? view->GetLanguageLButton()
                                                   : view->GetLanguageRButton());
        // At once in the record; the view is locked and the clear icons hidden
        // while the pictures change.
        EXPECT_EQ(SaveDataManager::SystemSaveData()->GameVersion, to);
        EXPECT_FALSE(view->IsInteractable());
        EXPECT_TRUE(view->IsLanguageChanging());
        for (platform::GameObject* icon : view->ClearIcon()) EXPECT_FALSE(Active(icon));
        const int out = 1 + (c.from == GameVersion::Wtb ? 3 : 0), in = 1 + (to == GameVersion::Wtb ? 3 : 0);
        for (O o : {O::Landscape, O::Portrait}) {
            EXPECT_TRUE(Shows(view->GetLogoImage(o)[0], view->LogoList(), out));
            EXPECT_TRUE(Shows(view->GetLogoImage(o)[1], view->LogoList(), in));
            for (SpriteList* e : view->GetLogoImageEffect(o)) EXPECT_TRUE(Shows(e, in));
            for (SpriteList* prev : view->GetButtonImagePrev(o)) EXPECT_TRUE(Shows(prev, c.from == GameVersion::Wtb ? 0 : 1));
        }
        // The layout's animation ends the change after 0.6 s.
        const int frames = StepUntil([&] { return view->IsInteractable(); }, FramesOf(4));
        EXPECT_GE(frames, FramesOf(0.5));
        EXPECT_LE(frames, FramesOf(1));
        EXPECT_FALSE(view->IsLanguageChanging());
        ExpectEdition(to);
        EXPECT_EQ(view->m_selectIndex, 1);
        ASSERT_TRUE(application->StepAndDraw(FramesOf(0.5)));
        EXPECT_TRUE(CentreIs(view->GetSwipePanel(), TitleSelectColour::Title[in]));
        for (platform::ui::Button* b : view->GetTitleSelectButton())
            EXPECT_TRUE(CentreIs(b, to == GameVersion::Wtb ? TitleSelectColour::English : TitleSelectColour::Japanese));
        application.reset();
    }
}

TEST_F(TitleSelectEditionTest, WithoutTheEndEventTheChangeEndsAfterThreeSeconds)
{
    ClearSome();
    ReachTitleSelect();
    // The change animators never play on: no event comes.
    for (platform::Animator* a : view->TitleChangeAnim()) a->speed = 0;
    Touch(view->GetLanguageButton());
    ASSERT_TRUE(Seconds(2.8));
    EXPECT_FALSE(view->IsInteractable());
    ASSERT_GE(StepUntil([&] { return view->IsInteractable(); }, FramesOf(0.5)), 0);
    ExpectEdition(GameVersion::Qrn);
    // Usable: the next title, then the edition back.
    Touch(view->GetTitleSelectButton_R());
    EXPECT_EQ(view->m_selectIndex, 2);
    ASSERT_TRUE(WaitUsable());
    for (platform::Animator* a : view->TitleChangeAnim()) a->speed = 1;
    Touch(view->GetLanguageButton());
    ASSERT_TRUE(WaitUsable(FramesOf(1)));
    ExpectEdition(GameVersion::Wtb);
}

TEST_F(TitleSelectEditionTest, EventsOfTheHiddenOrientationAreIgnoredAndTheEndRunsTheCallbackOnce)
{
    ClearSome();
    ReachTitleSelect();
    for (platform::Animator* a : view->TitleChangeAnim()) a->speed = 0;  // the test raises the events
    int ends = 0;
    view->SetGameVersion(GameVersion::Qrn, [&] { ++ends; });
    auto receiver = [&](O o, int i) {
        return view->GetTitleChangeAnim(o)[static_cast<std::size_t>(i)]
            ->GetGameObject()
            ->GetComponent<TitleSelectView::AnimationEventReceiver>();
    };
    ASSERT_NE(receiver(O::Portrait, 0), nullptr);
    EXPECT_EQ(receiver(O::Portrait, 0)->screenOrientation, O::Portrait);
    // On a wide screen the portrait copy's events do nothing.
    receiver(O::Portrait, 0)->AnimationEvent("LanguageOutEnd");
    receiver(O::Portrait, 0)->AnimationEvent("LanguageChangeEnd");
    EXPECT_TRUE(view->IsLanguageChanging());
    EXPECT_EQ(ends, 0);
    for (SpriteList* s : view->LanguageImage()) EXPECT_TRUE(Shows(s, 0));  // still the old edition's picture
    receiver(O::Landscape, 0)->AnimationEvent("LanguageOutEnd");
    for (SpriteList* s : view->LanguageImage()) EXPECT_TRUE(Shows(s, 1));
    // Every landscape animator reports the end: one end.
    for (int i = 0; i < 3; ++i) receiver(O::Landscape, i)->AnimationEvent("LanguageChangeEnd");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view->IsLanguageChanging());
    ExpectEdition(GameVersion::Qrn);
    ASSERT_TRUE(Seconds(3.5));
    EXPECT_EQ(ends, 1);  // not again when the 3 s are up
    // An unknown event and a flash without callbacks change nothing.
    receiver(O::Landscape, 0)->AnimationEvent("Something");
    receiver(O::Landscape, 0)->AnimationEvent("FlashIn");
    EXPECT_EQ(ends, 1);
}

TEST_F(TitleSelectEditionTest, AnEndOnlyFromTheHiddenOrientationAfterARotationEndsTheChangeInThreeSeconds)
{
    ClearSome();
    ReachTitleSelect();
    // Only the landscape copy animates; the screen turns to portrait before its end.
    for (platform::Animator* a : view->GetTitleChangeAnim(O::Portrait)) a->speed = 0;
    Touch(view->GetLanguageButton());
    application->GetBackend().Resize(108, 192);
    ASSERT_TRUE(Frames(1));
    ASSERT_EQ(SystemManager::GetScreenOrientation(), O::Portrait);
    ASSERT_TRUE(Seconds(1.5));
    EXPECT_TRUE(view->IsLanguageChanging());
    ASSERT_GE(StepUntil([&] { return view->IsInteractable(); }, FramesOf(2)), 0);
    ExpectEdition(GameVersion::Qrn);
}

}  // namespace
