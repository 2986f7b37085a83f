#pragma once
// A speech bubble over a star-lab worker that now and then shows one line for a few seconds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Canvas.h"

#include <string>

class LocalizeView;

class SpeechBubble : public engine::Component {
public:
    /// The bubble's canvas; enabled while a line shows.
    engine::Ref<engine::Canvas> canvas;
    /// The bubble's text.
    engine::Ref<LocalizeView> localizeText;
    /// Seconds of game time a line shows.
    static constexpr float DELAY4 = 4.0f;

    /// A worker's request with a "Talk" table key: ignored while a line shows; one request in seven shows it.
    void BubleTextInit(const std::string& tableKey);

protected:
    void OnDisable() override;

private:
    engine::Routine ShowLine(std::string tableKey);
};
