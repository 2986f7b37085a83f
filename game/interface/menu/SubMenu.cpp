/*
 * Glides the camera between four stations and switches object groups to suit the way, while a slot
 * on the hub opens and closes the bar. A camera press runs StarMoveButton, StarMoveUICheck, Travel
 * and Arrive in that order. Until Arrive, beforMoveIndex still names the station being left, and
 * isMove refuses further presses. Groups 0, 2 and 4 are switched at once; groups 1 and 3 belong to
 * stations 1 and 2 and open and close by scaling.
 */
#include "game/interface/menu/SubMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

void SubMenu::Awake()
{
    if (static_cast<int>(starField.size()) < fieldCount) {
        engine::Log::Error("SubMenu: starField holds {} groups, {} are needed; the missing ones are skipped",
            starField.size(), fieldCount);
    }
}

void SubMenu::OnEnable() { JoinSlot(); }

void SubMenu::OnDisable()
{
    // The hub may already be gone when the menu is disabled, so it is asked for only if it exists.
    if (isInSlot_ && GameManager::HasInstance()) {
        GameManager::Instance().starMoveUi.RemoveByKey(this);
    }
    isInSlot_ = false;
}

void SubMenu::Start()
{
    // A scene started directly builds its hub after the menu, so the hub may wake after the menu's OnEnable.
    JoinSlot();
    UiOnStar(true);
}

void SubMenu::JoinSlot()
{
    // Called from both OnEnable and Start; the flag keeps the second call from adding the handler
    // twice.
    if (isInSlot_ || !GameManager::HasInstance()) {
        return;
    }
    GameManager::Instance().starMoveUi.Add([this](bool isOpen) { StarMoveButton(isOpen); }, this, Life());
    isInSlot_ = true;
}

void SubMenu::StarMoveButton(bool isOpen) { UiOnStar(isOpen); }

void SubMenu::UiOnStar(bool isOpen) { StartCoroutine(BarRoutine(isOpen)); }

engine::Routine SubMenu::BarRoutine(bool isOpen)
{
    if (isOpen) {
        co_await engine::Wait(0.5f);
        SetStateUi(true);
        if (starMoveObject) {
            engine::Tweens::ScaleX(starMoveObject->transform(), 1.0f, 0.5f);
        }
        co_return;
    }
    // Closing starts a frame later, and the state UI is hidden only once the bar has shrunk.
    // Opening goes the other way round: state UI first, then the bar.
    co_await engine::NextFrame();
    if (starMoveObject) {
        // The tween may finish after this menu is destroyed, so its callback holds a Ref and tests
        // it instead of capturing `this`.
        const engine::Ref<SubMenu> self(this);
        engine::Tweens::ScaleX(starMoveObject->transform(), 0.0f, 0.5f).OnComplete([self] {
            if (self) {
                self->SetStateUi(false);
            }
        });
    }
}

void SubMenu::StarMoveButton(int index)
{
    GameManager& hub = GameManager::Instance();
    if (index == beforMoveIndex || isMove || hub.isOpenMenu) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(starPosition.size())) {
        engine::Log::Error("SubMenu: no station {}", index);
        return;
    }
    if (!hub.mainCamera) {
        // The hub searches the camera again a second after each load; until then there is nothing to move.
        engine::Log::Debug("SubMenu: station {} refused, the hub holds no camera yet", index);
        return;
    }
    // Taken only after every refusal above, since nothing but Arrive releases it.
    isMove = true;
    if (index != 0) {
        SetStateUi(false);
        SetPlayButton(false);
        // Shows the group that stays visible at the target: 0 for station 1, 2 for station 2, 4
        // for station 3. Arrive hides the others.
        SetField(index == 1 ? 0 : index == 2 ? 2 : 4, true);
    }
    StarMoveUICheck(index);
    StarMove(index);
}

void SubMenu::StarMoveUICheck(int index)
{
    // Adds what the camera passes on this particular way. From 0 to 2, for example, groups 0 and 4
    // join group 2, which is already on; Arrive(2) then hides 0 and 4 and keeps 2.
    switch (index) {
    case 0:
        if (beforMoveIndex != 3) {
            SetField(0, true);
        }
        SetNodes(true);
        if (beforMoveIndex == 2) {
            SetField(4, true);
        }
        break;
    case 1:
        if (beforMoveIndex == 3) {
            ShowFieldObject();
        }
        break;
    case 2:
        if (beforMoveIndex != 3) {
            SetField(0, true);
        }
        if (beforMoveIndex == 0) {
            SetField(4, true);
        }
        break;
    case 3:
        if (beforMoveIndex == 1) {
            ShowFieldObject();
        }
        break;
    default:
        break;
    }
}

void SubMenu::ShowFieldObject()
{
    SetField(0, true);
    SetField(2, true);
    SetNodes(true);
}

void SubMenu::StarMove(int index) { StartCoroutine(Travel(index)); }

engine::Routine SubMenu::Travel(int index)
{
    // The group of the station left closes in 0.4 s, well within the 1 s glide, so it is hidden
    // before Arrive sets the new station's groups.
    if (beforMoveIndex == 1) {
        OpenField(1, false, 0.4f);
    } else if (beforMoveIndex == 2) {
        OpenField(3, false, 0.4f);
    }
    const auto& station = starPosition[static_cast<size_t>(index)];
    engine::Transform& camera = GameManager::Instance().mainCamera->transform();
    const engine::Vector3 target{static_cast<float>(station[0]), static_cast<float>(station[1]), cameraDepth};
    co_await engine::Tweens::Move(camera, target, 1.0f).SetEase(engine::Ease::Linear).AwaitCompletion();
    Arrive(index);
}

void SubMenu::Arrive(int index)
{
    switch (index) {
    case 0:
        SetStateUi(true);
        SetPlayButton(true);
        SetField(0, false);
        SetField(2, false);
        SetField(4, false);
        break;
    case 1:
        SetNodes(false);
        SetField(2, false);
        OpenField(1, true, 0.5f);
        SetField(4, false);
        break;
    case 2:
        SetField(0, false);
        OpenField(3, true, 0.5f);
        SetField(4, false);
        SetNodes(false);
        break;
    case 3:
        SetNodes(false);
        SetField(0, false);
        SetField(2, false);
        break;
    default:
        break;
    }
    // Released last, when the groups are settled; the next press compares its index with the
    // station stored here.
    isMove = false;
    beforMoveIndex = index;
}

void SubMenu::SetField(int element, bool active)
{
    // Only the upper bound is tested, so `element` must not be negative; the calls here pass 0 to
    // 4.
    if (element < static_cast<int>(starField.size()) && starField[static_cast<size_t>(element)]) {
        starField[static_cast<size_t>(element)]->SetActive(active);
    }
}

void SubMenu::OpenField(int element, bool open, float durationSeconds)
{
    if (element >= static_cast<int>(starField.size()) || !starField[static_cast<size_t>(element)]) {
        return;
    }
    engine::GameObject& group = *starField[static_cast<size_t>(element)];
    if (open) {
        group.SetActive(true);
        engine::Tweens::ScaleX(group.transform(), 1.0f, durationSeconds);
        return;
    }
    // Holds the group by Ref, because it may be destroyed before the tween ends.
    const engine::Ref<engine::GameObject> target(group);
    engine::Tweens::ScaleX(group.transform(), 0.0f, durationSeconds).OnComplete([target] {
        if (target) {
            target->SetActive(false);
        }
    });
}

void SubMenu::SetNodes(bool active)
{
    // The first node speaks for all: if it is empty or already in the wanted state, none of the
    // others is touched.
    if (nodeStageObject.empty() || !nodeStageObject.front() || nodeStageObject.front()->activeSelf() == active) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& node : nodeStageObject) {
        if (node) {
            node->SetActive(active);
        }
    }
}

void SubMenu::SetStateUi(bool active)
{
    GameManager& hub = GameManager::Instance();
    if (hub.stateUI) {
        hub.stateUI->SetActive(active);
    }
}

void SubMenu::SetPlayButton(bool active)
{
    if (playButtonUI) {
        playButtonUI->SetActive(active);
    }
}
