/*
 * Referees the conquest battle from set-up to reward. Start builds the arena, sets both health
 * bars and the damage values and plays the opening movie; GameStart opens the fight by setting
 * isBattleCheck, the flag the ships wait on and HpStateCheck obeys. HpStateCheck keeps the health
 * in the sliders themselves and, on an empty bar, closes the fight and plays an ending movie.
 * BattleWinEvent pays by the star's seizeType, and the star is recorded through StarConquered.
 */
#include "game/conquest/BattleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/conquest/BattleMap.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"
#include "game/core/data/SeizeStarData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

void BattleSystem::Start()
{
    // BuildArena fills the lists of battleMap, so the component must be fetched first.
    battleMap = GetComponent<BattleMap>();
    battleTimeline = GetComponent<IBattleMovie>();
    BuildArena();

    DataManager& data = DataManager::Instance();
    if (data.starData != nullptr) {
        enemyStarName->SetText(data.starData->starName);
    }
    ColourFill(*enemySliderFillImage, 1.0f);
    ColourFill(*playerSliderFillImage, 1.0f);

    // A star handed over in DataManager wins over the scene's own; without one, the scene's star
    // is published there, so both places name the same star.
    if (data.starData == nullptr) {
        data.starData = starData;
    } else {
        starData = data.starData;
    }
    if (starData == nullptr) {
        engine::Log::Error("BattleSystem: no star to fight, neither handed over nor set in the scene");
        return;
    }
    playerValue = data.seizeUpgradeData.armored + baseArmoredValue;
    enemyValue = starData->starPoint;
    playerSlider->maxValue = playerValue;
    playerSlider->SetValue(playerValue);
    enemySlider->maxValue = enemyValue;
    enemySlider->SetValue(enemyValue);
    // Both halves come to a thousandth of starPoint: a star of 5000 gives 5 + 5 = 10 per bullet,
    // and a laser tick becomes (10 + 5) * 2.1 = 31.5.
    bulletDamage = starData->starPoint / 1000.0f + starData->starPoint * 0.001f;
    laserDamage = (bulletDamage + bulletDamage * 0.5f) * 2.1f;

    GameManager& hub = GameManager::Instance();
    if (hub.topButtons) {
        hub.topButtons->SetActive(false);
    }
    hub.isOpenMenu = true;
    if (icons && icons->activeSelf()) {
        icons->transform().localScale = {1.0f, 0.0f, 1.0f};
        icons->SetActive(false);
    }
    hub.FadeIn();
    battleTimeline->MovieGo(1).Forget();
}

void BattleSystem::BuildArena()
{
    for (int r = 0; r < kRows; ++r) {
        // Sorting orders count down along a row: row 0 with 5 tiles takes 15 to 11, row 1 with 5
        // takes 25 to 21, so later rows are drawn over earlier ones. These bands stay apart only
        // while a row has at most 10 tiles.
        layerIndex = (r + 1) * 10 + tileCount[r];
        for (int j = 0; j < tileCount[r]; ++j) {
            if (j == 0) {
                x = startPoint[r].x;
                y = startPoint[r].y;
            } else {
                x += kTileStep.x;
                y += kTileStep.y;
            }
            engine::GameObject& tile
                = engine::Instantiate(tileMap, {.parent = tileParent.Get(), .position = engine::Vector3{x, y, 0.0f}});
            g = &tile;
            if (auto* renderer = tile.GetComponent<engine::SpriteRenderer>()) {
                renderer->sortingOrder = layerIndex;
            }
            --layerIndex;
            (r <= kLastUpRow ? battleMap->tileUpData : battleMap->tileDownData)
                .emplace_back(&tile.transform(), tile.Life());
        }
    }
    // Reversing puts the last row first, so index 0 of both lists lies at an outer edge and the
    // wave can pair them by index.
    std::reverse(battleMap->tileDownData.begin(), battleMap->tileDownData.end());
}

void BattleSystem::ColourFill(engine::Image& fill, float share) { fill.color = gradient.Evaluate(share); }

void BattleSystem::HpStateCheck(engine::Slider& _slider, engine::Image& _fill, float _health, bool _isPlayerCheck)
{
    if (!isBattleCheck) {
        return;
    }
    // The bar is tested before this hit is taken off, so the fight ends on the call that finds it
    // empty: a bar at 10 hit for 10 runs down to 0, and the next hit closes the battle. Clearing
    // isBattleCheck makes later hits return above, so the ending plays once.
    if (_slider.value() <= 0.0f) {
        isBattleCheck = false;
        _slider.SetValue(0.0f);
        battleTimeline->MovieGo(_isPlayerCheck ? 3 : 2).Forget();
        BattleGameOver();
        return;
    }
    // Finishes the previous hit's tween so that its full damage counts. With 100 on the bar and
    // two quick hits of 10, reading a half-run tween would start from 95 and end at 85 instead of
    // 80.
    engine::TweenManager::Current().Complete(&_slider);
    const float from = _slider.value();
    engine::Slider* slider = &_slider;
    engine::Image* fill = &_fill;
    engine::Tweens::SliderValue(_slider, from - _health, 0.4f).OnComplete([this, life = Life(), slider, fill] {
        if (engine::IsLive(life)) {
            ColourFill(*fill, slider->normalizedValue());
        }
    });
}

void BattleSystem::DamageValue(bool _isPlayerCheck, float _damage)
{
    if (_isPlayerCheck) {
        HpStateCheck(*playerSlider, *playerSliderFillImage, _damage, true);
    } else {
        HpStateCheck(*enemySlider, *enemySliderFillImage, _damage, false);
    }
}

void BattleSystem::GameStart() { StartCoroutine(BattlePlay()); }

engine::Routine BattleSystem::BattlePlay()
{
    co_await Util::DELAY05;
    isBattleCheck = true;
}

void BattleSystem::BattleGameOver()
{
    engine::GameObject* group = &*icons;
    engine::Tweens::ScaleY(group->transform(), 0.0f, 0.5f).SetEase(engine::Ease::OutBounce).OnComplete([group] {
        group->SetActive(false);
    });
}

void BattleSystem::BattleWinEvent()
{
    GameManager& hub = GameManager::Instance();
    switch (starData->seizeType) {
    case Util::SeizeType::Gold:
        goldView->SetActive(true);
        GoldTextAnimationAsync(GoldPrize(starData->starPoint)).Forget();
        break;
    case Util::SeizeType::Roulette:
    case Util::SeizeType::SlotMachine: {
        const bool isRoulette = starData->seizeType == Util::SeizeType::Roulette;
        // The reward game pays in its own time; the star is recorded in that step, never before.
        if (auto* link = GetComponent<BattleSystemLink>()) {
            link->prizePaid = [this, life = Life()] {
                if (engine::IsLive(life)) {
                    StarConquered();
                }
            };
        } else {
            engine::Log::Warn("BattleSystem: no BattleSystemLink beside the battle system; the star is recorded now");
            StarConquered();
        }
        engine::Component& game = isRoulette ? static_cast<engine::Component&>(*rouletteGame)
                                             : static_cast<engine::Component&>(*slotMachine);
        game.gameObject().SetActive(true);
        hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
        // The prizes are handed over only after the panel has opened; the life check covers the
        // battle system going away meanwhile.
        engine::Tweens::Scale(game.transform(), 1.0f, 0.4f)
            .SetEase(engine::Ease::OutBounce)
            .OnComplete([this, life = Life(), isRoulette] {
                if (!engine::IsLive(life)) {
                    return;
                }
                if (isRoulette) {
                    rouletteGame->RouletteGetData(PrizeItemselect(true));
                } else {
                    slotMachine->SlotMachineInit(PrizeItemselect(false));
                }
            });
        break;
    }
    default:
        // A star of this kind pays nothing: it is conquered and the player goes back to the map.
        StarConquered();
        ReturnToMap();
        break;
    }
}

void BattleSystem::StarConquered()
{
    std::vector<std::string>& conquered = DataManager::Instance().seizeJson;
    if (std::find(conquered.begin(), conquered.end(), starData->starName) == conquered.end()) {
        conquered.push_back(starData->starName);
    }
}

// Gives back what Start took from the hub, the top buttons and the menu flag, before the scene
// changes.
void BattleSystem::ReturnToMap()
{
    GameManager& hub = GameManager::Instance();
    if (hub.topButtons) {
        hub.topButtons->SetActive(true);
    }
    hub.isOpenMenu = false;
    hub.SceneMove(Util::MoveScenes::Seize);
}

std::vector<const Item*> BattleSystem::PrizeItemselect(bool isRouletteCheck)
{
    const int n = isRouletteCheck ? kRouletteItems : kSlotMachineItems;
    std::vector<const Item*> eligible;
    for (const Item* item : GameManager::Instance().generalMethod->items) {
        // Chance only decides which items may be drawn; among the eligible ones the draw is even,
        // whatever their chance.
        if (item != nullptr && item->chance > 0.0f) {
            eligible.push_back(item);
        }
    }
    std::vector<const Item*> picked;
    if (eligible.empty()) {
        engine::Log::Error("BattleSystem: the item catalogue holds no item with a chance; no prize can be drawn");
        return picked;
    }
    if (static_cast<int>(eligible.size()) < n) {
        engine::Log::Warn(
            "BattleSystem: {} weighted catalogue items for {} prize cells; items repeat", eligible.size(), n);
    }
    // A partial shuffle: each cell takes a random one of the items not yet taken; a short catalogue starts over.
    engine::Random& random = engine::Random::Current();
    std::size_t taken = 0;
    for (int i = 0; i < n; ++i) {
        // With 3 eligible items and 5 cells, the first three cells show all three, then taken
        // returns to 0 and two more are drawn from the same three.
        if (taken == eligible.size()) {
            taken = 0;
        }
        const int k = random.Range(static_cast<int>(taken), static_cast<int>(eligible.size()));
        std::swap(eligible[taken], eligible[static_cast<std::size_t>(k)]);
        picked.push_back(eligible[taken]);
        ++taken;
    }
    return picked;
}

int64_t BattleSystem::GoldPrize(float starPoint)
{
    // Written as a negation so that NaN also pays nothing.
    if (!(starPoint > 0.0f)) {
        return 0;
    }
    const double whole = std::trunc(static_cast<double>(starPoint));
    const double cap = static_cast<double>(std::numeric_limits<int32_t>::max());
    // The cap comes before the cast and the product is 64-bit, so neither can overflow: 12.9 gives
    // 12 and then 1200, and the most paid is 214,748,364,700.
    return static_cast<int64_t>(std::min(whole, cap)) * 100;
}

engine::Task<void> BattleSystem::GoldTextAnimationAsync(int64_t _goldValue)
{
    engine::GameObject* view = &*goldView;
    co_await engine::Tweens::ScaleY(view->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce).AwaitCompletion();
    co_await Util::DELAY05;
    PrizeGoldAnimation(_goldValue, *goldText);
    // The payment and the conquest record follow each other with no wait between them, so the show
    // cannot be cut off between the two. The 2.5 s after them leave the 0.5 s count time to finish
    // and be read.
    GameManager::Instance().GoldAdd(_goldValue, false);
    StarConquered();
    co_await engine::Wait(2.5f);
    co_await engine::Tweens::ScaleY(view->transform(), 0.0f, 0.5f)
        .SetEase(engine::Ease::InBounce)
        .OnComplete([view] { view->SetActive(false); })
        .AwaitCompletion();
    co_await Util::DELAY05;
    ReturnToMap();
}

// Counts up from the total so far: with goldAmount at 500, a prize of 300 runs from 500 to 800.
// goldAmount already holds the final value while animationGold follows the label, which lets the
// completion handler write the exact total.
void BattleSystem::PrizeGoldAnimation(int64_t gold, engine::Text& _goldText)
{
    const int64_t previous = goldAmount;
    goldAmount = previous + gold;
    _gold = previous;
    animationGold = previous + gold;
    // A total of zero or less resets the counter and shows zero without sound or tween.
    if (previous + gold <= 0) {
        goldAmount = 0;
        _goldText.SetText(GameManager::GoldTextConvert(int64_t{0}));
        return;
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::CoinUpDown));
    engine::Text* label = &_goldText;
    engine::Tweens::To<int64_t>([this] { return _gold; },
        [this, label](int64_t v) {
            animationGold = v;
            label->SetText(GameManager::GoldTextConvert(animationGold));
        },
        animationGold, 0.5f, &animationGold, Life())
        .OnComplete([this, life = Life(), label] {
            if (engine::IsLive(life)) {
                label->SetText(GameManager::GoldTextConvert(goldAmount));
            }
        });
}

void BattleSystem::DeclareOperations(engine::OperationTable& table)
{
    table.Add("GameStart", [this] { GameStart(); });
}
