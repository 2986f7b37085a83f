#include "game/conquest/SeizeManager.h"

engine::Delegate<std::string()> SeizeManager::lineMat{"SeizeManager.lineMat"};
