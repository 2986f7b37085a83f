/*
 * Turns layer names into ranks by their position in a list kept in the current Context. Reads and
 * changes go through List(), so a new list takes effect at the next lookup.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Context.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string> DefaultNames() { return {"Background", "Default", "Object", "Effect", "UI"}; }

/// The running game's layers, kept in its context.
struct Layers {
    std::vector<std::string> names = DefaultNames();
};

std::vector<std::string>& List() { return Context::Current("sorting layer list").Get<Layers>().names; }

} // namespace

const std::vector<std::string>& SortingLayers::Names() { return List(); }

void SortingLayers::SetNames(std::vector<std::string> names)
{
    if (std::find(names.begin(), names.end(), defaultLayer) == names.end()) {
        // Adding the default shifts the other ranks up by one: {"A", "B"} becomes {"Default", "A",
        // "B"}, and A moves from 0 to 1.
        names.insert(names.begin(), std::string(defaultLayer));
    }
    List() = std::move(names);
}

void SortingLayers::ResetToDefault() { List() = DefaultNames(); }

std::optional<int> SortingLayers::Find(std::string_view name)
{
    const auto& names = List();
    // With duplicate names the first position counts.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

int SortingLayers::ValueOf(std::string_view name)
{
    if (const auto rank = Find(name)) {
        return *rank;
    }
    // The key includes the layer name, so each unknown name gets its own warning.
    Renderer::WarnOnce(fmt::format("layer:{}", name),
        fmt::format("Sorting layer '{}' does not exist; drawn on layer '{}'", name, defaultLayer));
    return Find(defaultLayer).value_or(0);
}

} // namespace engine
