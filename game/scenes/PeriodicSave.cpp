/*
 * Adds up frame times until a save is due; a due save that has to wait keeps its time and starts
 * on the first free frame.
 */
#include "game/scenes/PeriodicSave.h"

#include "game/core/DataManager.h"

bool PeriodicSave::Advance(float realSeconds)
{
    sinceSeconds_ += realSeconds;
    if (sinceSeconds_ < everySeconds_ || !DataManager::HasInstance()) {
        return false;
    }
    DataManager& data = DataManager::Instance();
    if (!data.isLoadFinished() || data.isSaving()) {
        return false;
    }
    sinceSeconds_ = 0.0f;
    data.SaveData().Forget();
    return true;
}
