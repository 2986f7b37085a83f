#pragma once
// Templates: named builders that make a fresh object hierarchy on demand.

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

/// A template fills in a freshly created root object: its components, children and references.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

/// The running game's templates by name, registered once at start; they end with its Application.
class Templates {
public:
    static void Register(Template t);
    /// The template with this name, or nullptr.
    static const Template* Find(std::string_view name);
    static void Clear();
};

struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position; ///< world position; the template's own position otherwise
    bool active = true; ///< an inactive copy runs no hooks until it is activated
};

/// Builds a copy of `t`; its components wake together once the whole hierarchy exists.
GameObject& Instantiate(const Template& t, const InstantiateOptions& options = {});
/// Looks the template up by name; raises a Fault when there is none.
GameObject& Instantiate(std::string_view templateName, const InstantiateOptions& options = {});

} // namespace engine
