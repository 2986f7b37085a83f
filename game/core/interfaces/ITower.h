#pragma once
// A weapon build node as the world-tap routing sees it.

class Node;

class ITower {
public:
    virtual ~ITower() = default;
    /// The tapped build node itself.
    virtual Node* NodeData() = 0;
};
