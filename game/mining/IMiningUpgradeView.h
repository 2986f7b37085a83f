#pragma once
// The mining-ship upgrade window as its cards reach it (the window refreshes the card it was opened from, so the
// card does not include the window's header).

#include <memory>

struct MiningJsonData;
class MiningUpgradeCard;

class IMiningUpgradeView {
public:
    virtual ~IMiningUpgradeView() = default;
    /// Opens the window for the ship of `itemData`, from `card`; the card has shown the window already.
    virtual void OpenUpgradeView(std::shared_ptr<MiningJsonData> itemData, MiningUpgradeCard* card) = 0;
    /// True while the window is neither opening, open nor closing.
    virtual bool IsClosed() const = 0;
};
