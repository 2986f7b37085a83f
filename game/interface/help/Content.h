#pragma once
// A help tab page with its own buttons. The "B" form is the mineral page (the two meteors, their minerals and the
// mining-ship upgrades); the "C" form is the star base editor's page (its items, one icon each, and the captions of
// the editor's bottom icons).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

class LocalizeView;
struct Item;

class Content : public engine::Component {
public:
    /// True: the mineral page; false: the base-editor page.
    bool isContentBcheck = false;

    // The mineral page.
    engine::Ref<engine::GameObject> upgradeCard;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<LocalizeView> enginText;
    engine::Ref<LocalizeView> senseText;
    /// Element 0 the type A meteor's card, element 1 type B's.
    std::vector<engine::Ref<engine::RectTransform>> meteorCard;
    /// The item slots' backgrounds (the slots themselves) and their pictures.
    std::vector<engine::Ref<engine::RectTransform>> itemImageBg;
    std::vector<engine::Ref<engine::Image>> itemImages;
    engine::Ref<engine::Image> itemInfoImage;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> itemType;
    engine::Ref<engine::Text> itemPrice;
    /// The item detail box, opened on its X scale.
    engine::Ref<engine::RectTransform> textInfo;
    /// The type A meteor is selected.
    bool isMeteorInfo = false;

    // The base-editor page.
    /// The editor items' keys ("Map Item" and "Map Item Info" tables); their large pictures are the atlas sprites
    /// named by the key followed by "-s".
    std::vector<std::string> iconName;
    engine::Ref<engine::Image> iconImage;
    engine::SpriteAtlas iconAtlas{"help"};
    engine::Ref<LocalizeView> title;
    engine::Ref<LocalizeView> infoText;
    /// The caption box that slides under the bottom icons, and its text.
    engine::Ref<engine::RectTransform> textBox;
    engine::Ref<LocalizeView> boxText;
    std::vector<engine::Ref<engine::RectTransform>> iconPos;
    /// The bottom icons' captions ("UI Table").
    static constexpr std::array<const char*, 6> uiName{
        "help_home", "help_move", "help_create", "help_select", "help_zin", "help_zout"};
    /// The caption box stands this far (canvas units) left of its icon.
    static constexpr float textBoxOffset = 277.0f;

    /// An editor item's icon: its picture, name and description.
    void IconButton(int index);
    /// A bottom icon: the caption box slides under it and shows its caption.
    void BottomIcon(int index);
    /// A meteor card (true: type A): that meteor's minerals appear in the slots.
    void HelpMeteorButton(bool isMeteorCheck);
    /// An item slot: the detail box shows that mineral.
    void ItemButton(int index);
    /// Back to the mining-ship upgrade card.
    void UpgradeCardButton();

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// The chosen meteor's minerals.
    const std::vector<const Item*>& ChosenItems() const;
    /// Folds every item slot (X scale 0) and hides it.
    void HideSlots();
};
