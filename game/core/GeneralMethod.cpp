#include "game/core/GeneralMethod.h"

#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/RichText.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"

#include <array>
#include <cstddef>

void GeneralMethod::LoseAnimation() { engine::Log::Warn("Lost battle: the defence subsystem is not built yet"); }

void GeneralMethod::StartAdmob() { AdMobPlayNow().Forget(); }

engine::Task<void> GeneralMethod::AdMobPlayNow()
{
    if (isAdmobLoopRunning_) {
        engine::Log::Debug("The advertisement offers already run; no second loop");
        co_return;
    }
    isAdmobLoopRunning_ = true;
    co_await engine::Wait(kOfferPauseSeconds);
    while (true) {
        GameManager& hub = GameManager::Instance();
        do {
            co_await engine::Wait(kOfferPollSeconds);
        } while (hub.isAttackStage || !hub.isAdmobState);
        if (!admob) {
            // A scene set-up without the banner: the loop keeps going so that offers start once it is there.
            engine::Log::Error("Advertisement offer skipped: no ad banner is set");
        } else {
            choose = hub.isSpeedAdmobState ? 1 : hub.Choose(admobChoose);
            hub.isAdmobState = false;
            admob->AdmobAddGold(admobGold, choose == 0);
        }
        co_await engine::Wait(kOfferPauseSeconds);
    }
}

namespace {

// The `chance` weights of a mineral list in list order; a missing entry weighs nothing.
std::vector<float> Chances(const std::vector<const Item*>& minerals, std::string_view listName)
{
    std::vector<float> chances;
    chances.reserve(minerals.size());
    for (const Item* mineral : minerals) {
        if (mineral == nullptr) {
            engine::Log::Error("Background mining: {} holds an empty entry; it is never drawn", listName);
        }
        chances.push_back(mineral != nullptr ? mineral->chance : 0.0f);
    }
    return chances;
}

} // namespace

void GeneralMethod::AddRestResource(bool isRunCheck)
{
    if (!isRunCheck) {
        StopCoroutine(runRest);
        runRest = {};
        return;
    }
    typeA = 0;
    typeB = 0;
    const std::vector<MiningJsonData>& ships = DataManager::Instance().miningJsonData;
    if (ships.empty()) {
        return;
    }
    for (const MiningJsonData& ship : ships) {
        if (ship.itemName == "miningA") {
            ++typeA;
        } else if (ship.itemName == "miningB") {
            ++typeB;
        }
    }
    StopCoroutine(runRest);
    runRest = StartCoroutine(RunRestResource());
}

const Item* GeneralMethod::GrantRestMineral(
    const std::vector<const Item*>& minerals, const std::vector<float>& chances, std::string_view listName)
{
    GameManager& hub = GameManager::Instance();
    const int index = hub.Choose(chances);
    if (index < 0 || static_cast<size_t>(index) >= minerals.size() || minerals[static_cast<size_t>(index)] == nullptr) {
        engine::Log::Error("Background mining: no mineral of {} to draw (index {}); nothing granted", listName, index);
        return nullptr;
    }
    const Item* mineral = minerals[static_cast<size_t>(index)];
    if (hub.inventory) {
        // A full inventory takes nothing (AddItem logs it); the mineral still shows in the mined list.
        hub.inventory->AddItem(mineral, 1);
    } else {
        engine::Log::Error("Background mining: no player inventory; '{}' goes to the mined list only", mineral->itemID);
    }
    miningItem.push_back(mineral);
    return mineral;
}

engine::Routine GeneralMethod::RunRestResource()
{
    if (chanceTypeA.empty()) {
        chanceTypeA = Chances(itmeTypeA, "itmeTypeA");
    }
    if (chanceTypeB.empty()) {
        chanceTypeB = Chances(itmeTypeB, "itmeTypeB");
    }
    while (true) {
        co_await delay3;
        for (int i = 0; i < typeA; ++i) {
            if (const Item* mineral = GrantRestMineral(itmeTypeA, chanceTypeA, "itmeTypeA")) {
                typeAItem = mineral;
            }
            co_await engine::Wait(1.0f);
        }
        for (int i = 0; i < typeB; ++i) {
            if (const Item* mineral = GrantRestMineral(itmeTypeB, chanceTypeB, "itmeTypeB")) {
                typeBItem = mineral;
            }
            co_await engine::Wait(1.0f);
        }
    }
}

const Item* GeneralMethod::FindItem(std::string_view itemID) const
{
    for (const Item* entry : items) {
        if (entry != nullptr && entry->itemID == itemID) {
            return entry;
        }
    }
    return nullptr;
}

engine::Color GeneralMethod::ColorHEX(std::string_view code)
{
    // The short forms RGB and RGBA double each digit, as HTML colour codes do.
    std::string full(code);
    if (code.size() == 3 || code.size() == 4) {
        full.clear();
        for (char c : code) {
            full += c;
            full += c;
        }
    }
    if (const auto color = engine::RichText::ParseHexColor(full)) {
        return *color;
    }
    engine::Log::Warn("ColorHEX: '#{}' is not a colour code; using white", code);
    return engine::Color::white();
}

std::string GeneralMethod::FormatNumber(int64_t value)
{
    struct Step {
        int64_t divisor;
        char suffix;
    };
    static constexpr std::array<Step, 5> steps{
        {{1'000'000'000'000'000, 'Q'}, {1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};
    for (const Step& step : steps) {
        if (value >= step.divisor) {
            // Exact decimal arithmetic, so a tie such as 1,125 rounds away from zero to 1.13.
            const __int128 hundredths = (static_cast<__int128>(value) * 200 / step.divisor + 1) / 2;
            const auto whole = static_cast<int64_t>(hundredths / 100);
            const auto cents = static_cast<int>(hundredths % 100);
            return fmt::format("{}.{:02}{}", whole, cents, step.suffix);
        }
    }
    return std::to_string(value);
}

engine::Task<bool> GeneralMethod::UpgradeItemMatching(const Item* item, int needCount)
{
    const Inventory* inventory = GameManager::HasInstance() ? GameManager::Instance().inventory.Get() : nullptr;
    co_return inventory != nullptr&& item != nullptr && inventory->ItemTotal(item) >= needCount;
}

void GeneralMethod::SlotItemCountCheck(const Item* item, int count)
{
    if (Inventory* inventory = GameManager::HasInstance() ? GameManager::Instance().inventory.Get() : nullptr) {
        inventory->RemoveItem(item, count);
    }
}
