#pragma once
// The game's one timed message panel: it grows open, stays three seconds and closes by itself.
//
// (Skeleton; the message-panel engineer completes this class.)

#include "engine/core/Component.h"

class MessageBox : public engine::Component {};
