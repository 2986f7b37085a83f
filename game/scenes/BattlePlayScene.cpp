/*
 * Puts the battle scene together and wires its parts to one referee object, which carries the
 * battle system, the map and the timeline. Build makes the referee first, then the ships, the
 * canvas with its bars and icons, the two movies and the reward games, and stores in the referee
 * what it has to drive. Both movies report back by signals bound to the referee's object, with a
 * number that tells which one has ended. The movies, the icons, the gold view and the game panels
 * are built hidden. The star and weapon rows are kept as pointers into the game tables, so the
 * tables must outlive the battle.
 */
#include "game/scenes/BattlePlayScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/localization/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/conquest/BattleEnemy.h"
#include "game/conquest/BattleManager.h"
#include "game/conquest/BattleMap.h"
#include "game/conquest/BattleMapTile.h"
#include "game/conquest/BattlePlayer.h"
#include "game/conquest/BattleSystem.h"
#include "game/conquest/BattleTimeline.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/BattlePlayRewards.h"
#include "game/scenes/BattlePlayWeapons.h"
#include "game/scenes/SceneUi.h"

#include <algorithm>
#include <memory>
#include <string>

namespace BattlePlayScene {
namespace {

using SceneUi::Element;
using SceneUi::Picture;

// The hull is a circle 1.8 across: a little shorter than the drawn ship (2.0) and a little higher
// (1.6).
constexpr float kShipRadius = 0.9f;
constexpr engine::Vector2 kShipSize{2.0f, 1.6f};
/// The tile's sprite: its top face is 1 x 0.5 units, with its sides below; the object stands at the face's middle.
constexpr engine::Vector2 kTileSize{1.0f, 0.75f};
// The face is the upper 0.5 of a sprite 0.75 high, so its middle is 0.5 above the bottom edge, and
// 0.5 / 0.75 = 2/3.
constexpr engine::Vector2 kTilePivot{0.5f, 2.0f / 3.0f};
// Half the face's width and height, so something must come near the tile's middle to touch it.
constexpr engine::Vector2 kTileTrigger{0.5f, 0.25f};
/// The frame that ends every shot: just outside the view.
constexpr float kFrameHalfWidth = 10.6f;
// The backdrop reaches 9.6 x 5.4 from the centre, so the frame begins one unit beyond it on each
// side.
constexpr float kFrameHalfHeight = 6.4f;
constexpr float kFrameThickness = 1.0f;
constexpr engine::Vector2 kBarSize{700.0f, 44.0f};

// Makes an object with a sprite. The position is local to the parent; a null parent puts the
// object at the root of the scene.
engine::SpriteRenderer& Sprite(const std::string& name, engine::Transform* parent, engine::Vector3 position,
    const std::string& sprite, const char* layer, engine::Vector2 size, int order)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.transform().localPosition = position;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// Adds text without any words: the caller either attaches a LocalizedText or passes the text on to
// be filled later. It draws in the "Effect" layer, so the order must be higher than that of the
// banner behind it.
engine::TextMesh& WorldText(engine::GameObject& object, int fontSize, engine::Color color, int order)
{
    auto& text = object.AddComponent<engine::TextMesh>();
    text.fontSize = fontSize;
    text.bold = true;
    text.color = color;
    text.sortingLayerName = "Effect";
    text.sortingOrder = order;
    return text;
}

/// The arena tile: teal and violet in a checkerboard. Tiles are made row by row, so the k-th tile made since the
/// scene was built tells its row and place in the row.
engine::Template TileTemplate()
{
    // Held by a shared pointer so that copies of the maker go on counting together. Each call of
    // TileTemplate starts a new count at 0.
    auto made = std::make_shared<int>(0);
    return {"BattleTile", [made](engine::GameObject& root) {
                // The remainder lets a second full arena begin at the first row again. The colours
                // hold only while tiles are made in whole arenas and in row order; one extra tile
                // would shift all that follow.
                int k = (*made)++ % BattleSystem::kTiles;
                int row = 0;
                // Takes off whole rows until k is a place within one. With rows of 4 and 5 tiles,
                // k = 6 becomes row 1, place 2, and 1 + 2 is odd, so the tile is violet. The loop
                // stays within the rows as long as kTiles is the sum of tileCount.
                while (k >= BattleSystem::tileCount[static_cast<std::size_t>(row)]) {
                    k -= BattleSystem::tileCount[static_cast<std::size_t>(row)];
                    ++row;
                }
                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                renderer.sprite = (row + k) % 2 == 0 ? "battle_tile_teal" : "battle_tile_violet";
                renderer.sortingLayerName = "Background";
                renderer.size = kTileSize;
                renderer.pivot = kTilePivot;
                auto& trigger = root.AddComponent<engine::BoxCollider2D>();
                trigger.isTrigger = true;
                trigger.SetSize(kTileTrigger);
                root.AddComponent<BattleMapTile>().sprite = &renderer;
            }};
}

// Makes what both ships have in common: look, body and hull. The caller adds the component that
// makes it the player or the enemy, and the tag tells the two apart in a contact.
engine::GameObject& Ship(const char* name, const char* tag, engine::Vector2 position, const char* sprite)
{
    engine::GameObject& ship = engine::GameObject::Create(name);
    ship.tag = tag;
    ship.transform().localPosition = {position.x, position.y, 0.0f};
    auto& renderer = ship.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = "Object";
    renderer.size = kShipSize;
    renderer.sortingOrder = 10;
    // The art draws the player's ship nose right and the enemy's nose left; each turns to face the other.
    renderer.flipX = true;
    // A kinematic body is not pushed by what hits it, yet it lets the trigger hull report
    // contacts.
    auto& body = ship.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.gravityScale = 0.0f;
    auto& hull = ship.AddComponent<engine::CircleCollider2D>();
    hull.isTrigger = true;
    hull.SetRadius(kShipRadius);
    return ship;
}

/// Four triggers tagged "endLine" just outside the view.
void BuildEndLine()
{
    // The holder only sets the centre: it has no collider, so the tag that a shot meets has to be
    // on each of the four sides.
    engine::GameObject& frame = engine::GameObject::Create("endLine");
    frame.transform().localPosition = {kViewCentre.x, kViewCentre.y, 0.0f};
    struct Side {
        const char* name;
        engine::Vector2 offset;
        engine::Vector2 size;
    };
    // The strips run the full outer size, 23.2 wide and 14.8 high, so they overlap in the corners
    // and leave no gap for a shot that leaves diagonally.
    const float width = 2.0f * (kFrameHalfWidth + kFrameThickness);
    const float height = 2.0f * (kFrameHalfHeight + kFrameThickness);
    // Each strip's centre is moved out by half its thickness, so that its inner edge lies on the
    // frame's line: the right one is centred at 11.1 and begins at 10.6.
    const Side sides[] = {
        {"Top", {0.0f, kFrameHalfHeight + kFrameThickness / 2.0f}, {width, kFrameThickness}},
        {"Bottom", {0.0f, -kFrameHalfHeight - kFrameThickness / 2.0f}, {width, kFrameThickness}},
        {"Left", {-kFrameHalfWidth - kFrameThickness / 2.0f, 0.0f}, {kFrameThickness, height}},
        {"Right", {kFrameHalfWidth + kFrameThickness / 2.0f, 0.0f}, {kFrameThickness, height}},
    };
    for (const Side& side : sides) {
        engine::GameObject& edge = engine::GameObject::Create(side.name, &frame.transform());
        edge.tag = "endLine";
        edge.transform().localPosition = {side.offset.x, side.offset.y, 0.0f};
        auto& box = edge.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.SetSize(side.size);
    }
}

// The two parts of a bar that the referee works with: the slider for its length and the fill image
// for its colour. Both belong to the scene's objects; the struct only points to them.
struct Bar {
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;
};

// Builds a display-only bar: a frame, an inset area and a fill whose extent the slider controls.
Bar BuildBar(const std::string& name, engine::Transform& canvas, engine::Vector2 anchor, engine::Vector2 position)
{
    engine::RectTransform& rect = Element(name, canvas, anchor, position, kBarSize);
    Picture(rect, "battle_bar_frame", false);
    auto& slider = rect.gameObject().AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::GameObject& area = engine::GameObject::Create("FillArea", &rect.transform());
    auto& areaRect = area.AddComponent<engine::RectTransform>();
    areaRect.Stretch();
    // On stretched anchors the size counts relative to the parent, so the area is 684 x 32 in a
    // bar of 700 x 44: a margin of 8 at the sides and 6 above and below.
    areaRect.sizeDelta = {-16.0f, -12.0f};
    engine::GameObject& fillObject = engine::GameObject::Create("Fill", &area.transform());
    auto& fillRect = fillObject.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.sprite = "battle_bar_fill";
    fill.raycastTarget = false;
    slider.fillRect = &fillRect;
    slider.minValue = 0.0f;
    slider.maxValue = 1.0f;
    // Starts full. The range is set first so that the 1 falls within it, and no change listener
    // runs while the scene is still being built.
    slider.SetValueWithoutNotify(1.0f);
    return {&slider, &fill};
}

// With a key the words come from the UI table. An empty key leaves the text blank for the caller
// to set, as is done for the star's name.
engine::Text& BarCaption(const std::string& name, engine::Transform& canvas, engine::Vector2 anchor,
    engine::Vector2 position, const std::string& key)
{
    engine::RectTransform& rect = Element(name, canvas, anchor, position, {kBarSize.x, 50.0f});
    engine::Text& text
        = SceneUi::TextOn(rect.gameObject(), 34.0f, engine::TextAnchor::MiddleLeft, engine::Color::white());
    text.bold = true;
    if (!key.empty()) {
        rect.gameObject().AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
    }
    return text;
}

// Gives a movie its timeline. With playOnAwake, switching the movie's object on is enough to run
// it, which is why both callers switch the object off once it is wired.
engine::PlayableDirector& Director(engine::GameObject& holder, std::shared_ptr<engine::TimelineAsset> timeline)
{
    auto& director = holder.AddComponent<engine::PlayableDirector>();
    director.playOnAwake = true;
    director.SetTimeline(std::move(timeline));
    return director;
}

/// The opening: the title band sweeps in glowing, holds and leaves; its end signal starts the fight (1.9 s).
void BuildOpening(BattleTimeline& timeline, engine::GameObject& referee)
{
    engine::GameObject& movie = engine::GameObject::Create("StartMovie");
    movie.transform().localPosition = {kViewCentre.x, kViewCentre.y + 0.4f, 0.0f};
    engine::SpriteRenderer& band = Sprite("Title", &movie.transform(), {}, "battle_title", "Effect", {9.0f, 2.4f}, 30);
    engine::GameObject& caption = engine::GameObject::Create("TitleText", &movie.transform());
    WorldText(caption, 64, {1.0f, 0.97f, 0.85f, 1.0f}, 31);
    caption.AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), "battle_title");

    // The empty path means the bound object itself, so the band and its caption scale together.
    // The width opens within 0.3 s, stays until 1.5 s, and the height then closes to nothing by
    // 1.8 s.
    auto sweep = std::make_shared<engine::AnimationClip>("BattleTitleSweep", 1.8f);
    sweep->LocalScale("",
        {{0.0f, {0.0f, 1.0f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}, {1.5f, {1.0f, 1.0f, 1.0f}},
            {1.8f, {1.0f, 0.0f, 1.0f}}});
    auto asset = std::make_shared<engine::TimelineAsset>("BattleOpening");
    asset->AnimationTrack("Title").Clip(0.0, 1.8).Animation(sweep);
    // The end signal comes 0.1 s after the clip, when the title is already flat. Its number 1
    // marks the opening; the result movie sends 2.
    asset->SignalTrack("Signals")
        .Signal(0.0, "TitleMaterialChange", engine::OperationArg::Bool(true))
        .Signal(1.9, "TimelineMovieEnd", engine::OperationArg::Int(1));
    engine::PlayableDirector& director = Director(movie, asset);
    // The names must be exactly those of the tracks above, since a track finds its object by name.
    director.SetBinding("Title", &movie);
    director.SetBinding("Signals", &referee);
    movie.SetActive(false);

    timeline.stratMovie = &movie;
    timeline.spriteImage = {&band};
    timeline.titleBgImageMaterial = {"Default", "Glow"};
}

/// The result: "Win" or "Lose" drops in on a glowing banner and leaves within 2.1 s.
void BuildMatch(BattleTimeline& timeline, engine::GameObject& referee)
{
    engine::GameObject& movie = engine::GameObject::Create("MatchMovie");
    movie.transform().localPosition = {kViewCentre.x, kViewCentre.y + 0.6f, 0.0f};
    // Orders 32 and 33 put the banner and its word above the opening's 30 and 31 in the same
    // layer.
    Sprite("MatchBanner", &movie.transform(), {}, "battle_match_banner", "Effect", {9.0f, 3.0f}, 32);
    engine::GameObject& word = engine::GameObject::Create("MatchText", &movie.transform());
    engine::TextMesh& text = WorldText(word, 140, {1.0f, 0.86f, 0.42f, 1.0f}, 33);

    // Grows past full size to 1.15 at 0.3 s and settles back to 1 at 0.45 s, which gives the drop
    // a small bounce. It holds until 1.7 s and is flat at 2.0 s, before the end signal.
    auto drop = std::make_shared<engine::AnimationClip>("BattleMatchDrop", 2.0f);
    drop->LocalScale("",
        {{0.0f, {0.0f, 0.0f, 1.0f}}, {0.3f, {1.15f, 1.15f, 1.0f}}, {0.45f, {1.0f, 1.0f, 1.0f}},
            {1.7f, {1.0f, 1.0f, 1.0f}}, {2.0f, {1.0f, 0.0f, 1.0f}}});
    auto asset = std::make_shared<engine::TimelineAsset>("BattleMatch");
    asset->AnimationTrack("Banner").Clip(0.0, 2.0).Animation(drop);
    asset->SignalTrack("Signals").Signal(2.1, "TimelineMovieEnd", engine::OperationArg::Int(2));
    engine::PlayableDirector& director = Director(movie, asset);
    director.SetBinding("Banner", &movie);
    director.SetBinding("Signals", &referee);
    movie.SetActive(false);

    timeline.matchMovie = &movie;
    // The text has no words yet; the timeline gets it in order to show the result.
    timeline.matchText = &text;
}

// Builds the panel that shows the gold won and stores its number text in the referee as it goes;
// the panel itself is returned for the caller to store.
engine::GameObject& BuildGoldView(engine::Transform& canvas, BattleSystem& referee)
{
    engine::RectTransform& panel = Element("GoldView", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 330.0f});
    Picture(panel, "battle_gold_panel", false);
    engine::RectTransform& caption
        = Element("GoldCaption", panel.transform(), {0.5f, 1.0f}, {90.0f, -40.0f}, {520.0f, 70.0f});
    engine::Text& captionText
        = SceneUi::TextOn(caption.gameObject(), 40.0f, engine::TextAnchor::MiddleCenter, {1.0f, 0.9f, 0.6f, 1.0f});
    captionText.bold = true;
    caption.gameObject().AddComponent<engine::LocalizedText>().SetEntry(
        std::string(Util::uiTable), "battle_gold_prize");
    engine::RectTransform& count
        = Element("GoldText", panel.transform(), {0.5f, 0.5f}, {90.0f, -30.0f}, {520.0f, 140.0f});
    engine::Text& countText
        = SceneUi::TextOn(count.gameObject(), 110.0f, engine::TextAnchor::MiddleCenter, {1.0f, 0.84f, 0.25f, 1.0f});
    countText.bold = true;
    // A starting value, so the panel is not blank if it opens before an amount is set.
    countText.SetText("0");
    // Full width but no height, so the panel can open vertically.
    panel.transform().localScale = {1.0f, 0.0f, 1.0f};
    panel.gameObject().SetActive(false);
    referee.goldText = &countText;
    return panel.gameObject();
}

} // namespace

// Finds the row with the lowest starPoint; on a tie the earlier row wins, so points of 30, 10, 10
// give the second row. An empty table gives null, which callers must check. The pointer leads into
// the tables and is valid only while that list is unchanged.
const SeizeStarData* WeakestStar(const GameTables& tables)
{
    const auto weakest = std::min_element(tables.seizeStars.begin(), tables.seizeStars.end(),
        [](const SeizeStarData& a, const SeizeStarData& b) { return a.starPoint < b.starPoint; });
    return weakest == tables.seizeStars.end() ? nullptr : &*weakest;
}

void Build(engine::Scene& scene, const GameTables& tables, engine::Camera& camera)
{
    camera.transform().localPosition = {kViewCentre.x, kViewCentre.y, -10.0f};
    // The tiles use the same "Background" layer, so the backdrop needs a very low order to stay
    // behind them.
    Sprite("Background", nullptr, {kViewCentre.x, kViewCentre.y, 0.0f}, "battle_backdrop", "Background", {19.2f, 10.8f},
        -100);

    // The referee first: the enemy ship reads its damage at start, after the referee has set it.
    engine::GameObject& refereeObject = engine::GameObject::Create("BattleSystem");
    auto& referee = refereeObject.AddComponent<BattleSystem>();
    auto& map = refereeObject.AddComponent<BattleMap>();
    auto& timeline = refereeObject.AddComponent<BattleTimeline>();
    refereeObject.AddComponent<BattleManager>();
    referee.battleMap = &map;
    referee.battleTimeline = &timeline;
    timeline.battleSystem = &referee;
    // Null when the table has no stars; the name caption below checks for that.
    referee.starData = WeakestStar(tables);
    // Red at 0, yellow at 0.5 and green at 1, opaque throughout. A value of 0.25 lies halfway
    // between the first two, about (0.94, 0.49, 0.13), an orange.
    referee.gradient.SetKeys(
        {{{0.9f, 0.15f, 0.1f, 1.0f}, 0.0f}, {{0.98f, 0.82f, 0.15f, 1.0f}, 0.5f}, {{0.2f, 0.9f, 0.35f, 1.0f}, 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}});
    referee.tileMap = TileTemplate();
    engine::GameObject& tiles = engine::GameObject::Create("Arena");
    referee.tileParent = {&tiles.transform(), tiles.Life()};

    BuildEndLine();
    engine::GameObject& playerShip = Ship("BattlePlayer", "battleShip", kPlayerShipPosition, "battle_ship_player");
    engine::GameObject& enemyShip = Ship("BattleEnemy", "enemy", kEnemyShipPosition, "battle_ship_enemy");
    // Added once both ships exist, because each one needs the other as its target.
    auto& player = playerShip.AddComponent<BattlePlayer>();
    auto& enemy = enemyShip.AddComponent<BattleEnemy>();
    player.battleSystem = &referee;
    player.target = {&enemyShip.transform(), enemyShip.Life()};
    enemy.battleSystem = &referee;
    enemy.target = {&playerShip.transform(), playerShip.Life()};
    // The rows are matched to the weapons by index, so they are taken only if the counts agree.
    // With 2 rows for 3 weapons none is assigned, rather than some, and the battle goes on after
    // the error is logged.
    if (tables.seizeWeapons.size() == player.weaponValue.size()) {
        for (std::size_t i = 0; i < player.weaponValue.size(); ++i) {
            player.weaponValue[i] = &tables.seizeWeapons[i];
        }
    } else {
        engine::Log::Error(
            "BattlePlayScene: {} battle weapon values, need 3; the weapons deal their module damage only",
            tables.seizeWeapons.size());
    }

    // Parent of all the screen elements below. Later children draw over earlier ones, so the gold
    // view covers the bars and icons, and the reward games, built last, cover the gold view.
    engine::Transform& canvas = SceneUi::SceneCanvas("BattleCanvas").transform();
    // Top right, clear of the HUD's gold label, stage panel and buttons at the top left and middle.
    const Bar enemyBar = BuildBar("EnemyBar", canvas, {1.0f, 1.0f}, {-40.0f, -80.0f});
    // No key here: the name comes from the star's table row, and the caption stays blank if there
    // is no star.
    engine::Text& starName = BarCaption("EnemyStarName", canvas, {1.0f, 1.0f}, {-40.0f, -30.0f}, {});
    starName.color = {1.0f, 0.75f, 0.55f, 1.0f};
    if (referee.starData != nullptr) {
        starName.SetText(referee.starData->starName);
    }
    const Bar playerBar = BuildBar("PlayerBar", canvas, {0.5f, 0.0f}, {0.0f, 40.0f});
    BarCaption("PlayerShipCaption", canvas, {0.5f, 0.0f}, {0.0f, 90.0f}, "battle_player_ship").color
        = {0.6f, 0.95f, 1.0f, 1.0f};
    referee.enemySlider = enemyBar.slider;
    referee.enemySliderFillImage = enemyBar.fill;
    referee.playerSlider = playerBar.slider;
    referee.playerSliderFillImage = playerBar.fill;
    referee.enemyStarName = &starName;

    engine::RectTransform& icons = Element("WeaponIcons", canvas, {0.0f, 0.0f}, {40.0f, 40.0f}, {420.0f, 140.0f});
    referee.icons = &icons.gameObject();
    // Needs both ships and the icon panel, as the weapons are attached to the ships and their
    // icons to the panel. The lists it returns are copied to the ships in the same order.
    const BattlePlayWeapons::Weapons weapons
        = BattlePlayWeapons::Build(scene, playerShip, enemyShip, icons.transform());
    for (engine::GameObject* object : weapons.player) {
        player.weaponObject.emplace_back(object);
    }
    for (engine::GameObject* object : weapons.enemy) {
        enemy.weaponObject.emplace_back(object);
    }
    // Hidden and flat until the opening ends, so that nothing waiting for the icons sees them before the fight.
    icons.transform().localScale = {1.0f, 0.0f, 1.0f};
    icons.gameObject().SetActive(false);

    referee.goldView = &BuildGoldView(canvas, referee);
    // Both movies bind their signals to the referee's object, so its components must already be in
    // place.
    BuildOpening(timeline, refereeObject);
    BuildMatch(timeline, refereeObject);

    engine::GameObject& soundObject = engine::GameObject::Create("SceneSoundPool");
    auto& sounds = soundObject.AddComponent<SceneSoundPool>();
    // Filled straight after the pool is created, while its lists are empty, so that the clips get
    // the numbers the games use.
    BattlePlayRewards::AddSounds(sounds);
    const BattlePlayRewards::Parts rewards = BattlePlayRewards::Build(canvas, refereeObject, sounds);
    // Only the two games go to the referee; the prize view is already joined to the link.
    referee.rouletteGame = rewards.wheel;
    referee.slotMachine = rewards.slotMachine;
}

} // namespace BattlePlayScene
