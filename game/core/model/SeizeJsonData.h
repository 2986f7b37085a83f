#pragma once
// The root of "seize.json": the names of the conquered stars in the order they were won.

#include <string>
#include <vector>

struct SeizeJsonData {
    std::vector<std::string> seizeJsonData;

    template <class V> void Visit(V&& v) { v("seizeJsonData", seizeJsonData); }
};
