/*
 * Turns a label into a sprite name through the nearest library and writes it to the object's
 * renderer and image, whichever exist.
 */
#include "engine/anim/SpriteResolver.h"

#include "engine/anim/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteResolver::SetLabel(std::string_view label)
{
    if (label == label_) {
        return;
    }
    // Kept even if the lookup fails, so a later SetAsset on the library can still resolve it.
    label_.assign(label);
    Refresh();
}

void SpriteResolver::Refresh()
{
    if (label_.empty()) {
        return;
    }
    const SpriteLibrary* library = SpriteLibrary::Above(gameObject());
    const std::string* sprite = library != nullptr ? library->Resolve(label_) : nullptr;
    if (sprite == nullptr) {
        Log::Warn("Sprite label '{}' on '{}': {}", label_, gameObject().name,
            library == nullptr ? "no sprite library above it" : "the library has no such label");
        return;
    }
    if (resolved_ != *sprite) {
        resolved_ = *sprite;
    }
    // Compared with the component's own sprite, not resolved_, so a sprite changed elsewhere is
    // put right.
    if (auto* renderer = GetComponent<SpriteRenderer>(); renderer != nullptr && renderer->sprite != *sprite) {
        renderer->sprite = *sprite;
    }
    if (auto* image = GetComponent<Image>(); image != nullptr && image->sprite != *sprite) {
        image->sprite = *sprite;
    }
}

} // namespace engine
