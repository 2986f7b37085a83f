#pragma once
// The help window: its three tabs (home defence, mineral space, star base editor) and, on tab 0, a deck of weapon
// cards that the player leafs through, one information page per card.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class HelpBox : public engine::Component {
public:
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();
    engine::Color activeTextColor = engine::Color::white();
    engine::Color inactiveTextColor = engine::Color::white();
    /// Holds the tab backgrounds "Tab Open" and "Tab Close".
    engine::SpriteAtlas uiAtlas{"ui"};
    /// The three tab backgrounds, pages and titles.
    std::vector<engine::Ref<engine::Image>> tabMenu;
    /// Text materials: element 0 for the selected title, element 1 for the others.
    std::vector<std::string> textMaterial;
    std::vector<engine::Ref<engine::GameObject>> content;
    std::vector<engine::Ref<engine::Text>> titleText;
    /// The deck's information pages, one per card in card order.
    std::vector<engine::Ref<engine::GameObject>> contentList;
    /// The card template (a CardItem with a button) and one picture per card.
    std::string cardItem;
    std::vector<std::string> cardImage;
    engine::Ref<engine::GameObject> cardParent;
    /// The deck's page indicator: the number of cards, then 1 for the top card up to the number for the last.
    engine::Ref<engine::Slider> pageSlider;
    /// The upgrade-item panel, shown by scaling its Y between 0 and 1; folded whenever the window closes.
    engine::Ref<engine::GameObject> upgradeItemInfo;
    /// The cards made at start, in order, and the last one made.
    std::vector<engine::Ref<engine::GameObject>> cardItemList;
    engine::Ref<engine::GameObject> g;
    /// The card on top of the deck.
    int pageIndex = 3;
    /// A page turn is running.
    bool isPageAnimation = false;
    int pageMax = 0;
    /// The tab shown now and the tab shown before the last change.
    int index = 0;
    int beforeIndex = 0;

    /// The deck and its pages hold this many entries; anything else is reported at load.
    static constexpr int deckSize = 4;
    static constexpr float turnSeconds = 1.0f;
    /// How far (canvas units) a flipped card slides right, and how much it grows on the way.
    static constexpr float flipOffset = 600.0f;
    static constexpr float flipScale = 1.3f;

    /// A tab button: selects tab `index` (a new selection keeps the old one in beforeIndex) and switches.
    void TabMenuButton(int index);
    /// Closes tab beforeIndex and opens tab index; nothing when the two are the same. Switching to any tab but 0
    /// first folds the upgrade panel when it is fully open.
    void ChangeTab();
    /// The deck's page buttons: `isLeft` brings the last flipped card back, else flips the top card away. Ignored
    /// while a turn runs.
    void PageButton(bool isLeft);
    /// Flips card `index` away and shows the one under it; card 0 stays. A card's own button calls this too.
    void CardClick(int index);

protected:
    void Start() override;

private:
    /// Swaps the information pages and the indicator half a second into a turn.
    engine::Routine CardColor(int index, bool isLeft);
    engine::GameObject* Card(int i) const;
    engine::GameObject* Page(int i) const;
    void SetTab(int tab, bool open);
    void SetSlider(int value);
};
