/*
 * Moves properties of an object tree along keyed curves, driven by two components: a state machine
 * and a plain clip player. In Step both advance their own time, sample the clip at the new time
 * and then fire the events passed since the old one. A sample goes from ClipTime through Evaluate
 * to SetProperty, which finds the object and the property by name. The state machine then tests
 * its transitions and may enter another state. Event handlers can destroy the component or start
 * something else, so the code looks at its Ref handles again after calling out.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

struct PropertyTarget {
    enum class Kind { Active, Alpha, Color, AnchoredPosition, SizeDelta, LocalScale, AnchorMin, AnchorMax, None };
    Kind kind = Kind::None;
    int component = 0;  // x/r 0, y/g 1, b 2, a 3
};

// Splits a property name into a kind and a component index: "Graphic.color.g" gives Color and 1,
// "RectTransform.sizeDelta.x" gives SizeDelta and 0. Anything else gives None.
PropertyTarget Parse(std::string_view p)
{
    using K = PropertyTarget::Kind;
    if (p == "active") return {K::Active, 0};
    if (p == "CanvasGroup.alpha") return {K::Alpha, 0};
    auto axis = [](std::string_view rest, std::string_view names) -> int {
        // The rest must be exactly a dot and one letter, so a bare "RectTransform.sizeDelta" or a
        // longer tail is refused.
        if (rest.size() != 2 || rest[0] != '.') return -1;
        const auto at = names.find(rest[1]);
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    };
    const std::pair<std::string_view, K> vectors[] = {
        {"RectTransform.anchoredPosition", K::AnchoredPosition}, {"RectTransform.sizeDelta", K::SizeDelta},
        {"RectTransform.localScale", K::LocalScale},             {"RectTransform.anchorMin", K::AnchorMin},
        {"RectTransform.anchorMax", K::AnchorMax},
    };
    for (const auto& [prefix, kind] : vectors)
        if (p.substr(0, prefix.size()) == prefix) {
            const int a = axis(p.substr(prefix.size()), "xy");
            return a < 0 ? PropertyTarget{} : PropertyTarget{kind, a};
        }
    // The four spellings mean the same: SetProperty colours the object's Graphic whatever its
    // kind.
    for (std::string_view prefix : {"Graphic.color", "Image.color", "RawImage.color", "Text.color"})
        if (p.substr(0, prefix.size()) == prefix) {
            const int a = axis(p.substr(prefix.size()), "rgba");
            return a < 0 ? PropertyTarget{} : PropertyTarget{K::Color, a};
        }
    return {};
}

void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Path and property are resolved again for each sample, so objects may come and go between
// samples. A missing object or component is skipped silently.
void SetProperty(GameObject* root, const AnimationCurve& curve, float value)
{
    GameObject* o = FindByPath(root, curve.path);
    if (!o) return;
    const PropertyTarget t = Parse(curve.property);
    using K = PropertyTarget::Kind;
    switch (t.kind) {
    case K::Active:
        // A curve from 0 to 1 is interpolated like any other, so the object switches on halfway
        // between the two keys.
        o->SetActive(value >= 0.5f);
        break;
    case K::Alpha:
        if (auto* g = o->GetComponent<ui::CanvasGroup>()) g->alpha = value;
        break;
    case K::Color:
        if (auto* g = o->GetComponent<ui::Graphic>()) {
            float* parts[] = {&g->color.r, &g->color.g, &g->color.b, &g->color.a};
            *parts[t.component] = value;
        }
        break;
    default:
        if (auto* rt = ui::RectOf(o)) {
            Vector2* v = t.kind == K::AnchoredPosition ? &rt->anchoredPosition
                         : t.kind == K::SizeDelta      ? &rt->sizeDelta
                         : t.kind == K::LocalScale     ? &rt->localScale
                         : t.kind == K::AnchorMin      ? &rt->anchorMin
                         : t.kind == K::AnchorMax      ? &rt->anchorMax
                                                       : nullptr;
            if (v) SetAxis(*v, t.component, value);
        }
        break;
    }
}

// Maps a running time into the clip. With length 2, time 5 is shown as 1 when looping and as 2
// when not.
float ClipTime(const AnimationClip& clip, float time)
{
    if (clip.length <= 0) return 0;
    if (clip.loop) {
        const float t = std::fmod(time, clip.length);
        // fmod keeps the sign of the time, so -0.5 in a looping clip of length 2 is brought round
        // to 1.5.
        return t < 0 ? t + clip.length : t;
    }
    return std::clamp(time, 0.0f, clip.length);
}

void Dispatch(GameObject* object, const AnimationEvent& e)
{
    // The receivers are gathered before the first call because a handler may add or destroy
    // components, which would upset a walk over the live list. Each Ref is then checked again just
    // before its own call, and disabled receivers are left out.
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; i < object->GetComponentCount(); ++i)
        if (dynamic_cast<IAnimationEventReceiver*>(object->GetComponentAt(i))) receivers.emplace_back(object->GetComponentAt(i));
    for (auto& r : receivers)
        if (Component* c = r.Get())
            if (c->IsActiveAndEnabled()) dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(e.functionName, e.stringParameter);
}

// Events of one stretch of a state's own time (from, to], or [from, to] when
// `includeFrom`; a looping state passes its events once per lap.
template <class F>
void EventsBetween(const std::vector<AnimationEvent>& events, float length, bool loop, float from, float to, bool includeFrom,
                   F&& fire)
{
    if (events.empty()) return;
    auto inRange = [&](float t, float a, float b, bool withA) { return (withA ? t >= a : t > a) && t <= b; };
    // Without looping the time simply runs on past the length, so an event is passed once and
    // needs no lap arithmetic. When time runs backwards, to is below from and nothing is in range.
    if (!loop || length <= 0) {
        for (const AnimationEvent& e : events)
            if (inRange(e.time, from, to, includeFrom)) fire(e);
        return;
    }
    // Starts at the lap that holds from and tries each event once per lap. With length 2, an event
    // at 0.5 and the stretch 3.9 to 4.6, lap 2 puts it at 2.5, out of range, and lap 4 at 4.5,
    // which fires. A long step from 0 to 5 fires it three times.
    const float lapStart = std::floor(from / length) * length;
    for (float lap = lapStart; lap <= to; lap += length) {
        for (const AnimationEvent& e : events) {
            const float t = lap + e.time;
            if (inRange(t, from, to, includeFrom)) fire(e);
        }
        if (length <= 0) break;
    }
}

}  // namespace

// Uses the same Parse as SetProperty, so a name accepted on reading is one that sampling can map
// to a target.
bool IsAnimatableProperty(std::string_view property) { return Parse(property).kind != PropertyTarget::Kind::None; }

// Relies on keys sorted by time, which Serialize checks on reading. Two inner keys at one time
// make a jump: at that time the earlier value holds, just after it the later one.
float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time <= keys[i].x) {
            const Vector2 a = keys[i - 1], b = keys[i];
            const float span = b.x - a.x;
            // Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.5 / 2 = 2.5. The span test keeps
            // the division away from zero.
            return span <= 0 ? b.y : a.y + (b.y - a.y) * (time - a.x) / span;
        }
    return keys.back().y;
}

void AnimationCurve::Serialize(Archive& ar)
{
    ar.Field("path", path);
    ar.Field("property", property);
    ar.Field("keys", keys);
    if (ar.IsReading()) {
        if (!IsAnimatableProperty(property)) Archive::Fail(ar.Where(), "no animatable property \"" + property + "\"");
        // Equal times pass, since they make a jump; only a step back in time is refused.
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (keys[i].x < keys[i - 1].x) Archive::Fail(ar.Where(), "keys go by time");
    }
}

void AnimationEvent::Serialize(Archive& ar)
{
    ar.Field("time", time);
    ar.Field("function", functionName);
    ar.Field("argument", stringParameter);
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const
{
    if (!root) return;
    const float t = ClipTime(*this, time);
    // Curves are applied in list order, so of two curves on the same property the later one wins.
    for (const AnimationCurve& c : curves) SetProperty(root, c, c.Evaluate(t));
}

void AnimationClip::Serialize(Archive& ar)
{
    ar.Field("length", length);
    ar.Field("loop", loop);
    ar.Field("curves", curves);
    ar.Field("events", events);
}

// ---- controller ---------------------------------------------------------------

void AnimatorController::Parameter::Serialize(Archive& ar)
{
    ar.Field("name", name);
    ar.Field("type", type);
    ar.Field("defaultFloat", defaultFloat);
    ar.Field("defaultInt", defaultInt);
    ar.Field("defaultBool", defaultBool);
}

void AnimatorController::Condition::Serialize(Archive& ar)
{
    ar.Field("parameter", parameter);
    ar.Field("mode", mode);
    ar.Field("threshold", threshold);
}

void AnimatorController::State::Serialize(Archive& ar)
{
    ar.Field("name", name);
    ar.Field("clip", clip);
    ar.Field("length", length);
    ar.Field("speed", speed);
    ar.Field("loop", loop);
    ar.Field("events", events);
}

// A length of 0 counts as given; only a negative one falls back to the clip. The length sets the
// scale of normalised time and does not stretch the clip: with length 4 and a looping clip of 2
// seconds, the clip runs twice before normalised time reaches 1.
float AnimatorController::State::Length() const
{
    if (length >= 0) return length;
    return clip ? clip->length : 1.0f;
}

void AnimatorController::Transition::Serialize(Archive& ar)
{
    ar.Field("from", from);
    ar.Field("to", to);
    ar.Field("conditions", conditions);
    ar.Field("hasExitTime", hasExitTime);
    ar.Field("exitTime", exitTime);
}

int AnimatorController::FindState(std::string_view name) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Validate(const std::string& where) const
{
    if (states.empty()) throw SerializationError(where + ": a controller needs a state");
    // FindState returns the first match, so a state that does not find itself shares its name with
    // an earlier one. Transitions refer to states by name and could not reach the second.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (FindState(states[i].name) != static_cast<int>(i)) throw SerializationError(where + ": two states named \"" + states[i].name + "\"");
    if (!defaultState.empty() && FindState(defaultState) < 0)
        throw SerializationError(where + ": no default state \"" + defaultState + "\"");
    for (const Transition& t : transitions) {
        // "Any" and the empty name are wildcards and need no state behind them; a target must be a
        // real state.
        if (!t.from.empty() && t.from != "Any" && FindState(t.from) < 0)
            throw SerializationError(where + ": a transition from an unknown state \"" + t.from + "\"");
        if (FindState(t.to) < 0) throw SerializationError(where + ": a transition to an unknown state \"" + t.to + "\"");
        for (const Condition& c : t.conditions)
            if (FindParameter(c.parameter) < 0)
                throw SerializationError(where + ": a condition on an unknown parameter \"" + c.parameter + "\"");
    }
}

void AnimatorController::Serialize(Archive& ar)
{
    ar.Field("parameters", parameters);
    ar.Field("states", states);
    ar.Field("defaultState", defaultState);
    ar.Field("transitions", transitions);
    // Runs last, because the checks compare the transitions and the default state with the lists
    // read before them.
    if (ar.IsReading()) Validate(ar.Where());
}

// Accepts the bare name as well as the one with the "Base Layer." prefix, as both hashes are
// filled in.
bool AnimatorStateInfo::IsName(std::string_view name) const
{
    return Animator::StringToHash(name) == shortNameHash || Animator::StringToHash(name) == fullPathHash;
}

// ---- animator -------------------------------------------------------------------

int Animator::StringToHash(std::string_view name)
{
    // 32-bit FNV-1a over the bytes of the name. The result may be negative as an int ("a" gives
    // -468965076), so a negative id is not a sign of a missing parameter.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int Animator::ParameterIndex(int id) const
{
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id) return static_cast<int>(i);
    return -1;
}

void Animator::SetBool(int id, bool value)
{
    if (int i = ParameterIndex(id); i >= 0) m_values[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(int id) const
{
    const int i = ParameterIndex(id);
    return i >= 0 && m_values[static_cast<std::size_t>(i)].b;
}
// A trigger is kept in the same bool slot as a Bool parameter; what sets it apart is that Step
// clears it once a transition has used it.
void Animator::SetTrigger(int id) { SetBool(id, true); }
void Animator::ResetTrigger(int id) { SetBool(id, false); }
void Animator::SetInteger(int id, int value)
{
    if (int i = ParameterIndex(id); i >= 0) m_values[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(int id) const
{
    const int i = ParameterIndex(id);
    return i >= 0 ? m_values[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetFloat(int id, float value)
{
    if (int i = ParameterIndex(id); i >= 0) m_values[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(int id) const
{
    const int i = ParameterIndex(id);
    return i >= 0 ? m_values[static_cast<std::size_t>(i)].f : 0.0f;
}

// Rebuilds m_ids and m_values with one entry per controller parameter, in the controller's order.
// ConditionHolds depends on that order, as it uses an index from FindParameter in m_values.
// Without a controller the state stays -1, which makes Step and Apply do nothing.
void Animator::Rebind()
{
    m_ids.clear();
    m_values.clear();
    m_state = -1;
    m_time = 0;
    if (!controller) return;
    for (const auto& p : controller->parameters) {
        m_ids.push_back(StringToHash(p.name));
        m_values.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    const int start = controller->defaultState.empty() ? 0 : controller->FindState(controller->defaultState);
    // Comes after the parameters are filled, because Enter fires events and a handler may already
    // read or set them. An unknown default state falls back to the first one.
    Enter(start < 0 ? 0 : start, 0);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const
{
    AnimatorStateInfo info;
    // Another layer, no controller or no state gives an info with zero hashes and length.
    if (layerIndex != 0 || !controller || m_state < 0) return info;
    const auto& s = controller->states[static_cast<std::size_t>(m_state)];
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash("Base Layer." + s.name);
    info.length = s.Length();
    info.loop = s.Loops();
    // Not wrapped for a looping state: 3 seconds into a length of 2 is 1.5. A state without length
    // counts as finished.
    info.normalizedTime = info.length > 0 ? m_time / info.length : 1.0f;
    return info;
}

bool Animator::Play(std::string_view stateName, float normalizedTime)
{
    if (!controller) return false;
    const int s = controller->FindState(stateName);
    if (s < 0) return false;
    // Turns the normalised time into seconds: 0.5 in a state of length 2 enters at 1 second.
    Enter(s, normalizedTime * controller->states[static_cast<std::size_t>(s)].Length());
    return true;
}

// State and time are set before anything is shown or fired, so a handler that asks for the current
// state sees the new one. The events lying exactly at the entry time fire here; Step leaves out
// its starting time, so they do not fire twice.
void Animator::Enter(int state, float time)
{
    m_state = state;
    m_time = time;
    const auto& s = controller->states[static_cast<std::size_t>(state)];
    Apply();
    Fire(s, time, time, true);
}

void Animator::Apply()
{
    if (!controller || m_state < 0) return;
    const auto& s = controller->states[static_cast<std::size_t>(m_state)];
    if (s.clip) s.clip->SampleAnimation(GetGameObject(), m_time);
}

// Fires the clip's events first and then the state's own. The clip's laps go by the clip's length,
// the state's by its own length, though both are measured on the same running time.
void Animator::Fire(const AnimatorController::State& s, float from, float to, bool includeFrom)
{
    Ref<Animator> self(this);
    auto fire = [&](const AnimationEvent& e) {
        // Checked before each event, since an earlier handler may have destroyed or disabled the
        // animator; the remaining events are then dropped.
        if (!self || !self->IsActiveAndEnabled()) return;
        if (onEvent) onEvent(e);
        Dispatch(GetGameObject(), e);
    };
    const float length = s.Length();
    if (s.clip) EventsBetween(s.clip->events, s.clip->length, s.clip->loop, from, to, includeFrom, fire);
    EventsBetween(s.events, length, s.Loops(), from, to, includeFrom, fire);
}

bool Animator::ConditionHolds(const AnimatorController::Condition& c) const
{
    const int i = controller->FindParameter(c.parameter);
    if (i < 0) return false;
    const Value& v = m_values[static_cast<std::size_t>(i)];
    const auto type = controller->parameters[static_cast<std::size_t>(i)].type;
    using M = AnimatorController::ConditionMode;
    using T = AnimatorController::ParameterType;
    // Types other than Float compare through the int slot.
    const float number = type == T::Float ? v.f : static_cast<float>(v.i);
    switch (c.mode) {
    case M::If: return v.b;
    case M::IfNot: return !v.b;
    case M::Greater: return number > c.threshold;
    case M::Less: return number < c.threshold;
    // For an Int parameter the threshold is rounded first, so 2.6 is compared as 3; a Float must
    // match exactly.
    case M::Equals: return type == T::Int ? v.i == static_cast<int>(std::lround(c.threshold)) : number == c.threshold;
    case M::NotEqual: return type == T::Int ? v.i != static_cast<int>(std::lround(c.threshold)) : number != c.threshold;
    }
    return false;
}

void Animator::Step(float deltaTime)
{
    if (!controller || m_state < 0) return;
    Ref<Animator> self(this);
    const auto& s = controller->states[static_cast<std::size_t>(m_state)];
    const float from = m_time;
    // Both speeds multiply. The time is not wrapped at the end of a lap, because exit times past 1
    // and the lap count in EventsBetween need the full running time.
    m_time += deltaTime * speed * s.speed;
    // Applied before the events fire, so handlers find the properties as they are at the new time.
    Apply();
    Fire(s, from, m_time, false);
    // A handler may have destroyed the animator or taken its controller away.
    if (!self || !controller) return;
    const float length = s.Length();
    const float normalized = length > 0 ? m_time / length : 1.0f;
    auto ready = [&](const AnimatorController::Transition& t) {
        // A wildcard transition never re-enters the current state, which would otherwise restart
        // it at each step while its conditions hold. A transition that names the state as its
        // source may lead back to it.
        if (controller->FindState(t.to) == m_state && (t.from.empty() || t.from == "Any")) return false;
        // With length 2, an exit time of 1.5 waits for 3 seconds in the state.
        if (t.hasExitTime && normalized < t.exitTime) return false;
        for (const auto& c : t.conditions)
            if (!ConditionHolds(c)) return false;
        return true;
    };
    const AnimatorController::Transition* chosen = nullptr;
    // Wildcard transitions go before those of the current state, and within each group the first
    // ready one in list order wins.
    for (const auto& t : controller->transitions)
        if ((t.from.empty() || t.from == "Any") && ready(t)) {
            chosen = &t;
            break;
        }
    if (!chosen)
        for (const auto& t : controller->transitions)
            if (t.from == s.name && ready(t)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    // Only the triggers of the chosen transition are used up; others stay set. The index is valid
    // because ConditionHolds has just found the same parameter. Clearing comes before Enter, so a
    // trigger set by an event of the new state is kept.
    for (const auto& c : chosen->conditions) {
        const int i = controller->FindParameter(c.parameter);
        if (controller->parameters[static_cast<std::size_t>(i)].type == AnimatorController::ParameterType::Trigger)
            m_values[static_cast<std::size_t>(i)].b = false;
    }
    Enter(controller->FindState(chosen->to), 0);
}

void Animator::AnimatorUpdate()
{
    // Unscaled time lets an animator go on while the time scale is 0.
    Step(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Serialize(Archive& ar)
{
    ar.Field("controller", controller);
    ar.Field("speed", speed);
    ar.Field("unscaledTime", unscaledTime);
}

// ---- clip player ----------------------------------------------------------------

AnimationClip* Animation::GetClip(std::string_view name) const
{
    for (const auto& c : clips)
        if (c && c->name == name) return c.get();
    if (clip && clip->name == name) return clip.get();
    return nullptr;
}

bool Animation::Play()
{
    if (!clip) return false;
    return Play(clip->name);
}

bool Animation::Play(std::string_view name)
{
    const AnimationClip* c = GetClip(name);
    if (!c) return false;
    // m_playing does not own the clip, so clip or clips must go on holding it while it plays.
    m_playing = c;
    m_time = 0;
    c->SampleAnimation(GetGameObject(), 0);
    return true;
}

void Animation::Stop() { m_playing = nullptr; }

// Leaves m_playing and the time alone, so a clip that is playing writes its own values again at
// the next step.
bool Animation::Sample(std::string_view name, float time)
{
    const AnimationClip* c = GetClip(name);
    if (!c) return false;
    c->SampleAnimation(GetGameObject(), time);
    return true;
}

void Animation::Step(float deltaTime)
{
    const AnimationClip* c = m_playing;
    if (!c) return;
    const float from = m_time;
    m_time += deltaTime;
    Ref<Animation> self(this);
    c->SampleAnimation(GetGameObject(), m_time);
    EventsBetween(c->events, c->length, c->loop, from, m_time, false, [&](const AnimationEvent& e) {
        if (self && self->IsActiveAndEnabled()) Dispatch(GetGameObject(), e);
    });
    if (!self) return;
    // Comparing with c keeps a clip that a handler has just started from being stopped here. The
    // last pose stays: with length 1, a step to 1.1 shows the clip at 1 and then ends it.
    if (!c->loop && m_time >= c->length && m_playing == c) m_playing = nullptr;
}

void Animation::OnEnable()
{
    if (playAutomatically) Play();
}

void Animation::AnimatorUpdate() { Step(Time::DeltaTime()); }

void Animation::Serialize(Archive& ar)
{
    ar.Field("clip", clip);
    ar.Field("clips", clips);
    ar.Field("playAutomatically", playAutomatically);
}

}  // namespace platform
