#pragma once
// The star lab's tappable information display: a tap opens the information window, at most once per 0.5 s.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/interfaces/IClickJoin.h"

class StarUpgradeInfo;

class UpgradeDefenceWeapon : public engine::Component, public IClickJoin {
public:
    /// Game time after a tap during which further taps are ignored.
    static constexpr float buttonGuardSeconds = 0.5f;

    engine::Ref<engine::GameObject> bodyObject;
    engine::Ref<StarUpgradeInfo> upgradeInfo;
    /// A tap was taken less than 0.5 s ago.
    bool isButtonCheck = false;

    /// Called when the display is tapped: opens the window unless a tap was taken in the last 0.5 s.
    void OpenUI() override;
};
