#pragma once
// The tap adapter of the star lab's and the conquest scene's world objects: the bank, an object that opens its
// own panel, and the warp gate with its cover wipe. It also opens and closes the bank window.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/interfaces/IBankView.h"
#include "game/core/interfaces/IPlayerObject.h"

#include <cstdint>

class IClickJoin;
class InvasionControl;
class StarLabManager;

class PlayerObjectClick : public engine::Component, public IPlayerObject, public IBankView {
public:
    enum class StarlabType : int32_t { BANK = 0, STARSHIP = 1, WARPGATE = 2 };

    StarlabType type = StarlabType::BANK;
    /// Warp gate only: the full-screen cover that wipes away (a filled image); may be empty.
    engine::Ref<engine::Image> coverImage;
    /// Conquest scene only: the star map, whose information box is closed before the wipe.
    engine::Ref<InvasionControl> invasionControl;
    /// Bank only: the star lab, which offers the bank for sale while it is not owned.
    engine::Ref<StarLabManager> starLab;
    /// The bank window: its canvas, its slot grid and its background cover.
    engine::Ref<engine::Canvas> bankCanvas;
    engine::Ref<engine::GameObject> bankInventory;
    engine::Ref<engine::GameObject> bankCover;
    /// The object that pulses when tapped, when it is not this one; may be empty.
    engine::Ref<engine::GameObject> aniBody;
    /// The panel opener on the same object, found at start (none for the bank).
    engine::Ref<IClickJoin> clickJoin;
    /// A tap is being handled, from the tap until its action has run.
    bool isPreventDoubleClick = false;

    /// `DataManager.bankState` of an owned bank.
    static constexpr int bankOwned = 200;
    static constexpr float wipeDelaySeconds = 0.5f;
    static constexpr float wipeSeconds = 1.0f;
    static constexpr float bankSeconds = 0.3f;

    /// The world tap: ignored under the menu lock and while a tap is handled; pulses, then acts by type.
    void PlayerObjectClcik() override;
    /// Opens the bank window beside the player's inventory and takes the menu lock.
    void BankOpen();
    /// Gives the menu lock back, closes the player's inventory (if open) and folds the bank window away.
    void BankClose() override;
    /// Whether the warp gate's cover wipe is under way.
    bool isWiping() const { return isWiping_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Task<void> Press();
    void Act();
    engine::Routine CoverWipe();
    /// Ends the wipe where it is: the HUD canvas comes back and the cover goes.
    void EndWipe();

    bool isWiping_ = false;
};
