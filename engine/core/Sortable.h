#pragma once
// Anything drawn or hit-tested in a layered order: its sorting layer's rank and its order within the layer.

namespace engine {

struct ISortable {
    virtual ~ISortable() = default;
    virtual int SortingLayerValue() const = 0;
    virtual int SortingOrder() const = 0;
};

} // namespace engine
