#include "game/scenes/InventoryWindow.h"

#include "engine/ui/RectTransform.h"

namespace InventoryWindow {

Parts Build(engine::Transform& canvas, const GameTables& /*tables*/)
{
    Parts parts;
    engine::GameObject& window = engine::GameObject::Create("Inventory", &canvas);
    window.AddComponent<engine::RectTransform>();
    auto& gold = engine::GameObject::Create("GoldText", &window.transform()).AddComponent<engine::Text>();
    gold.SetText("0");
    window.SetActive(false);
    parts.window = &window;
    parts.goldText = &gold;
    return parts;
}

} // namespace InventoryWindow
