#include "game/scenes/PersistenceBuilder.h"

#include "engine/core/Template.h"
#include "game/base/CraftingPanel.h"
#include "game/core/DataManager.h"
#include "game/core/DownSave.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"

namespace PersistenceBuilder {

void Build(engine::Transform& hub, GameManager& /*manager*/, const GameTables& tables)
{
    // A root of its own, beside the hub: only root objects survive scene loads, and the save manager must.
    (void)hub;
    engine::GameObject& object = engine::GameObject::Create("DataManager");
    auto& data = object.AddComponent<DataManager>();
    data.timePlane = CraftingPanel::Template();
    for (const MapItemValue& item : tables.mapItems) {
        data.mapItemList.push_back(&item);
    }
    object.AddComponent<DownSave>();
}

} // namespace PersistenceBuilder
