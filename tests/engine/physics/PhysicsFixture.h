#pragma once
// A headless engine with helpers that build collider objects, and a component that counts what physics tells it.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace physicstest {

/// Counts every physics callback its object receives and notes the other object's name with each.
class ContactRecorder : public engine::Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    int collisions = 0;
    std::vector<std::string> journal; ///< "enter:B", "exit:B", "collision:B", ... (stays are only counted)

    std::function<void(engine::Collider2D& other)> onEnter;
    std::function<void(engine::Collider2D& other)> onExit;

    void OnTriggerEnter2D(engine::Collider2D& other) override
    {
        ++enters;
        journal.push_back("enter:" + other.gameObject().name);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay2D(engine::Collider2D& /*other*/) override { ++stays; }
    void OnTriggerExit2D(engine::Collider2D& other) override
    {
        ++exits;
        journal.push_back("exit:" + other.gameObject().name);
        if (onExit) {
            onExit(other);
        }
    }
    void OnCollisionEnter2D(engine::Collision2D& collision) override
    {
        ++collisions;
        journal.push_back("collision:" + collision.gameObject().name);
    }
};

struct Counts {
    int enters = 0;
    int stays = 0;
    int exits = 0;
    int collisions = 0;
    bool operator==(const Counts&) const = default;
};

inline Counts CountsOf(const ContactRecorder& r) { return {r.enters, r.stays, r.exits, r.collisions}; }

inline std::ostream& operator<<(std::ostream& os, const Counts& c)
{
    return os << "{enter " << c.enters << ", stay " << c.stays << ", exit " << c.exits << ", collision " << c.collisions
              << "}";
}

class PhysicsFixture : public ::testing::Test {
protected:
    /// An object at `position` with a circle collider of `radius`, optionally a body, and a recorder.
    engine::GameObject& Circle(const std::string& name, engine::Vector2 position, float radius, bool isTrigger,
        std::optional<engine::RigidbodyType2D> body = std::nullopt)
    {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().localPosition = position;
        if (body) {
            auto& rb = go.AddComponent<engine::Rigidbody2D>();
            rb.SetBodyType(*body);
            rb.gravityScale = 0.0f;
        }
        auto& collider = go.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(radius);
        collider.isTrigger = isTrigger;
        go.AddComponent<ContactRecorder>();
        return go;
    }

    /// An object at `position` with a box collider of `size` on `layer`.
    engine::GameObject& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size, int layer = 0)
    {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().localPosition = position;
        go.layer = layer;
        go.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return go;
    }

    static ContactRecorder& Rec(engine::GameObject& go) { return *go.GetComponent<ContactRecorder>(); }
    static engine::Collider2D& Col(engine::GameObject& go) { return *go.GetComponent<engine::Collider2D>(); }

    engine::PhysicsWorld& world() { return h.app().physics; }

    support::EngineHarness h;
};

} // namespace physicstest
