#pragma once

#include "screens/settings/entries/SettingsEntries.h"

namespace Canasta
{

/// What the game's settings window offers.
struct GameSettings
{
    GameSettings();
    static GameSettings& Instance() { return Engine::PerRun<GameSettings>(); }

    /// In the order of their rows.
    SettingsEntries entries;
    SettingsBooleanEntry* soundEffects = nullptr;
};

} // namespace Canasta
