#pragma once
// The main scene booted headless for the defence tests, with small stand-ins for ships and missiles.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/interfaces/IDamage.h"
#include "game/defence/Node.h"
#include "game/defence/NodeManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace defence_test {

/// Stands in for a ship or a missile: records every Damage call.
class FixtureTarget : public engine::Component, public IDamage {
public:
    std::vector<float> hits;
    void Damage(float _damage) override { hits.push_back(_damage); }
    float Total() const
    {
        float sum = 0.0f;
        for (float h : hits) {
            sum += h;
        }
        return sum;
    }
};

/// A target with a trigger circle of `radius` at `position`, tagged `tag`.
inline FixtureTarget& MakeTarget(
    const std::string& name, engine::Vector3 position, float radius, const std::string& tag)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    object.tag = tag;
    object.transform().localPosition = position;
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.gravityScale = 0.0f;
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.isTrigger = true;
    return object.AddComponent<FixtureTarget>();
}

/// A new player in the main scene, loaded and with the build nodes ready.
class DefenceScene : public ::testing::Test {
protected:
    DefenceScene()
    {
        EXPECT_TRUE(game.RunUntilLoaded());
        game.RunFor(0.5);
        manager = engine::FindObjectOfType<NodeManager>();
    }

    GameManager& Hub() { return game.Hub(); }
    DataManager& Data() { return DataManager::Instance(); }
    Node& NodeAt(int index) { return *manager->nodeList.at(static_cast<std::size_t>(index)); }
    /// The weapon object standing on node `index`, or nullptr.
    engine::GameObject* WeaponOn(int index)
    {
        for (engine::Transform* child : NodeAt(index).transform().children()) {
            if (child->gameObject().name.find("Tower") != std::string::npos && !child->gameObject().IsDestroying()) {
                return &child->gameObject();
            }
        }
        return nullptr;
    }
    /// Opens the shop on node `index` as a tap does.
    void TapNode(int index)
    {
        Hub().isOpenMenu = true;
        Node& node = NodeAt(index);
        Hub().nodeClick.Invoke(&node.transform(), &node);
    }
    /// Buys catalogue entry `card` on node `index` through the shop and waits for the gate.
    void Buy(int index, int card)
    {
        TapNode(index);
        game.RunFor(0.6);
        manager->WeaponBuyButton(card);
        manager->WeaponBuy();
        game.RunFor(1.0);
    }

    support::GameHarness game{"MainScene"};
    NodeManager* manager = nullptr;
};

} // namespace defence_test
