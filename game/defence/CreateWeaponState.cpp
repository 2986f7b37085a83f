/*
 * Links a placed weapon to the shared weapon menu: NodeValue stores the node and menu at
 * placement, and WeaponClick later passes both the weapon and its node to that menu.
 */
#include "game/defence/CreateWeaponState.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/defence/Node.h"
#include "game/defence/WeaponStateMenu.h"

void CreateWeaponState::WeaponClick()
{
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
    if (!weaponState || weapon == nullptr) {
        engine::Log::Error("Weapon '{}' has no weapon menu; the tap does nothing", gameObject().name);
        // The tap set the menu lock; nothing opened that would clear it.
        GameManager::Instance().isOpenMenu = false;
        return;
    }
    // The node is not checked here, so the menu can receive a null one.
    weaponState->OpenMenu(&gameObject(), weapon, nodeData.Get());
}

void CreateWeaponState::NodeValue(Node* inNode, WeaponStateMenu* inWeaponState)
{
    nodeData = inNode;
    weaponState = inWeaponState;
}
