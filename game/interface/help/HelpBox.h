#pragma once
// The help window: three tab pages of which the one at `index` is shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class HelpBox : public engine::Component {
public:
    /// The tab shown now and the tab shown before the last change.
    int index = 0;
    int beforeIndex = 0;
    /// The upgrade-item panel of the window; folded (Y scale 0) whenever the window closes.
    engine::Ref<engine::GameObject> upgradeItemInfo;
    /// The tab pages, in tab order.
    std::vector<engine::Ref<engine::GameObject>> content;

    /// Shows the page at `index` and hides the others; an index outside the pages shows none and logs.
    void ChangeTab();
};
