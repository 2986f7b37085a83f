/*
 * TabMenuButton records the selection, ChangeTab compares it with the previous one, and SetTab
 * repaints one tab at a time. The lists are parallel and indexed by tab number, so their order in
 * the scene data must match.
 */
#include "game/interface/TabMenu.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/mining/MotherShipManager.h"

namespace {

template <class T> T* At(const std::vector<engine::Ref<T>>& list, int i)
{
    // Out of range gives null, as an unset entry does, so callers need one test.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

} // namespace

void TabMenu::Start()
{
    // Stops at the shorter list, so a label without a key keeps its text.
    for (size_t i = 0; i < localizes.size() && i < titleKeyName.size(); ++i) {
        if (localizes[i]) {
            localizes[i]->LocalizeTextString(std::string(Util::uiTable), titleKeyName[i]);
        }
    }
}

void TabMenu::OnEnable()
{
    if (motherShipManager) {
        motherShipManager->MiningItemCard();
    }
}

void TabMenu::TabMenuButton(int _index)
{
    if (_index != index) {
        // From tab 0, a tap on tab 2 gives beforeIndex 0 and index 2, so ChangeTab closes 0 and
        // opens 2.
        beforeIndex = index;
        index = _index;
    }
    if (index == 2 && motherShipManager) {
        motherShipManager->MiningItemCard();
    }
    ChangeTab();
}

void TabMenu::ChangeTab()
{
    if (index == beforeIndex) {
        return;
    }
    SetTab(beforeIndex, false);
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::AddButtonSound));
    SetTab(index, true);
}

void TabMenu::SetTab(int tab, bool open)
{
    engine::GameObject* page = At(content, tab);
    // The page is required; a missing background or title is merely skipped.
    if (page == nullptr) {
        engine::Log::Error("TabMenu: no page for tab {}", tab);
        return;
    }
    page->SetActive(open);
    if (engine::Image* background = At(tabMenu, tab)) {
        background->sprite = uiAtlas.GetSprite(open ? "Tab Open" : "Tab Close");
        background->color = open ? activeColor : inactiveColor;
    }
    if (engine::Text* title = At(titleText, tab)) {
        title->color = open ? activeTextColor : inactiveTextColor;
        title->bold = open;
        if (textMaterial.size() >= 2) {
            title->material = textMaterial[open ? 0 : 1];
        }
    }
}
