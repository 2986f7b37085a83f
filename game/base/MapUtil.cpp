/*
 * Shows one timed message at a time, and checks a price against the player's gold, taking it in
 * the same call or reporting the refusal on that message line.
 */
#include "game/base/MapUtil.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

namespace {
constexpr float kMessageSeconds = 3.0f;
} // namespace

void MapUtil::MessageText(const std::string& _message, bool isSound)
{
    if (isSound) {
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::Notification));
    }
    // The running message must end first, or its closing "Null" would blank the newer one: at 3 s
    // for a message started at 2 s.
    StopCoroutine(message_);
    message_ = StartCoroutine(MessageRoutine(_message));
}

engine::Routine MapUtil::MessageRoutine(std::string key)
{
    Show(key);
    co_await engine::Wait(kMessageSeconds);
    Show("Null");
}

void MapUtil::Show(const std::string& key)
{
    shownKey_ = key;
    if (messageText) {
        messageText->LocalizeTextString(std::string(Util::mpaItemTable), key);
    }
}

bool MapUtil::CreateGoldCheck(int64_t gold)
{
    GameManager& hub = GameManager::Instance();
    // Holding exactly the price is enough: 50 against 50 leaves 0.
    if (hub.goldAmount >= gold) {
        hub.GoldAdd(-gold, true);
        return true;
    }
    hub.PlaySound(static_cast<int>(Util::SoundName::Attention));
    MessageText("gold_lack", false);
    return false;
}

void MapUtil::ItemWindowCloseCheck()
{
    if (itemWindowCloseHandler) {
        itemWindowCloseHandler();
    }
}
