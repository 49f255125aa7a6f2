/*
 * Drives GameScreenManager one engine frame at a time and compares the exact order of the steps
 * its screens go through. The TraceScreen objects write "name.Step" entries into one shared trace,
 * and Frame empties it, runs a frame and returns what that frame added. A test slows a screen with
 * wait counters such as readWaits or endWaits, or acts from inside a step through onStep. What the
 * trace can't show is read from the manager's containers, which a screen has only while it is
 * open.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/ViewManager.h"
#include "frame/FadeView.h"
#include "frame/LoadingView.h"
#include "frame/TransitionView.h"

namespace {

using Trace = std::vector<std::string>;
using State = GameScreenManager::eScreenState;

class ScreenManagerTest : public FrameFixture {
protected:
    void SetUp() override { Boot(); }

    // Makes a screen without opening it, for tests that pass it on to AddScreen or ChangeScreen.
    std::shared_ptr<TraceScreen> Make(const std::string& name)
    {
        return std::make_shared<TraceScreen>(name, trace);
    }
    // No step has run when this returns: Initialize comes in the next frame, so a test can still
    // set waits, views or onStep on the result.
    std::shared_ptr<TraceScreen> Open(const std::string& name)
    {
        auto s = Make(name);
        GameScreenManager::OpenScreen(s);
        return s;
    }
    Trace Take()
    {
        Trace t = trace;
        trace.clear();
        return t;
    }
    // The trace of one more frame.
    Trace Frame()
    {
        // Drops what was recorded since the last frame, so that the result holds this frame's
        // entries alone.
        trace.clear();
        engine->RunFrame();
        return Take();
    }
    // Needs an open screen: GetScreenContainer gives null for one that has gone, and the result is
    // used unchecked. IsOpen is the test for that.
    State StateOf(const GameScreenBase& s) { return Screens().GetScreenContainer(&s)->m_state; }
    bool IsOpen(const GameScreenBase& s) { return Screens().GetScreenContainer(&s) != nullptr; }

    Trace trace;
};

TEST_F(ScreenManagerTest, AScreenThatNeverWaitsRunsFromInitToUpdateInItsFirstFrame)
{
    Open("a");
    EXPECT_EQ(Frame(), (Trace{"a.Initialize", "a.Read", "a.ReadWait", "a.Load", "a.LoadWait", "a.Start",
                              "a.StartWait", "a.UpdateFirst", "a.Update", "a.After"}));
    EXPECT_EQ(Frame(), (Trace{"a.Update", "a.After"}));
}

TEST_F(ScreenManagerTest, WaitsHoldTheScreenOneFrameEach)
{
    auto a = Open("a");
    a->readWaits = 1;
    // A count of n gives n + 1 calls of the wait step, the last of which lets the screen go on.
    // With 2, StartWait shows up in the second, third and fourth frame, and UpdateFirst follows it
    // in the fourth.
    a->startWaits = 2;
    EXPECT_EQ(Frame(), (Trace{"a.Initialize", "a.Read", "a.ReadWait", "a.After"}));
    EXPECT_EQ(Frame(), (Trace{"a.ReadWait", "a.Load", "a.LoadWait", "a.Start", "a.StartWait", "a.After"}));
    EXPECT_EQ(StateOf(*a), State::StartWait);
    EXPECT_EQ(Frame(), (Trace{"a.StartWait", "a.After"}));
    EXPECT_EQ(Frame(), (Trace{"a.StartWait", "a.UpdateFirst", "a.Update", "a.After"}));
}

TEST_F(ScreenManagerTest, CloseRunsTheEndPhaseRequestDeadSkipsIt)
{
    auto closing = Open("c");
    auto killed = Open("k");
    Frame();
    // Two waits make three EndWait calls, one a frame, and Release follows the third in the same
    // frame.
    closing->endWaits = 2;
    closing->CloseScreen();
    killed->RequestDead();  // before the walk: released in this same frame
    EXPECT_EQ(Frame(), (Trace{"c.End", "c.EndWait", "k.Release"}));
    EXPECT_FALSE(IsOpen(*killed));
    EXPECT_EQ(Frame(), (Trace{"c.EndWait"}));
    EXPECT_EQ(Frame(), (Trace{"c.EndWait", "c.Release"}));
    EXPECT_EQ(Screens().ScreenCount(), 0);
}

TEST_F(ScreenManagerTest, ReplacedScreenEndsBeforeItsSuccessorStarts)
{
    // Changing screens from Start: the old one goes within the frame and the
    // new one, later in the same walk, starts in that frame too.
    auto a = Open("a");
    // The lambda refers to the local variable a and holds no shared_ptr of its own, so the screen
    // doesn't keep itself alive through onStep.
    a->onStep = [&](const std::string& step) {
        if (step == "Start") a->ChangeScreen(Make("b"));
    };
    Trace t = Frame();
    EXPECT_EQ(t, (Trace{"a.Initialize", "a.Read", "a.ReadWait", "a.Load", "a.LoadWait", "a.Start", "a.StartWait",
                        "a.End", "a.EndWait", "a.Release", "b.Initialize", "b.Read", "b.ReadWait", "b.Load",
                        "b.LoadWait", "b.Start", "b.StartWait", "b.UpdateFirst", "b.Update", "b.After"}));

    // With a slow end phase the successor loads, then waits for it.
    auto c = Screens().Containers().front()->m_screen;
    auto d = Make("d");
    a.reset();
    // b was made inside the lambda, so it is fetched from its container, which holds the base
    // type; endWaits needs the cast. One wait gives two EndWait calls: d loads during the first
    // frame, stops in WaitBeforeScreen, and starts in the second, after b.Release.
    std::static_pointer_cast<TraceScreen>(c)->endWaits = 1;
    c->ChangeScreen(d);
    EXPECT_EQ(Frame(), (Trace{"b.End", "b.EndWait", "d.Initialize", "d.Read", "d.ReadWait", "d.Load", "d.LoadWait",
                              "d.After"}));
    EXPECT_EQ(StateOf(*d), State::WaitBeforeScreen);
    EXPECT_EQ(Frame(), (Trace{"b.EndWait", "b.Release", "d.Start", "d.StartWait", "d.UpdateFirst", "d.Update",
                              "d.After"}));
}

TEST_F(ScreenManagerTest, ParentClosedUnderADialogIsReleasedAfterIt)
{
    auto parent = Open("p");
    Frame();
    auto dialog = Make("d");
    parent->AddScreen(dialog, [&] {
        trace.push_back("callback");
        EXPECT_TRUE(IsOpen(*parent));
        // The parent has finished its end phase and is in the Release state, but its Release step
        // has not run: it is still open while the callback of its child runs.
        EXPECT_EQ(StateOf(*parent), State::Release);
    });
    Frame();
    dialog->endWaits = 5;  // never reached: a child of a releasing parent skips its end phase
    parent->CloseScreen();
    // The parent comes first in the walk and finds its child still open, so it stays. The child
    // goes later in the same walk, and the parent's own Release has to wait for the next frame.
    EXPECT_EQ(Frame(), (Trace{"p.End", "p.EndWait", "d.Release", "callback"}));
    EXPECT_TRUE(IsOpen(*parent));
    EXPECT_EQ(Frame(), (Trace{"p.Release"}));
    EXPECT_FALSE(IsOpen(*parent));

    // While the parent's end phase runs, the child keeps running.
    auto p2 = Open("p2");
    Frame();
    auto child = Make("c2");
    p2->AddScreen(child, [&] { trace.push_back("callback2"); });
    Frame();
    // One wait keeps the parent in its end phase for the whole first frame, so the child still
    // gets Update and After. In the second frame the parent reaches Release and the child is
    // released without End.
    p2->endWaits = 1;
    p2->CloseScreen();
    EXPECT_EQ(Frame(), (Trace{"p2.End", "p2.EndWait", "c2.Update", "c2.After"}));
    EXPECT_EQ(Frame(), (Trace{"p2.EndWait", "c2.Release", "callback2"}));
    EXPECT_EQ(Frame(), (Trace{"p2.Release"}));
}

TEST_F(ScreenManagerTest, EndCallbackRunsAfterTheChildsReleaseAndViewUnbinding)
{
    auto parent = Open("p");
    auto child = Make("c");
    child->views = {ViewTypeOf<LoadingView>()};
    Frame();
    parent->AddScreen(child, [&] {
        trace.push_back("callback");
        // Checked inside the callback, because a check after the frame could not tell whether the
        // view was unbound before or after the callback ran.
        EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<LoadingView>()), 0);
    });
    Frame();
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<LoadingView>()), 1);
    child->CloseScreen();
    // p.After comes last although p.Update came first: the After steps run once the walk over the
    // screens is over, and the released child gets none.
    EXPECT_EQ(Frame(), (Trace{"p.Update", "c.End", "c.EndWait", "c.Release", "callback", "p.After"}));
}

TEST_F(ScreenManagerTest, LanguageNoticesSkipScreensWaitingInRelease)
{
    auto loading = Open("loading");
    // Far more waits than the test has frames, so this screen is still loading when the language
    // changes. The same count holds "ending" in its end phase.
    loading->loadWaits = 100;
    auto ending = Open("ending");
    auto parent = Open("parent");
    Frame();
    parent->AddScreen(Make("child"));
    Frame();
    ending->endWaits = 100;
    ending->CloseScreen();
    parent->CloseScreen();
    Frame();  // the child went in this walk; the parent waits in Release until the next
    ASSERT_EQ(StateOf(*parent), State::Release);
    trace.clear();
    // The notice goes out within this call, with no frame run. A loading screen and one in its end
    // phase both get it; the parent, already in Release, does not.
    Screens().ChangeLanguage(SystemSave::Language::English);
    EXPECT_EQ(Take(), (Trace{"loading.OnChangeLanguage", "ending.OnChangeLanguage"}));
}

TEST_F(ScreenManagerTest, AfterSkipsDeadScreensAndShutdownRunsNoStep)
{
    auto a = Open("a");
    Frame();
    a->endWaits = 10;
    a->CloseScreen();
    EXPECT_EQ(Frame(), (Trace{"a.End", "a.EndWait"}));  // no After while ending
    // The screen is still in its end phase here. Frame left the trace empty, so an EndWait or
    // Release step run by the shutdown would show up in Take.
    GameScreenManager::Release();
    EXPECT_TRUE(Take().empty());
    // Puts a manager back in place of the released one before the fixture is torn down.
    GameScreenManager::Create();
}

TEST_F(ScreenManagerTest, AnErrorInAStepEndsTheWalkAndTheNextFrameStartsAgain)
{
    auto a = Open("a");
    auto b = Open("b");
    Frame();
    int failures = 1;
    a->onStep = [&](const std::string& step) {
        // The counter goes down on Update steps alone, since && stops at other names. The first
        // Update sees 1 and throws, the next sees 0 and passes.
        if (step == "Update" && failures-- > 0) throw std::runtime_error("update failed");
    };
    EXPECT_EQ(Frame(), (Trace{"a.Update"}));  // b not advanced, no After
    EXPECT_EQ(engine->ExceptionCount(), 1);
    EXPECT_EQ(Frame(), (Trace{"a.Update", "b.Update", "a.After", "b.After"}));
}

TEST_F(ScreenManagerTest, AReleaseErrorIsDroppedAndTheCallbackStillRuns)
{
    auto parent = Open("p");
    Frame();
    auto child = Make("c");
    int callbacks = 0;
    parent->AddScreen(child, [&] { ++callbacks; });
    Frame();
    child->onStep = [](const std::string& step) {
        // Unlike the error thrown from Update in the test above, this one never reaches the
        // engine's exception count, which stays 0.
        if (step == "Release") throw std::runtime_error("release failed");
    };
    child->RequestDead();
    Frame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(IsOpen(*child));
    EXPECT_EQ(engine->ExceptionCount(), 0);
}

TEST_F(ScreenManagerTest, ARaisingEndCallbackRunsOnceAndItsScreenStillGoes)
{
    auto parent = Open("p");
    Frame();
    auto child = Make("c");
    int callbacks = 0;
    parent->AddScreen(child, [&] {
        // Counted before the throw, so that a second call after the failure would make the count
        // 2.
        ++callbacks;
        throw std::runtime_error("callback failed");
    });
    Frame();
    child->RequestDead();
    trace.clear();
    // Frames and not Frame, which empties the trace every time: the count of c.Release has to span
    // all three frames.
    Frames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c.Release"), 1);
    EXPECT_FALSE(IsOpen(*child));
    // An assertion that ends the test, because the next line reads through m_childScreen. The list
    // itself stays after its last child has gone, but empty.
    ASSERT_TRUE(Screens().GetScreenContainer(parent.get())->m_childScreen);
    EXPECT_TRUE(Screens().GetScreenContainer(parent.get())->m_childScreen->empty());
    EXPECT_EQ(engine->ExceptionCount(), 1);
}

TEST_F(ScreenManagerTest, DeathDuringTheLoadingStepsGoesThroughStartButNotUpdateFirst)
{
    auto a = Open("a");
    a->onStep = [&](const std::string& step) {
        // The close is not acted on at once: LoadWait, Start and StartWait still run, and End
        // takes the place of UpdateFirst. Without waits all of this fits into one frame.
        if (step == "Load") a->CloseScreen();
    };
    EXPECT_EQ(Frame(), (Trace{"a.Initialize", "a.Read", "a.ReadWait", "a.Load", "a.LoadWait", "a.Start",
                              "a.StartWait", "a.End", "a.EndWait", "a.Release"}));
}

TEST_F(ScreenManagerTest, BeforeScreenOrParentThatIsNotOpenIsIgnored)
{
    auto stranger = Make("stranger");
    auto s = Make("s");
    // The stranger exists but was never opened, so it has no container to link to. Both links come
    // out null, and s reaches Update in its first frame instead of waiting for a screen that will
    // never end.
    GameScreenManager::OpenScreen(s, stranger.get(), stranger.get(), {});
    EXPECT_EQ(Screens().GetScreenContainer(s.get())->m_beforeScreen, nullptr);
    EXPECT_EQ(Screens().GetScreenContainer(s.get())->m_parentScreen, nullptr);
    Frame();
    EXPECT_EQ(StateOf(*s), State::Update);
}

TEST_F(ScreenManagerTest, ViewsAreBoundPerScreenAndOnlyOnce)
{
    auto a = Open("a");
    a->views = {ViewTypeOf<FadeView>(), ViewTypeOf<LoadingView>()};
    auto b = Open("b");
    b->views = {ViewTypeOf<FadeView>()};
    Frame();
    EXPECT_EQ(a->GetView<FadeView>(), b->GetView<FadeView>());  // shared through the view manager
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<FadeView>()), 2);
    // There is one view object, but its load count rises with each of the two screens that bind
    // it.
    EXPECT_EQ(a->GetView<FadeView>()->LoadCount(), 2);
    Frame();  // the layout arrives from the asset loader
    EXPECT_NE(a->GetView<FadeView>()->RootObject(), nullptr);

    auto twice = Open("twice");
    twice->views = {ViewTypeOf<TransitionView>(), ViewTypeOf<TransitionView>()};
    Frame();
    // The second bind of the same type within one screen raises an error, which the engine counts.
    // The first bind stays in force, hence the bind count of 1 below.
    EXPECT_EQ(engine->ExceptionCount(), 1);
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<TransitionView>()), 1);  // the second bind never happened

    a->RequestDead();
    b->RequestDead();
    Frame();
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<FadeView>()), 0);
    // A bind count of 0 does not remove the view: the view manager still has it.
    EXPECT_TRUE(ViewManager::IsExist(ViewTypeOf<FadeView>()));
}

TEST_F(ScreenManagerTest, QuitAndPauseReachEveryScreenWhateverItsState)
{
    Open("r");
    Frame();
    auto loading = Open("l");
    loading->readWaits = 100;
    Frame();
    backend->Pause();
    // The pausing frame brings the notices and no step at all. The resuming frame brings its
    // notices first and then a normal walk.
    EXPECT_EQ(Frame(), (Trace{"r.Pause", "l.Pause"}));
    backend->Resume();
    EXPECT_EQ(Frame(), (Trace{"r.Resume", "l.Resume", "r.Update", "l.ReadWait", "r.After", "l.After"}));
    backend->Quit();
    Trace t = Frame();
    EXPECT_FALSE(engine->IsRunning());
    // Just the end of the trace is compared; what the frame recorded before the quit notices is
    // left open.
    EXPECT_EQ(Trace(t.end() - 2, t.end()), (Trace{"r.Quit", "l.Quit"}));  // and no screen step after them
}

}  // namespace
