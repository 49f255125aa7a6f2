/*
 * Drives a GameInputManager frame by frame with a scripted provider and a recording host, and
 * checks two outputs: the key queries (held, down, up) and the menu flags delivered to the host.
 * Most tests go through Rig, whose Frame sets the clock, back key and keys, runs one Update and
 * returns what was delivered. Held directions and shoulders repeat by the host's clock, so the
 * times given to Frame decide the result as much as the keys do. The manager owns the provider and
 * the host, and the tests keep raw pointers that are good only while it holds them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "input/GameInputBehaviour.h"
#include "input/GameInputManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/ui/Controls.h"

using Key = GameInputManager::Key;
using KeyState = GameInputManager::KeyState;
using F = InputFlags;

namespace {

// A provider whose key state the test sets before each frame; it writes its
// set-ups and releases into a log the test keeps.
struct ScriptedInput : GameInputManager::IInput {
    // Returned as it stands by every GetKeyState call, so keys stay held from frame to frame until
    // a test overwrites it.
    KeyState next;
    // Null means nothing is noted. A log set here must outlive the provider, because Release
    // writes to it too.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Initialize() override { Note("init"); }
    void Update() override {}
    void Release() override { Note("release"); }
    KeyState GetKeyState() override { return next; }
    void Note(const char* what)
    {
        if (log) log->push_back(name + "." + what);
    }
};

// A host with a scripted clock and back key that records every delivery.
struct RecordingHost : GameInputManager::IHost {
    bool eventSystem = true;
    bool backKey = false;
    float time = 0.0f;
    // Counts the SetInputOverride calls, which lets a test tell in how many frames the manager got
    // as far as the event system.
    int overrides = 0;
    std::vector<InputFlags> delivered;

    bool HasEventSystem() override { return eventSystem; }
    void SetInputOverride(GameInputBehaviour&) override { ++overrides; }
    bool GetBackKeyDown() override { return backKey; }
    float GetRealTime() override { return time; }
    void OnInput(const InputState& s) override { delivered.push_back(s.flags); }
};

KeyState Keys(std::initializer_list<Key> keys)
{
    KeyState s;
    for (Key k : keys)
        s.Set(k);
    return s;
}

// Keeps plain pointers to the two fakes beside the manager that owns them. A test that replaces
// the provider must point input at the new one before it calls Frame again.
struct Rig {
    ScriptedInput* input;
    RecordingHost* host;
    GameInputManager manager;

    Rig() : Rig(new ScriptedInput, new RecordingHost) {}
    // The second provider is left null, so the scripted one is the only source of keys.
    Rig(ScriptedInput* i, RecordingHost* h)
        : input(i), host(h), manager(std::unique_ptr<ScriptedInput>(i), nullptr, std::unique_ptr<RecordingHost>(h))
    {
        manager.Initialize();
    }

    // One frame at time t with the given keys; the flags delivered in it, or
    // None when nothing was delivered.
    InputFlags Frame(float t, std::initializer_list<Key> keys, bool back = false)
    {
        // Clock, back key and keys all have to be in place before Update, which reads them through
        // the two fakes.
        host->time = t;
        host->backKey = back;
        input->next = Keys(keys);
        // Comparing the count before and after keeps a silent frame from returning the flags of an
        // earlier delivery.
        const std::size_t before = host->delivered.size();
        manager.Update();
        return host->delivered.size() > before ? host->delivered.back() : F::None;
    }
};

}  // namespace

// Down means held now but not in the frame before, up the reverse. In the fourth frame Up joins
// GameA, which must not give GameA a second edge. The clock stands at 0 throughout, so the edges
// come from comparing frames and not from time.
TEST(GameInputManager, KeyEdgesFollowTheProvider)
{
    Rig rig;
    const struct {
        std::initializer_list<Key> keys;
        bool held, down, up;
    } frames[] = {
        {{}, false, false, false},
        {{Key::GameA}, true, true, false},
        {{Key::GameA}, true, false, false},
        {{Key::GameA, Key::Up}, true, false, false},
        {{}, false, false, true},
        {{}, false, false, false},
    };
    int n = 0;
    for (const auto& f : frames) {
        rig.Frame(0.0f, f.keys);
        EXPECT_EQ(rig.manager.GetKey(Key::GameA), f.held) << "frame " << n;
        EXPECT_EQ(rig.manager.GetKeyDown(Key::GameA), f.down) << "frame " << n;
        EXPECT_EQ(rig.manager.GetKeyUp(Key::GameA), f.up) << "frame " << n;
        EXPECT_EQ(rig.manager.GetKeyDownController(Key::GameA), f.down) << "frame " << n;
        EXPECT_EQ(rig.manager.GetKeyUpCOntroller(Key::GameA), f.up) << "frame " << n;
        ++n;
    }
}

// Opposite keys remove each other's flag before a press is judged: Up, Down and Left together
// leave Left as a first press. With L and R the L, R and LRFirst flags vanish, but LPress and
// RPress still report the two keys going down.
TEST(GameInputManager, OppositeDirectionsAndShouldersCancel)
{
    const struct {
        std::initializer_list<Key> keys;
        InputFlags expected;
    } cases[] = {
        {{Key::Up, Key::Down}, F::None},
        {{Key::Left, Key::Right}, F::None},
        {{Key::Up, Key::Down, Key::Left}, F::Left | F::CrossFirst},
        {{Key::Up, Key::Right}, F::Up | F::Right | F::CrossFirst},
        {{Key::L, Key::R}, F::LPress | F::RPress},
        {{Key::L}, F::L | F::LRFirst | F::LPress},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh rig, since keys still held from the case before would yield no
        // CrossFirst or LRFirst.
        Rig rig;
        EXPECT_EQ(rig.Frame(1.0f, c.keys), c.expected);
    }
}

TEST(GameInputManager, ButtonFlagsAppearOnlyInTheFrameTheirKeyGoesDown)
{
    const struct {
        Key key;
        InputFlags flag;
    } cases[] = {
        {Key::Decide, F::Decide}, {Key::Cancel, F::Cancel}, {Key::Start, F::Start},
        {Key::Select, F::Select}, {Key::X, F::X},           {Key::Y, F::Y},
        {Key::ZL, F::ZL},         {Key::ZR, F::ZR},         {Key::L3, F::L3},
        {Key::R3, F::R3},         {Key::GameOptionMenu, F::GameOptionMenu},
    };
    for (const auto& c : cases) {
        // The four frames are press, hold, release and press again. The second press gives the
        // flag only because the empty frame lets the key go up first.
        Rig rig;
        EXPECT_EQ(rig.Frame(0.0f, {c.key}), c.flag) << static_cast<int>(c.key);
        EXPECT_EQ(rig.Frame(0.1f, {c.key}), F::None) << static_cast<int>(c.key);
        EXPECT_EQ(rig.Frame(0.2f, {}), F::None);
        EXPECT_EQ(rig.Frame(0.3f, {c.key}), c.flag) << static_cast<int>(c.key);
    }
    // Game keys make no menu flag.
    Rig rig;
    EXPECT_EQ(rig.Frame(0.0f, {Key::GameA, Key::GameUp, Key::GameDispSize}), F::None);
    // Frame returns None both for no delivery and for a delivery of None, so the list itself is
    // checked.
    EXPECT_TRUE(rig.host->delivered.empty());
}

TEST(GameInputManager, BackKeyGivesBackButtonForOneFrame)
{
    Rig rig;
    const InputFlags f = rig.Frame(0.0f, {}, true);
    EXPECT_EQ(f, F::BackButton);
    EXPECT_TRUE(InputState(f).IsCancelOrBackButton());
    EXPECT_EQ(rig.Frame(0.016f, {}, false), F::None);
    // One entry after two frames shows that the second frame made no delivery at all, not an empty
    // one.
    EXPECT_EQ(rig.host->delivered.size(), 1u);
}

TEST(GameInputManager, HeldDirectionRepeatsAfterHalfASecondThenEveryTenth)
{
    Rig rig;
    const struct {
        float t;
        InputFlags expected;
    } timeline[] = {
        {1.00f, F::Up | F::CrossFirst},
        {1.20f, F::None},
        {1.50f, F::None},  // not yet: the limit itself does not repeat
        {1.51f, F::Up},
        {1.55f, F::None},
        {1.60f, F::None},  // less than 0.1 s after the last repeat
        {1.62f, F::Up},
        {1.70f, F::None},
        {1.73f, F::Up},
        {2.50f, F::Up},
    };
    for (const auto& step : timeline)
        EXPECT_EQ(rig.Frame(step.t, {Key::Up}), step.expected) << "t=" << step.t;
    // Suppressed frames deliver nothing at all.
    EXPECT_EQ(rig.host->delivered.size(), 5u);
}

// Frame 30 lies exactly 0.5 s after the press and does not repeat, so frame 31 is the first. Six
// frames make 0.1 s, right at the limit, and float rounding decides whether the sixth frame passes
// it or the seventh has to.
TEST(GameInputManager, AtSixtyFramesASecondTheRepeatsComeAtFrame31ThenEverySixOrSeven)
{
    Rig rig;
    std::vector<int> frames;
    for (int n = 0; n < 120; ++n) {
        const InputFlags f = rig.Frame(10.0f + static_cast<float>(n) / 60.0f, {Key::Right});
        if (f != F::None) {
            frames.push_back(n);
            EXPECT_EQ(HasAny(f, F::CrossFirst), n == 0) << n;
        }
    }
    // Guards the fixed indexes below and makes sure that at least one gap is measured.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[1], 31);
    for (std::size_t i = 2; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " before frame " << frames[i];
    }
}

TEST(GameInputManager, ChangingDirectionWithoutAGapIsNoNewPress)
{
    Rig rig;
    EXPECT_EQ(rig.Frame(1.0f, {Key::Up}), F::Up | F::CrossFirst);
    // Left replaces Up with no empty frame between, so it counts as the same press.
    EXPECT_EQ(rig.Frame(1.2f, {Key::Left}), F::None);
    // The half second runs from the press of Up at 1.0, which makes this 0.51 s. Timed from Left
    // at 1.2 it would be 0.31 s and silent.
    EXPECT_EQ(rig.Frame(1.51f, {Key::Left}), F::Left);
    // A frame without any flag ends the press.
    EXPECT_EQ(rig.Frame(1.52f, {}), F::None);
    // Only 0.02 s after the repeat, yet delivered, because a new press does not wait for the
    // repeat clock.
    EXPECT_EQ(rig.Frame(1.53f, {Key::Left}), F::Left | F::CrossFirst);
}

TEST(GameInputManager, RepeatCounterSurvivesADirectionReleaseWhileAnotherFlagStays)
{
    Rig rig;
    // L and Up held until Up has repeated once.
    EXPECT_EQ(rig.Frame(1.00f, {Key::L, Key::Up}), F::L | F::LRFirst | F::LPress | F::Up | F::CrossFirst);
    // Both keys are 0.51 s old here, so L and Up repeat together, without their first-press flags.
    EXPECT_EQ(rig.Frame(1.51f, {Key::L, Key::Up}), F::L | F::Up);
    // Up released while L keeps a flag present: the counter is not reset...
    EXPECT_EQ(rig.Frame(1.52f, {Key::L}), F::None);
    // L stays silent, being only 0.09 s past its repeat at 1.51, while Up counts as a first press.
    EXPECT_EQ(rig.Frame(1.60f, {Key::L, Key::Up}), F::Up | F::CrossFirst);
    // ...so the first repeat of the new press comes after 0.1 s, not 0.5 s.
    EXPECT_EQ(rig.Frame(1.71f, {Key::L, Key::Up}), F::Up | F::L);
}

TEST(GameInputManager, ChangingShoulderIsANewPressAndBothShouldersCancel)
{
    Rig rig;
    EXPECT_EQ(rig.Frame(1.0f, {Key::L}), F::L | F::LRFirst | F::LPress);
    // L is cancelled by R and was already down, so only the press of R itself is reported.
    EXPECT_EQ(rig.Frame(1.1f, {Key::L, Key::R}), F::RPress);
    EXPECT_EQ(rig.Frame(1.2f, {Key::L, Key::R}), F::None);
    // With L gone R counts as a first press, but RPress does not come again because the key went
    // down at 1.1.
    EXPECT_EQ(rig.Frame(1.3f, {Key::R}), F::R | F::LRFirst);
    // This is 0.6 s after R went down but 0.4 s after it stood alone at 1.3, and the repeat is
    // timed from the latter.
    EXPECT_EQ(rig.Frame(1.7f, {Key::R}), F::None);
    EXPECT_EQ(rig.Frame(1.81f, {Key::R}), F::R);
}

TEST(GameInputManager, WithoutAnEventSystemNoFlagsAreMadeAndTheRepeatStateWaits)
{
    Rig rig;
    EXPECT_EQ(rig.Frame(1.0f, {Key::Up}), F::Up | F::CrossFirst);
    rig.host->eventSystem = false;
    // With an event system this empty frame would end the press and make the next Up a first
    // press.
    EXPECT_EQ(rig.Frame(1.1f, {}), F::None);
    EXPECT_EQ(rig.Frame(1.2f, {Key::Up}), F::None);
    EXPECT_TRUE(rig.manager.GetKeyDown(Key::Up));  // keys are still tracked
    rig.host->eventSystem = true;
    // The press seen before the pause is still the current one.
    EXPECT_EQ(rig.Frame(1.3f, {Key::Up}), F::None);
    // Timed from the press at 1.0, straight through the pause: 0.51 s.
    EXPECT_EQ(rig.Frame(1.51f, {Key::Up}), F::Up);
    // Five frames ran, and the override was set only in the three with an event system.
    EXPECT_EQ(rig.host->overrides, 3);
}

TEST(GameInputManager, PhoneInstanceReportsNoKeysAndReleasesOnce)
{
    // The instance owns the host after Create, so this pointer may be read only until the first
    // Release.
    auto* host = new RecordingHost;
    GameInputManager::Create(std::unique_ptr<RecordingHost>(host));
    GameInputManager* first = GameInputManager::Instance();
    ASSERT_NE(first, nullptr);
    GameInputManager::Create();  // a second call changes nothing
    EXPECT_EQ(GameInputManager::Instance(), first);
    ASSERT_NE(first->InputBehaviour(), nullptr);

    // The back key is down in the middle frame only, which accounts for the single delivery
    // expected below.
    for (int n = 0; n < 3; ++n) {
        host->backKey = n == 1;
        first->Update();
        EXPECT_FALSE(first->IsAnyKey());
        EXPECT_FALSE(first->IsAnyKeyController());
        for (int k = 0; k < static_cast<int>(Key::_Count); ++k)
            EXPECT_FALSE(first->GetKey(static_cast<Key>(k)) || first->GetKeyDown(static_cast<Key>(k)));
    }
    // Only the back key reached the views.
    EXPECT_EQ(host->delivered, std::vector<InputFlags>{F::BackButton});
    EXPECT_EQ(GameInputManager::GetKeyboardLayout(), GameInputManager::eKeyboardLayout::QWERTY);

    GameInputManager::Release();
    EXPECT_EQ(GameInputManager::Instance(), nullptr);
    // Releasing with no instance left must do no harm.
    GameInputManager::Release();
    EXPECT_EQ(GameInputManager::Instance(), nullptr);
}

TEST(GameInputManager, ANewMainProviderTakesOverWithTheEdgesOfTheKeysBefore)
{
    // Declared before the rig, so that it is destroyed after it and the providers never write to a
    // dead log.
    std::vector<std::string> log;
    Rig rig;
    // The rig has already initialized this provider, so its set-up went unlogged and the log
    // starts with the release.
    rig.input->log = &log;
    rig.input->name = "old";
    EXPECT_EQ(rig.Frame(0.0f, {Key::Decide, Key::Up}), F::Decide | F::Up | F::CrossFirst);

    auto next = std::make_unique<ScriptedInput>();
    ScriptedInput* scripted = next.get();
    scripted->log = &log;
    scripted->name = "new";
    rig.manager.SetMainProvider(std::move(next));
    rig.input = scripted;  // the old provider is gone
    EXPECT_EQ(log, (std::vector<std::string>{"old.release", "new.init"}));
    // Keys still held through the change are no new press; a new key is.
    EXPECT_EQ(rig.Frame(0.1f, {Key::Decide, Key::Up, Key::Cancel}), F::Cancel);  // Up: no repeat yet
    EXPECT_TRUE(rig.manager.GetKeyDown(Key::Cancel));
    EXPECT_FALSE(rig.manager.GetKeyDown(Key::Decide));
    EXPECT_TRUE(rig.manager.GetKeyController(Key::Cancel));

    // No provider: every key goes up (with its edge) and stays up.
    rig.manager.SetMainProvider(nullptr);
    // The release happens inside SetMainProvider, without waiting for the next Update.
    EXPECT_EQ(log.back(), "new.release");
    // Update is called directly because Frame would write through rig.input, whose provider is
    // gone.
    rig.manager.Update();
    EXPECT_TRUE(rig.manager.GetKeyUp(Key::Decide));
    rig.manager.Update();
    EXPECT_FALSE(rig.manager.IsAnyKey());
}

TEST(GameInputManager, TheSelectObjectIsKeptUntilItsControlIsDestroyed)
{
    platform::HeadlessBackend::Options options;
    options.tempDataFolder = false;
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>(options));
    Rig rig;
    EXPECT_EQ(rig.manager.GetSelectObject(), nullptr);
    auto* button = platform::GameObject::Create("Button")->AddComponent<platform::ui::Button>();
    rig.manager.SetSelectObject(button);
    EXPECT_EQ(rig.manager.GetSelectObject(), button);
    // The button goes with its object, so from here on the pointer may not be used, and the
    // manager has to answer null by itself.
    engine.DestroyImmediate(button->GetGameObject());
    EXPECT_EQ(rig.manager.GetSelectObject(), nullptr);
}

TEST(GameInputBehaviour, MutesTheToolkitsKeyNavigationOnly)
{
    // Answers 0.75 and true to every name, so any zero or false below must come from
    // GameInputBehaviour.
    struct Standard : UiInputSource {
        float GetAxisRaw(std::string_view) override { return 0.75f; }
        bool GetButtonDown(std::string_view) override { return true; }
    } standard;
    GameInputBehaviour b(&standard);
    EXPECT_EQ(b.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(b.GetAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(b.GetAxisRaw("Mouse ScrollWheel"), 0.75f);
    for (const char* muted : {"Horizontal", "Vertical", "Submit", "Cancel"})
        EXPECT_FALSE(b.GetButtonDown(muted)) << muted;
    EXPECT_TRUE(b.GetButtonDown("Fire1"));
}
