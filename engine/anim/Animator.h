#pragma once
// Runs an animator controller on its object: parameters, the current state's clip and its events, transitions.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/BoundClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a caller may ask about the state playing.
struct AnimatorStateInfo {
    std::string_view name;
    int shortNameHash = 0;
    /// Time in the state over its clip's length: 0.5 halfway through the first pass, 2.25 a quarter into the third.
    float normalizedTime = 0.0f;
    float length = 0.0f; ///< seconds of one pass of the clip
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Ticks in its Update (frame step 4), in scaled time unless `updateMode` says otherwise; a disabled animator takes
/// no time and calls no event. Each frame: the state's time advances by delta x `speed` x the state's speed, the
/// events passed on the way are called once each (a loop's wrap included), the clip is sampled, then the first
/// transition whose conditions hold is taken. The controller binds at Awake (or at once when set later); a bind
/// with errors logs each one and leaves the animator idle.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;
    /// When false (the default) an animator that is enabled again starts over: default state, default parameters.
    bool keepStateOnDisable = false;

    /// Sets the controller; binds it now when the animator is awake. Returns the bind's errors (empty when bound,
    /// or when binding waits for Awake).
    std::vector<std::string> SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    bool isBound() const { return bound_; }
    /// Errors of the last bind.
    const std::vector<std::string>& bindErrors() const { return bindErrors_; }

    void SetBool(std::string_view parameter, bool value);
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetInteger(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    /// Unknown parameters log a warning and read as false / 0.
    bool GetBool(std::string_view parameter) const;
    int GetInteger(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    /// Jumps to `stateName` at `normalizedTime`; its events at that time are called on the next tick.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    /// Empty until bound.
    std::string_view currentStateName() const;
    int currentStateHash() const;
    float normalizedTime() const;

    /// Advances by `seconds` of the animator's own time, as a frame would; Update calls it.
    void Advance(float seconds);

    /// The hash states are known by: 32-bit FNV-1a of the name.
    static int StringToHash(std::string_view name);

protected:
    void Awake() override;
    /// Binds the controller of an animator made inactive, so that its first activation binds nothing.
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Parameter {
        const AnimatorParameter* data;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct Condition {
        ConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int from; ///< -1: any state
        int to;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* data;
        BoundClip clip;
        int hash;
        float length; ///< seconds of one pass
    };

    /// Resolves the controller's clips on this object; with `report` false a failure is left for Awake to log.
    void Bind(bool report = true);
    void ResetToDefault();
    void Enter(int state, double seconds);
    void FireEventsBetween(double from, double to);
    bool Holds(const Transition& t) const;
    Parameter* Find(std::string_view parameter, AnimatorParameterType type, const char* verb);
    const Parameter* Find(std::string_view parameter, AnimatorParameterType type, const char* verb) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::string> bindErrors_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    bool awake_ = false;
    bool isBoundAhead_ = false; ///< bound by Prepare; Awake enters the default state afresh
    bool bound_ = false;
    bool wasDisabled_ = false;
    int current_ = -1;
    double stateTime_ = 0.0; ///< seconds into the current state, every pass counted
    bool entryEventsPending_ = false; ///< events at the entry time are still to be called
    std::uint64_t epoch_ = 0; ///< changes on every state entry
};

} // namespace engine
