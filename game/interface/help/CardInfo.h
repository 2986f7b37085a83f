#pragma once
// One weapon's information page in the help window's deck: its picture, description and upgrade pictures, each of
// which opens the upgrade panel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <vector>

struct CreatedWeaponInfo;
class LocalizeView;
class UpgradeItemInfo;

class CardInfo : public engine::Component {
public:
    engine::Ref<LocalizeView> localizeView;
    /// The weapon's catalogue entry; it lives in the game tables.
    const CreatedWeaponInfo* weaponInfo = nullptr;
    engine::Ref<engine::Image> itemImageE;
    std::vector<engine::Ref<engine::Image>> upgradeImage;
    /// One button per upgrade picture, hidden until the page fills it.
    std::vector<engine::Ref<engine::Button>> upgradImageButton;
    engine::Ref<UpgradeItemInfo> upgradeItemInfo;

    /// An upgrade picture's button: shows upgrade `i`'s picture and title on the upgrade panel.
    void ImageButton(int i);

protected:
    void Start() override;
};
