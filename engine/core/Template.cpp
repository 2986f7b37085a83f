/*
 * Stores templates by name in the current Context and builds object hierarchies from them.
 * Instantiate creates the root, places it and runs the builder between the begin and end of a
 * deferred awake, so hooks wait for the finished hierarchy.
 */
#include "engine/core/Template.h"

#include "engine/core/Context.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <map>

namespace engine {
namespace {
// std::less<> lets find take a string_view without making a string.
struct TemplateRegistry {
    std::map<std::string, Template, std::less<>> byName;
};

std::map<std::string, Template, std::less<>>& Registry()
{
    return Context::Current("template registry").Get<TemplateRegistry>().byName;
}
} // namespace

void Templates::Register(Template t)
{
    // The key is copied first because t is moved from in the same call. A repeated name replaces
    // the earlier template.
    std::string key = t.name;
    Registry().insert_or_assign(std::move(key), std::move(t));
}

const Template* Templates::Find(std::string_view name)
{
    auto& registry = Registry();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

void Templates::Clear() { Registry().clear(); }

GameObject& Instantiate(const Template& t, const InstantiateOptions& options)
{
    SceneManager& manager = SceneManager::Current();
    manager.BeginDeferredAwake();
    GameObject* root = nullptr;
    try {
        root = &GameObject::Create(t.name, options.parent);
        if (options.position) {
            root->transform().SetPosition(*options.position);
        }
        if (t.build) {
            t.build(*root);
        }
        // Must precede EndDeferredAwake, which would otherwise wake the components.
        if (!options.active) {
            root->SetActive(false);
        }
    } catch (...) {
        // The half-built root is switched off before the deferral ends, so its components stay
        // asleep.
        if (root != nullptr) {
            root->SetActive(false);
            Destroy(*root);
        }
        manager.EndDeferredAwake();
        throw;
    }
    manager.EndDeferredAwake();
    return *root;
}

GameObject& Instantiate(std::string_view templateName, const InstantiateOptions& options)
{
    const Template* t = Templates::Find(templateName);
    if (t == nullptr) {
        RaiseFault(fmt::format("no template named '{}'", templateName));
    }
    return Instantiate(*t, options);
}

} // namespace engine
