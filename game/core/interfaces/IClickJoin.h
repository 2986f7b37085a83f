#pragma once
// An object that opens its own panel once its press animation has played.

class IClickJoin {
public:
    virtual ~IClickJoin() = default;
    virtual void OpenUI() = 0;
};
