/*
 * Toggles the inventory window by flipping the hub's open flag at once and letting an X-scale
 * tween catch up. Opening registers the window with the hub before the tween, while closing
 * updates the registration only when the tween completes.
 */
#include "game/core/inventory/InventoryButton.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/inventory/Inventory.h"

void InventoryButton::OnPress() { Toggle(GameManager::Instance()); }

void InventoryButton::Close(GameManager& hub)
{
    if (hub.isInventoryOpenCheck) {
        Toggle(hub);
    }
}

void InventoryButton::Toggle(GameManager& hub)
{
    // Close goes through this test too, so the menu lock also blocks closing.
    if (hub.isOpenMenu || !hub.inventoryObj) {
        return;
    }
    engine::GameObject& window = *hub.inventoryObj;
    const bool wasOpen = hub.isInventoryOpenCheck;
    hub.isInventoryOpenCheck = !wasOpen;
    // Stops a fold or unfold still running, so that two tweens do not drive the same scale in
    // opposite directions.
    engine::TweenManager::Current().Kill(&window.transform());
    if (wasOpen) {
        // The callback runs later, so it holds a reference it can test in case the window is gone
        // by then.
        engine::Ref<engine::GameObject> closing(&window);
        GameManager* hubPtr = &hub;
        engine::Tweens::ScaleX(window.transform(), 0.0f, kTweenSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetLink(hub.Life())
            .OnComplete([closing, hubPtr] {
                if (!closing) {
                    return;
                }
                // A press during the close flipped the flag back: the window stays, and so does its registration.
                closing->SetActive(hubPtr->isInventoryOpenCheck);
                if (hubPtr->isInventoryOpenCheck) {
                    hubPtr->OpenMenuCheck(Util::OpenMenuList::Inventory, closing.Get(), false);
                } else {
                    hubPtr->OpenMenuCheck(Util::OpenMenuList::None, nullptr, false);
                }
            });
    } else {
        hub.OpenMenuCheck(Util::OpenMenuList::Inventory, &window, false);
        // The window must be active before it unfolds, since a finished close leaves it inactive.
        window.SetActive(true);
        engine::Tweens::ScaleX(window.transform(), 1.0f, kTweenSeconds).SetEase(engine::Ease::OutCubic);
    }
    if (hub.inventory) {
        hub.inventory->RefreshVertical();
    }
}
