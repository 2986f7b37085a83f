/*
 * Runs the advertisement offers and provides catalogue lookup, colour parsing, number formatting
 * and item checks. StartAdmob launches one endless loop, which reads the battle and offer flags
 * from the hub and hands each offer to the banner. The item checks work on the inventory that the
 * hub holds at the moment of the call.
 */
#include "game/core/GeneralMethod.h"

#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/RichText.h"
#include "game/core/GameManager.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"

#include <array>

void GeneralMethod::StartAdmob() { AdMobPlayNow().Forget(); }

engine::Task<void> GeneralMethod::AdMobPlayNow()
{
    // The flag is raised before the first wait, so a second call made during the opening pause
    // also ends here.
    if (isAdmobLoopRunning_) {
        engine::Log::Debug("The advertisement offers already run; no second loop");
        co_return;
    }
    isAdmobLoopRunning_ = true;
    co_await engine::Wait(kOfferPauseSeconds);
    while (true) {
        GameManager& hub = GameManager::Instance();
        // The wait comes before the test, so at least one poll interval passes before an offer
        // even when the flags already allow it.
        do {
            co_await engine::Wait(kOfferPollSeconds);
        } while (hub.isAttackStage || !hub.isAdmobState);
        if (!admob) {
            // A scene set-up without the banner: the loop keeps going so that offers start once it is there.
            engine::Log::Error("Advertisement offer skipped: no ad banner is set");
        } else {
            // While the double-speed state is on, the weighted draw is skipped and gold is
            // offered.
            choose = hub.isSpeedAdmobState ? 1 : hub.Choose(admobChoose);
            // Disarms the offers, so the next one has to wait until the flag is set again.
            hub.isAdmobState = false;
            admob->AdmobAddGold(admobGold, choose == 0);
        }
        co_await engine::Wait(kOfferPauseSeconds);
    }
}

const Item* GeneralMethod::FindItem(std::string_view itemID) const
{
    // A linear search: the first match in list order wins, and null entries are skipped.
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
    // For example "f80" becomes "ff8800"; codes of other lengths go to the parser unchanged.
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
    // Largest divisor first, because the first step that fits is used.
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
    // Without a hub or an inventory the answer is false, even for a needCount of 0.
    const Inventory* inventory = GameManager::HasInstance() ? GameManager::Instance().inventory.Get() : nullptr;
    co_return inventory != nullptr&& item != nullptr && inventory->ItemTotal(item) >= needCount;
}

void GeneralMethod::SlotItemCountCheck(const Item* item, int count)
{
    if (Inventory* inventory = GameManager::HasInstance() ? GameManager::Instance().inventory.Get() : nullptr) {
        inventory->RemoveItem(item, count);
    }
}
