#pragma once
// A tappable scene object that answers with its own press behaviour.

class IPlayerObject {
public:
    virtual ~IPlayerObject() = default;
    virtual void PlayerObjectClcik() = 0;
};
