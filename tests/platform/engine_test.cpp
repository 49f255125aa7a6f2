/*
 * Checks the engine's life cycle, frame order, clock, input and screen on a headless backend,
 * without a window. Probe components add each notice they get to one shared trace, and the tests
 * compare that trace with the expected order. A test registers its scenes, calls Boot() and then
 * drives single frames with RunFrame(), while pauses, keys, touches and sizes are fed in through
 * the backend in between. Calls on the backend for pauses, keys and touches show their effect in
 * the next frame, not at once.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

using namespace platform;

namespace {

// Global, so that start hooks, scene functions and probes write to one sequence. The fixture's
// constructor empties it, which keeps notices of an earlier test out.
std::vector<std::string> g_trace;

// Records every notice it gets as "<tag>.<notice>".
class Probe : public Component {
public:
    explicit Probe(std::string tag, int order = 0) : m_tag(std::move(tag)), m_order(order) {}
    int ExecutionOrder() const override { return m_order; }
    // Lets a test act from inside a notice, for instance destroy an object, quit or throw.
    std::function<void(const std::string&)> onNotice;  // may throw

protected:
    // The names in the trace are partly shorter than the methods: AnimatorUpdate is logged as
    // "Animator", OnApplicationQuit as "Quit", and OnApplicationPause as "Pause" or "Resume"
    // depending on its argument.
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void AnimatorUpdate() override { Log("Animator"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Log("Quit"); }
    void OnRender(Renderer&) override { Log("Render"); }

private:
    void Log(const std::string& notice)
    {
        // Recorded before the callback runs, so a notice whose callback throws still stands in the
        // trace.
        g_trace.push_back(m_tag + "." + notice);
        if (onNotice) onNotice(notice);
    }
    std::string m_tag;
    int m_order;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        g_trace.clear();
        auto b = std::make_unique<HeadlessBackend>(HeadlessBackend::Options{.width = 400, .height = 800});
        // The pointer has to be taken before the move, which leaves `b` empty.
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
    }
    // The trace since the last call.
    std::vector<std::string> Take()
    {
        // Emptying the trace here lets each expectation list just the notices since the one
        // before. A call with an unused result serves to drop them.
        auto t = g_trace;
        g_trace.clear();
        return t;
    }
    using Trace = std::vector<std::string>;
    // Owned by the engine and valid as long as that engine lives. The clock test replaces the
    // engine and does not use this pointer afterwards.
    HeadlessBackend* backend;
    std::unique_ptr<Engine> engine;
};

TEST_F(EngineTest, StartHooksRunBeforeTheFirstSceneAndAFrameRunsThePhasesInOrder)
{
    // Hooks run inside Boot(), ahead of the scene function. The object made here is marked
    // persistent before its component is added.
    engine->AddStartHook([] {
        g_trace.push_back("hook");
        auto* sys = GameObject::Create("System");
        Engine::Current()->DontDestroyOnLoad(sys);
        sys->AddComponent<Probe>("sys", -100);
    });
    engine->RegisterScene("First", [] {
        g_trace.push_back("scene");
        GameObject::Create("A")->AddComponent<Probe>("a");
    });
    engine->Boot("First");
    EXPECT_EQ(Take(), (Trace{"hook", "sys.Awake", "sys.OnEnable", "scene", "a.Awake", "a.OnEnable"}));

    // Posted work runs inside the next frame, after the pause notices and before the first Start.
    engine->Post([] { g_trace.push_back("posted"); });
    // Both changes fall between two frames. Neither cancels the other: the notices arrive as a
    // pair, and the frame still does its full work.
    backend->Pause();
    backend->Resume();
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(Take(), (Trace{"sys.Pause", "a.Pause", "sys.Resume", "a.Resume", "posted", "sys.Start", "a.Start",
                             "sys.Update", "a.Update", "sys.Animator", "a.Animator", "sys.LateUpdate", "a.LateUpdate",
                             "sys.Render", "a.Render"}));
    // Start and the posted function belong to the first frame alone; the second one begins
    // directly with Update.
    ASSERT_TRUE(engine->RunFrame());
    EXPECT_EQ(Take(), (Trace{"sys.Update", "a.Update", "sys.Animator", "a.Animator", "sys.LateUpdate",
                             "a.LateUpdate", "sys.Render", "a.Render"}));
}

TEST_F(EngineTest, InactiveObjectsWakeOnFirstActivationAndNotifyEnableAndDisable)
{
    engine->RegisterScene("S", [] {});
    engine->Boot("S");
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    parent->SetActive(false);
    // The child is active itself but lies under an inactive parent, so even Awake is held back.
    Probe* probe = child->AddComponent<Probe>("c");
    EXPECT_TRUE(Take().empty());
    engine->RunFrame();
    EXPECT_TRUE(Take().empty());  // neither started nor updated while inactive

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c.Awake", "c.OnEnable"}));
    // Awake came with the first activation and is not repeated. Toggling the object or the
    // component gives the same pair of notices.
    child->SetActive(false);
    child->SetActive(true);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    EXPECT_EQ(Take(), (Trace{"c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
    engine->RunFrame();
    // Start is still outstanding after all the toggling and comes in the first frame that finds
    // the component active, ahead of its Update.
    EXPECT_EQ(Take().front(), "c.Start");

    // Moving under an inactive parent disables it.
    GameObject* hidden = GameObject::Create("H");
    hidden->SetActive(false);
    child->SetParent(hidden);
    EXPECT_EQ(Take(), (Trace{"c.OnDisable"}));
    // The child already lies under `hidden`, so this would close the hierarchy into a ring.
    EXPECT_THROW(hidden->SetParent(child), std::logic_error);
}

TEST_F(EngineTest, DeferredDestroyWaitsForTheEndOfTheFrameImmediateDoesNot)
{
    engine->RegisterScene("S", [] {});
    engine->Boot("S");
    GameObject* a = GameObject::Create("A");
    Probe* pa = a->AddComponent<Probe>("a");
    GameObject* b = GameObject::Create("B");
    GameObject* bChild = GameObject::Create("BC", b);
    b->AddComponent<Probe>("b");
    bChild->AddComponent<Probe>("bc");
    engine->RunFrame();
    Take();

    // Tests false once the probe is destroyed, whereas the plain pointer `pa` would dangle.
    Ref<Probe> ref(pa);
    // The object asks for its own destruction in the middle of its Update. It must live on to the
    // end of that phase and still get its LateUpdate.
    pa->onNotice = [&](const std::string& n) {
        if (n == "Update") Engine::Current()->Destroy(a);
    };
    engine->RunFrame();
    Trace t = Take();
    // Destroyed after the late updates, before rendering.
    EXPECT_EQ(t[0], "a.Update");
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.LateUpdate"), 1);
    auto late = std::find(t.begin(), t.end(), "bc.LateUpdate");
    auto disable = std::find(t.begin(), t.end(), "a.OnDisable");
    // Positions in the trace are compared: the late update of "bc", the last object made, comes
    // before "a" is disabled.
    EXPECT_LT(late, disable);
    EXPECT_EQ(*(disable + 1), "a.OnDestroy");
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine->FindRoot("A"), nullptr);

    engine->DestroyImmediate(b);  // children first, OnDisable before OnDestroy
    // Two passes over the tree: both objects are disabled first, and then both are destroyed, so
    // no OnDestroy runs while the other is still enabled.
    EXPECT_EQ(Take(), (Trace{"bc.OnDisable", "b.OnDisable", "bc.OnDestroy", "b.OnDestroy"}));
    EXPECT_EQ(engine->FindRoot("B"), nullptr);
}

TEST_F(EngineTest, PersistentObjectsSurviveASceneLoadWhichWaitsForTheNextFrame)
{
    engine->RegisterScene("One", [] { GameObject::Create("one")->AddComponent<Probe>("one"); });
    engine->RegisterScene("Two", [] { GameObject::Create("two")->AddComponent<Probe>("two"); });
    engine->Boot("One");
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Probe>("keep");
    engine->DontDestroyOnLoad(keep);
    engine->RunFrame();
    Take();

    // An unregistered name is answered with false and leaves the running scene alone.
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_TRUE(SceneManager::LoadScene("Two"));
    // LoadScene() just notes the request; the old scene stays active until the next frame begins.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    engine->RunFrame();
    Trace t = Take();
    // The switch opens the frame: the old scene is gone before the new one wakes. The persistent
    // object has no notice among these four.
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4),
              (Trace{"one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_NE(engine->FindRoot("keep"), nullptr);
    EXPECT_EQ(engine->FindRoot("one"), nullptr);
}

TEST_F(EngineTest, AnExceptionInANoticeIsReportedAndTheFrameGoesOn)
{
    engine->RegisterScene("S", [] {
        Probe* bad = GameObject::Create("bad")->AddComponent<Probe>("bad");
        bad->onNotice = [](const std::string& n) {
            if (n == "Update" || n == "Start") throw std::runtime_error("boom");
        };
        GameObject::Create("good")->AddComponent<Probe>("good");
    });
    engine->AddStartHook([] { throw std::runtime_error("hook failed"); });
    engine->Boot("S");
    // The failing hook counts as one exception and does not keep the scene from loading.
    EXPECT_EQ(engine->ExceptionCount(), 1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(engine->RunFrame());
    // One from the hook, one from Start and three from Update make 5. Were Start tried again after
    // its failure, three frames would give 7.
    EXPECT_EQ(engine->ExceptionCount(), 5);
    Trace t = Take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "good.Update"), 3);
    // The throwing component is not switched off: it still gets the later phases of each frame.
    EXPECT_EQ(std::count(t.begin(), t.end(), "bad.LateUpdate"), 3);
}

TEST_F(EngineTest, QuitEndsTheRunAfterTheFrameWithNoticesThenDestroys)
{
    engine->RegisterScene("S", [] {
        Probe* p = GameObject::Create("scene")->AddComponent<Probe>("scene");
        p->onNotice = [](const std::string& n) {
            if (n == "Update") Application::Quit();
        };
    });
    // Adds a persistent object beside the one of the scene, so that the order between the two
    // kinds shows at the end.
    engine->AddStartHook([] {
        auto* keep = GameObject::Create("keep");
        keep->AddComponent<Probe>("keep");
        Engine::Current()->DontDestroyOnLoad(keep);
    });
    engine->Boot("S");
    Take();
    // False already in the frame in which the quit was asked for, and the objects are destroyed
    // before the call returns.
    EXPECT_FALSE(engine->RunFrame());
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(engine->IsRunning());
    Trace t = Take();
    // The last six notices are the shutdown; the phases of the frame before them are not compared.
    // The persistent object hears of the quit first but is destroyed last.
    Trace tail(t.end() - 6, t.end());
    EXPECT_EQ(tail, (Trace{"keep.Quit", "scene.Quit", "scene.OnDisable", "scene.OnDestroy", "keep.OnDisable",
                           "keep.OnDestroy"}));
    EXPECT_EQ(engine->GetRootCount(), 0u);
    EXPECT_FALSE(engine->RunFrame());
}

TEST_F(EngineTest, WhilePausedNoFrameWorkRuns)
{
    engine->RegisterScene("S", [] { GameObject::Create("p")->AddComponent<Probe>("p"); });
    engine->Boot("S");
    engine->RunFrame();
    backend->Pause();
    // This frame delivers the pause notice, which the next line drops. The frame after it must
    // then be wholly silent.
    engine->RunFrame();
    Take();
    engine->RunFrame();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Application::IsPaused());
    // Taken while paused; the difference of 1 below counts the resumed frame alone.
    const int frames = Time::FrameCount();
    backend->Resume();
    engine->RunFrame();
    EXPECT_EQ(Take().front(), "p.Resume");
    EXPECT_EQ(Time::FrameCount(), frames + 1);
}

TEST_F(EngineTest, HeadlessClockPacesFramesToTheTargetRate)
{
    struct Case {
        int fps;
        double work;
        double expectedDelta;
    };
    // A frame lasts as long as the longer of its work and 1/fps: 5 ms of work at 60 fps still
    // gives 1/60 s, 50 ms gives 0.05 s. With -1 there is no target and the work alone counts. One
    // second of work is cut to MaximumDeltaTime.
    for (Case c : {Case{60, 0.0, 1.0 / 60}, Case{60, 0.005, 1.0 / 60}, Case{30, 0.0, 1.0 / 30},
                   Case{60, 0.05, 0.05},  // slower than the target: no catch-up burst
                   Case{-1, 0.01, 0.01}, Case{60, 1.0, FrameTime::MaximumDeltaTime}}) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, work " << c.work);
        // Ends the old engine first. With the assignment alone, the new one would be built while
        // the old one still lived.
        engine.reset();
        auto b = std::make_unique<HeadlessBackend>(HeadlessBackend::Options{.frameWorkTime = c.work});
        engine = std::make_unique<Engine>(std::move(b));
        engine->RegisterScene("S", [] {});
        engine->Boot("S");
        engine->SetTargetFrameRate(c.fps);
        // The first frame has no measured frame before it, so its delta is not checked.
        engine->RunFrame();
        for (int i = 0; i < 5; ++i) {
            engine->RunFrame();
            EXPECT_NEAR(Time::DeltaTime(), c.expectedDelta, 1e-6);
        }
        // The unscaled delta is not cut: for one second of work it is 1.0, although DeltaTime()
        // stops at the maximum.
        EXPECT_NEAR(Time::UnscaledDeltaTime(), c.work > 1.0 / 60 || c.fps <= 0 ? c.work : 1.0 / c.fps, 1e-6);
    }
    // Goes on with the engine of the last case, whose frames take one second. The delta is cut to
    // the maximum first and then halved.
    Time::SetTimeScale(0.5f);
    engine->RunFrame();
    EXPECT_NEAR(Time::DeltaTime(), FrameTime::MaximumDeltaTime * 0.5, 1e-6);
}

TEST_F(EngineTest, PressAndReleaseWithinOneFrameKeepBothEdges)
{
    engine->RegisterScene("S", [] {});
    engine->Boot("S");
    // Both edges arrive before a frame has run. They are spread over two frames, the press in the
    // first and the release in the second, so a fast tap is not lost.
    backend->KeyDown(KeyCode::Escape);
    backend->KeyUp(KeyCode::Escape);
    backend->TouchDown(0, 10, 20);
    backend->TouchUp(0, 12, 20);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 20}));
    // A finished touch is reported for one frame as Ended and is then gone, as is the key's
    // release.
    engine->RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    // 3 is the identifier of the finger. GetTouch() takes a position in the list of current
    // touches, so this one is found at 0.
    backend->TouchDown(3, 0, 0);
    engine->RunFrame();
    backend->TouchMove(3, 5, 1);
    engine->RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 1}));
    // No move was sent since the last frame, which turns the phase from Moved to Stationary.
    engine->RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(EngineTest, ScreenShapeFollowsOrientationSettingsAndLocks)
{
    // Refers to the screen held by the engine, so settings made here also apply in the frame run
    // further down.
    ScreenDevice& screen = engine->GetScreen();
    ASSERT_EQ(screen.Width(), 400);
    EXPECT_FALSE(screen.IsLandscape());

    screen.SetOrientation(ScreenOrientation::LandscapeLeft);  // a fixed orientation turns the screen
    EXPECT_EQ(screen.Width(), 800);
    EXPECT_EQ(screen.Height(), 400);
    screen.RotateDevice(ScreenOrientation::Portrait);  // ignored while fixed
    EXPECT_TRUE(screen.IsLandscape());

    screen.SetOrientation(ScreenOrientation::AutoRotation);
    // The same call that was ignored under the fixed orientation now turns the screen.
    screen.RotateDevice(ScreenOrientation::Portrait);
    EXPECT_FALSE(screen.IsLandscape());
    // Forbidding both portrait orientations turns the screen without any movement of the device.
    screen.SetAutorotateAllowed(ScreenOrientation::Portrait, false);
    screen.SetAutorotateAllowed(ScreenOrientation::PortraitUpsideDown, false);
    EXPECT_TRUE(screen.IsLandscape());  // a forbidden orientation is left

    // A resize into a forbidden shape is turned back.
    backend->Resize(300, 900);
    engine->RegisterScene("S", [] {});
    engine->Boot("S");
    // The new size takes effect in a frame. 300 by 900 would be portrait, which is forbidden, so
    // the sides are swapped to 900 by 300.
    engine->RunFrame();
    EXPECT_EQ(screen.Width(), 900);
    EXPECT_EQ(screen.Height(), 300);

    // With every orientation locked the screen keeps the one it has.
    for (auto o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        screen.SetAutorotateAllowed(o, false);
    // All four orientations are forbidden by now, so the turn has no permitted target and changes
    // nothing.
    screen.RotateDevice(ScreenOrientation::Portrait);
    EXPECT_TRUE(screen.IsLandscape());

    screen.OnResized(500, 500);  // square counts as landscape
    EXPECT_TRUE(screen.IsLandscape());

    Screen::SetResolution(1280, 720, FullScreenMode::FullScreenWindow);
    // The backend keeps the requested size for inspection, while the screen keeps the 500 from the
    // resize above.
    EXPECT_EQ(backend->AppliedResolution(), (Resolution{1280, 720}));
    EXPECT_EQ(screen.Width(), 500);  // recorded, not applied, headless
}

}  // namespace
