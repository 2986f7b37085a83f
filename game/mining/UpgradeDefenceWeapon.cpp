/*
 * Opens the information window on a tap, then drops further taps until a delayed call clears the
 * isButtonCheck flag.
 */
#include "game/mining/UpgradeDefenceWeapon.h"

#include "engine/tween/Tweens.h"
#include "game/mining/StarUpgradeInfo.h"

void UpgradeDefenceWeapon::OpenUI()
{
    if (isButtonCheck) {
        return;
    }
    isButtonCheck = true;
    upgradeInfo->OpenDataView();
    const engine::Ref<UpgradeDefenceWeapon> self(this);
    engine::Tweens::DelayedCall(buttonGuardSeconds, [self] {
        if (self) {
            self->isButtonCheck = false;
        }
    });
}
