#pragma once
// The defence autoplayer: plays the main scene as a player would, through taps and named buttons only. Between
// waves it buys the cheaper of cannon and laser first, then any affordable weapon not yet built (cheapest first, on
// the lowest free node), else the cheapest affordable level of a row the turrets read; with nothing affordable it
// presses the attack button. It writes no game state itself and logs each action.

#include "engine/app/InputScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DefenceBot {
public:
    /// What the bot does next.
    struct Plan {
        enum class Kind { BuyWeapon, UpgradeRow, Attack };
        Kind kind = Kind::Attack;
        int weapon = 0; ///< catalogue index
        int node = 0; ///< for a purchase
        int row = 0; ///< for an upgrade
        int64_t cost = 0;
    };

    /// The rows of each tower (catalogue order) that the turrets read.
    static const std::vector<std::vector<int>>& TurretRows();

    /// The next action for the game as it stands now: the hub's gold, the saved weapons and upgrade rows, and
    /// `nodeCount` build nodes.
    static Plan Choose(int nodeCount);

    /// `actions` are the engine's script actions (taps through the camera, clicks by name).
    explicit DefenceBot(engine::ScriptActions actions);

    /// One frame of play; call once a frame from the application's script step.
    void Advance();

private:
    enum class Stage { Starting, Idle, Steps, WaitWave };
    struct Step {
        enum class Kind { Tap, WaitFor, Click, WaitClosed, WaitBuilt };
        Kind kind;
        std::string name;
    };

    void Begin(const Plan& plan);
    /// Runs the current step; true when it is done.
    bool RunStep(const Step& step);
    void Finish();
    void Abandon(const std::string& why);

    engine::ScriptActions actions_;
    Stage stage_ = Stage::Starting;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    Plan plan_;
    double stepStarted_ = 0.0;
    double readyAt_ = -1.0;
    bool waveSeen_ = false;
    bool attackMissingLogged_ = false;
};
