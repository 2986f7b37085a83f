/*
 * Stores sprite names by label and finds the library that serves an object by walking up its
 * parents, the object itself first.
 */
#include "engine/anim/SpriteLibrary.h"

#include "engine/anim/SpriteResolver.h"
#include "engine/core/GameObject.h"

#include <utility>

namespace engine {

SpriteLibraryAsset& SpriteLibraryAsset::Add(std::string label, std::string sprite)
{
    sprites_.insert_or_assign(std::move(label), std::move(sprite));
    return *this;
}

// The pointer leads into the map, so a later Add for the same label changes the text behind it.
const std::string* SpriteLibraryAsset::Find(std::string_view label) const
{
    const auto it = sprites_.find(label);
    return it == sprites_.end() ? nullptr : &it->second;
}

void SpriteLibrary::SetAsset(std::shared_ptr<const SpriteLibraryAsset> asset)
{
    asset_ = std::move(asset);
    // Each resolver looks up its own nearest library, so one below a nested library keeps that
    // library's sprite.
    for (SpriteResolver* resolver : gameObject().GetComponentsInChildren<SpriteResolver>(true)) {
        resolver->Refresh();
    }
}

const std::string* SpriteLibrary::Resolve(std::string_view label) const
{
    return asset_ ? asset_->Find(label) : nullptr;
}

SpriteLibrary* SpriteLibrary::Above(const GameObject& object)
{
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* library = t->gameObject().GetComponent<SpriteLibrary>()) {
            return library;
        }
    }
    return nullptr;
}

} // namespace engine
