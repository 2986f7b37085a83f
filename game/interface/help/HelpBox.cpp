#include "game/interface/help/HelpBox.h"

#include "engine/core/Log.h"

void HelpBox::ChangeTab()
{
    if (index < 0 || index >= static_cast<int>(content.size())) {
        engine::Log::Error("HelpBox: tab {} is outside the {} pages", index, content.size());
    }
    for (int i = 0; i < static_cast<int>(content.size()); ++i) {
        if (content[i]) {
            content[i]->SetActive(i == index);
        }
    }
}
