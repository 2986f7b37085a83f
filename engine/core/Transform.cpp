/*
 * Keeps position, angles and scale relative to the parent and derives world values on request by
 * walking up parent_, so moving a parent leaves no stored world value to refresh. Points go
 * through affine matrices that turn and scale in the x-y plane and only add up z. World angles and
 * scales are computed apart from the matrices, as sums and products along the chain. World setters
 * convert back through the parent's values.
 */
#include "engine/core/Transform.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform::Affine Transform::Affine::operator*(const Affine& o) const
{
    // The product applies o first and then this one, so a parent stands on the left. A parent with
    // scale 2 at x = 10 puts a child at x = 3 at 2 * 3 + 10 = 16.
    Affine r;
    r.a = a * o.a + b * o.c;
    r.b = a * o.b + b * o.d;
    r.c = c * o.a + d * o.c;
    r.d = c * o.b + d * o.d;
    r.tx = a * o.tx + b * o.ty + tx;
    r.ty = c * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const
{
    const float det = a * d - b * c;
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the plane; map back onto the origin rather than produce infinities.
        r.a = r.b = r.c = r.d = 0.0f;
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    const float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone in the inverse's own axes. For scale 2 at x = 10, r.a is 0.5 and r.tx
    // is -5, so 16 maps back to 8 - 5 = 3.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform::Affine Transform::LocalMatrix() const
{
    // Most objects keep their turn from frame to frame: its cosine and sine are worked out again only when it changes.
    if (localEulerAngles.z != turnDegrees_) {
        const float rad = localEulerAngles.z * Deg2Rad;
        // The angle and its two results must change together, since the angle alone decides
        // whether they are reused.
        turnDegrees_ = localEulerAngles.z;
        turnCos_ = std::cos(rad);
        turnSin_ = std::sin(rad);
    }
    const float cs = turnCos_;
    const float sn = turnSin_;
    Affine m;
    // Scale acts before the turn. With a turn of 90 degrees and an x scale of 2, the local point
    // (1, 0) lands at about (0, 2) before the offset is added.
    m.a = cs * localScale.x;
    m.b = -sn * localScale.y;
    m.c = sn * localScale.x;
    m.d = cs * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    m.tz = localPosition.z;
    return m;
}

Transform::Affine Transform::WorldMatrix() const
{
    Affine m = LocalMatrix();
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        m = p->LocalMatrix() * m;
    }
    return m;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        RaiseFault(fmt::format(
            "child index {} out of range for '{}' with {} children", index, gameObject_->name, children_.size()));
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    // An empty path returns this transform itself. For "arm/hand" the first pass looks for a
    // direct child "arm", the second for "hand" below it.
    const Transform* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->gameObject_->name == part) {
                // The first child with a matching name is taken; there is no way back to a later
                // sibling of the same name if the rest of the path fails.
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const
{
    // The walk starts at this transform, so an object counts as its own child.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

int Transform::GetSiblingIndex() const
{
    if (parent_ == nullptr) {
        return 0;
    }
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling()
{
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.push_back(this);
}

void Transform::DetachFromParent()
{
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parent_) {
        return;
    }
    // This also refuses the object itself as its parent. A cycle would make every walk up parent_
    // endless.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        RaiseFault(fmt::format(
            "'{}' cannot become a child of its own descendant '{}'", gameObject_->name, newParent->gameObject_->name));
    }
    // World values are read while the old parent is still linked, because they are derived from
    // that chain.
    const Vector3 worldPos = Position();
    const Vector3 worldAngles = EulerAngles();
    const Vector3 worldScale = LossyScale();
    GameObject::Reparent(*gameObject_, newParent, [&] {
        DetachFromParent();
        parent_ = newParent;
        if (newParent != nullptr) {
            newParent->children_.push_back(this);
        }
    });
    // Without this the local values stay as they are, and the object moves to wherever they put it
    // under the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldAngles);
        const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of
        // nearly zero no local value could restore the size, so the world value is stored
        // undivided.
        auto safeDiv = [](float v, float s) { return std::fabs(s) < 1e-12f ? v : v / s; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
            safeDiv(worldScale.z, parentScale.z)};
    }
}

Vector3 Transform::Position() const { return WorldMatrix().Apply(Vector3{}); }

void Transform::SetPosition(Vector3 world)
{
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::EulerAngles() const
{
    // Angles add up without wrapping: 30 degrees under a parent at 45 gives 75, and a sum may pass
    // 360.
    Vector3 angles = localEulerAngles;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        angles += p->localEulerAngles;
    }
    return angles;
}

void Transform::SetEulerAngles(Vector3 worldDegrees)
{
    const Vector3 parentAngles = parent_ != nullptr ? parent_->EulerAngles() : Vector3{};
    // The reverse of EulerAngles: a wanted 90 degrees under a parent at 30 stores 60.
    localEulerAngles = worldDegrees - parentAngles;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Vector3 angles = EulerAngles();
    // Only the turn about z is taken from the rotation; the world x and y angles are kept.
    SetEulerAngles({angles.x, angles.y, rotation.Normalized().EulerZ()});
}

Vector3 Transform::LossyScale() const
{
    // Multiplies axis by axis and leaves rotations in the chain out of account.
    Vector3 s = localScale;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        s = Vector3::Scale(s, p->localScale);
    }
    return s;
}

Vector3 Transform::Right() const
{
    // Built from the angle alone, so the result has length 1 whatever the scale.
    const float rad = EulerAngles().z * Deg2Rad;
    return {std::cos(rad), std::sin(rad), 0.0f};
}

Vector3 Transform::Up() const
{
    const float rad = EulerAngles().z * Deg2Rad;
    return {-std::sin(rad), std::cos(rad), 0.0f};
}

void Transform::SetRight(Vector2 direction)
{
    // A vector of almost no length has no direction, so the present angle is kept.
    if (direction.SqrMagnitude() < 1e-12f) {
        return;
    }
    Vector3 angles = EulerAngles();
    // The direction (0, 1) gives 90 degrees.
    angles.z = std::atan2(direction.y, direction.x) * Rad2Deg;
    SetEulerAngles(angles);
}

void Transform::Translate(Vector3 delta, Space space)
{
    if (space == Space::World) {
        SetPosition(Position() + delta);
        return;
    }
    // Own axes: rotate the step by the object's world angle; scale does not stretch it.
    const float rad = EulerAngles().z * Deg2Rad;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    const Vector3 worldDelta{cs * delta.x - sn * delta.y, sn * delta.x + cs * delta.y, delta.z};
    SetPosition(Position() + worldDelta);
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }

void Transform::TransformPoints(std::span<const Vector3> local, std::span<Vector3> world) const
{
    // One matrix serves all the points, so the parent chain is walked once per call. The loop ends
    // with the shorter span.
    const Affine m = WorldMatrix();
    for (size_t i = 0; i < local.size() && i < world.size(); ++i) {
        world[i] = m.Apply(local[i]);
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }

Vector3 Transform::TransformDirection(Vector3 local) const
{
    // Turns the vector by the world angle only; position and scale have no effect on a direction.
    const float rad = EulerAngles().z * Deg2Rad;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

} // namespace engine
