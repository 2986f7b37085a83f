/*
 * Fills one ship's upgrade card and turns a tap into an opened upgrade window. The card holds the
 * ship's record by shared pointer, so UpgradeData works out both values from whatever levels the
 * record has at that moment. SetData has to come first: without a record UpgradeData and
 * CardViewClick stop early.
 */
#include "game/mining/MiningUpgradeCard.h"

#include "engine/core/Log.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/MiningItem.h"
#include "game/core/model/JsonData.h"
#include "game/mining/IMiningUpgradeView.h"

#include <fmt/format.h>

#include <string>
#include <utility>

float MiningUpgradeCard::MoveSpeedValue(const MiningJsonData& data) { return data.itemSpeed + 0.1f * data.speedCount; }

// A higher `miningSpeed` lowers the result while detector levels raise it: `miningSpeed` 20 gives
// 1 at level 0 and 1.5 at level 5.
float MiningUpgradeCard::MiningSpeedValue(const MiningJsonData& data)
{
    return 0.1f * data.miningCount - data.miningSpeed + 21.0f;
}

void MiningUpgradeCard::SetData(const MiningItem* miningData, std::shared_ptr<MiningJsonData> data)
{
    // Stored before the check, so a call without a record leaves the card empty and later taps are
    // refused.
    itemData = std::move(data);
    if (miningData == nullptr || itemData == nullptr) {
        engine::Log::Error("MiningUpgradeCard: a card needs a ship type and a ship record");
        return;
    }
    gameObject().name = kNamePrefix + std::to_string(itemData->shipNo);
    if (titleText) {
        titleText->LocalizeTextString(std::string(Util::uiTable), miningData->itemName);
    }
    if (shipNo) {
        // `shipNo` counts from 0 but the label from 1: ship 0 reads "No. 1".
        shipNo->SetText(fmt::format("No. {}", itemData->shipNo + 1));
    }
    if (meteorText) {
        // A type whose name lacks "miningA" gets the second meteor's text.
        const bool isMeteorA = miningData->itemName.find("miningA") != std::string::npos;
        meteorText->LocalizeTextString(std::string(Util::uiTable), isMeteorA ? "meteor_a" : "meteor_b");
    }
    UpgradeData();
    if (cardButton && !isButtonBound_) {
        ClickeEventCheck::AddEventListenerNone(*cardButton, [this] { CardViewClick(); });
        isButtonBound_ = true;
    }
}

void MiningUpgradeCard::UpgradeData()
{
    if (itemData == nullptr) {
        return;
    }
    if (moveSpeed) {
        moveSpeed->SetText(fmt::format("{}", MoveSpeedValue(*itemData)));
    }
    if (miningSpeed) {
        miningSpeed->SetText(fmt::format("{}", MiningSpeedValue(*itemData)));
    }
}

void MiningUpgradeCard::CardViewClick()
{
    if (itemData == nullptr) {
        engine::Log::Error("MiningUpgradeCard: tapped before it was filled");
        return;
    }
    // Asked for on each tap, because the window is available only while a mother ship exists.
    engine::GameObject* window = upgradeViewSource ? upgradeViewSource() : nullptr;
    IMiningUpgradeView* upgrade = window != nullptr ? window->GetComponent<IMiningUpgradeView>() : nullptr;
    if (upgrade == nullptr) {
        engine::Log::Error("MiningUpgradeCard: no upgrade window to open (no mother ship in the scene)");
        return;
    }
    // One ship at a time: a tap while the window is open, opening or closing would swap the record under it.
    if (!upgrade->IsClosed()) {
        return;
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::AddButtonSound));
    upgradeView = window;
    window->SetActive(true);
    upgrade->OpenUpgradeView(itemData, this);
}
