#pragma once
// A build node of the home star: an empty node shows its closed gate and takes taps; a built one holds a weapon.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/interfaces/ITower.h"

class Node : public engine::Component, public ITower {
public:
    /// The gate, shown while the node is empty; it stands at the node's origin.
    engine::Ref<engine::GameObject> gate;
    /// The gate's animator: trigger "isOpen" opens it, "isClose" closes it.
    engine::Ref<engine::Animator> gateOpenAnim;
    /// The node's tap collider, enabled only while the node is empty.
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    /// Set while a weapon stands here; cleared when the gate is shown again.
    bool isCreateCheck = false;

    Node* NodeData() override { return this; }
    /// Hides the gate and stops the node taking taps; called once a weapon stands on it.
    void GateHide();
    /// Shows the gate again and lets the node take taps; called after the weapon on it was sold.
    void GateCreateCheck();
};
