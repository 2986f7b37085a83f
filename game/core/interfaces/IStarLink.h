#pragma once
// A star of the conquest map as the world-tap routing sees it.

class IStarLink {
public:
    virtual ~IStarLink() = default;
    virtual void StarClick() = 0;
};
