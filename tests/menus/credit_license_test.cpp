// The credits and the licence screens in the running application, opened
// over the boot logos: the text asset by address, the exact body, the
// animations, the close button, a text that does not load, the handles.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "MenusFixture.h"
#include "frame/MenuSoundView.h"
#include "frame/MessageManager.h"
#include "menus/CreditScreen.h"
#include "menus/LicenseScreen.h"
#include "menus/LogoScreen.h"

namespace {

using Size = ScrollDialogView::TextSize;
using State = GameScreenManager::eScreenState;

// Reads in binary mode so that the bytes, line feeds included, compare exactly with what a screen
// holds. A file that cannot be opened gives an empty string.
std::string AssetText(const std::string& address)
{
    std::ifstream in(std::string(GB_SOURCE_DIR "/assets/") + address + ".txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts a line feed between neighbouring blocks, none before the first or after the last: {"a",
// "b"} gives "a\nb", {"a", ""} gives "a\n" and an empty list gives "".
std::string Joined(const std::vector<std::string>& blocks)
{
    std::string all;
    for (std::size_t i = 0; i < blocks.size(); ++i) all += (i ? "\n" : "") + blocks[i];
    return all;
}

// Each test boots with SetUpApp, opens a screen over the logos with OpenScreen and steps frames
// until StateOf, Interactable or `closed` shows the point it waits for. The helpers are public
// because the in-animation test calls them through a CreditLicenseTest&, which a test class
// derived from this one could not do with protected members.
class CreditLicenseTest : public MenusFixture {
public:
    // Boots and lets the logos settle (their layout loaded).
    void SetUpApp(SystemSave::Language language = SystemSave::Language::English)
    {
        // The language goes into the record in memory after the boot, so a test must call this
        // before OpenScreen for the screen to load in that language.
        Boot();
        ASSERT_TRUE(Frames(10));
        SaveDataManager::SystemSaveData()->Language = language;
    }
    // The caller shares ownership of the screen, so its body and view can still be asked for while
    // the manager works on it. The last argument counts closings in the fixture.
    template <class TScreen>
    std::shared_ptr<TScreen> OpenScreen()
    {
        auto screen = std::make_shared<TScreen>();
        GameScreenManager::OpenScreen(screen, nullptr, nullptr, [this] { ++closed; });
        return screen;
    }
    // Finds the container by the screen's identity, not its type. Without one the result is
    // nullopt, which orders below every state, so a wait such as `StateOf(s) >= State::StartWait`
    // simply stays false.
    std::optional<State> StateOf(const GameScreenBase& screen)
    {
        for (const auto& c : GameScreenManager::instance()->Containers())
            if (c->m_screen.get() == &screen) return c->m_state;
        return std::nullopt;
    }
    // Polled from the first frame after opening, when there may be no view yet; the null check
    // makes that count as not interactable.
    bool Interactable(const TextAssetDialogScreen& screen)
    {
        return screen.View() && screen.View()->IsInteractable();
    }
    // SetUpApp does not reset this count. A test that waits for `closed > 0` in a loop has to zero
    // it between rounds.
    int closed = 0;
};

// Changes the saved language once loading has begun: address and body must still belong to the
// language set before the screen opened.
TEST_F(CreditLicenseTest, TheCreditsTakeTheTextOfTheLanguageSavedWhenTheScreenLoads)
{
    struct Case {
        SystemSave::Language atLoad, afterwards;
        const char* address;
    };
    const Case cases[] = {
        {SystemSave::Language::English, SystemSave::Language::Japanese, "Credit/Credit_iOS_Android_E"},
        {SystemSave::Language::Japanese, SystemSave::Language::English, "Credit/Credit_iOS_Android_J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        SetUpApp(c.atLoad);
        auto credits = OpenScreen<CreditScreen>();
        // The comparison is >=, so a screen that passes through LoadWait within one frame is still
        // noticed.
        ASSERT_GE(StepUntil([&] { return StateOf(*credits) >= State::LoadWait; }), 0);
        SaveDataManager::SystemSaveData()->Language = c.afterwards;  // too late to count
        ASSERT_GE(StepUntil([&] { return Interactable(*credits); }), 0);
        EXPECT_EQ(credits->TextAddress(), c.address);
        const std::string text = AssetText(c.address);
        ASSERT_FALSE(text.empty());
        // The body is the file with one line feed added at each end, whatever the file itself ends
        // with: "a\n" becomes "\na\n\n".
        EXPECT_EQ(credits->Body(), "\n" + text + "\n");
        // Medium: the lines spread over the blocks, in order.
        EXPECT_EQ(credits->View()->GetTextSize(), Size::Medium);
        // Joining the blocks with line feeds must give the body back, which shows that no line was
        // lost, doubled or moved by the split.
        EXPECT_EQ(Joined(credits->View()->Blocks()), credits->Body());
        EXPECT_EQ(credits->View()->GetTitleText()->text, MessageManager::GetText(MenuMessage::Label::CREDIT_TITLE));
        // Ends this application so that the next case boots a new one.
        application.reset();
    }
    // The two differ in their first line only.
    const std::string j = AssetText("Credit/Credit_iOS_Android_J"), e = AssetText("Credit/Credit_iOS_Android_E");
    // This difference is what lets the body comparison above tell the two languages apart.
    EXPECT_NE(j.substr(0, j.find('\n')), e.substr(0, e.find('\n')));
    // Both remainders begin with the line feed itself. A text without one would make substr throw,
    // since find returns npos.
    EXPECT_EQ(j.substr(j.find('\n')), e.substr(e.find('\n')));
}

// Unlike the medium credits, the small size puts the whole body into one text object, so it is
// compared directly and not joined from blocks.
TEST_F(CreditLicenseTest, TheLicenceShowsItsWholeTextWithOneLineFeedBeforeAndOneAfter)
{
    SetUpApp();
    auto licence = OpenScreen<LicenseScreen>();
    ASSERT_GE(StepUntil([&] { return Interactable(*licence); }), 0);
    const std::string text = AssetText("Credit/License");
    ASSERT_EQ(text.back(), '\n');  // the file ends with a line feed: the body with two
    EXPECT_EQ(licence->Body(), "\n" + text + "\n");
    EXPECT_EQ(licence->View()->GetTextSize(), Size::Small);
    ASSERT_NE(licence->View()->GetTextSmall(), nullptr);
    EXPECT_EQ(licence->View()->GetTextSmall()->text, licence->Body());
    EXPECT_EQ(licence->View()->GetTitleText()->text, MessageManager::GetText(MenuMessage::Label::LICENSE_TITLE));
    // Long enough to scroll: taller than its viewport.
    const auto* content = licence->View()->GetContent();
    const auto* scroll = licence->View()->GetScrollRect();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(scroll, nullptr);
    // With a viewport 100 high the content must exceed 200, which leaves more than one full
    // viewport to scroll through.
    EXPECT_GT(content->Size().y, platform::ui::RectOf(scroll)->Size().y * 2);
}

TEST_F(CreditLicenseTest, TheCreditsInAnimationStartsOneFrameAfterTheStartTheLicencesAtIt)
{
    struct Case {
        const char* what;
        // One function type for both screens: each lambda's result converts to a pointer to the
        // common base.
        std::function<std::shared_ptr<TextAssetDialogScreen>(CreditLicenseTest&)> open;
        // Frames expected between the first one seen in StartWait or beyond and the first one with
        // the animation playing.
        int later;
    };
    const Case cases[] = {
        {"licence", [](CreditLicenseTest& t) { return t.OpenScreen<LicenseScreen>(); }, 0},
        {"credits", [](CreditLicenseTest& t) { return t.OpenScreen<CreditScreen>(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpApp();
        auto screen = c.open(*this);
        int started = -1, playing = -1;
        // Stops at the first playing frame, or after 60. If nothing plays, `playing` stays -1 and
        // the difference below is negative, which matches neither case.
        for (int i = 0; i < 60 && playing < 0; ++i) {
            ASSERT_TRUE(Frames(1));
            // Both checks follow the same step, so a start and an animation in one frame record
            // the same index: 12 and 12 give 0, 12 and 13 give 1.
            if (started < 0 && StateOf(*screen) >= State::StartWait) started = i;
            if (screen->View() && screen->View()->IsPlayAnim()) playing = i;
        }
        ASSERT_GE(started, 0);
        EXPECT_EQ(playing - started, c.later);
        application.reset();
    }
}

TEST_F(CreditLicenseTest, TheCloseButtonClosesOnceASecondClickDuringItsAnimationDoesNothing)
{
    SetUpApp();
    auto licence = OpenScreen<LicenseScreen>();
    ASSERT_GE(StepUntil([&] { return Interactable(*licence); }), 0);
    auto sound = Shared<MenuSoundView>();
    ASSERT_NE(sound, nullptr);
    // The name is taken from the sound view's own Cancel source, so the search below does not
    // depend on a name written here.
    const std::string cancel = sound->SeCancel()->GetGameObject()->GetName();
    // Every copy of the Cancel effect that plays.
    std::set<const platform::GameObject*> cancels;
    // Run after every step so that a copy which lives briefly is still seen. The set holds object
    // pointers, so one copy met in many frames counts once.
    auto count = [&] {
        platform::GameObject* root = sound->RootObject();
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i)->GetName() == cancel) cancels.insert(root->GetChild(i));
    };
    platform::ui::Button* close = licence->View()->GetCloseButton();
    Touch(close);
    count();
    // Input is locked by the first touch itself, before another frame is stepped here; the second
    // touch relies on that lock.
    EXPECT_FALSE(licence->View()->IsInteractable());
    Touch(close);  // while the button's animation plays
    count();
    ASSERT_GE(StepUntil([&] {
                  count();
                  return closed > 0;
              }),
              0);
    // Time for a second closing to show up, if the ignored touch had started one.
    ASSERT_TRUE(Frames(30));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cancels.size(), 1u);
    // The manager has let go of the screen although `licence` still holds the object.
    EXPECT_EQ(Open<LicenseScreen>(), nullptr);
}

// The key takes the same way out as the button: the close callback runs and the credits leave the
// manager.
TEST_F(CreditLicenseTest, TheBackKeyClosesToo)
{
    SetUpApp();
    auto credits = OpenScreen<CreditScreen>();
    ASSERT_GE(StepUntil([&] { return Interactable(*credits); }), 0);
    ASSERT_TRUE(BackKey());
    ASSERT_GE(StepUntil([&] { return closed > 0; }), 0);
    EXPECT_EQ(Open<CreditScreen>(), nullptr);
    EXPECT_NE(Open<LogoScreen>(), nullptr);  // the screen below goes on
}

TEST_F(CreditLicenseTest, ATextThatDoesNotLoadGivesTheTitleOverAnEmptyBodyAndTheScreenClosesAsUsual)
{
    SetUpApp();
    // The failure has to be in place before the screen opens, because the text is requested while
    // it loads.
    platform::AssetLoader::InjectFailure("Credit/License", "no such text");
    testing::internal::CaptureStderr();
    auto licence = OpenScreen<LicenseScreen>();
    ASSERT_GE(StepUntil([&] { return Interactable(*licence); }), 0);
    // Reading the captured text also ends the capture, so it comes after the wait, when the error
    // has been written.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("error: the text \"Credit/License\" did not load: no such text"), std::string::npos) << err;
    // Wholly empty: the two line feeds that surround a loaded text are not added here.
    EXPECT_EQ(licence->Body(), "");
    EXPECT_EQ(licence->View()->GetTextSmall()->text, "");
    EXPECT_EQ(licence->View()->GetTitleText()->text, MessageManager::GetText(MenuMessage::Label::LICENSE_TITLE));
    EXPECT_TRUE(licence->View()->RootObject()->GetActiveSelf());
    Touch(licence->View()->GetCloseButton());
    ASSERT_GE(StepUntil([&] { return closed > 0; }), 0);
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
}

TEST_F(CreditLicenseTest, NoAssetHandleIsLeftOnceTheScreenIsReleased)
{
    for (bool credits : {true, false}) {
        SCOPED_TRACE(credits ? "credits" : "licence");
        SetUpApp();
        // Taken once the logos have settled, so that their own handles are in both counts and
        // cancel out.
        const int before = platform::AssetLoader::LiveHandleCount();
        std::shared_ptr<TextAssetDialogScreen> screen;
        if (credits)
            screen = OpenScreen<CreditScreen>();
        else
            screen = OpenScreen<LicenseScreen>();
        ASSERT_GE(StepUntil([&] { return Interactable(*screen); }), 0);
        EXPECT_GT(platform::AssetLoader::LiveHandleCount(), before);  // the text and the layout
        Touch(screen->View()->GetCloseButton());
        ASSERT_GE(StepUntil([&] { return closed > 0; }), 0);
        // `screen` still owns the object here, so the handles are given back by the closing and
        // not by the destructor.
        EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), before);
        EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<ScrollDialogView>()), 0);
        // Without this the second round's wait for the closing would be satisfied at once by the
        // first round's count.
        closed = 0;
        application.reset();
    }
}

// Looping clips never report their end, so the waits for the in and the out animation can finish
// only by their time limit.
TEST_F(CreditLicenseTest, AnInOrOutClipThatNeverEndsHoldsTheScreenThreeSecondsAtMost)
{
    SetUpApp();
    auto credits = OpenScreen<CreditScreen>();
    // The credits start their in-clip a frame after the start: make the
    // clips of this opening's layout loop before that.
    ASSERT_GE(StepUntil([&] { return StateOf(*credits) >= State::StartWait; }), 0);
    // Kept only to show that at least one clip was changed; otherwise the timings below would
    // measure ordinary animations.
    std::vector<platform::AnimationClip*> clips;
    for (platform::Animation* a : credits->View()->InOutAnimation())
        for (const char* name : {DialogViewBase::InClip, DialogViewBase::OutClip})
            if (platform::AnimationClip* clip = a->GetClip(name); clip && !clip->loop) {
                clip->loop = true;
                clips.push_back(clip);
            }
    ASSERT_FALSE(clips.empty());
    // The limit of five seconds lies well above the expected three, so a screen that hangs fails
    // here instead of stepping on without end.
    const int in = StepUntil([&] { return Interactable(*credits); }, FramesOf(5));
    EXPECT_GE(in, FramesOf(2.9));
    EXPECT_LE(in, FramesOf(3.1));
    EXPECT_TRUE(credits->View()->IsPlayAnim());  // the clip still plays; the screen goes on
    Touch(credits->View()->GetCloseButton());
    const int out = StepUntil([&] { return closed > 0; }, FramesOf(5));
    EXPECT_GE(out, FramesOf(2.9));
    // The extra half second over the in-animation's bound is for the button's animation, which
    // plays before the out-clip.
    EXPECT_LE(out, FramesOf(3.6));  // with the close button's animation before
    // The clips were the layout instance's own: they went with it.
}

}  // namespace
