#pragma once
// A tappable mineral object; the world-tap routing calls it fourth.

class IMineralObject {
public:
    virtual ~IMineralObject() = default;
    virtual void MineralItem() = 0;
};
