#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Serialization.h"

// The animation service: clips that move properties of a layout over time,
// animators that run a state machine of clips driven by named parameters,
// and clip players that play clips by name. Both run in the engine's
// animator phase (after the updates), by the scaled frame time.
namespace platform {

// One animated number: a property of the object at `path` below the
// animated object ("" or "." is the object itself). Keys are [time, value],
// in seconds, interpolated linearly and held before the first and after the
// last. Properties: "active" (on at 0.5 and above), "CanvasGroup.alpha",
// "Graphic.color.r|g|b|a" (the first graphic: image, raw image or text),
// "RectTransform.anchoredPosition.x|y", "RectTransform.sizeDelta.x|y",
// "RectTransform.localScale.x|y", "RectTransform.anchorMin.x|y",
// "RectTransform.anchorMax.x|y".
struct AnimationCurve {
    std::string path;
    std::string property;
    std::vector<Vector2> keys;

    float Evaluate(float time) const;
    void Serialize(Archive& archive);
};

// A call at a time of a clip or state: components of the animated object
// that implement IAnimationEventReceiver get the function's name and its
// text argument.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    void Serialize(Archive& archive);
};

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName, const std::string& stringParameter) = 0;
};

class AnimationClip : public Asset {
public:
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    // Sets every curve's property on `root`'s tree to its value at `time`
    // (taken modulo the length for a looping clip, else held in 0..length).
    void SampleAnimation(GameObject* root, float time) const;
    void Serialize(Archive& archive);
};

// Whether a curve property is one the service can set.
bool IsAnimatableProperty(std::string_view property);

// A state machine authored in a layout: parameters, states (each with a clip
// or only a length), and transitions between them.
class AnimatorController : public Asset {
public:
    enum class ParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    enum class ConditionMode : std::int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
        void Serialize(Archive& archive);
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
        void Serialize(Archive& archive);
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float length = -1;  // seconds; below 0: the clip's, or 1 without a clip
        float speed = 1;
        bool loop = false;  // with a clip: the clip's
        std::vector<AnimationEvent> events;
        void Serialize(Archive& archive);
        float Length() const;
        bool Loops() const { return clip ? clip->loop : loop; }
    };
    // From a state ("Any" or "" for any state but the target) to a state,
    // once every condition holds and, with an exit time, once the state has
    // played that far (normalised time).
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        void Serialize(Archive& archive);
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::string defaultState;
    std::vector<Transition> transitions;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // Raises SerializationError when a name does not resolve.
    void Validate(const std::string& where) const;
    void Serialize(Archive& archive);
};

struct AnimatorStateInfo {
    int fullPathHash = 0;   // of "Base Layer.<state>"
    int shortNameHash = 0;  // of "<state>"
    float normalizedTime = 0;  // time in the state / its length; grows past 1
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

// Runs a controller. Parameters are set by name or by id (StringToHash of
// the name); setting one the controller does not have does nothing. A
// trigger stays set until a transition uses it or it is reset. Each
// animator step advances the current state, fires the events it passed,
// applies its clip and then takes at most one transition. Activating the
// object starts over: the default state at time 0 and the parameters at
// their defaults.
class Animator : public SerializedComponent {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    // Called for every event as well as the receivers.
    std::function<void(const AnimationEvent&)> onEvent;

    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;

    // The current state of a layer (only layer 0 exists).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // Enters a state now at a normalised time; false when there is none of that name.
    bool Play(std::string_view stateName, float normalizedTime = 0);
    // Back to the start: default state, time 0, default parameters.
    void Rebind();
    // One step of `deltaTime` seconds (the animator phase calls it).
    void Step(float deltaTime);

    void Serialize(Archive& archive) override;

protected:
    void OnEnable() override { Rebind(); }
    void AnimatorUpdate() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int ParameterIndex(int id) const;
    bool ConditionHolds(const AnimatorController::Condition& c) const;
    void Enter(int state, float time);
    void Fire(const AnimatorController::State& s, float from, float to, bool includeFrom);
    void Apply();

    int m_state = -1;
    float m_time = 0;
    std::vector<Value> m_values;
    std::vector<int> m_ids;
};

// Plays clips by name on its object. playAutomatically plays the default
// clip whenever the object becomes active.
class Animation : public SerializedComponent {
public:
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = false;

    // The clip of that name among `clips` (or the default clip), or none.
    AnimationClip* GetClip(std::string_view name) const;
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return m_playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return m_playing && m_playing->name == name; }
    // Shows the named clip at `time` without playing it.
    bool Sample(std::string_view name, float time);
    void Step(float deltaTime);

    void Serialize(Archive& archive) override;

protected:
    void OnEnable() override;
    void AnimatorUpdate() override;

private:
    const AnimationClip* m_playing = nullptr;
    float m_time = 0;
};

// The animation kinds for layouts (clips, controllers, animators, players).
void RegisterAnimationKinds();

}  // namespace platform

GB_ENUM_NAMES(platform::AnimatorController::ParameterType, {"Float", platform::AnimatorController::ParameterType::Float},
              {"Int", platform::AnimatorController::ParameterType::Int}, {"Bool", platform::AnimatorController::ParameterType::Bool},
              {"Trigger", platform::AnimatorController::ParameterType::Trigger});
GB_ENUM_NAMES(platform::AnimatorController::ConditionMode, {"If", platform::AnimatorController::ConditionMode::If},
              {"IfNot", platform::AnimatorController::ConditionMode::IfNot},
              {"Greater", platform::AnimatorController::ConditionMode::Greater},
              {"Less", platform::AnimatorController::ConditionMode::Less},
              {"Equals", platform::AnimatorController::ConditionMode::Equals},
              {"NotEqual", platform::AnimatorController::ConditionMode::NotEqual});
