#pragma once
// Boots the real game headless: the shipped tables, every scene, the boot scene with its hub.

#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "support/EngineHarness.h"

#include <memory>
#include <string>

namespace support {

class GameHarness : public EngineHarness {
public:
    /// Loads the shipped tables, registers the game's scenes and loads `startScene`.
    explicit GameHarness(const std::string& startScene = "Boot", std::uint64_t seed = 1234);
    ~GameHarness() override;

    const GameTables& tables() const { return *tables_; }
    GameManager& Hub() { return GameManager::Instance(); }

private:
    std::unique_ptr<GameTables> tables_;
};

} // namespace support
