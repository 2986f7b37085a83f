#pragma once
// The placed-weapon menu: the weapon's picture, name and three values, its sale for half the price, the upgrade
// window, and a close button that saves the game.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeView.h"

#include <vector>

class Node;
class NodeManager;
class UpgradeMenu;
struct CreatedWeaponInfo;

class WeaponStateMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<NodeManager> nodeManager;
    engine::Ref<engine::GameObject> menuView;
    engine::Ref<engine::Canvas> weaponMenuCanvas;
    engine::Ref<engine::GameObject> blockImage;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> itemInfo;
    engine::Ref<engine::GameObject> saleCheckMenu;
    engine::Ref<engine::GameObject> UpgradeMenu;
    engine::Ref<engine::Text> propertyAvalue;
    engine::Ref<engine::Text> propertyBvalue;
    engine::Ref<engine::Text> propertyCvalue;
    /// Not written.
    engine::Ref<engine::Text> propertyDvalue;
    engine::Ref<LocalizeView> titleTextView;
    engine::Ref<::UpgradeMenu> upgradeMenu;
    engine::Ref<engine::ParticleSystem> settingParticle;

    /// The menu is open and not yet closing.
    bool isClickedCheck = false;
    const CreatedWeaponInfo* weapon = nullptr;
    engine::Ref<engine::GameObject> weaponObject;
    std::vector<engine::Ref<engine::GameObject>> unit;
    engine::Ref<Node> node;
    int upgradIndex = 0;

    /// Opens the menu for the weapon object `inWeaponObject` of catalogue entry `inWeapon` standing on `inNode`.
    void OpenMenu(engine::GameObject* inWeaponObject, const CreatedWeaponInfo* inWeapon, Node* inNode);
    void UpgradeIndexInfo();
    void WeaponMenu();
    /// Writes the three values: damage, range and the third (speed, or the robot's missile) with their bonuses.
    void WeaponDetailView();
    void SaleCheckMenuOpen();
    /// Sells the weapon for half its price and resets its tower's rows; acts once per opening.
    void SellOkButton();
    void SellCancelButton();
    /// Saves the game and closes the menu; acts once per opening.
    void CloseButton();
    void MenuWindowClose(bool isDeleteCheck);
    void UpgradeBtn();
    void UpgradeMenuBack();
};
