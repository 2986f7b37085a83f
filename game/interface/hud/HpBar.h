#pragma once
// The home star's HP bar on the HUD: it serves the two HP hooks while enabled, and its help and notice
// buttons open and close the help window and the notice board.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/HpHooks.h"

#include <string>

class HelpBox;
class NoticeReader;

class HpBar : public engine::Component {
public:
    /// Raised by GameManager::HpControl with the damage the star took during a wave; does nothing with no bar.
    /// The running game's hook (HpHooks), reached at every use.
    static constexpr HpHooks::Name hpDamage{&HpHooks::hpDamage};
    /// Raised with the star's maximum HP when a save is applied and at every wave reset; logs an error with no bar.
    static constexpr HpHooks::Name setHpValue{&HpHooks::setHpValue};

    engine::Ref<engine::Slider> slider;
    /// Fill colours by the share of HP left (0 empty, 1 full).
    engine::Gradient gradient;
    engine::Ref<engine::Image> fill;
    /// The dim full-screen cover behind the help window.
    engine::Ref<engine::GameObject> backgroundCover;
    engine::Ref<::HelpBox> helpBox;
    engine::Ref<NoticeReader> notice;
    /// Open flag shared by the help window and the notice board.
    bool isHelpBoxCheck = false;

    /// Sets the bar's maximum and value to `_health`, the star's HP in the hub, and the full colour.
    void SetMaxHealth(float _health);
    /// Takes `health` off the bar (kept within its range) and recolours the fill by the share left.
    void SetHealth(float health);
    /// The help button: opens the help window on the current scene's tab, or closes it. Ignored under the menu lock.
    void HelpBox();
    /// The notice button: opens or closes the notice board. Ignored under the menu lock.
    void NoticeBox();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
