/*
 * Fills, opens and closes the star map's information box and hands the chosen star to the battle
 * scene. StarUiBoxInit stores the star and arms the battle button when the player's point is
 * enough; StarBattleButton uses that arming up for one scene change. Open and Close both drive the
 * panel's X scale and share isClosing_, which makes a box that is folding up count as not shown.
 */
#include "game/conquest/StarUiBox.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/core/data/SeizeStarData.h"

void StarUiBox::StarUiBoxInit(const SeizeStarData* data, engine::SpriteRenderer& picture, engine::Transform& position)
{
    starData = data;
    const engine::Vector3 at = position.Position();
    starPos = {at.x, at.y};
    const float ownPoint = DataManager::Instance().seizeUpgradeData.starPoint;
    currentPoint->SetText(GameManager::GoldTextConvert(ownPoint));
    title->SetText(data->starName);
    pointText->SetText(GameManager::GoldTextConvert(data->starPoint));

    // Equal points are enough: 100 against a star of 100 enables the button, 99 leaves it grey and
    // unarmed.
    const bool isOpen = CanBattle(ownPoint, data->starPoint);
    battleBtn->interactable = isOpen;
    battleBtnImage->color = GeneralMethod::ColorHEX(isOpen ? "FFFFFF" : "8C8C8C80");
    btnText->color = GeneralMethod::ColorHEX(isOpen ? "6700FF" : "5E5E5E");
    isBattleArmed_ = isOpen;

    // Refilling for the same star skips the reset, as its picture gets the selected material again
    // just below.
    if (oldImage && oldImage.Get() != &picture) {
        oldImage->material = starMaterials[0];
    }
    picture.material = starMaterials[1];
    oldImage = &picture;
    PointPulse();
}

void StarUiBox::PointPulse()
{
    engine::Tweens::DelayedCall(
        pulseDelaySeconds,
        [this, life = Life()] {
            // The box or its label may be gone once the delay is over.
            if (!engine::IsLive(life) || !pointText) {
                return;
            }
            engine::Text* text = pointText.Get();
            // The tweens are tied to the label's own life, because their getter and setter hold a
            // plain pointer to it.
            const engine::LifeToken textLife = text->Life();
            auto getter = [text] { return text->fontSize; };
            auto setter = [text](float size) { text->fontSize = size; };
            engine::Sequence pulse = engine::Tweens::Sequence();
            pulse.Append(engine::Tweens::To<float>(getter, setter, pulseFontSize, pulseSeconds, text, textLife));
            pulse.Append(engine::Tweens::To<float>(getter, setter, restFontSize, pulseSeconds, text, textLife));
        },
        true);
}

void StarUiBox::StarBattleButton()
{
    // One hand-off per star shown: a second press while the scene changes does nothing.
    if (!isBattleArmed_ || starData == nullptr) {
        return;
    }
    DataManager& data = DataManager::Instance();
    // The rule is tested again at the press, against the player's point as it is now and not as it
    // was at the fill.
    if (!CanBattle(data.seizeUpgradeData.starPoint, starData->starPoint)) {
        return;
    }
    isBattleArmed_ = false;
    data.starData = starData;
    data.starPos = {starPos.x, starPos.y, -10.0f};
    data.isBattleMode = true;
    GameManager::Instance().SceneMove(Util::MoveScenes::BattlePlay);
}

bool StarUiBox::IsShown() const { return gameObject().activeSelf() && !isClosing_; }

void StarUiBox::Open()
{
    // Clearing the flag and killing the closing tween belong together: otherwise the old tween
    // could go on folding the box or hide it after it was reopened.
    isClosing_ = false;
    engine::TweenManager::Current().Kill(&transform());
    gameObject().SetActive(true);
    GameManager::Instance().ScaleXYtweenView(transform(), 1.0f, viewSeconds, true, false).Forget();
}

void StarUiBox::Close()
{
    if (!IsShown()) {
        return;
    }
    isClosing_ = true;
    engine::TweenManager::Current().Kill(&transform());
    engine::Tweens::ScaleX(transform(), 0.0f, viewSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([this, life = Life()] {
            // The panel is hidden only if no Open came in between, since Open clears isClosing_.
            if (engine::IsLive(life) && isClosing_) {
                isClosing_ = false;
                gameObject().SetActive(false);
            }
        });
}
