/*
 * Passes requests on to the settings window, the theme selector and the mini store, and skips a
 * target that is absent. Opening the store hides the settings window; closing it shows the window
 * again if the flag says that the store was opened from there.
 */
#include "screens/panels/PanelManager.h"

#include "table/sound/SoundManager.h"

namespace Canasta
{

void PanelManager::Start()
{
    if (!miniStore)
        return;
    miniStore->OnOpened().Subscribe(*this, [this] {
        if (settingsPanel)
            settingsPanel->HideWindow();
    });
    miniStore->OnClosed().Subscribe(*this, &PanelManager::CheckIfOpenSettings);
}

void PanelManager::OpenSettingsPanel() const
{
    PlayButtonSound();
    if (settingsPanel)
        settingsPanel->ShowWindow();
}

void PanelManager::OpenRulesPanel() const
{
    if (!settingsPanel)
        return;
    // The window comes first, because only an open one can be turned to its rules page.
    settingsPanel->ShowWindow();
    settingsPanel->OpenRulesExternally();
}

void PanelManager::OpenThemeSelector(ThemeItemType type, Engine::Action refreshAction) const
{
    if (themeSelectorPanel)
        themeSelectorPanel->EnablePanel(type, std::move(refreshAction));
}

void PanelManager::ToggleSettingsOpenFromInternalOrExternal(bool fromSettings, Engine::Action setTopHudInteractable)
{
    OpenedMiniStoreFromSettings = fromSettings;
    if (setTopHudInteractable && miniStore)
        miniStore->OnClosed().Subscribe(*this, std::move(setTopHudInteractable));
}

void PanelManager::CheckIfOpenSettings() const
{
    if (OpenedMiniStoreFromSettings && settingsPanel)
        settingsPanel->ShowWindow();
}

} // namespace Canasta
