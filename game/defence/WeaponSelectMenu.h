#pragma once
// One card of the weapon shop: covered while its weapon kind stands on the star or its price is above the gold.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WeaponSelectMenu : public engine::Component {
public:
    engine::Ref<engine::Image> weaponImage;
    engine::Ref<engine::Text> priceText;
    /// Catalogue index of the card's weapon.
    int weaponIndex = 0;
    /// The cover over the card; a covered card takes no tap.
    engine::Ref<engine::GameObject> blockImage;
    /// The card's own button, made uninteractable under the cover so that no route reaches it.
    engine::Ref<engine::Button> cardButton;

    /// Whether the card must be covered now: its kind is built, or the gold is below its price.
    bool IsBlocked() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
