#pragma once
// A clip bound to one animated object: its tracks resolved to the components they write, its events to operations.

#include "engine/anim/AnimationClip.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class SpriteRenderer;
class SpriteResolver;
class Graphic;
class Image;

/// Built by Bind when an animator or a timeline takes the clip; the targets are weak, so a destroyed child is
/// skipped, never touched. Sampling and firing allocate nothing.
class BoundClip {
public:
    BoundClip() = default;

    /// Resolves `clip` on `root`; every problem (bad data, a missing child or component, an unknown event
    /// operation) is appended to `errors` by name. The result is usable only when nothing was appended.
    static BoundClip Bind(
        std::shared_ptr<const AnimationClip> clip, GameObject& root, std::vector<std::string>& errors);

    const AnimationClip* clip() const { return clip_.get(); }
    bool IsBound() const { return clip_ != nullptr; }
    float length() const { return clip_ ? clip_->length : 0.0f; }

    /// Writes every track's value at `seconds` (clamped to the clip).
    void Sample(float seconds) const;
    /// Calls the events whose time is in (from, to], or [from, to] with `includeFrom`; both within one pass of
    /// the clip. When `epoch` is given, the run ends as soon as an event changes `*epoch` (it left the state).
    void FireEvents(float from, float to, bool includeFrom, const std::uint64_t* epoch = nullptr) const;

private:
    struct Target {
        const ClipTrack* track = nullptr;
        Ref<GameObject> object;
        Ref<SpriteRenderer> renderer;
        Ref<Graphic> graphic;
        Ref<Image> image;
        Ref<SpriteResolver> resolver;
    };

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Target> targets_;
    std::vector<BoundOperation> events_; ///< parallel to the clip's events
};

} // namespace engine
