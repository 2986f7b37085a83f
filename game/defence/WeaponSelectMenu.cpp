/*
 * The card looks up its weapon in the hub's catalogue, shows its picture and price once at the
 * start, and works out at each enabling whether it can be bought. A change of gold while the card
 * is visible therefore shows only after it is enabled again.
 */
#include "game/defence/WeaponSelectMenu.h"

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/CreatedWeaponInfo.h"

#include <algorithm>

namespace {

const CreatedWeaponInfo* CardWeapon(int index)
{
    const auto& catalogue = GameManager::Instance().weaponItem;
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) {
        return nullptr;
    }
    return catalogue[static_cast<std::size_t>(index)];
}

} // namespace

bool WeaponSelectMenu::IsBlocked() const
{
    const CreatedWeaponInfo* weapon = CardWeapon(weaponIndex);
    if (weapon == nullptr) {
        // A card without a catalogue entry stays covered.
        return true;
    }
    const auto& built = DataManager::Instance().createWeapon;
    const bool isBuilt = std::ranges::any_of(
        built, [weapon](const SaveWeaponModel& saved) { return saved.weaponId == weapon->defenseWeaponID; });
    // Gold equal to the price is enough: 500 gold leaves a card priced 500 open.
    return isBuilt || GameManager::Instance().goldAmount < weapon->price;
}

void WeaponSelectMenu::OnEnable()
{
    const bool isBlocked = IsBlocked();
    if (blockImage) {
        blockImage->SetActive(isBlocked);
    }
    if (cardButton) {
        cardButton->interactable = !isBlocked;
    }
}

void WeaponSelectMenu::OnDisable()
{
    if (blockImage) {
        blockImage->SetActive(false);
    }
}

void WeaponSelectMenu::Start()
{
    const CreatedWeaponInfo* weapon = CardWeapon(weaponIndex);
    if (weapon == nullptr) {
        return;
    }
    if (weaponImage) {
        weaponImage->sprite = weapon->itemImage;
    }
    if (priceText) {
        priceText->SetText(GameManager::GoldTextConvert(weapon->price));
    }
}
