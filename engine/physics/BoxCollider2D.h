#pragma once
// A rectangular collider centred on the offset point; it turns and stretches with the object.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    /// Width and height in the object's own units (1 x 1 by default). A box with no area touches nothing.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);

protected:
    void BuildShape(const ShapePose& pose, ColliderShape& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

} // namespace engine
