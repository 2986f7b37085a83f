#pragma once
// Named sprites of one look of an object (a skin), swapped whole: every sprite resolved through it changes.

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Labels ("idle", "fire_1") to sprite names as the renderer knows them (art file names). Data built by the
/// scene builders and shared between objects.
class SpriteLibraryAsset {
public:
    explicit SpriteLibraryAsset(std::string assetName = {})
        : name(std::move(assetName))
    {
    }

    std::string name;

    /// Adds or replaces a label; returns the asset for chaining.
    SpriteLibraryAsset& Add(std::string label, std::string sprite);
    /// The sprite of `label`, or nullptr when the library lacks it.
    const std::string* Find(std::string_view label) const;
    bool Contains(std::string_view label) const { return Find(label) != nullptr; }
    int Count() const { return static_cast<int>(sprites_.size()); }

private:
    std::map<std::string, std::string, std::less<>> sprites_;
};

/// The sprite library in use on an object and its children; SpriteResolvers below it read it.
class SpriteLibrary : public Component {
public:
    const std::shared_ptr<const SpriteLibraryAsset>& asset() const { return asset_; }
    /// Replaces the whole library; every SpriteResolver below this object (inactive ones included) shows the
    /// sprite its label has in the new one at once.
    void SetAsset(std::shared_ptr<const SpriteLibraryAsset> asset);
    /// The sprite of `label` in the current library, or nullptr.
    const std::string* Resolve(std::string_view label) const;

    /// The nearest library on `object` or above it, or nullptr.
    static SpriteLibrary* Above(const GameObject& object);

private:
    std::shared_ptr<const SpriteLibraryAsset> asset_;
};

} // namespace engine
