/*
 * Finds the rigid body first and then starts one timed flight, since Fly writes its velocity;
 * contacts are only logged and do not end the flight.
 */
#include "game/defence/Bomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Util.h"

void Bomb::Start()
{
    rigid = GetComponent<engine::Rigidbody2D>();
    StartCoroutine(Fly());
}

engine::Routine Bomb::Fly()
{
    co_await Util::DELAY3;
    const engine::Vector3 right = transform().Right();
    // Unrotated, right is (1, 0), giving a velocity of (-5, 0).
    rigid->velocity = engine::Vector2{right.x, right.y} * -speed;
    co_await Util::DELAY3;
    rigid->velocity = {};
}

void Bomb::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (other.gameObject().CompareTag("enemy")) {
        engine::Log::Info("Enemy");
    }
}
