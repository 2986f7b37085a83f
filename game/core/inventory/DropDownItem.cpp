#include "game/core/inventory/DropDownItem.h"

#include "game/core/LocalizeView.h"
