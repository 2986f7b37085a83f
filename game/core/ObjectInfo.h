#pragma once
// One pooled template of a pool's editor data: what to copy and how many copies to make at start.

#include <string>

struct ObjectInfo {
    /// A label for the designers; not read by the game logic.
    std::string objectPoolName;
    /// Name of the template to copy (see engine::Templates).
    std::string goPerfab;
    /// Instances created when the pool is filled.
    int count = 0;
};
