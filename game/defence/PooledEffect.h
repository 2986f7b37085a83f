#pragma once
// A short pooled effect of the turrets (a shell's burst): shown for a fixed time, then back to its pool entry.

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

#include <string>

class PooledEffect : public engine::Component {
public:
    /// The pool list ("fx" the effect list) and entry the effect came from.
    std::string poolName = "fx";
    int entry = 0;
    /// Seconds of game time it shows.
    float showSeconds = 0.3f;

protected:
    void OnEnable() override;

private:
    engine::Routine ShowThenReturn();
};
