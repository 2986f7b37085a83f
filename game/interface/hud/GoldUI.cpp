/*
 * Every enable starts a coroutine that reads the hub's gold only after the wait, so gold gained in
 * the meantime is already in the text.
 */
#include "game/interface/hud/GoldUI.h"

#include "engine/tasks/Tasks.h"
#include "game/core/GameManager.h"

void GoldUI::Start() { goldText = GetComponent<engine::Text>(); }

void GoldUI::OnEnable() { StartCoroutine(RefreshLater()); }

engine::Routine GoldUI::RefreshLater()
{
    co_await engine::Wait(refreshDelaySeconds);
    GoldText();
}

void GoldUI::GoldText()
{
    const int64_t gold = GameManager::Instance().goldAmount;
    goldText->SetText(gold <= 0 ? std::string("0") : GameManager::GoldTextConvert(gold));
}
