#pragma once
// The full-screen background of the help window or of the notice board: a tap on it closes that window.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>

class HpBar;

class CoverView : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class CoverType : int32_t { HelpBox = 0, NoticeBox = 1 };

    /// The HUD bar whose toggle closes the window.
    engine::Ref<HpBar> hideObject;
    CoverType coverType = CoverType::HelpBox;
    /// The cover has been tapped since it was last enabled.
    bool isClosePlay = false;

    /// The first tap closes the window; later taps do nothing until the cover is enabled again.
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
};
