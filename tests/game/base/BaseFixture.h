#pragma once
// The star base booted headless: the real scene with its hub, over the save files a test writes first.

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/base/ItemWindow.h"
#include "game/base/MapCursor.h"
#include "game/base/MapManager.h"
#include "game/base/MapUtil.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/model/RecordJson.h"
#include "support/GameHarness.h"
#include "support/SaveText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace basetest {

using support::RecordText;

/// A built cell as the test names it: x, y and the saved tile id.
using Built = std::tuple<int, int, std::string>;

inline constexpr const char* kRoom = "Room Rule Tile (Tile)";
inline constexpr const char* kTop = "Building Top (Tile)";

/// A returning player with `gold` and the base `map`, saved as the game writes them.
inline std::map<std::string, std::string> SavedBase(const MapJsonData& map, int64_t gold = 50000)
{
    JsonData player;
    player.gold = gold;
    player.userLanguage = "English (en)";
    player.starHP = 100.0f;
    player.stageIndex = 1;
    player.indexEnemy = 1;
    return {{"database.json", RecordText(player)}, {"mpadata.json", RecordText(map)}};
}

class BaseGame {
public:
    /// Boots `StarBase` over `files` (written before the first frame) and runs until the map is rebuilt and the
    /// cursor is ready.
    explicit BaseGame(const std::map<std::string, std::string>& files = {})
        : h("StarBase")
    {
        for (const auto& [name, text] : files) {
            std::ofstream(h.dataDir().path() / name) << text;
        }
        ready = h.RunUntil(
            [] {
                auto* map = engine::FindObjectOfType<MapManager>();
                auto* cursor = engine::FindObjectOfType<MapCursor>();
                return map != nullptr && map->isMapCreated() && cursor != nullptr && cursor->isSceneLoading;
            },
            10.0);
        recorder = engine::Audio::Current().recorder();
        // Past the second after the load in which world taps are dead.
        h.RunFor(0.2);
    }

    MapManager& map() { return *engine::FindObjectOfType<MapManager>(); }
    MapCursor& cursor() { return *engine::FindObjectOfType<MapCursor>(); }
    MapUtil& util() { return *engine::FindObjectOfType<MapUtil>(); }
    ItemWindow& window() { return *map().itemWindow; }
    DataManager& data() { return DataManager::Instance(); }
    GameManager& hub() { return h.Hub(); }
    engine::Camera& camera() { return *hub().mainCamera; }

    engine::Vector2 Screen(float x, float y)
    {
        const engine::Vector3 s = camera().WorldToScreenPoint({x, y, 0.0f});
        return {s.x, s.y};
    }
    /// A press and a release at a world point, one frame each.
    void TapWorld(float x, float y)
    {
        const engine::Vector2 at = Screen(x, y);
        engine::Input::Current().InjectPress(at);
        h.Step();
        engine::Input::Current().InjectRelease(at);
        h.Step();
    }
    /// The button on the active object `name`; fails the test when there is none.
    void Click(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        h.Step();
    }
    /// Picks an entry of the build lists by its catalogue name ("Room", "Eraser", "Generator", ...).
    void PickTile(const std::string& name) { Click("TileItem-" + name); }
    void PickItem(const std::string& name) { Click("MapItem-" + name); }
    void CreateTool() { Click("CreateToolButton"); }

    /// The tile id recorded for every built cell, in record order.
    std::vector<Built> Records()
    {
        std::vector<Built> out;
        for (const TileBaseModel& record : data().tileBaseData) {
            out.emplace_back(record.pos.x, record.pos.y, record.tileBase);
        }
        return out;
    }
    /// The asset name on the build layer at a cell, "" when empty.
    std::string BuiltAt(int x, int y) { return std::string(map().buildTileMap->GetTileName({x, y, 0})); }
    std::vector<std::string> ItemIds()
    {
        std::vector<std::string> out;
        for (const CreateItemModel& record : data().mapItemData) {
            out.push_back(record.itemId);
        }
        return out;
    }
    bool IsShown(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    support::GameHarness h;
    bool ready = false;
    engine::NullAudio* recorder = nullptr;
};

} // namespace basetest
