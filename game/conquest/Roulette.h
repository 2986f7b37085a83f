#pragma once
// An older prize wheel made of world sprites: a tap spins it onto a weighted pick and the prize sprite pops. It
// pays nothing, and no scene places it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

struct Item;

class Roulette : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The wheel that turns about z.
    engine::Ref<engine::GameObject> r;
    /// The sprites on the wheel, sprite i in sector i.
    std::vector<engine::Ref<engine::SpriteRenderer>> itemImages;
    /// The candidates.
    std::vector<const Item*> items;
    bool isPlayCheck = false;

    /// Replaces the candidates and the wheel's sprites.
    void RouletteGetData(std::vector<const Item*> newItems);
    /// Switches off the object's box collider.
    void PlayGameRoulette();
    /// Spins the wheel, unless there are no candidates or a spin is running.
    void PlayRoulette();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// The sector the last spin picked; -1 before the first.
    int PrizeIndex() const { return prizeIndex_; }

protected:
    void Start() override;

private:
    void ApplySprites();
    engine::Routine SpinRoutine();

    int prizeIndex_ = -1;
};
