#pragma once
// The star lab's read-only information window: the placed weapons' upgraded values, the star's power with the
// lab's materials, and the mining ships. It unfolds on its X scale and fills itself once open.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

class StarLabWeaponItem;
class StarLabShieldInfo;
class StarLabMining;

class StarUpgradeInfo : public engine::Component {
public:
    static constexpr float viewSeconds = 0.4f;
    /// The sprite of an empty weapon row in `icons`.
    static constexpr const char* noDataIcon = "NoData";

    /// The window itself.
    engine::Ref<engine::RectTransform> mainView;
    engine::Ref<engine::RectTransform> mainListView;
    /// The HUD's settings button; found under the top buttons at the first opening when not set.
    engine::Ref<engine::GameObject> gameSettingIcon;
    std::vector<engine::Ref<StarLabWeaponItem>> weaponList;
    engine::SpriteAtlas icons;
    engine::Ref<StarLabShieldInfo> shieldInfo;
    engine::Ref<StarLabMining> starLabMining;

    /// Hides the settings button and the top buttons, sizes the weapon area by the number of placed weapons and
    /// unfolds the window; the rows are filled when it is open.
    void OpenDataView();
    /// The close button: folds the window away and brings the settings button and the top buttons back.
    void CloseDataView();
    /// Fills the weapon rows, then the power and materials, then the ships.
    void WeaponUpgradeDataInit();

protected:
    /// A window still open when the scene goes gives the HUD its buttons back.
    void OnDestroy() override;

private:
    /// Brings the settings button and the top buttons back.
    void ShowHudButtons();

    /// From the opening until the close has folded the window away.
    bool isShown_ = false;
    /// The weapon area's size in the layout, read at the first opening, so every opening sizes from it.
    std::optional<engine::Vector2> listViewSize_;
};
