#pragma once
// The rewarded-ad banner as the offer loop of GeneralMethod reaches it (the banner belongs to the interface
// subsystem above the core).

#include <cstdint>

class IGoogleAdmob {
public:
    virtual ~IGoogleAdmob() = default;
    /// Shows the banner for one offer: `_gold` plus a per-stage amount, or double speed when `_isSpeedCheck`.
    virtual void AdmobAddGold(std::int64_t _gold, bool _isSpeedCheck) = 0;
};
