/*
 * Switches gate, tap collider and isCreateCheck together, so that a node is either wholly built or
 * wholly empty.
 */
#include "game/defence/Node.h"

void Node::GateHide()
{
    isCreateCheck = true;
    if (gate) {
        gate->SetActive(false);
    }
    if (boxCollider2D) {
        boxCollider2D->SetEnabled(false);
    }
}

void Node::GateCreateCheck()
{
    isCreateCheck = false;
    if (gate) {
        gate->SetActive(true);
    }
    if (boxCollider2D) {
        boxCollider2D->SetEnabled(true);
    }
}
