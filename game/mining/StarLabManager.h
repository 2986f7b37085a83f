#pragma once
// The star lab's manager: builds one tower block per defence level, runs the defence upgrade (gold and four
// materials for 10 more HP on the home star), sells the bank, fills the bank grid from its save file and writes it
// back when the bank closes, places the workers and leads back to the main scene.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

struct Item;
class IBankView;
class Inventory;
class SceneSoundPool;
class TowerAnimation;
class Worker;

class StarLabManager : public engine::Component, public engine::INamedOperations {
public:
    // Scene data.
    std::vector<engine::Ref<Worker>> worker;
    engine::Ref<TowerAnimation> towerAnim;
    /// The block anchors, which live with the scene; anchor i holds the block of level i + 1.
    std::vector<engine::Transform*> nodeGridBase;
    /// One tower block (an interface element).
    engine::Template nodeGrid;
    /// The four materials' pictures, in display order.
    std::vector<engine::Ref<engine::Image>> itemImages;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Image> upgradeButtonImage;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> powerValue;
    engine::Ref<engine::Text> upgradeValue;
    /// "fx" 0 is the upgrade sound.
    engine::Ref<SceneSoundPool> soundPool;
    /// The cover behind the bank offer.
    engine::Ref<engine::GameObject> coverImage;
    /// The bank's slot grid.
    engine::Ref<Inventory> bankInventory;
    /// The bank building's tap adapter, which opened the bank window and closes it.
    engine::Ref<IBankView> bankClick;
    /// The bank offer and its note that the gold is short.
    engine::Transform* bankBuyView = nullptr;
    engine::Ref<engine::GameObject> goldStateText;

    // Working state.
    /// The block created last.
    engine::Ref<engine::GameObject> g;
    /// The four materials, in display order.
    std::vector<const Item*> upgradeItem;
    /// How many of them the player inventory holds.
    int upgradeItemCount = 0;
    /// The current price.
    int64_t upgradeGold = 0;
    /// The tower animation runs; upgrades are refused.
    bool isTowerAnimationCheck = false;

    /// Gold per defence level of the upgrade's price, the power each level stands for, the HP an upgrade adds.
    static constexpr int64_t goldPerLevel = 1150;
    static constexpr int64_t powerPerLevel = 1000;
    static constexpr float hpPerLevel = 10.0f;
    /// The level the label names as the top; the button still leads one level past it.
    static constexpr int topLevel = 80;
    static constexpr int materialCount = 4;
    static constexpr int64_t bankPrice = 50000;
    /// `DataManager::bankState` once the bank is bought.
    static constexpr int bankOwnedState = 200;
    static constexpr float checkDelaySeconds = 0.3f;
    static constexpr float offerSeconds = 0.3f;
    static constexpr float notePulseSeconds = 0.2f;
    static constexpr float notePulseScale = 1.15f;
    /// How far a worker's start point lies from its place in the scene, at most, on each axis.
    static constexpr float startSpread = 0.6f;
    /// Tints of the upgrade button and of the materials.
    static constexpr engine::Color enabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color disabledColor{191.0f / 256.0f, 191.0f / 256.0f, 191.0f / 256.0f, 1.0f};
    static constexpr engine::Color missingColor{0.5f, 0.5f, 0.5f, 0.5f};

    /// Prepares the upgrade menu: the price, the saved materials (or a fresh draw) and, 0.3 s later, the button.
    void OpenLabMenu();
    /// Draws four new materials, distinct and not upgrade items, into `DataManager::inMaterials`.
    void MaterialsMix();
    /// 0.3 s, then the texts of the current level and the button armed when the upgrade is payable.
    engine::Routine UpgradeButtonCheck();
    /// The upgrade button: one level up for the shown price, refused while the tower animation runs.
    void DefenceUpgradeButton();
    /// The tower animation ended: the button check of the new level runs.
    void TowerAnimationEndSignal();
    /// The bank building tapped before the bank is owned: opens the purchase offer under the menu lock.
    void BankStateMessage();
    /// The offer's buy button: 50,000 gold for the bank, or a pulse of the note when the gold is short.
    void BankBuyButton();
    /// The offer's close button (index 0).
    void UiCloseButton(int index);
    /// The bank window's close button: writes the bank and the other save files, then closes the window.
    void BnakCloseButton();
    /// The lab's bottom bar; index 0 leads back to the main scene. Refused under the menu lock.
    void BottomButton(int index);
    /// The position of `gameObject` moved by up to 0.6 at random on x and, separately, on y.
    engine::Vector2 ObjectRandomPosition(engine::GameObject& gameObject);

    /// The three texts of level `level`.
    static std::string PriceText(int level);
    static std::string PowerText(int level);
    static std::string LevelText(int level);
    /// The bank grid has been filled from its save file (or found to have none).
    bool isBankLoaded() const { return isBankLoaded_; }

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Start() override;

private:
    /// One block per defence level, from anchor 0 up.
    void BuildTower();
    /// Puts a block on anchor `index`; an index without an anchor is logged.
    void CreateBlock(int index);
    /// Shows `item` as material `index` and counts it when the player inventory holds one.
    void ShowMaterial(int index, const Item* item);
    void StartButtonCheck();
    void SetButton(bool isEnabled);
    /// Whether the upgrade may be paid now: four materials held, the gold, a level not above the top.
    bool IsUpgradePayable() const;
    engine::Task<void> LoadBank();
    engine::Task<void> OpenOffer();
    engine::Task<void> CloseOffer();
    /// The saved materials as catalogue items, or nothing when they are not four known ids.
    std::vector<const Item*> SavedMaterials() const;

    engine::RoutineHandle buttonCheck_;
    /// The button was armed by the last check; a press disarms it.
    bool isArmed_ = false;
    bool isBankLoaded_ = false;
};
