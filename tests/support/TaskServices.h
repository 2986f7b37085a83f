#pragma once
// A fresh clock and scheduler made current for a test that builds engine pieces without an application (a wait or
// a completion needs both).

#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

namespace support {

class TaskServices {
public:
    TaskServices()
    {
        engine::Clock::SetCurrent(&clock);
        engine::Scheduler::SetCurrent(&scheduler);
    }
    ~TaskServices()
    {
        engine::Scheduler::SetCurrent(nullptr);
        engine::Clock::SetCurrent(nullptr);
    }
    TaskServices(const TaskServices&) = delete;
    TaskServices& operator=(const TaskServices&) = delete;

    engine::Clock clock;
    engine::Scheduler scheduler;
};

} // namespace support
