#include "game/interface/SpeechBubble.h"

#include "engine/core/Random.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"

void SpeechBubble::BubleTextInit(const std::string& tableKey)
{
    if (canvas->enabled()) {
        return;
    }
    if (engine::Random::Current().Range(0, 7) != 1) {
        return;
    }
    StartCoroutine(ShowLine(tableKey));
}

engine::Routine SpeechBubble::ShowLine(std::string tableKey)
{
    canvas->SetEnabled(true);
    localizeText->LocalizeTextString(std::string(Util::talkTable), tableKey);
    co_await engine::Wait(DELAY4);
    canvas->SetEnabled(false);
}

// The waiting routine ends with the component; a line showing then stays until its canvas is disabled again.
void SpeechBubble::OnDisable() { StopAllCoroutines(); }
