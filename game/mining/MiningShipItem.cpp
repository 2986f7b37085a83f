#include "game/mining/MiningShipItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/mining/MiningShipDetails.h"

void MiningShipItem::MiningShipInit(const MiningJsonData& data, const std::string& miningShipImage)
{
    itemImage->sprite = miningShipImage;
    // An empty slot shows a faint outline; a bought ship shows in full.
    itemImage->color = engine::Color::white();
    miningData = data;
}

void MiningShipItem::MiningShipInfoViewButton()
{
    if (!miningData) {
        return;
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::IconClick));
    MiningShipDetails& details = *shipDetails;
    details.MiningShipDetailsInin(*miningData);

    // The pop-up's tweens and its pending close are all keyed by its transform, so a new tap cancels the close
    // of the previous one and the 3 s start again.
    engine::Transform& view = details.transform();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (tweens.IsTweening(&view)) {
        tweens.Kill(&view);
        view.localScale = {1.0f, 0.0f, 1.0f};
    } else {
        tweens.Kill(&view);
    }
    engine::Tweens::ScaleY(view, 1.0f, detailsSeconds);
    const engine::Ref<MiningShipDetails> popup(&details);
    engine::Tweens::DelayedCall(
        detailsShowSeconds,
        [popup] {
            if (popup) {
                engine::Tweens::ScaleY(popup->transform(), 0.0f, detailsSeconds);
            }
        },
        true)
        .SetId(&view);
}
