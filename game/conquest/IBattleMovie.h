#pragma once
// What the battle's referee asks of the battle's animations: to play one of them.

#include "engine/tasks/Task.h"

class IBattleMovie {
public:
    virtual ~IBattleMovie() = default;
    /// 1 plays the opening, 2 the win animation, 3 the lose animation (each followed by its exit).
    virtual engine::Task<void> MovieGo(int _index) = 0;
};
