#pragma once
// Test bomb: after 3 s it moves left for 3 s and logs each contact with an enemy.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Tasks.h"

class Bomb : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    static constexpr float speed = 5.0f;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Fly();
};
