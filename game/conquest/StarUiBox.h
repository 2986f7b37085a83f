#pragma once
// The star map's information box: the chosen star's name and point beside the player's own, and the battle button.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

struct SeizeStarData;

/// Lives on the box panel, which opens and closes by its X scale.
class StarUiBox : public engine::Component {
public:
    /// The star object the box was last opened or refilled for.
    engine::Ref<engine::GameObject> starObject;
    /// The player's own star point.
    engine::Ref<engine::Text> currentPoint;
    /// The star's name.
    engine::Ref<engine::Text> title;
    /// The star's point; its font size pulses on every fill.
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::Button> battleBtn;
    engine::Ref<engine::Image> battleBtnImage;
    engine::Ref<engine::Text> btnText;
    /// Materials of star pictures: [0] normal, [1] selected.
    std::vector<std::string> starMaterials{"Default", "Glow"};
    /// The star picture that wears the selected material; empty until the first fill.
    engine::Ref<engine::SpriteRenderer> oldImage;

    /// The star shown, and its world position.
    const SeizeStarData* starData = nullptr;
    engine::Vector2 starPos;

    /// Seconds of the open and close tweens.
    static constexpr float viewSeconds = 0.3f;
    /// Real-time delay before the point pulse, its sizes and the seconds of each half.
    static constexpr float pulseDelaySeconds = 0.2f;
    static constexpr float pulseSeconds = 0.2f;
    static constexpr float pulseFontSize = 40.0f;
    static constexpr float restFontSize = 32.0f;

    /// Fills the box for the star `data` whose picture is `picture`, standing at `position`.
    void StarUiBoxInit(const SeizeStarData* data, engine::SpriteRenderer& picture, engine::Transform& position);
    /// The battle button: hands the star over to the battle scene. Acts once per fill.
    void StarBattleButton();

    /// Whether the box is shown and not closing.
    bool IsShown() const;
    /// Shows the box and opens it on X.
    void Open();
    /// Closes a shown box on X and hides it at the end; a box already closing is left alone.
    void Close();
    /// Whether the battle rule lets the player fight a star of `starPoint` with `ownPoint`.
    static bool CanBattle(float ownPoint, float starPoint) { return ownPoint >= starPoint; }

private:
    void PointPulse();

    bool isClosing_ = false;
    bool isBattleArmed_ = false;
};
