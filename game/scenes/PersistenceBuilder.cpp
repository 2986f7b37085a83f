#include "game/scenes/PersistenceBuilder.h"

#include "engine/core/Template.h"
#include "game/core/DataManager.h"
#include "game/core/DownSave.h"
#include "game/core/GameManager.h"

namespace PersistenceBuilder {

namespace {

// A crafting panel as the load needs it: a root over the placed item and its main body, which folds.
engine::Template CraftingPanelTemplate()
{
    return {"TimePlane", [](engine::GameObject& root) { engine::GameObject::Create("MainBody", &root.transform()); }};
}

} // namespace

void Build(engine::Transform& hub, GameManager& /*manager*/)
{
    // A root of its own, beside the hub: only root objects survive scene loads, and the save manager must.
    (void)hub;
    engine::GameObject& object = engine::GameObject::Create("DataManager");
    auto& data = object.AddComponent<DataManager>();
    data.timePlane = CraftingPanelTemplate();
    object.AddComponent<DownSave>();
}

} // namespace PersistenceBuilder
