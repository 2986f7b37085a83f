#pragma once
// A meteor of the mineral space: its floating name label, its tap (which opens or switches the meteor panel) and
// the weighted pick of the mineral a mining ship carries away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "game/mining/MeteorView.h"

#include <string>
#include <vector>

struct Item;

class Meteor : public engine::Component, public engine::IPointerClickHandler, public IMeteorInfo {
public:
    /// The meteor panel, shared by both meteors.
    engine::Ref<MeteorView> meteorView;
    /// The meteor's picture in the panel.
    std::string spriteMeteor;
    /// "UI Table" key of the name; the key followed by "i" is the description.
    std::string nameMeteor;
    /// The floating name label (a child of the meteor) and the line whose first point follows it (drawn in the
    /// meteor's own space).
    engine::Transform* text = nullptr;
    engine::Ref<engine::LineRenderer> lineRenderer;
    bool isMeteorA = true;
    /// Seconds of one label drift.
    float duration = 10.0f;
    /// The panel shows this meteor.
    bool isMenuOpen = false;
    /// The last drift target of meteor A and of meteor B.
    engine::Vector3 positionA;
    engine::Vector3 positionB;
    /// The weights of the last pick.
    std::vector<float> chanceList;

    /// A drift starts this long after the one before.
    static constexpr float driftEverySeconds = 20.0f;
    static constexpr float panelSeconds = 0.4f;

    /// This meteor's minerals: the first meteor's list or the second's.
    const std::vector<const Item*>& Minerals() const override;
    const std::string& MeteorSprite() const override { return spriteMeteor; }
    const std::string& MeteorName() const override { return nameMeteor; }
    bool IsMenuOpen() const override { return isMenuOpen; }
    /// The mineral a ship takes away, drawn by the items' weights; null for an empty list.
    const Item* AddItem();
    /// Opens the panel on this meteor or closes it.
    void MeteorMenu();
    /// The tap on the meteor: switches an open panel showing the other meteor, else opens or closes it.
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine TextColor();
};
