// Animators (parameters, states, transitions, events, restart), clips and
// clip players. The engine runs at 8 frames a second: 0.125 s a frame.
#include "platform/anim/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Logs each event as function and argument joined by a colon, in order of arrival, so one vector
// comparison checks names, arguments and count together. An empty argument leaves the colon at the
// end, as in "Beat:".
class EventLog : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& f, const std::string& arg) override { events.push_back(f + ":" + arg); }
};

class AnimationTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // An eighth of a second is exact in binary floating point, so times such as 0.25 and 0.5
        // are reached without rounding and a frame falls exactly on an event or a clip's end.
        engine->SetTargetFrameRate(8);
        // There are two objects named Panel, one beside Anim and one below it. Clip paths start at
        // the object that holds the animator, so just the inner one may move. Idle and Flash have
        // a length but no clip: they take time and change nothing.
        root = Build(R"({
          "assets": {
            "Show": {"kind": "AnimationClip", "length": 0.5,
                     "curves": [{"path": "Panel", "property": "CanvasGroup.alpha", "keys": [[0, 0], [0.5, 1]]},
                                {"path": "Panel", "property": "RectTransform.localScale.x", "keys": [[0, 2], [0.5, 1]]}],
                     "events": [{"time": 0.25, "function": "Half", "argument": "show"}]},
            "Pulse": {"kind": "AnimationClip", "length": 0.25, "loop": true,
                      "events": [{"time": 0.125, "function": "Beat", "argument": ""}]},
            "Machine": {"kind": "AnimatorController",
              "parameters": [{"name": "Select", "type": "Bool"}, {"name": "Enter", "type": "Trigger"},
                             {"name": "Index", "type": "Int", "defaultInt": 1}],
              "defaultState": "Idle",
              "states": [{"name": "Idle", "length": 1}, {"name": "Chosen", "clip": "#Show"},
                         {"name": "Flash", "length": 0.25}, {"name": "Second", "clip": "#Pulse"}],
              "transitions": [
                {"from": "Idle", "to": "Chosen", "conditions": [{"parameter": "Select", "mode": "If"}]},
                {"from": "Chosen", "to": "Idle", "conditions": [{"parameter": "Select", "mode": "IfNot"}]},
                {"from": "Any", "to": "Flash", "conditions": [{"parameter": "Enter", "mode": "If"}]},
                {"from": "Flash", "to": "Idle", "hasExitTime": true, "exitTime": 1},
                {"from": "Idle", "to": "Second", "conditions": [{"parameter": "Index", "mode": "Equals", "threshold": 2}]}]}
          },
          "root": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Panel", "components": [{"type": "CanvasGroup"}]},
            {"name": "Anim", "components": [{"type": "Animator", "controller": "#Machine"},
                                            {"type": "Animation", "clips": ["#Show", "#Pulse"]}],
             "children": [{"name": "Panel", "components": [{"type": "CanvasGroup"}]}]}]}})");
        animatorObject = FindByPath(root, "Anim");
        animator = animatorObject->GetComponent<Animator>();
        log = animatorObject->AddComponent<EventLog>();
        // The tests begin after one frame, with the machine in Idle. No transition out of Idle has
        // an exit time, so the time already spent there does not matter.
        Frames(1);
    }
    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }
    // The full path hash includes the layer name, so the prefix is needed here, while IsName also
    // accepts the bare state name.
    bool In(const char* state) const { return State().fullPathHash == Animator::StringToHash(std::string("Base Layer.") + state); }

    GameObject* root = nullptr;
    GameObject* animatorObject = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimationTest, ABoolStartsAStateWhoseClipPlaysThroughOnce)
{
    ASSERT_TRUE(In("Idle"));
    EXPECT_TRUE(State().IsName("Idle"));
    animator->SetBool("Select", true);
    // The frame that takes a transition enters the new state at time 0 and does not advance it as
    // well. Later frame counts start from there.
    Frames(1);
    ASSERT_TRUE(In("Chosen"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0);
    auto* group = At<CanvasGroup>(root, "Anim/Panel");
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Alpha runs from 0 to 1 and the scale from 2 to 1, so half-way they are 0.5 and 1.5. The
    // event at 0.25 s fires on the frame that reaches it.
    Frames(2);  // 0.25 s of 0.5
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(At<RectTransform>(root, "Anim/Panel")->localScale.x, 1.5f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"Half:show"}));
    // Six frames since entry make 0.75 s, and 0.75 / 0.5 = 1.5. The clip does not loop, so the
    // event is not sent again.
    Frames(4);
    EXPECT_FLOAT_EQ(State().normalizedTime, 1.5f);  // held at the end, time goes on
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(log->events.size(), 1u);
    EXPECT_FLOAT_EQ(At<CanvasGroup>(root, "Panel")->alpha, 1);  // only below the animator
    animator->SetBool("Select", false);
    Frames(1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimationTest, ATriggerIsUsedByItsTransitionAndExitTimeEndsAState)
{
    animator->SetTrigger("Enter");
    Frames(1);
    ASSERT_TRUE(In("Flash"));
    EXPECT_FALSE(animator->GetBool("Enter"));  // used up
    // Flash was entered at time 0, so this frame brings it to 0.125 / 0.25 = 0.5, short of exit
    // time 1. The next frame reaches 1 and leaves in that same frame.
    Frames(1);
    EXPECT_TRUE(In("Flash"));  // 0.125 of 0.25
    Frames(1);
    EXPECT_TRUE(In("Idle"));  // played through: exit time 1
    // A trigger no transition takes stays set until reset.
    animator->SetBool("Select", true);
    Frames(1);
    ASSERT_TRUE(In("Chosen"));
    animator->ResetTrigger("Enter");
    EXPECT_FALSE(animator->GetBool("Enter"));
}

TEST_F(AnimationTest, IntegersCompareAndLoopingStatesFireOncePerLap)
{
    // Index starts at 1, so the Equals 2 condition fails until this call.
    animator->SetInteger("Index", 2);
    Frames(1);
    ASSERT_TRUE(In("Second"));
    EXPECT_TRUE(State().loop);
    // The frames reach 0.125, 0.25, 0.375 and 0.5 s, so the beat falls on the first and the third.
    // The normalised time counts laps instead of wrapping: 0.5 / 0.25 = 2.
    Frames(4);  // two laps of 0.25 s
    EXPECT_EQ(log->events, (std::vector<std::string>{"Beat:", "Beat:"}));
    EXPECT_FLOAT_EQ(State().normalizedTime, 2);
}

TEST_F(AnimationTest, ActivationStartsOverAndUnknownParametersDoNothing)
{
    animator->SetBool("Select", true);
    // 7 satisfies no transition but differs from the default 1, so the reset after reactivation
    // can be seen.
    animator->SetInteger("Index", 7);
    animator->SetBool("NoSuchParameter", true);
    Frames(2);
    ASSERT_TRUE(In("Chosen"));
    // No frame runs between switching off and the checks: reactivation itself puts back the
    // default state, time 0 and the default parameters.
    animatorObject->SetActive(false);
    animatorObject->SetActive(true);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0);
    EXPECT_FALSE(animator->GetBool("Select"));
    EXPECT_EQ(animator->GetInteger("Index"), 1);
    EXPECT_FALSE(animator->GetBool("NoSuchParameter"));
}

TEST_F(AnimationTest, AClipPlayerPlaysByNameUntilTheEndAndSamples)
{
    auto* player = animatorObject->GetComponent<Animation>();
    // With the animator off, changes to the inner Panel come from the clip player alone.
    animator->SetEnabled(false);
    EXPECT_FALSE(player->Play("Missing"));
    ASSERT_TRUE(player->Play("Show"));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FALSE(player->IsPlaying("Pulse"));
    // Play starts at time 0 and each frame adds 0.125 s, so three frames reach 0.375 s of 0.5 and
    // the clip still plays.
    Frames(3);
    EXPECT_TRUE(player->IsPlaying());
    Frames(1);  // 0.5 s: the end
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(At<CanvasGroup>(root, "Anim/Panel")->alpha, 1);
    // Sampling writes the values for time 0 straight to the objects below the given one. It needs
    // no frame and does not start the player.
    player->GetClip("Show")->SampleAnimation(animatorObject, 0);
    EXPECT_FLOAT_EQ(At<CanvasGroup>(root, "Anim/Panel")->alpha, 0);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
