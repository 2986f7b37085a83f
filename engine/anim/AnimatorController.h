#pragma once
// The state machine an Animator runs: parameters, states holding clips, and the transitions between them.

#include "engine/anim/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

/// Taken when every condition holds and, with an exit time, once the source state's normalised time reached it.
/// The destination starts at once (no blend). Triggers among the conditions are consumed when it is taken.
struct AnimatorTransition {
    std::string from; ///< empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; ///< normalised time of the source state (1 = the end of its first pass)
    bool canTransitionToSelf = false; ///< for transitions from any state

    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    AnimatorTransition& ExitTime(float normalisedTime);
    AnimatorTransition& ToSelf(bool allowed = true);
};

struct AnimatorState {
    std::string name;
    /// May be empty: an empty state lasts one second and writes nothing.
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = true;
};

/// Data built by the scene builders and shared by every animator that runs it; checked when an animator binds it.
class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName)
        : name(std::move(controllerName))
    {
    }

    std::string name;

    AnimatorController& Bool(std::string parameter, bool defaultValue = false);
    AnimatorController& Trigger(std::string parameter);
    AnimatorController& Int(std::string parameter, int defaultValue = 0);
    AnimatorController& Float(std::string parameter, float defaultValue = 0.0f);
    /// Adds a state; the first one added is the default state unless DefaultState names another.
    AnimatorController& State(
        std::string stateName, std::shared_ptr<const AnimationClip> clip, bool loop = true, float speed = 1.0f);
    AnimatorController& DefaultState(std::string stateName);
    /// Adds a transition and returns it for its conditions; transitions are tried in the order added.
    AnimatorTransition& Transition(std::string from, std::string to);
    AnimatorTransition& AnyState(std::string to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    /// The default state's name (the first state's when none was named).
    const std::string& defaultState() const;

    /// Named errors of the data: unknown states or parameters, conditions of the wrong kind, transitions that
    /// could fire every frame, duplicate names, bad speeds and the states' clips' own errors.
    std::vector<std::string> Validate() const;

    const AnimatorParameter* FindParameter(std::string_view parameter) const;
    int FindState(std::string_view stateName) const;

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::string defaultState_;
};

} // namespace engine
