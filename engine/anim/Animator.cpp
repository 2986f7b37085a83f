/*
 * Runs a state machine of animation clips on one game object. Bind turns the shared controller
 * into per-object parameters, states and transitions, with indices in place of names, and enters
 * the default state. Each Update hands its time step to Advance, which moves the state's clock,
 * calls the clip events it passed, samples the pose and then takes at most one transition. An
 * event may call back into the animator, so Enter and SetController raise epoch_, and code that
 * has just called events compares it to learn whether its state is still the current one.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// A frame longer than this many passes of a looping clip calls the events of the last passes only.
constexpr int kMaxPassesPerFrame = 64;

std::string_view TypeText(AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// 32-bit FNV-1a over the bytes of the name. The unsigned arithmetic wraps by definition, and the
// resulting int may be negative.
int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Goes through unsigned char so that a byte above 127 is not sign-extended, which would
        // make the hash depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Before Awake this only stores the controller and returns an empty list; the bind and its errors
// come later. Once awake, it binds at once and returns what Bind found.
std::vector<std::string> Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    controller_ = std::move(controller);
    ++epoch_; // an event that swaps the controller ends the calls of the old one
    bound_ = false;
    isBoundAhead_ = false;
    current_ = -1;
    bindErrors_.clear();
    if (awake_) {
        Bind();
    }
    return bindErrors_;
}

// Binds a controller that was stored earlier. If Prepare has already bound it, that bind is kept
// and only parameters and state go back to their defaults, as calls made in between may have
// changed them.
void Animator::Awake()
{
    awake_ = true;
    if (controller_ && !bound_) {
        Bind();
    } else if (bound_ && isBoundAhead_) {
        // As a bind at this moment would: default parameters, the default state from its start.
        ResetToDefault();
    }
    isBoundAhead_ = false;
}

// Does the costly bind ahead of Awake, which then has only a reset left to do. A failed attempt
// leaves no errors and no bind behind, so Awake tries again.
void Animator::Prepare()
{
    if (controller_ && !bound_ && !awake_) {
        Bind(false);
        isBoundAhead_ = bound_;
        if (!bound_) {
            bindErrors_.clear();
        }
    }
}

void Animator::Bind(bool report)
{
    bindErrors_.clear();
    parameters_.clear();
    states_.clear();
    transitions_.clear();
    bound_ = false;
    current_ = -1;
    if (!controller_) {
        return;
    }
    bindErrors_ = controller_->Validate();
    if (bindErrors_.empty()) {
        const auto& params = controller_->parameters();
        for (const AnimatorParameter& p : params) {
            // Points into the controller's own data, which controller_ keeps alive by sharing its
            // ownership.
            parameters_.push_back({&p, p.defaultFloat, p.defaultInt, p.defaultBool});
        }
        for (const AnimatorState& s : controller_->states()) {
            // A state without a clip keeps the length 1, so divisions and fmod by the length stay
            // defined and its normalised time simply counts seconds.
            State state{&s, {}, StringToHash(s.name), 1.0f};
            if (s.clip) {
                // Gets bindErrors_ as well, so a problem added to it here fails the whole bind
                // below.
                state.clip = BoundClip::Bind(s.clip, gameObject(), bindErrors_);
                state.length = s.clip->length;
            }
            states_.push_back(std::move(state));
        }
        for (const AnimatorTransition& t : controller_->transitions()) {
            // A source of -1 means from any state; the controller writes that as an empty name.
            Transition bound{t.from.empty() ? -1 : controller_->FindState(t.from), controller_->FindState(t.to),
                t.hasExitTime, t.exitTime, t.canTransitionToSelf, {}};
            for (const AnimatorCondition& c : t.conditions) {
                // Resolved to an index once, so that Holds need not search by name each frame.
                int index = 0;
                for (size_t i = 0; i < params.size(); ++i) {
                    if (params[i].name == c.parameter) {
                        index = static_cast<int>(i);
                    }
                }
                bound.conditions.push_back({c.mode, index, c.threshold});
            }
            transitions_.push_back(std::move(bound));
        }
    }
    if (report) {
        for (const std::string& error : bindErrors_) {
            Log::Error("Animator of '{}': {}", gameObject().name, error);
        }
    }
    // Clip errors turn up after the lists have been filled, so they are emptied again: the
    // animator is either bound completely or holds no states at all.
    if (!bindErrors_.empty()) {
        parameters_.clear();
        states_.clear();
        transitions_.clear();
        return;
    }
    bound_ = true;
    Enter(controller_->FindState(controller_->defaultState()), 0.0);
}

void Animator::ResetToDefault()
{
    if (!bound_) {
        return;
    }
    for (Parameter& p : parameters_) {
        p.floatValue = p.data->defaultFloat;
        p.intValue = p.data->defaultInt;
        p.boolValue = p.data->defaultBool;
    }
    Enter(controller_->FindState(controller_->defaultState()), 0.0);
}

void Animator::OnEnable()
{
    // Only an enable that follows a disable starts over; keepStateOnDisable lets the state go on
    // from where it was.
    if (wasDisabled_ && !keepStateOnDisable) {
        ResetToDefault();
    }
    wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

void Animator::Update()
{
    const float delta = updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Advance returns at once on a negative step, so a negative speed freezes the animator,
    // transitions included, and does not play backwards.
    Advance(delta * speed);
}

// Makes the state current and samples its pose at once, so the object shows it without waiting for
// the next Advance. Events at the starting time are only marked as pending here; Advance calls
// them.
void Animator::Enter(int state, double seconds)
{
    current_ = state;
    stateTime_ = seconds;
    entryEventsPending_ = true;
    ++epoch_;
    const State& s = states_[static_cast<size_t>(state)];
    // A start beyond the end wraps in a loop: 2.5 seconds into a loop of 1 second samples 0.5.
    const double pass = s.data->loop ? std::fmod(seconds, static_cast<double>(s.length)) : seconds;
    s.clip.Sample(static_cast<float>(pass));
}

// Calls the events that the current state's clock passed on its way between two times. An event
// exactly at the start was covered by the step before, so it is left out, except right after
// Enter, when entryEventsPending_ says that nothing has covered it yet.
void Animator::FireEventsBetween(double from, double to)
{
    const State& s = states_[static_cast<size_t>(current_)];
    if (!s.clip.IsBound() || s.clip.clip()->events().empty()) {
        return;
    }
    const double length = s.length;
    const std::uint64_t epoch = epoch_;
    bool includeFrom = entryEventsPending_;
    if (!s.data->loop) {
        // The clock runs on after a clip that does not loop has ended. With length 1, a step from
        // 0.9 to 1.3 calls events up to 1, and the next step, from 1.3, calls none.
        if (from <= length) {
            s.clip.FireEvents(static_cast<float>(from), static_cast<float>(std::min(to, length)), includeFrom, &epoch_);
        }
        return;
    }
    // One call per pass of the loop, each in that pass's own time; a pass that starts anew includes time 0.
    double pass = std::floor(from / length);
    // Above the cap the walk starts later: going from pass 0 to pass 100 it begins at time 0 of
    // pass 36, and the events before that are skipped.
    if (const double lastPass = std::floor(to / length); lastPass - pass > kMaxPassesPerFrame) {
        pass = lastPass - kMaxPassesPerFrame;
        from = pass * length;
        includeFrom = true;
    }
    double local = from - pass * length;
    // With length 1, a step from 0.8 to 2.3 calls 0.8 to 1, then 0 to 1, then 0 to 0.3. The walk
    // stops early when an event has changed the state or the controller.
    while (epoch == epoch_) {
        const double passEnd = (pass + 1.0) * length;
        // When the step ends exactly on the end of a pass, that pass is called in full and then
        // time 0 of the next one, which the following step leaves out.
        if (to < passEnd) {
            s.clip.FireEvents(static_cast<float>(local), static_cast<float>(to - pass * length), includeFrom, &epoch_);
            return;
        }
        s.clip.FireEvents(static_cast<float>(local), static_cast<float>(length), includeFrom, &epoch_);
        pass += 1.0;
        local = 0.0;
        includeFrom = true;
    }
}

void Animator::Advance(float seconds)
{
    // A step of 0 goes on, so transitions are still weighed while game time stands still.
    if (!bound_ || current_ < 0 || !std::isfinite(seconds) || seconds < 0.0f) {
        return;
    }
    const std::uint64_t epoch = epoch_;
    {
        const State& s = states_[static_cast<size_t>(current_)];
        const double from = stateTime_;
        stateTime_ += static_cast<double>(seconds) * s.data->speed;
        FireEventsBetween(from, stateTime_);
        // Has to come before `s` is used again, since an event that set a new controller may have
        // rebuilt states_.
        if (epoch != epoch_) {
            return; // an event moved the animator to another state, which starts from there
        }
        entryEventsPending_ = false;
        // A loop wraps and any other clip holds its last pose: at 1.3 seconds with length 1 they
        // sample 0.3 and 1. stateTime_ itself is not wrapped.
        const double pass = s.data->loop ? std::fmod(stateTime_, static_cast<double>(s.length))
                                         : std::min(stateTime_, static_cast<double>(s.length));
        s.clip.Sample(static_cast<float>(pass));
    }
    // The first transition that holds wins, so their order in the controller is their priority.
    // One call takes one transition; a chain through two states needs two frames.
    for (const Transition& t : transitions_) {
        if (t.from != -1 && t.from != current_) {
            continue;
        }
        // Without this, a transition from any state whose bool stays true would enter its own
        // target again every frame and hold it at its start.
        if (t.from == -1 && t.to == current_ && !t.canTransitionToSelf) {
            continue;
        }
        if (!Holds(t)) {
            continue;
        }
        // Triggers are used up only by the transition that is taken; one tested by a transition
        // that did not hold stays set. They are cleared before the new state's events run, so a
        // trigger set by such an event survives.
        for (const Condition& c : t.conditions) {
            if (Parameter& p = parameters_[static_cast<size_t>(c.parameter)];
                p.data->type == AnimatorParameterType::Trigger) {
                p.boolValue = false;
            }
        }
        Enter(t.to, 0.0);
        // The new state's events at time 0 belong to this frame.
        FireEventsBetween(0.0, 0.0);
        // One step up means that Enter above was the only change, so the events at time 0 have
        // been dealt with. A larger step means that an event entered yet another state, whose own
        // starting events are still pending.
        if (epoch_ == epoch + 1) {
            entryEventsPending_ = false;
        }
        return;
    }
}

// The exit time and all the conditions must be met together; a transition that has neither holds
// at once.
bool Animator::Holds(const Transition& t) const
{
    // The normalised time keeps growing over the passes of a loop, so an exit time of 0.75 is met
    // from three quarters of the first pass onwards, at any point of later passes too.
    if (t.hasExitTime && normalizedTime() < t.exitTime) {
        return false;
    }
    for (const Condition& c : t.conditions) {
        const Parameter& p = parameters_[static_cast<size_t>(c.parameter)];
        const float value = p.data->type == AnimatorParameterType::Int ? static_cast<float>(p.intValue) : p.floatValue;
        switch (c.mode) {
        case ConditionMode::If:
            if (!p.boolValue) {
                return false;
            }
            break;
        case ConditionMode::IfNot:
            if (p.boolValue) {
                return false;
            }
            break;
        case ConditionMode::Greater:
            // Negated so that a comparison with NaN counts as not met.
            if (!(value > c.threshold)) {
                return false;
            }
            break;
        case ConditionMode::Less:
            if (!(value < c.threshold)) {
                return false;
            }
            break;
        case ConditionMode::Equals:
            // Compares whole numbers, with the threshold cut towards zero: 2.9 is tested as 2.
            if (p.intValue != static_cast<int>(c.threshold)) {
                return false;
            }
            break;
        case ConditionMode::NotEqual:
            if (p.intValue == static_cast<int>(c.threshold)) {
                return false;
            }
            break;
        }
    }
    return true;
}

// Shared by the setters and getters; `verb` only names the caller in the warnings. Null means a
// missing name or a type that does not fit, and has already been logged.
const Animator::Parameter* Animator::Find(
    std::string_view parameter, AnimatorParameterType type, const char* verb) const
{
    for (const Parameter& p : parameters_) {
        if (p.data->name != parameter) {
            continue;
        }
        // A trigger is accepted where a bool is asked for, which lets GetBool read one.
        const bool fits = p.data->type == type
            || (type == AnimatorParameterType::Bool && p.data->type == AnimatorParameterType::Trigger);
        if (!fits) {
            Log::Warn("Animator of '{}': {} on '{}', which is a {} parameter", gameObject().name, verb, parameter,
                TypeText(p.data->type));
            return nullptr;
        }
        return &p;
    }
    Log::Warn("Animator of '{}': {} on parameter '{}', which does not exist", gameObject().name, verb, parameter);
    return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view parameter, AnimatorParameterType type, const char* verb)
{
    return const_cast<Parameter*>(std::as_const(*this).Find(parameter, type, verb));
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    // Find lets a trigger through here, so the type is tested again: SetBool on a trigger changes
    // nothing.
    if (Parameter* p = Find(parameter, AnimatorParameterType::Bool, "SetBool");
        p != nullptr && p->data->type == AnimatorParameterType::Bool) {
        p->boolValue = value;
    }
}

// Only sets the flag. The next Advance weighs it, and it stays set until a transition uses it,
// ResetTrigger clears it or the parameters are reset.
void Animator::SetTrigger(std::string_view parameter)
{
    if (Parameter* p = Find(parameter, AnimatorParameterType::Trigger, "SetTrigger")) {
        p->boolValue = true;
    }
}

void Animator::ResetTrigger(std::string_view parameter)
{
    if (Parameter* p = Find(parameter, AnimatorParameterType::Trigger, "ResetTrigger")) {
        p->boolValue = false;
    }
}

void Animator::SetInteger(std::string_view parameter, int value)
{
    if (Parameter* p = Find(parameter, AnimatorParameterType::Int, "SetInteger")) {
        p->intValue = value;
    }
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    // The parameter keeps its old value, so the comparisons in Holds never see NaN from here.
    if (!std::isfinite(value)) {
        Log::Warn("Animator of '{}': SetFloat on '{}' with a value that is not a number", gameObject().name, parameter);
        return;
    }
    if (Parameter* p = Find(parameter, AnimatorParameterType::Float, "SetFloat")) {
        p->floatValue = value;
    }
}

bool Animator::GetBool(std::string_view parameter) const
{
    const Parameter* p = Find(parameter, AnimatorParameterType::Bool, "GetBool");
    // False also stands for a parameter that Find could not give, just as the number getters
    // return 0.
    return p != nullptr && p->boolValue;
}

int Animator::GetInteger(std::string_view parameter) const
{
    const Parameter* p = Find(parameter, AnimatorParameterType::Int, "GetInteger");
    return p != nullptr ? p->intValue : 0;
}

float Animator::GetFloat(std::string_view parameter) const
{
    const Parameter* p = Find(parameter, AnimatorParameterType::Float, "GetFloat");
    return p != nullptr ? p->floatValue : 0.0f;
}

// Enters the state at once, past all transitions and conditions; naming the current state restarts
// it.
void Animator::Play(std::string_view stateName, float normalizedTime)
{
    if (!bound_) {
        Log::Warn("Animator of '{}': Play('{}') before a controller is bound", gameObject().name, stateName);
        return;
    }
    const int state = controller_->FindState(stateName);
    if (state < 0) {
        Log::Warn("Animator of '{}': Play('{}'), a state controller '{}' lacks", gameObject().name, stateName,
            controller_->name);
        return;
    }
    // A negative or non-finite start becomes 0, but one above 1 is kept: 1.5 in a looping state of
    // 2 seconds starts its clock at 3 and samples the clip at 1.
    const float start = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    Enter(state, static_cast<double>(start) * states_[static_cast<size_t>(state)].length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const
{
    if (!bound_ || current_ < 0) {
        return {};
    }
    const State& s = states_[static_cast<size_t>(current_)];
    return {s.data->name, s.hash, normalizedTime(), s.length, s.data->loop};
}

std::string_view Animator::currentStateName() const
{
    // The view points at the name in the controller's data, not at a copy.
    return bound_ && current_ >= 0 ? std::string_view(states_[static_cast<size_t>(current_)].data->name)
                                   : std::string_view{};
}

int Animator::currentStateHash() const
{
    return bound_ && current_ >= 0 ? states_[static_cast<size_t>(current_)].hash : 0;
}

float Animator::normalizedTime() const
{
    if (!bound_ || current_ < 0) {
        return 0.0f;
    }
    const State& s = states_[static_cast<size_t>(current_)];
    // Not limited to 1: in a loop, 2.5 is halfway through the third pass, and a clip that does not
    // loop also counts on after its end.
    return static_cast<float>(stateTime_ / s.length);
}

} // namespace engine
