/*
 * Moves the hub through every scene and checks that each one arrives with a camera, one object
 * pool, one HP bar and its own content, then checks how script commands are parsed and played. The
 * shared helper takes objects from the hub's pool callbacks and gives them back, so it can be run
 * again after each move. A callback count of exactly one is the main sign that the scene left
 * behind has let go of the hub.
 */
#include "engine/app/InputScript.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/interface/hud/ClickAniamtion.h"
#include "game/interface/hud/DamageText.h"
#include "game/interface/hud/HpBar.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The title every placeholder scene shows in English.
std::string EnglishTitle(Util::MoveScenes scene)
{
    switch (scene) {
    case Util::MoveScenes::IntroScene:
        return "Story Intro";
    case Util::MoveScenes::MainScene:
        return "Home Star";
    case Util::MoveScenes::StarBase:
        return "Star Base";
    case Util::MoveScenes::MineralSpace:
        return "Mineral Space";
    case Util::MoveScenes::StarLab:
        return "Star Lab";
    case Util::MoveScenes::Seize:
        return "Star Map";
    case Util::MoveScenes::BattlePlay:
        return "Battle";
    case Util::MoveScenes::Inside:
        return {};
    }
    return {};
}

// Checks the scene that is loaded now: its camera, its pool with both templates, and the run's single HP bar.
void ExpectSceneSetUp(support::GameHarness& game, const std::string& name)
{
    // Puts the scene's name on each failure below. An ASSERT in this helper ends only the helper,
    // so the calling test goes on to its next scene.
    SCOPED_TRACE(name);
    GameManager& hub = game.Hub();
    EXPECT_EQ(game.scenes().GetActiveScene().name, name);
    EXPECT_NE(engine::Camera::main(), nullptr);
    ASSERT_EQ(engine::FindObjectsOfType<ObjectPool>().size(), 1u) << "one pool serves the hub";
    // A pool from the previous scene that had stayed registered would make this 2, and the objects
    // taken below could then come from the wrong pool.
    EXPECT_EQ(hub.objectPool.Count(), 1);
    EXPECT_EQ(hub.returnPool.Count(), 1);
    EXPECT_EQ(engine::FindObjectsOfType<HpBar>().size(), 1u);
    EXPECT_EQ(HpBar::setHpValue.Count(), 1);

    engine::GameObject* marker = hub.objectPool.Invoke("bg", 0);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->GetComponent<ClickAniamtion>(), nullptr) << "the tap marker at entry 0";
    // The pooled object must live in the scene just loaded; one belonging to an earlier scene
    // would not be part of what is now shown.
    EXPECT_EQ(&marker->scene(), &game.scenes().GetActiveScene());
    engine::GameObject* number = hub.objectPool.Invoke("nofx", 1);
    ASSERT_NE(number, nullptr);
    EXPECT_NE(number->GetComponent<DamageText>(), nullptr) << "the damage number at entry 1";
    // Given back under the same key and entry they were taken with, so the check leaves the pool
    // as it found it.
    hub.returnPool.Invoke("bg", 0, marker);
    hub.returnPool.Invoke("nofx", 1, number);
}

} // namespace

TEST(HudScenes, EverySceneMoveBringsACameraThePoolAndItsTitle)
{
    support::GameHarness game;
    game.Step();
    // Waits for the load only if a DataManager exists; without one the condition holds at once.
    ASSERT_TRUE(game.RunUntil([] {
        const auto* data = engine::FindObjectOfType<DataManager>();
        return data == nullptr || data->isLoadFinished();
    }));
    // Errors logged up to here are taken as the starting level, so only those added by the tour
    // fail the test. The 'Fault' count at the end covers the whole run.
    const int errorsBefore = game.log().CountAtLeast(engine::LogLevel::Error);
    ExpectSceneSetUp(game, "Boot");

    std::vector<Util::MoveScenes> tour;
    for (const auto& member : Util::Members<Util::MoveScenes>()) {
        tour.push_back(member.first);
    }
    // MainScene is entered a second time, now from the last scene of the tour, so returning to a
    // scene already visited is covered too.
    tour.push_back(Util::MoveScenes::MainScene);
    GameManager& hub = game.Hub();
    for (Util::MoveScenes scene : tour) {
        const std::string name(Util::Name(scene));
        hub.SceneMove(scene);
        // Both conditions are needed: the name shows that the right scene is active, and the
        // cleared flag shows that the hub has finished the move and will accept the next one.
        ASSERT_TRUE(game.RunUntil([&] {
            return !hub.isSceneChangeCheck && game.scenes().GetActiveScene().name == name;
        })) << name;
        game.Step(2);
        ExpectSceneSetUp(game, name);
        // Null is the expected result for scenes with content of their own; each branch then looks
        // for one object that only a properly built scene would have.
        engine::GameObject* title = engine::GameObject::Find("SceneTitle");
        if (scene == Util::MoveScenes::MainScene) {
            EXPECT_EQ(title, nullptr) << "the main scene has its star, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("HomeStar"), nullptr);
        } else if (scene == Util::MoveScenes::IntroScene) {
            EXPECT_EQ(title, nullptr) << "the title scene has its own interface, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("StartPlayButton"), nullptr);
        } else if (scene == Util::MoveScenes::StarBase) {
            EXPECT_EQ(title, nullptr) << "the star base has its map, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("MapManager"), nullptr);
        } else if (scene == Util::MoveScenes::StarLab) {
            EXPECT_EQ(title, nullptr) << "the star lab has its tower, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("StarLabManager"), nullptr);
        } else if (scene == Util::MoveScenes::BattlePlay) {
            EXPECT_EQ(title, nullptr) << "the battle has its arena, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("BattleSystem"), nullptr);
        } else if (scene == Util::MoveScenes::Seize) {
            EXPECT_EQ(title, nullptr) << "the conquest scene has its hub and star map, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("WarpGate"), nullptr);
        } else if (scene == Util::MoveScenes::MineralSpace) {
            EXPECT_EQ(title, nullptr) << "the mineral space has its mother ship, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("MotherShip"), nullptr);
        } else if (scene == Util::MoveScenes::Inside) {
            EXPECT_EQ(title, nullptr) << "the interior has its floors, not a placeholder";
            EXPECT_NE(engine::GameObject::Find("InsideSystem"), nullptr);
        } else {
            ASSERT_NE(title, nullptr) << name;
            EXPECT_EQ(title->GetComponent<engine::TextMesh>()->text, EnglishTitle(scene));
        }
    }
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), errorsBefore);
    EXPECT_EQ(game.log().Count("Fault"), 0);
}

TEST(SceneScript, SceneStepsReachTheHookAndUnknownStepsStillFailTheParse)
{
    const engine::ScriptParse parse
        = engine::ParseInputScript("scene StarBase\nwait 0\nscene\nteleport home\n", {"scene"});
    ASSERT_EQ(parse.steps.size(), 2u);
    EXPECT_EQ(parse.steps[0].kind, engine::ScriptStep::Kind::Command);
    EXPECT_EQ(parse.steps[0].text, "scene");
    EXPECT_EQ(parse.steps[0].argument, "StarBase");
    ASSERT_EQ(parse.errors.size(), 2u);
    EXPECT_NE(parse.errors[0].find("line 3: scene needs an argument"), std::string::npos) << parse.errors[0];
    EXPECT_NE(parse.errors[1].find("line 4: unknown step 'teleport'"), std::string::npos) << parse.errors[1];

    // No extra commands are passed here, so the very line accepted above is now an error.
    const engine::ScriptParse plain = engine::ParseInputScript("scene StarBase\n");
    EXPECT_TRUE(plain.steps.empty()) << "a command the application did not add is unknown";
    ASSERT_EQ(plain.errors.size(), 1u);

    support::GameHarness game;
    std::vector<std::string> seen;
    engine::ScriptActions actions;
    // The return value tells the player whether the command was accepted; false is counted as a
    // failed step. The lambda writes to a local vector by reference, so that vector has to outlive
    // the player.
    actions.command = [&](std::string_view command, std::string_view argument) {
        seen.push_back(std::string(command) + ":" + std::string(argument));
        return argument != "Nowhere";
    };
    engine::InputScriptPlayer player(
        engine::ParseInputScript("scene StarBase\nscene Nowhere\n", {"scene"}).steps, std::move(actions));
    player.Advance(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"scene:StarBase"})) << "a command ends the frame's steps";
    player.Advance(0.02f);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(player.failures(), 1) << "a command the hook refuses is a failed step";
    // The refused command was the last step, and the player still counts as finished: a failure is
    // recorded, not repeated.
    EXPECT_TRUE(player.isFinished());
}
