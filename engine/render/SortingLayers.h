#pragma once
// The ordered list of sorting layers: world renderers on a later layer draw over those on an earlier one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Layers are known by name; their rank is their place in the list. The game may set its own list once at
/// start; an unknown name logs once and ranks as "Default".
class SortingLayers {
public:
    static constexpr std::string_view defaultLayer = "Default";

    /// The list in drawing order, back to front. Starts as "Background", "Default", "Object", "Effect", "UI".
    static const std::vector<std::string>& Names();
    /// Replaces the list; "Default" is added at the front when it is missing, since unknown names fall back to it.
    static void SetNames(std::vector<std::string> names);
    static void ResetToDefault();

    /// Rank of `name`, or nullopt when it is not in the list.
    static std::optional<int> Find(std::string_view name);
    /// Rank of `name`; an unknown name logs once and ranks as "Default".
    static int ValueOf(std::string_view name);
};

} // namespace engine
