#pragma once
// Shared pieces of the animation tests: a component whose named operations record when they were called.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace animtest {

/// Declares "Shoot" (no argument), "Step" (an int) and "Flag" (a bool); each call is kept as "Name:arg@frame",
/// the frame counted from `firstFrame`.
class CallRecorder : public engine::Component, public engine::INamedOperations {
public:
    std::vector<std::string> calls;
    std::int64_t firstFrame = 0;

    void DeclareOperations(engine::OperationTable& table) override
    {
        table.Add("Shoot", [this] { Record("Shoot"); });
        table.AddInt("Step", [this](int n) { Record("Step:" + std::to_string(n)); });
        table.AddBool("Flag", [this](bool b) { Record(std::string("Flag:") + (b ? "true" : "false")); });
    }

    void Record(const std::string& what)
    {
        calls.push_back(what + "@" + std::to_string(engine::Time::frameCount() - firstFrame));
    }
};

} // namespace animtest
