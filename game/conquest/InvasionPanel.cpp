#include "game/conquest/InvasionPanel.h"

#include "engine/core/Log.h"

void InvasionPanel::OpenInvasion(bool isOpen)
{
    engine::Log::Info(
        std::string("InvasionPanel: the star map is not built yet (open ") + (isOpen ? "true" : "false") + ")");
}
