#include "game/interface/DropDownItem.h"

#include "game/core/LocalizeView.h"
