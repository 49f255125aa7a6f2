// The three dialogs in the running application: a dialog whose layout did
// not load answers at once instead of holding the shared view, and the
// stand-in texts they show follow the language.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/ScrollDialog.h"
#include "frame/SubMenu.h"
#include "frame/SystemManager.h"
#include "save/SaveDataManager.h"

namespace {

using Id = DialogButtonId;
using O = SystemManager::ScreenOrientation;

// Runs every kind of dialog in the booted application, first with its layout failing to load and
// then with it restored, and in a second test changes the language under two open dialogs. Kinds
// supplies a table of closures, so one test body can open, await and touch dialogs of different
// types, and each answer becomes a string so that they compare alike. The scroll member is shared
// state: Scroll fills it, the closures read it, and the loop clears it together with the
// application before the next kind boots.
std::string IdName(Id id)
{
    switch (id) {
    case Id::None: return "None";
    case Id::Positive: return "Positive";
    case Id::Negative: return "Negative";
    case Id::BackButton: return "BackButton";
    case Id::Custom0: return "Custom0";
    case Id::Custom1: return "Custom1";
    }
    return "?";
}

class DialogsInAppTest : public AppFixture {
protected:
    using Answers = std::vector<std::string>;

    // One kind of dialog: its layout, how to open one (the answer lands in
    // `answers`), whether one is up and taking input, and the control a
    // user would touch to answer it positively.
    struct Kind {
        std::string what;
        // Serves both to inject the failure and to build the expected error text, so it has to be
        // the exact asset name.
        std::string layout;
        std::function<void(DialogsInAppTest&, Answers&)> open;
        // What the caller hears if the dialog could never be shown. It varies by kind: Negative
        // for the two-button sets, the sole button's id where there is one, the back button's id
        // in a custom set, and None if nothing suits.
        std::string answerWithoutLayout;
        // May return null while the dialog has no view yet, so callers test the result before
        // using it.
        std::function<ViewBase*(DialogsInAppTest&)> view;
        // To be called once the view is up, since the closures reach through it without a check.
        std::function<const platform::Component*(DialogsInAppTest&)> control;
        std::string answerByTouch;
    };

    static void Modal(DialogButtonSet set, std::optional<std::vector<DialogButton>> custom, Answers& answers)
    {
        DialogScreen::CreateDialog(nullptr, "Title", "Text", set, std::move(custom),
                                   [&answers](Id id) { answers.push_back("answer " + IdName(id)); });
    }
    static std::shared_ptr<SubMenuWork> ListWork()
    {
        auto work = std::make_shared<SubMenuWork>();
        work->title = std::make_shared<StringTextObject>("Pick");
        for (const char* row : {"one", "two", "three"}) work->buttons.push_back(std::make_shared<StringTextObject>(row));
        // Starts on row 1, so that backing out reports 1 and a touch on row 2 gives a different
        // number.
        work->selectIndex = 1;
        return work;
    }
    static void List(Answers& answers)
    {
        auto work = ListWork();
        // The closure shares ownership of the work object, because the result is read from it
        // after the screen has closed. The answers vector is held by reference and must outlive
        // the screen.
        GameScreenManager::OpenScreen(std::make_shared<SubMenuScreen>(work), nullptr, nullptr, [work, &answers] {
            // Touching row 2 gives "picked 2"; leaving by the back button gives "backed out 1",
            // the untouched starting row.
            answers.push_back((work->isDecide ? "picked " : "backed out ") + std::to_string(work->selectIndex));
        });
    }
    void Scroll(Answers& answers)
    {
        // The member keeps the latest screen because its view is reached through the screen
        // itself. A second call replaces it, and the earlier screen then lives on only through its
        // other owners.
        scroll = std::make_shared<ScrollDialogScreen>(std::make_shared<StringTextObject>("Title"),
                                                      std::make_shared<StringTextObject>("Body"),
                                                      ScrollDialogView::TextSize::Small);
        GameScreenManager::OpenScreen(scroll, nullptr, nullptr, [&answers] { answers.push_back("closed"); });
    }

    // The closures take the test as an argument instead of capturing it, so the table holds no
    // pointer to the fixture.
    std::vector<Kind> Kinds()
    {
        using B = SwitchButtonImage::Button;
        auto dialog = [](DialogsInAppTest& t) -> ViewBase* { return t.Shared<DialogView>().get(); };
        auto modalButton = [](int index) {
            return [index](DialogsInAppTest& t) -> const platform::Component* {
                const auto& buttons = t.Shared<DialogView>()->GetButton();
                // An index past the list gives null instead of reading beyond its end.
                return index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)] : nullptr;
            };
        };
        auto modal = [](DialogButtonSet set, std::optional<std::vector<DialogButton>> custom = std::nullopt) {
            // Each kind is opened three times, so the closure keeps its own set and buttons and
            // hands Modal a copy on every call.
            return [set, custom](DialogsInAppTest&, Answers& answers) { Modal(set, custom, answers); };
        };
        // The back button stands second, so the expected Custom1 shows that it is found by its
        // kind and not by being first.
        const std::vector<DialogButton> backAndOther{{Id::Custom0, "other", B::X, MenuSeType::Decision},
                                                     {Id::Custom1, "back", B::B, MenuSeType::Cancel}};
        const std::vector<DialogButton> onlyOne{{Id::Custom0, "only", B::X, MenuSeType::Decision}};
        // Two buttons and neither a back button: no choice stands out, so the answer without a
        // layout is None.
        const std::vector<DialogButton> twoWithoutBack{{Id::Custom0, "a", B::X, MenuSeType::Decision},
                                                       {Id::Custom1, "b", B::Y, MenuSeType::Decision}};
        return {
            {"yes/no", "UI/Dialog", modal(DialogButtonSet::YesNo), "answer Negative", dialog, modalButton(1),
             "answer Positive"},
            {"decide/cancel", "UI/Dialog", modal(DialogButtonSet::DecideCancel), "answer Negative", dialog,
             modalButton(1), "answer Positive"},
            {"ok", "UI/Dialog", modal(DialogButtonSet::Ok), "answer Positive", dialog, modalButton(0),
             "answer Positive"},
            {"custom with a back button", "UI/Dialog", modal(DialogButtonSet::Custom, backAndOther), "answer Custom1",
             dialog, modalButton(0), "answer Custom0"},
            {"custom with one button", "UI/Dialog", modal(DialogButtonSet::Custom, onlyOne), "answer Custom0", dialog,
             modalButton(0), "answer Custom0"},
            {"custom, two and no back", "UI/Dialog", modal(DialogButtonSet::Custom, twoWithoutBack), "answer None",
             dialog, modalButton(1), "answer Custom1"},
            {"pick-one list", "UI/SubMenu", [](DialogsInAppTest&, Answers& a) { List(a); }, "backed out 1",
             [](DialogsInAppTest& t) -> ViewBase* { return t.Shared<SubMenuView>().get(); },
             [](DialogsInAppTest& t) -> const platform::Component* {
                 return t.Shared<SubMenuView>()->GetMenuButton(2, SystemManager::GetScreenOrientation());
             },
             "picked 2"},
            {"scrolling text", "UI/ScrollDialog", [](DialogsInAppTest& t, Answers& a) { t.Scroll(a); }, "closed",
             [](DialogsInAppTest& t) -> ViewBase* { return t.scroll ? t.scroll->View().get() : nullptr; },
             [](DialogsInAppTest& t) -> const platform::Component* { return t.scroll->View()->GetCloseButton(); },
             "closed"},
        };
    }

    std::shared_ptr<ScrollDialogScreen> scroll;
};

TEST_F(DialogsInAppTest, ADialogOverAMissingLayoutAnswersAtOnceAndTheNextOneIsAnsweredAsUsual)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        // Set before Boot, so no load of this layout can succeed until the failures are cleared.
        platform::AssetLoader::InjectFailure(kind.layout);
        testing::internal::CaptureStderr();
        Boot();
        Answers answers;
        kind.open(*this, answers);
        kind.open(*this, answers);  // behind the first, on the same view
        const int frames = StepUntil([&] { return answers.size() >= 2; });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_LE(frames, 4);  // at once: no in- or out-animation, no waiting for the user
        // The second answer shows that the first dialog gave up its place on the view although it
        // never appeared.
        EXPECT_EQ(answers, (Answers{kind.answerWithoutLayout, kind.answerWithoutLayout}));
        EXPECT_NE(err.find("the dialog layout \"" + kind.layout + "\" is not loaded"), std::string::npos) << err;

        // The layout is back: the next dialog loads it, comes up and takes a touch.
        platform::AssetLoader::ClearInjectedFailures();
        answers.clear();
        kind.open(*this, answers);
        // The view is fetched anew on each step, because it may not exist until the layout has
        // loaded.
        StepUntil([&] {
            ViewBase* view = kind.view(*this);
            return view && view->IsInteractable();
        });
        ViewBase* view = kind.view(*this);
        ASSERT_NE(view, nullptr);
        // Stops the test here if the dialog did not come up, before the touch reaches into its
        // view.
        ASSERT_TRUE(view->IsInteractable());
        EXPECT_TRUE(view->RootObject()->GetActiveSelf());
        Touch(kind.control(*this));
        StepUntil([&] { return !answers.empty(); });
        EXPECT_EQ(answers, Answers{kind.answerByTouch});
        EXPECT_EQ(OpenCount("DialogScreen") + OpenCount("SubMenuScreen") + OpenCount("ScrollDialogScreen"), 0);
        EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
        // The test's own reference to the screen goes first, then the application it ran in; the
        // next kind boots a new one.
        scroll.reset();
        application.reset();
    }
}

TEST_F(DialogsInAppTest, TheListsBackButtonAndTheTextDialogsCloseButtonSpeakTheLanguage)
{
    Boot({.width = 480, .height = 270, .language = platform::SystemLanguage::Japanese});
    Answers answers;
    List(answers);
    Scroll(answers);
    // The text dialog's view can still be null in the first steps, so it is tested before it is
    // asked anything.
    StepUntil([&] { return Shared<SubMenuView>()->IsInteractable() && scroll->View() && scroll->View()->IsInteractable(); });
    // The same view object is read before and after the switch, which shows that the open dialog's
    // texts change in place.
    auto list = Shared<SubMenuView>();
    // Each orientation has its own buttons, so both need checking even though just one is
    // displayed.
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(list->GetBackButton(o)->GetGameObject()->GetComponentInChildren<platform::ui::Text>()->text, "戻る");
        EXPECT_EQ(scroll->View()->GetCloseButton(o)->GetGameObject()->GetComponentInChildren<platform::ui::Text>()->text,
                  "閉じる");
    }

    // Switched to English while they are open.
    SaveDataManager::SystemSaveData()->Language = SystemSave::Language::English;
    // The new table has to be read before the shown texts are refreshed; until then the old table
    // goes on answering and the refresh would find Japanese again.
    AwaitablePtr change = MessageManager::ChangeLanguage(SystemSave::Language::English);
    StepUntil([&] { return change->IsCompleted(); });
    SystemManager::ChangeLanguage();
    for (O o : {O::Landscape, O::Portrait}) {
        EXPECT_EQ(list->GetBackButton(o)->GetGameObject()->GetComponentInChildren<platform::ui::Text>()->text, "Back");
        EXPECT_EQ(scroll->View()->GetCloseButton(o)->GetGameObject()->GetComponentInChildren<platform::ui::Text>()->text,
                  "Close");
    }
    Touch(scroll->View()->GetCloseButton());  // the text dialog is on top
    StepUntil([&] { return !answers.empty(); });
    // Touched only after the text dialog has answered, since that dialog lay over the list.
    Touch(list->GetBackButton());
    StepUntil([&] { return answers.size() >= 2; });
    EXPECT_EQ(answers, (Answers{"closed", "backed out 1"}));
}

}  // namespace
