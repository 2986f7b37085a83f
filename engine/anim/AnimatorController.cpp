/*
 * Builds a state machine as plain data through chained calls, then checks it as a whole. The
 * building calls accept anything, so a transition may name a state or parameter that is added
 * later. Names are only resolved when Validate looks them up through FindState and FindParameter.
 * Validate changes nothing and returns one message for each problem it meets, so a single run can
 * report several mistakes.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <utility>

namespace engine {

// Each condition call appends to the same list, so If("grounded").Greater("speed", 2.0f) leaves
// two conditions on the transition. The zero threshold is only a filler for a test of a bool or
// trigger.
AnimatorTransition& AnimatorTransition::If(std::string parameter)
{
    conditions.push_back({ConditionMode::If, std::move(parameter), 0.0f});
    return *this;
}

AnimatorTransition& AnimatorTransition::IfNot(std::string parameter)
{
    conditions.push_back({ConditionMode::IfNot, std::move(parameter), 0.0f});
    return *this;
}

AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold)
{
    conditions.push_back({ConditionMode::Greater, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold)
{
    conditions.push_back({ConditionMode::Less, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value)
{
    // The threshold field is shared with the float tests, so the int is stored as a float. Values
    // up to 16,777,216 in magnitude are kept exactly.
    conditions.push_back({ConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value)
{
    conditions.push_back({ConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalisedTime)
{
    // The flag has to be set along with the time: exitTime already defaults to 1, so its value
    // alone cannot show that an exit time was asked for.
    hasExitTime = true;
    exitTime = normalisedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf(bool allowed)
{
    canTransitionToSelf = allowed;
    return *this;
}

AnimatorController& AnimatorController::Bool(std::string parameter, bool defaultValue)
{
    // The braces fill AnimatorParameter in declaration order: name, type, float, int, bool. Each
    // builder sets the default matching its type and leaves the other two at zero or false, so
    // reordering the struct's fields means changing all four builders.
    parameters_.push_back({std::move(parameter), AnimatorParameterType::Bool, 0.0f, 0, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::Trigger(std::string parameter)
{
    parameters_.push_back({std::move(parameter), AnimatorParameterType::Trigger, 0.0f, 0, false});
    return *this;
}

AnimatorController& AnimatorController::Int(std::string parameter, int defaultValue)
{
    parameters_.push_back({std::move(parameter), AnimatorParameterType::Int, 0.0f, defaultValue, false});
    return *this;
}

AnimatorController& AnimatorController::Float(std::string parameter, float defaultValue)
{
    parameters_.push_back({std::move(parameter), AnimatorParameterType::Float, defaultValue, 0, false});
    return *this;
}

AnimatorController& AnimatorController::State(
    std::string stateName, std::shared_ptr<const AnimationClip> clip, bool loop, float speed)
{
    // Speed comes before loop here because AnimatorState declares them that way round, while the
    // method takes loop first.
    states_.push_back({std::move(stateName), std::move(clip), speed, loop});
    return *this;
}

// The name is not looked up here, so this may be called before the state is added.
AnimatorController& AnimatorController::DefaultState(std::string stateName)
{
    defaultState_ = std::move(stateName);
    return *this;
}

// The returned reference stays valid while more transitions are added, because push_back on a
// deque does not move existing elements. The chain continues on the transition, not on the
// controller, so the next state or transition needs a new statement.
AnimatorTransition& AnimatorController::Transition(std::string from, std::string to)
{
    transitions_.push_back({});
    AnimatorTransition& t = transitions_.back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

// An empty source name is the mark for "from any state"; Validate skips the source lookup for it.
AnimatorTransition& AnimatorController::AnyState(std::string to) { return Transition({}, std::move(to)); }

const std::string& AnimatorController::defaultState() const
{
    // A static empty string gives the reference something lasting to point at when there are no
    // states. Otherwise the result refers to a member, so adding states or naming another default
    // can invalidate or change it.
    static const std::string none;
    if (!defaultState_.empty()) {
        return defaultState_;
    }
    return states_.empty() ? none : states_.front().name;
}

// Returns the first match, or null when there is none. The pointer leads into the parameter
// vector, so adding a parameter can invalidate it.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const
{
    for (const AnimatorParameter& p : parameters_) {
        if (p.name == parameter) {
            return &p;
        }
    }
    return nullptr;
}

// The result is an index into states(), in the order the states were added, or -1 for an unknown
// name.
int AnimatorController::FindState(std::string_view stateName) const
{
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

// Decides whether a test makes sense for a parameter's type. A trigger is tested like a bool, and
// equality is limited to ints, so Equals on a Float parameter is refused while Greater is
// accepted.
bool Fits(ConditionMode mode, AnimatorParameterType type)
{
    switch (mode) {
    case ConditionMode::If:
    case ConditionMode::IfNot:
        return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case ConditionMode::Greater:
    case ConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    // Reached only by a mode value outside the enumerators, which then fits no type.
    return false;
}

} // namespace

std::vector<std::string> AnimatorController::Validate() const
{
    std::vector<std::string> errors;
    const std::string where = fmt::format("Animator controller '{}'", name);
    if (states_.empty()) {
        errors.push_back(where + ": it has no state");
        // Without states the default state and every named state would be unknown too, so the one
        // message stands for all of them.
        return errors;
    }
    std::set<std::string, std::less<>> names;
    for (const AnimatorParameter& p : parameters_) {
        // insert reports false for a name already in the set, so the first of two equal names
        // passes and the second is reported. An empty name is caught before it reaches the set.
        if (p.name.empty() || !names.insert(p.name).second) {
            errors.push_back(fmt::format("{}: parameter name '{}' is empty or used twice", where, p.name));
        }
        if (!std::isfinite(p.defaultFloat)) {
            errors.push_back(fmt::format("{}: parameter '{}' has a default that is not a number", where, p.name));
        }
    }
    // Parameters and states have separate name spaces: a parameter and a state may both be called
    // "Run".
    names.clear();
    for (const AnimatorState& s : states_) {
        if (s.name.empty() || !names.insert(s.name).second) {
            errors.push_back(fmt::format("{}: state name '{}' is empty or used twice", where, s.name));
        }
        // The finite test is needed beside the comparison because NaN < 0 is false. A speed of 0
        // is accepted.
        if (!std::isfinite(s.speed) || s.speed < 0.0f) {
            errors.push_back(
                fmt::format("{}: state '{}' has speed {}, not a number of 0 or more", where, s.name, s.speed));
        }
    }
    // The fallback to the first state always finds itself, so this can fail only for a name given
    // to DefaultState.
    if (FindState(defaultState()) < 0) {
        errors.push_back(fmt::format("{}: default state '{}' is unknown", where, defaultState()));
    }
    for (size_t i = 0; i < transitions_.size(); ++i) {
        const AnimatorTransition& t = transitions_[i];
        // The index counts from 0 in the order added, which tells apart transitions with the same
        // ends, for example "transition 2 ('any state' -> 'Run')".
        const std::string what = fmt::format(
            "{}: transition {} ('{}' -> '{}')", where, i, t.from.empty() ? std::string("any state") : t.from, t.to);
        if (!t.from.empty() && FindState(t.from) < 0) {
            errors.push_back(fmt::format("{}: unknown state '{}'", what, t.from));
        }
        if (FindState(t.to) < 0) {
            errors.push_back(fmt::format("{}: unknown state '{}'", what, t.to));
        }
        if (t.conditions.empty() && !t.hasExitTime) {
            errors.push_back(what + ": it has neither a condition nor an exit time");
        }
        // The exit time is checked only when it is in use; 0 passes.
        if (t.hasExitTime && (!std::isfinite(t.exitTime) || t.exitTime < 0.0f)) {
            errors.push_back(fmt::format("{}: exit time {} is not a number of 0 or more", what, t.exitTime));
        }
        for (const AnimatorCondition& c : t.conditions) {
            // The null test must come first, since Fits needs the parameter's type. The threshold
            // is checked separately, so one condition can yield two messages.
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (p == nullptr) {
                errors.push_back(fmt::format("{}: unknown parameter '{}'", what, c.parameter));
            } else if (!Fits(c.mode, p->type)) {
                errors.push_back(fmt::format("{}: parameter '{}' cannot be tested that way", what, c.parameter));
            }
            if (!std::isfinite(c.threshold)) {
                errors.push_back(fmt::format(
                    "{}: parameter '{}' is tested against a value that is not a number", what, c.parameter));
            }
        }
    }
    return errors;
}

} // namespace engine
