/*
 * Resolves a clip's tracks and events against an object once, so that playback only follows stored
 * references. Bind does the lookups by path, component and operation name, and marks the result
 * usable by storing the clip as its last step. Sample and FireEvents both do nothing without that
 * stored clip. Sample turns a time into values through ValueAt and writes them to the targets,
 * while FireEvents calls the operations in a time range; neither keeps a playback position, so the
 * caller supplies the times.
 */
#include "engine/anim/BoundClip.h"

#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

BoundClip BoundClip::Bind(std::shared_ptr<const AnimationClip> clip, GameObject& root, std::vector<std::string>& errors)
{
    BoundClip bound;
    if (clip == nullptr) {
        errors.push_back(fmt::format("'{}': a state or clip holds no animation clip", root.name));
        return bound;
    }
    // The caller's list may already hold errors from other clips, so success is judged by whether
    // it grew, not by whether it is empty.
    const size_t before = errors.size();
    for (std::string& error : clip->Validate()) {
        errors.push_back(std::move(error));
    }
    // Tracks and events of a clip with bad data are not resolved at all.
    if (errors.size() > before) {
        return bound;
    }
    for (const ClipTrack& track : clip->tracks()) {
        const std::string trackName = fmt::format("Clip '{}': {} track of '{}'", clip->name,
            PropertyName(track.property), track.path.empty() ? root.name : track.path);
        // An empty path means the root itself; any other path is searched from the root's
        // transform.
        Transform* transform = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
        if (transform == nullptr) {
            errors.push_back(fmt::format("Clip '{}': no object '{}' below '{}'", clip->name, track.path, root.name));
            // A failed track is skipped and the loop goes on, so one Bind can report every missing
            // object or component. Inside the switch below, continue likewise moves to the next
            // track and leaves this target out.
            continue;
        }
        GameObject& object = transform->gameObject();
        Target target;
        // The target points into the clip's own track list, which stays alive because the bound
        // clip shares ownership of the clip.
        target.track = &track;
        target.object = &object;
        switch (track.property) {
        case AnimProperty::Color:
        case AnimProperty::Alpha:
            target.renderer = object.GetComponent<SpriteRenderer>();
            // A SpriteRenderer takes precedence: the Graphic is looked up only when there is no
            // renderer, so at most one of the two is set.
            if (target.renderer.IsEmpty()) {
                target.graphic = object.GetComponent<Graphic>();
            }
            if (target.renderer.IsEmpty() && target.graphic.IsEmpty()) {
                errors.push_back(trackName + " needs a SpriteRenderer or a UI graphic there");
                continue;
            }
            break;
        case AnimProperty::FillAmount:
            target.image = object.GetComponent<Image>();
            if (target.image.IsEmpty()) {
                errors.push_back(trackName + " needs an Image there");
                continue;
            }
            break;
        case AnimProperty::Sprite:
            if (object.GetComponent<SpriteRenderer>() == nullptr && object.GetComponent<Image>() == nullptr) {
                errors.push_back(trackName + " needs a SpriteRenderer or an Image there");
                continue;
            }
            // Labels are resolved through a library on the object or above it, so this is checked
            // before a resolver is added.
            if (SpriteLibrary::Above(object) == nullptr) {
                errors.push_back(trackName + " has no sprite library on it or above it");
                continue;
            }
            target.resolver = object.GetComponent<SpriteResolver>();
            // A sprite track needs a resolver to receive its labels, so Bind adds one to the
            // object when it has none.
            if (target.resolver.IsEmpty()) {
                target.resolver = &object.AddComponent<SpriteResolver>();
            }
            break;
        // The remaining properties are written through the object or its transform and need no
        // further component.
        default:
            break;
        }
        bound.targets_.push_back(std::move(target));
    }
    for (const ClipEvent& event : clip->events()) {
        // The operation is matched by the kind of its argument as well as by name.
        OperationLookup found = FindOperation(root, event.operation, event.arg.kind);
        if (!found) {
            errors.push_back(
                fmt::format("Animation event '{}' of clip '{}': {}", event.operation, clip->name, found.error));
            continue;
        }
        bound.events_.push_back(std::move(found.operation));
    }
    // Skipped events would shift the indexes of events_ against the clip's list. Storing the clip
    // only when nothing failed means such a partial result is never sampled or fired. The move
    // comes last because the loops above still read the clip.
    if (errors.size() == before) {
        bound.clip_ = std::move(clip);
    }
    return bound;
}

namespace {

// The value of a track at `t`: the key before it when stepped, else a blend of the two keys around it.
std::array<float, 4> ValueAt(const ClipTrack& track, float t, const std::string*& label)
{
    // The track must have at least one key, and the keys must be sorted by time for the binary
    // search. The label pointer refers to a string inside the key, not to a copy.
    const std::vector<Keyframe>& keys = track.keys;
    // Finds the first key strictly later than t, so a key exactly at t already counts as reached.
    // When several keys share a time, the last of them wins.
    const auto after = std::upper_bound(
        keys.begin(), keys.end(), t, [](float time, const Keyframe& key) { return time < key.time; });
    // Before the first key its value is held; after the last key that one's value is held below.
    if (after == keys.begin()) {
        label = &keys.front().label;
        return keys.front().value;
    }
    const Keyframe& from = *(after - 1);
    // Labels cannot be blended, so the earlier key's label applies until the next key is reached.
    label = &from.label;
    if (after == keys.end() || track.interpolation == KeyInterpolation::Stepped) {
        return from.value;
    }
    const Keyframe& to = *after;
    const float span = to.time - from.time;
    // With keys of value 10 at 1 s and 20 at 3 s, t = 1.5 gives u = 0.5 / 2 = 0.25 and a value of
    // 12.5.
    const float u = span > 0.0f ? (t - from.time) / span : 1.0f;
    std::array<float, 4> value{};
    for (size_t i = 0; i < value.size(); ++i) {
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * u;
    }
    return value;
}

} // namespace

void BoundClip::Sample(float seconds) const
{
    if (!clip_) {
        return;
    }
    // Time is clamped, not wrapped: on a 2 s clip, 5 s samples the end. A looping caller must
    // reduce its time to one pass first.
    const float t = std::clamp(seconds, 0.0f, clip_->length);
    // Targets are written in track order, so when two tracks write the same field, the later one
    // wins.
    for (const Target& target : targets_) {
        GameObject* object = target.object.Get();
        if (object == nullptr) {
            continue;
        }
        const std::string* label = nullptr;
        const std::array<float, 4> v = ValueAt(*target.track, t, label);
        Transform& transform = object->transform();
        switch (target.track->property) {
        case AnimProperty::LocalPosition:
            transform.localPosition = {v[0], v[1], v[2]};
            break;
        case AnimProperty::LocalScale:
            transform.localScale = {v[0], v[1], v[2]};
            break;
        case AnimProperty::RotationZ:
            // Only z is written; x and y keep what they had.
            transform.localEulerAngles.z = v[0];
            break;
        case AnimProperty::Color:
            if (SpriteRenderer* renderer = target.renderer.Get()) {
                renderer->color = {v[0], v[1], v[2], v[3]};
            } else if (Graphic* graphic = target.graphic.Get()) {
                graphic->color = {v[0], v[1], v[2], v[3]};
            }
            break;
        case AnimProperty::Alpha:
            if (SpriteRenderer* renderer = target.renderer.Get()) {
                // Only the alpha channel is written, so the red, green and blue set elsewhere
                // survive.
                renderer->color.a = v[0];
            } else if (Graphic* graphic = target.graphic.Get()) {
                graphic->color.a = v[0];
            }
            break;
        case AnimProperty::FillAmount:
            if (Image* image = target.image.Get()) {
                image->fillAmount = std::clamp(v[0], 0.0f, 1.0f);
            }
            break;
        case AnimProperty::Active:
            // Values above 0.5 mean active, so a linear blend from 0 to 1 switches just after its
            // midpoint. SetActive is called only on a change, not on every sample.
            if (const bool active = v[0] > 0.5f; object->activeSelf() != active) {
                object->SetActive(active);
            }
            break;
        case AnimProperty::Sprite:
            if (SpriteResolver* resolver = target.resolver.Get(); resolver != nullptr && label != nullptr) {
                resolver->SetLabel(*label);
            }
            break;
        }
    }
}

void BoundClip::FireEvents(float from, float to, bool includeFrom, const std::uint64_t* epoch) const
{
    if (!clip_) {
        return;
    }
    const std::vector<ClipEvent>& events = clip_->events();
    // The starting value is copied because an event may change the caller's counter during the
    // loop.
    const std::uint64_t startEpoch = epoch != nullptr ? *epoch : 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const float t = events[i].time;
        // Leaving out the start keeps an event from being called twice: one at 0.5 s fires in
        // (0.3, 0.5] and not again in (0.5, 0.7]. An event at 0 therefore needs includeFrom.
        const bool inside = (includeFrom ? t >= from : t > from) && t <= to;
        if (!inside) {
            continue;
        }
        events_[i].Invoke(events[i].arg);
        // Checked after each call, so the event that changed the counter has run but the later
        // ones in the range are dropped.
        if (epoch != nullptr && *epoch != startEpoch) {
            return;
        }
    }
}

} // namespace engine
