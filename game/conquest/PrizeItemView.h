#pragma once
// The prize panel at the end of a reward game: it bounces open with the item and its count, closes by itself
// and takes the player back to the star map.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct Item;

/// Lives on an object that stays active: `body` is hidden while no prize is shown.
class PrizeItemView : public engine::Component {
public:
    /// The panel, opened and closed by its Y scale.
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> countText;

    /// Seconds the open panel stays before it closes.
    static constexpr float kStaySeconds = 2.0f;

    void PrizeItemViewInit(const Item* item, int count);

private:
    engine::Task<void> CloseView();
};
