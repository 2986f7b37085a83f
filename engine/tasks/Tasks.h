#pragma once
// Everything game code needs to write timed routines and asynchronous tasks.

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tasks/WhenAll.h"
