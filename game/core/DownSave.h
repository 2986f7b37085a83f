#pragma once
// Saves the game whenever the application goes to the background and when it quits.

#include "engine/core/Component.h"

class DownSave : public engine::Component {
public:
    /// Starts DataManager::SaveData without waiting for it.
    void SaveGameData();

    /// True once this component has started a save.
    bool hasSavedData() const { return hasSavedData_; }

    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    bool hasSavedData_ = false;
};
