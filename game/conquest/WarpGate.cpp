/*
 * Forwards the tap to the invasion panel with this gate's flag.
 */
#include "game/conquest/WarpGate.h"

#include "game/conquest/InvasionPanel.h"

void WarpGate::OpenUI() { invasionPanel->OpenInvasion(isInvasion); }
