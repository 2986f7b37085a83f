#pragma once
// A mining ship: it flies from the mother ship to its meteor, works there while its bar fills, flies home, works
// while the bar empties and delivers one mineral, for as long as the scene lasts. A bought ship first flies out of
// the gates and turns before its trips begin.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/model/JsonData.h"

#include <array>
#include <memory>
#include <string>

struct Item;
struct MiningItem;
class Meteor;

class MiningShip : public engine::Component, public engine::INamedOperations {
public:
    /// The ship's picture; hidden until the trip loop starts.
    engine::Ref<engine::SpriteRenderer> miningShip;
    /// The ship type.
    const MiningItem* miningData = nullptr;
    /// Origin of the unload ray (a child of the ship).
    engine::Transform* point = nullptr;
    /// Layers the unload ray tests.
    int layer = 0;
    /// The launch animation; its object is hidden when the trip loop starts.
    engine::Ref<engine::Animator> anim;
    /// [0] the type-A picture, [1] the type-B picture.
    std::array<std::string, 2> miningShipImages;
    /// The world canvas of the work bar, and the bar.
    engine::Ref<engine::Canvas> cw;
    engine::Ref<engine::Image> slider;
    /// The ship's own record, shared with its upgrade card and the upgrade window.
    std::shared_ptr<MiningJsonData> miningJsonData = std::make_shared<MiningJsonData>();
    /// Where the ship is flying, and its meteor point.
    engine::Vector2 target;
    engine::Vector2 movePoint;
    /// The last result of the unload ray.
    engine::RaycastHit2D hit;
    /// The mineral carried; null when empty.
    const Item* getItem = nullptr;
    /// x and y of the end of a bought ship's first flight.
    float endXY = -7.5f;
    bool isPointMove = true;
    bool isRaycastCheck = false;

    static constexpr float firstFlightSeconds = 3.0f;
    static constexpr float rayLength = 0.8f;
    /// The unload ray is armed on the way home once the ship's x is at least this.
    static constexpr float rayArmX = -7.1f;
    static constexpr float laneAMin = -4.8f;
    static constexpr float laneAMax = -4.0f;
    static constexpr float laneBMin = -7.08f;
    static constexpr float laneBMax = -6.15f;

    /// Seconds of one stop: miningSpeed - 0.1 x miningCount in float, to the nearest whole second (halves to the
    /// even one), at least 1 s.
    static float WorkTime(const MiningJsonData& record);
    /// World units per second: itemSpeed + 0.1 x speedCount.
    static float FlySpeed(const MiningJsonData& record);
    /// A ship whose type's name holds "miningA" mines the first meteor.
    static bool IsTypeA(const MiningItem& type);

    /// Gives the ship its number, type and levels and starts it: a new ship flies its first flight, a rebuilt one
    /// starts its trips at once.
    void MiningShipGetData(
        int count, const MiningItem* _miningData, const MiningJsonData& _miningJsonData, bool isNewShipCheck);
    /// Starts the trip loop (the turn animation's end does it through MiningShipAnimation).
    void ShipAnimation();
    /// The unload at the mother ship.
    engine::Task<void> MoveTarget();

    /// Whether the trip loop runs.
    bool isTripRunning() const { return isTripRunning_; }
    /// Whether the ship is stopped at its meteor or at the mother ship.
    bool isWorking() const { return isWorking_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void OnDisable() override;

private:
    engine::Routine FirstFlight();
    engine::Routine TripLoop();
    engine::Task<void> Mining(engine::Ref<Meteor> meteor);
    /// Heading for the meteor with the trips under way: only then does a "Finish" trigger count.
    bool IsHeadingOut() const;
    void SetPicture(int index, bool flip);

    bool isTripRunning_ = false;
    bool isWorking_ = false;
};

/// On the launch animation's object: the turn animation's end event starts the ship's trips.
class MiningShipAnimation : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<MiningShip> miningShip;

    void EndShipAnimation();
    void DeclareOperations(engine::OperationTable& table) override;
};
