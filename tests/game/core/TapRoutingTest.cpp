/*
 * Follows a press on the screen through the event system and the hub to the object under it. The
 * fixture loads a small scene whose objects write each call they get to one shared list, so a test
 * can compare which interfaces were called and in what order. A press in the world also shows a
 * marker at its position, while a press on the HUD reaches neither. The hub's open-menu flag gates
 * the object calls but not the marker, so tests that tap more than once have to reset it.
 */
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/interfaces/IPlayerObject.h"
#include "game/core/interfaces/IStarLink.h"
#include "game/core/interfaces/ITower.h"
#include "game/core/interfaces/IWeapon.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kept at namespace level because the components are built by the scene and have no link to the
// fixture. It outlives each test, so SetUp empties it.
std::vector<std::string> calls;

// Records nothing itself; a tap on it is noticed through the hub's nodeClick event, which SetUp
// subscribes to.
struct TowerSpot : engine::Component, ITower {
    Node* NodeData() override { return nullptr; }
};
struct WeaponSpot : engine::Component, IWeapon {
    void WeaponClick() override { calls.push_back("WeaponClick"); }
    void NodeValue(Node*, WeaponStateMenu*) override { }
};
// Carries two tappable interfaces on one object, so that a single tap shows the order in which the
// hub calls them.
struct PlayerAndStar : engine::Component, IPlayerObject, IStarLink {
    void PlayerObjectClcik() override { calls.push_back("PlayerObjectClcik"); }
    void StarClick() override { calls.push_back("StarClick"); }
};

// A scene with a camera, a pool holding the tap marker, three tappable objects and a HUD cover at the top.
class TapRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        // The pool in the scene names this template, so it is registered before the scene loads.
        engine::Templates::Register({"TapMarker", nullptr});
        // This only stores the builder; its body runs when LoadScene is called below.
        game.scenes().Register("TapScene", [](engine::Scene&) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.transform().localPosition = {0, 0, -10};
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
            engine::GameObject& pools = engine::GameObject::Create("Pools");
            auto& pool = pools.AddComponent<ObjectPool>();
            pool.gameObjectPool = {{"marker", "TapMarker", 2}};
            pool.gamePoolParent = &pools.transform();
            // The three objects stand 4 units apart with a radius of 0.5, which leaves (2, 3)
            // empty: the nearest centre is about 3.6 units away.
            auto place = [](const char* name, engine::Vector3 at) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create(name);
                object.transform().localPosition = at;
                object.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
                return object;
            };
            place("Node", {-4, 0, 0}).AddComponent<TowerSpot>();
            place("Weapon", {0, 0, 0}).AddComponent<WeaponSpot>();
            place("Star", {4, 0, 0}).AddComponent<PlayerAndStar>();
            engine::GameObject& canvas = engine::GameObject::Create("Hud");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::RectTransform>();
            engine::GameObject& bar = engine::GameObject::Create("TopBar", &canvas.transform());
            auto& rect = bar.AddComponent<engine::RectTransform>();
            // The anchors stretch the bar over the full width at the top, and the pivot hangs it
            // from that edge with a height of 100. The point {640, 20} lies on it.
            rect.anchorMin = {0, 1};
            rect.anchorMax = {1, 1};
            rect.pivot = {0.5f, 1};
            rect.sizeDelta = {0, 100};
            bar.AddComponent<engine::Image>();
        });
        // World taps are refused while the start-up load holds the menu lock.
        ASSERT_TRUE(game.RunUntilLoaded());
        GameManager& hub = game.Hub();
        hub.nodeClick.Add(
            [](engine::Transform* node, Node*) { calls.push_back("nodeClick " + node->gameObject().name); });
        game.scenes().LoadScene("TapScene");
        // The camera can be searched for only once the scene has loaded and its objects exist.
        game.Step(2);
        // Sets mainCamera right away, so the tests need not wait for the hub to do it; ScreenOf
        // and world taps depend on it.
        hub.CameraSearch();
    }

    // Needs mainCamera to be set, so a test that clears it must work out its screen points first.
    engine::Vector2 ScreenOf(engine::Vector3 world) { return game.Hub().mainCamera->WorldToScreenPoint(world).xy(); }

    // Press and release get a frame each, so the game sees them as two separate events and a whole
    // tap takes two frames.
    void Tap(engine::Vector2 screen)
    {
        engine::Input::Current().InjectPress(screen);
        game.Step();
        engine::Input::Current().InjectRelease(screen);
        game.Step();
    }

    support::GameHarness game;
};

} // namespace

TEST_F(TapRouting, EachInterfaceIsCalledInOrderAndTheMarkerShowsAtThePoint)
{
    GameManager& hub = game.Hub();
    Tap(ScreenOf({4, 0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayerObjectClcik", "StarClick"}));
    ASSERT_TRUE(hub.point);
    EXPECT_TRUE(hub.point->activeSelf());
    EXPECT_NEAR(hub.point->transform().Position().x, 4.0f, 0.05f);
    EXPECT_EQ(hub.point->transform().Position().z, 0.0f);

    calls.clear();
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"WeaponClick"}));
    // WeaponClick in this scene only records the call, so it is the hub that raises the flag.
    EXPECT_TRUE(hub.isOpenMenu);

    calls.clear();
    // Cleared so that the check below sees a marker set by this tap and not the one from the tap
    // before.
    hub.point = nullptr;
    Tap(ScreenOf({4, 0, 0}));
    EXPECT_TRUE(calls.empty()) << "while a menu is open a tap reaches nothing";
    EXPECT_TRUE(hub.point) << "but the marker still shows";

    // Nothing in the scene closes the menu, so the flag is lowered by hand; otherwise the tap on
    // the node would be swallowed like the last one.
    hub.isOpenMenu = false;
    calls.clear();
    Tap(ScreenOf({-4, 0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"nodeClick Node"}));
    EXPECT_TRUE(hub.isOpenMenu);
}

TEST_F(TapRouting, EmptySpaceShowsOnlyTheMarkerAndTheInterfaceBlocksEverything)
{
    GameManager& hub = game.Hub();
    Tap(ScreenOf({2, 3, 0}));
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(hub.point);

    hub.point = nullptr;
    Tap({640, 20}); // on the HUD's top bar
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hub.point) << "a press over the interface shows no marker";
}

TEST_F(TapRouting, WithoutACameraWorldPressesDoNothing)
{
    GameManager& hub = game.Hub();
    // Worked out while there is still a camera, so the tap below lands exactly where the star was
    // and only the missing camera can stop it.
    const engine::Vector2 star = ScreenOf({4, 0, 0});
    hub.mainCamera = nullptr;
    Tap(star);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hub.point);
}

TEST_F(TapRouting, TheHubRoutesTheHitTheEventSystemFoundWithoutProbingAgain)
{
    GameManager& hub = game.Hub();
    engine::Collider2D* weapon = engine::GameObject::Find("Weapon")->GetComponent<engine::Collider2D>();
    // A probe that reports the weapon wherever the press lands: only a hub that reads the event system's hit
    // reaches it from empty space.
    int probes = 0;
    engine::EventSystem::Current().SetWorldProbe([&](engine::Vector2) {
        ++probes;
        return engine::WorldHit{&weapon->gameObject(), weapon, {0.0f, 0.0f}};
    });
    const engine::Vector2 empty = ScreenOf({2, 3, 0});
    engine::Input::Current().InjectPress(empty);
    game.Step();
    EXPECT_EQ(probes, 1) << "one probe for the press, shared by the event system and the hub";
    EXPECT_EQ(calls, (std::vector<std::string>{"WeaponClick"}));
    ASSERT_TRUE(hub.point);
    // The probe claims a hit at (0, 0), so a marker near (2, 3) shows that its place comes from
    // the press and not from the hit.
    EXPECT_NEAR(hub.point->transform().Position().x, 2.0f, 0.05f) << "the marker shows where the finger is";
    EXPECT_NEAR(hub.point->transform().Position().y, 3.0f, 0.05f);
    engine::Input::Current().InjectRelease(empty);
    game.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"WeaponClick"})) << "a release is no second tap";

    calls.clear();
    // The weapon tap raised the flag. Left up, it would keep calls empty for another reason, and
    // the check below would prove nothing about the interface.
    hub.isOpenMenu = false;
    hub.point = nullptr;
    probes = 0;
    Tap({640, 20}); // on the HUD's top bar
    EXPECT_EQ(probes, 0) << "a press over the interface never probes the world";
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hub.point);
}
