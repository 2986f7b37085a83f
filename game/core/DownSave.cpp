/*
 * Both notices lead to the same unawaited save; when they come close together, DataManager runs
 * the saves one after another.
 */
#include "game/core/DownSave.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"

void DownSave::SaveGameData()
{
    // Set before the save runs, so it says nothing of success.
    hasSavedData_ = true;
    DataManager::Instance().SaveData().Forget();
}

void DownSave::OnApplicationPause(bool isPaused)
{
    // Coming back to the foreground changes nothing worth saving.
    if (!isPaused) {
        return;
    }
    SaveGameData();
    engine::Log::Debug("DownSave: saving as the game goes to the background");
}

void DownSave::OnApplicationQuit()
{
    SaveGameData();
    engine::Log::Debug("DownSave: saving as the game quits");
}
