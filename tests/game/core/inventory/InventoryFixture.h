#pragma once
// The booted game with the player's inventory window open and empty, plus helpers to tap, drag and look up items.

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/InventoryButton.h"
#include "game/core/inventory/ItemMenu.h"
#include "game/core/inventory/Slot.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace inventory_test {

class InventoryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Let the start-up load (a new player) finish before the test touches the grid.
        ASSERT_TRUE(game.RunUntil([this] { return !hub().isOpenMenu && hub().goldAmount > 0; }, 3.0));
        game.RunFor(0.6);
        // The HUD canvas stays hidden until the story intro ends; these tests play on it straight away.
        hub().mainCanvas->SetEnabled(true);
        for (const engine::Ref<Slot>& slot : player().slots) {
            slot->ClearSlot();
        }
        InventoryButton::Toggle(hub());
        game.RunFor(0.4);
        engine::Canvas::ForceUpdateCanvases();
        game.log().Clear();
    }

    GameManager& hub() { return game.Hub(); }
    Inventory& player() { return *hub().inventory; }
    Slot& slot(int index) { return *player().slots.at(static_cast<size_t>(index)); }
    ItemMenu& menu() { return dynamic_cast<ItemMenu&>(*player().itemMenu); }
    engine::NullAudio& sounds() { return *engine::Audio::Current().recorder(); }

    const Item* ItemById(const std::string& id) const
    {
        for (const Item& item : game.tables().items) {
            if (item.itemID == id) {
                return &item;
            }
        }
        ADD_FAILURE() << "no item " << id;
        return nullptr;
    }

    static engine::Vector2 ScreenCentre(const engine::GameObject& object)
    {
        engine::Canvas::ForceUpdateCanvases();
        const engine::RectTransform* rect = engine::RectTransform::Of(object);
        const engine::UiRect box = rect->ScreenRect();
        return {box.x + box.width / 2.0f, box.y + box.height / 2.0f};
    }

    void Tap(engine::Vector2 screen)
    {
        engine::Input::Current().InjectPress(screen);
        game.Step();
        engine::Input::Current().InjectRelease(screen);
        game.Step();
    }
    void Tap(const engine::GameObject& object) { Tap(ScreenCentre(object)); }

    /// Presses at `from`, drags to `to` and holds there; Release ends the drag.
    void DragAndHold(engine::Vector2 from, engine::Vector2 to)
    {
        engine::Input& input = engine::Input::Current();
        input.InjectPress(from);
        game.Step();
        input.InjectMove({from.x + 20.0f, from.y + 20.0f});
        game.Step();
        input.InjectMove(to);
        game.Step();
    }
    void Release(engine::Vector2 at)
    {
        engine::Input::Current().InjectRelease(at);
        game.Step();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        DragAndHold(from, to);
        Release(to);
    }

    support::GameHarness game;
};

} // namespace inventory_test
