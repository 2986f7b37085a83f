/*
 * Runs a ship's repeating round trip. MiningShipGetData builds the ship's record and lane, then
 * starts TripLoop, at once or after the first flight and the turn animation. Each frame the loop
 * moves the ship towards target and looks for the end of the way home, while a "Finish" trigger
 * ends the way out. The two stops, Mining and MoveTarget, run beside the loop: they hold the ship
 * through isPointMove and isWorking_, wait, point target at the other end and let it go. Mining
 * loads getItem; MoveTarget hands it to the inventory and tells the upgrade window.
 */
#include "game/mining/MiningShip.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/core/data/MiningItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/mining/Meteor.h"
#include "game/mining/MiningShipUpgrade.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Compared with squared distances, so points within about 0.00001 units count as the same.
constexpr float kSamePoint = 1e-10f;

/// The meteor a trigger belongs to: on the trigger's object or one of its parents.
Meteor* MeteorOf(engine::Collider2D& trigger)
{
    for (engine::Transform* at = &trigger.transform(); at != nullptr; at = at->parent()) {
        if (Meteor* meteor = at->gameObject().GetComponent<Meteor>()) {
            return meteor;
        }
    }
    return nullptr;
}

} // namespace

float MiningShip::WorkTime(const MiningJsonData& record)
{
    // With miningSpeed 10, a miningCount of 23 gives 7.7, so 8 s, and one of 120 gives -2, so the
    // minimum of 1 s. A NaN or infinite result also ends as 1 s.
    const float seconds = std::nearbyint(record.miningSpeed - 0.1f * record.miningCount);
    return std::isfinite(seconds) && seconds >= 1.0f ? seconds : 1.0f;
}

float MiningShip::FlySpeed(const MiningJsonData& record) { return record.itemSpeed + 0.1f * record.speedCount; }

bool MiningShip::IsTypeA(const MiningItem& type) { return type.itemName.find("miningA") != std::string::npos; }

void MiningShip::DeclareOperations(engine::OperationTable& table)
{
    table.Add("ShipAnimation", [this] { ShipAnimation(); });
}

void MiningShip::MiningShipGetData(
    int count, const MiningItem* _miningData, const MiningJsonData& _miningJsonData, bool isNewShipCheck)
{
    if (_miningData == nullptr) {
        engine::RaiseFault(fmt::format("Mining ship {} was given no ship type", count));
    }
    const bool isTypeA = IsTypeA(*_miningData);
    engine::Random& random = engine::Random::Current();
    const float lane = isTypeA ? random.Range(laneAMin, laneAMax) : random.Range(laneBMin, laneBMax);
    SetPicture(isTypeA ? 0 : 1, false);

    miningData = _miningData;
    // A fresh record takes its number from count, the base speeds from the type and the upgrade
    // levels and bars from the record passed in, so later upgrades don't touch that one.
    auto record = std::make_shared<MiningJsonData>();
    record->itemID = _miningData->itemID;
    record->itemName = _miningData->itemName;
    record->itemSpeed = _miningData->itemSpeed;
    record->miningSpeed = _miningData->miningSpeed;
    record->shipNo = count;
    record->speedCount = _miningJsonData.speedCount;
    record->speedUpgrade = _miningJsonData.speedUpgrade;
    record->miningCount = _miningJsonData.miningCount;
    record->miningSpeedUpgrade = _miningJsonData.miningSpeedUpgrade;
    miningJsonData = std::move(record);

    // The x comes from the type and the y from the random lane, so ships of one type spread out
    // over their band.
    movePoint = {_miningData->movePoint.x, lane};
    target = movePoint;
    if (cw) {
        cw->worldCamera = GameManager::Instance().mainCamera.Get();
    }
    if (slider) {
        slider->fillAmount = 0.0f;
    }
    if (isNewShipCheck) {
        StartCoroutine(FirstFlight());
    } else {
        ShipAnimation();
    }
}

engine::Routine MiningShip::FirstFlight()
{
    engine::Tween flight = engine::Tweens::Move(transform(), {endXY, endXY, 0.0f}, firstFlightSeconds);
    co_await flight.AwaitCompletion();
    engine::Transform* self = &transform();
    // TripLoop sets the position itself each frame, so the turn, whose end starts it, waits until
    // no tween holds this transform.
    co_await engine::WaitUntil([self] { return !engine::TweenManager::Current().IsTweening(self); });
    anim->SetTrigger("isTurn");
}

void MiningShip::ShipAnimation()
{
    if (isTripRunning_) {
        engine::Log::Warn(fmt::format("Mining ship {}: its trips are already under way", miningJsonData->shipNo));
        return;
    }
    StartCoroutine(TripLoop());
}

engine::Routine MiningShip::TripLoop()
{
    isTripRunning_ = true;
    if (anim) {
        anim->gameObject().SetActive(false);
    }
    if (miningShip) {
        miningShip->SetEnabled(true);
    }
    GameManager& hub = GameManager::Instance();
    while (true) {
        if (isRaycastCheck) {
            const engine::Vector3 origin = point != nullptr ? point->Position() : transform().Position();
            hit = hub.Raycast({origin.x, origin.y}, {1.0f, 0.0f}, rayLength, layer);
            // The ray is switched off before the unload starts, so the next frames don't hit the
            // same line again.
            if (hit && hit.collider->gameObject().tag == "endLine") {
                isRaycastCheck = false;
                MoveTarget().Forget();
            }
        }
        if (isPointMove) {
            const engine::Vector3 here = transform().Position();
            const engine::Vector2 delta = target - engine::Vector2{here.x, here.y};
            const float distance = delta.Magnitude();
            const float step = engine::Time::deltaTime() * FlySpeed(*miningJsonData);
            // The last step lands exactly on the target, which the arrival test below needs, and a
            // zero distance is not divided by. At speed 2 and a 0.02 s frame the step is 0.04, so
            // a ship 0.03 away is put on the target.
            const engine::Vector2 next = distance <= step || distance == 0.0f
                ? target
                : engine::Vector2{here.x, here.y} + delta / distance * step;
            transform().SetPosition({next.x, next.y, 0.0f});
        }
        const engine::Vector3 now = transform().Position();
        // Only a ship bound for startPoint arms the ray, so the end line is ignored on the way
        // out.
        if (miningData != nullptr && (target - miningData->startPoint).SqrMagnitude() < kSamePoint && !isRaycastCheck
            && now.x >= rayArmX) {
            isRaycastCheck = true;
        }
        // Reaching the target itself also asks for the stop, for a ship the ray did not catch.
        // While a stop is running MoveTarget returns at once.
        if ((target - engine::Vector2{now.x, now.y}).SqrMagnitude() + now.z * now.z < kSamePoint) {
            isRaycastCheck = false;
            MoveTarget().Forget();
        }
        co_await engine::NextFrame();
    }
}

bool MiningShip::IsHeadingOut() const
{
    // After loading, target is startPoint, so meteor triggers crossed on the way home are ignored.
    return isTripRunning_ && isPointMove && !isWorking_ && (target - movePoint).SqrMagnitude() < kSamePoint;
}

void MiningShip::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (other.gameObject().tag != "Finish" || !IsHeadingOut()) {
        return;
    }
    Meteor* meteor = MeteorOf(other);
    if (meteor == nullptr) {
        engine::Log::Warn(fmt::format("Mining ship {}: the \"Finish\" trigger '{}' belongs to no meteor",
            miningJsonData->shipNo, other.gameObject().name));
        return;
    }
    Mining(meteor).Forget();
}

engine::Task<void> MiningShip::Mining(engine::Ref<Meteor> meteor)
{
    isPointMove = false;
    isWorking_ = true;
    const float seconds = WorkTime(*miningJsonData);
    if (slider) {
        engine::Tweens::FillAmount(*slider, 1.0f, seconds);
    }
    co_await engine::Wait(seconds);
    target = miningData->startPoint;
    SetPicture(0, true);
    isPointMove = true;
    isWorking_ = false;
    // The meteor is tested after the wait, since it may be gone by then; the ship then flies home
    // with getItem null.
    getItem = meteor ? meteor->AddItem() : nullptr;
}

engine::Task<void> MiningShip::MoveTarget()
{
    if (isWorking_) {
        co_return; // already unloading
    }
    isPointMove = false;
    isWorking_ = true;
    // Target changes before the wait: were it still startPoint, the loop would arm the ray again
    // during the stop.
    target = movePoint;
    const float seconds = WorkTime(*miningJsonData);
    if (slider) {
        engine::Tweens::FillAmount(*slider, 0.0f, seconds);
    }
    co_await engine::Wait(seconds);
    SetPicture(IsTypeA(*miningData) ? 0 : 1, false);
    isPointMove = true;
    isWorking_ = false;
    if (getItem == nullptr) {
        // Nothing was picked up on the way (no meteor trigger on the lane): nothing to deliver.
        engine::Log::Warn(fmt::format("Mining ship {} came home empty", miningJsonData->shipNo));
        co_return;
    }
    const Item* delivered = getItem;
    getItem = nullptr;
    GameManager& hub = GameManager::Instance();
    if (hub.inventory) {
        hub.inventory->AddItem(delivered, 1);
    } else {
        engine::Log::Warn(
            fmt::format("Mining ship {}: no inventory for '{}'", miningJsonData->shipNo, delivered->itemID));
    }
    hub.generalMethod->miningItem.push_back(delivered);
    // Comes after AddItem, because an open upgrade window answers by counting what the inventory
    // holds.
    MiningShipUpgrade::upgradeItemCheck.InvokeIfAny();
}

void MiningShip::SetPicture(int index, bool flip)
{
    if (!miningShip) {
        return;
    }
    miningShip->sprite = miningShipImages[static_cast<std::size_t>(index)];
    miningShip->flipX = flip;
}

void MiningShip::OnDisable()
{
    // With the flag down, ShipAnimation accepts a new start.
    isTripRunning_ = false;
    if (slider) {
        engine::TweenManager::Current().Kill(slider.Get());
    }
}

void MiningShipAnimation::DeclareOperations(engine::OperationTable& table)
{
    table.Add("EndShipAnimation", [this] { EndShipAnimation(); });
}

void MiningShipAnimation::EndShipAnimation()
{
    if (!miningShip) {
        engine::RaiseFault("MiningShipAnimation: the animation belongs to no ship");
    }
    miningShip->ShipAnimation();
}
