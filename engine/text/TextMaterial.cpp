/*
 * Text materials live in a list held by the current context, which Register fills and Find and Has
 * search by exact name.
 */
#include "engine/text/TextMaterial.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <set>
#include <vector>

namespace engine {
namespace {

/// The running game's materials and the unknown names already reported, kept in its context.
struct Library {
    // The default goes in first and stays there, since Register replaces in place and otherwise
    // appends. Find relies on this when it falls back to the front entry.
    std::vector<TextMaterial> materials{TextMaterial{std::string(TextMaterials::defaultName)}};
    std::set<std::string, std::less<>> reported;
};

Library& Current() { return Context::Current("text materials").Get<Library>(); }

} // namespace

void TextMaterials::Register(TextMaterial material)
{
    Library& library = Current();
    auto found = std::find_if(library.materials.begin(), library.materials.end(),
        [&](const TextMaterial& m) { return m.name == material.name; });
    if (found != library.materials.end()) {
        *found = std::move(material);
    } else {
        library.materials.push_back(std::move(material));
    }
}

// The reference points into the library's vector. A later Register may overwrite the material or
// move the storage, so use the result before registering more.
const TextMaterial& TextMaterials::Find(std::string_view name)
{
    Library& library = Current();
    for (const TextMaterial& material : library.materials) {
        if (material.name == name) {
            return material;
        }
    }
    // Remembering the name keeps text drawn every frame from repeating the warning.
    if (!library.reported.contains(name)) {
        library.reported.emplace(name);
        Log::Warn("Text material '{}' is unknown; the text is drawn plain", name);
    }
    return library.materials.front();
}

bool TextMaterials::Has(std::string_view name)
{
    const auto& materials = Current().materials;
    return std::any_of(materials.begin(), materials.end(), [&](const TextMaterial& m) { return m.name == name; });
}

} // namespace engine
