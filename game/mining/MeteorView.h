#pragma once
// The meteor panel: the meteor's picture, name and description, one image per mineral, and a short pop-up with a
// mineral's picture and name when its image is tapped.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

struct Item;
class LocalizeView;

/// What the meteor panel reads of the meteor it shows; the meteor implements it.
class IMeteorInfo {
public:
    virtual ~IMeteorInfo() = default;
    /// The meteor's picture in the panel and the "UI Table" key of its name.
    virtual const std::string& MeteorSprite() const = 0;
    virtual const std::string& MeteorName() const = 0;
    /// The meteor's minerals, in list order.
    virtual const std::vector<const Item*>& Minerals() const = 0;
    /// Whether the panel is open on this meteor.
    virtual bool IsMenuOpen() const = 0;
};

class MeteorView : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> outlineImage;
    /// The title and the description.
    engine::Ref<LocalizeView> localizeView;
    engine::Ref<LocalizeView> contentText;
    /// One image per mineral; images beyond the meteor's list are disabled.
    std::vector<engine::Ref<engine::Image>> listImage;
    /// The item pop-up, its picture and its text.
    engine::Ref<engine::GameObject> infoView;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizeView> itemInfo;
    /// The meteor shown.
    engine::Ref<IMeteorInfo> meteor;
    /// The pop-up routine that runs.
    engine::RoutineHandle infoCoroutin;
    int i = 0;

    static constexpr float popupOpenSeconds = 0.3f;
    static constexpr float popupShownSeconds = 3.0f;
    static constexpr float popupCloseSeconds = 0.43f;

    /// Fills the panel for `meteor`.
    void ViewDataInput();
    /// A list image: shows the pop-up for mineral `i` of the meteor, restarting one that shows.
    void ItemButton(int i);
    /// Hides a showing pop-up at once.
    void InfoViewClose();
    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ItemInfoView(int index);
};
