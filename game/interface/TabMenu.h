#pragma once
// A tab bar over content pages: the selected tab's page is shown and its tab drawn open, the others closed.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class LocalizeView;
class MotherShipManager;

class TabMenu : public engine::Component {
public:
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();
    engine::Color activeTextColor = engine::Color::white();
    engine::Color inactiveTextColor = engine::Color::white();
    /// Holds the tab backgrounds "Tab Open" and "Tab Close".
    engine::SpriteAtlas uiAtlas{"ui"};
    /// The tab backgrounds, one per tab.
    std::vector<engine::Ref<engine::Image>> tabMenu;
    /// Text materials: element 0 for the selected title, element 1 for the others.
    std::vector<std::string> textMaterial;
    /// The pages, one per tab.
    std::vector<engine::Ref<engine::GameObject>> content;
    /// The tab titles.
    std::vector<engine::Ref<engine::Text>> titleText;
    /// The title labels and the "UI Table" keys they show, one key per label.
    std::vector<engine::Ref<LocalizeView>> localizes;
    std::vector<std::string> titleKeyName;
    /// Set only on the mineral space's tab bar, whose tab 2 lists the mined items.
    engine::Ref<MotherShipManager> motherShipManager;
    /// The selected tab and the one selected before it.
    int index = 0;
    int beforeIndex = 0;

    /// A tab button: selects tab `index` (a new selection keeps the old one in beforeIndex) and switches.
    void TabMenuButton(int index);
    /// Closes tab beforeIndex and opens tab index with sound 7; nothing when the two are the same.
    void ChangeTab();

protected:
    void Start() override;
    void OnEnable() override;

private:
    /// Draws tab `tab` open or closed and shows or hides its page; a tab the scene data lacks is logged.
    void SetTab(int tab, bool open);
};
