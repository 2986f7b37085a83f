#pragma once
// Shows on its object's sprite renderer or image the sprite a label has in the nearest sprite library.

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace engine {

/// Keeps the label; the sprite follows the label and the library (SpriteLibrary::SetAsset refreshes it).
/// A label the library lacks leaves the sprite as it is, with a warning.
class SpriteResolver : public Component {
public:
    const std::string& label() const { return label_; }
    /// Shows the sprite of `label`; does nothing when the label is unchanged.
    void SetLabel(std::string_view label);
    /// Resolves the current label again through the nearest library.
    void Refresh();
    /// The sprite name last written, empty before the first.
    const std::string& resolvedSprite() const { return resolved_; }

private:
    std::string label_;
    std::string resolved_;
};

} // namespace engine
