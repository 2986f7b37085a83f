#pragma once
// Place of an object in the 2D world: local position (with depth), rotation and scale under a parent.

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

/// Every GameObject owns exactly one Transform; it lives and dies with the object.
class Transform {
public:
    explicit Transform(GameObject& owner)
        : gameObject_(&owner)
    {
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition{};
    Vector3 localEulerAngles{}; ///< degrees; 2D rotation is the z angle
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    GameObject& gameObject() const { return *gameObject_; }
    Transform* parent() const { return parent_; }
    /// Re-parents this transform; with `worldPositionStays` the world position, angle and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    /// Direct child by name, or a path of names separated by '/'. Returns nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetAsLastSibling();

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// World rotation in degrees (the z angle carries the 2D rotation).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 worldDegrees);
    Vector3 LossyScale() const;
    /// The local z angle as a rotation.
    Quaternion LocalRotation() const { return Quaternion::AngleZ(localEulerAngles.z); }
    /// Sets the local z angle from `rotation`, written in [0, 360).
    void SetLocalRotation(Quaternion rotation) { localEulerAngles.z = rotation.Normalized().EulerZ(); }
    /// The world z angle as a rotation.
    Quaternion Rotation() const { return Quaternion::AngleZ(EulerAngles().z); }
    /// Turns the object so that its world z angle is that of `rotation`; the parent's turn is left alone.
    void SetRotation(Quaternion rotation);

    /// World direction of the local x axis (unit length).
    Vector3 Right() const;
    /// Turns the object so that its local x axis points along `direction` in world space.
    void SetRight(Vector2 direction);
    /// World direction of the local y axis (unit length).
    Vector3 Up() const;

    /// Moves by `delta`, taken in the object's own axes (Space::Self) or in world axes.
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(float degreesZ) { localEulerAngles.z += degreesZ; }

    Vector3 TransformPoint(Vector3 local) const;
    /// TransformPoint of each of `local` into `world` (of the same length), walking the parents once.
    void TransformPoints(std::span<const Vector3> local, std::span<Vector3> world) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;

private:
    friend class GameObject;
    friend class SceneManager;
    struct Affine {
        // x' = a*x + b*y + tx ; y' = c*x + d*y + ty ; z' = z + tz
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
        Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + tz}; }
        Vector3 ApplyVector(Vector3 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y, v.z}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    void DetachFromParent();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The turn about z the local matrix last saw, with its cosine and sine.
    mutable float turnDegrees_ = 0.0f;
    mutable float turnCos_ = 1.0f;
    mutable float turnSin_ = 0.0f;
};

} // namespace engine
