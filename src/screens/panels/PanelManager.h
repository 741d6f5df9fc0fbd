#pragma once

#include "engine/core/Event.h"
#include "game/SceneSingleton.h"

namespace Canasta
{

enum class ThemeItemType
{
    Background,
    CardBack,
    CardFace
};

class ISettingsWindow
{
public:
    virtual ~ISettingsWindow() = default;

    virtual void ShowWindow() = 0;
    /// Does nothing while it is closed.
    virtual void HideWindow() = 0;
    /// Turns the open window to its rules page at once.
    virtual void OpenRulesExternally() = 0;
};

class IThemeSelector
{
public:
    virtual ~IThemeSelector() = default;
    virtual void EnablePanel(ThemeItemType type, Engine::Action refreshAction) = 0;
};

/// The full-screen list of the maker's other games.
class IMiniStore
{
public:
    virtual ~IMiniStore() = default;

    /// For no location in particular, and on real time.
    virtual void OpenFromTopBar() = 0;
    virtual Engine::Event<>& OnOpened() = 0;
    virtual Engine::Event<>& OnClosed() = 0;
};

/// The game screen's one way to the settings window, the theme selector and the mini store.
class PanelManager final : public SceneSingleton<PanelManager>
{
public:
    /// Set by the scene, before its first frame. What is absent is not opened.
    Engine::Handle<IThemeSelector> themeSelectorPanel;
    Engine::Handle<ISettingsWindow> settingsPanel;
    Engine::Handle<IMiniStore> miniStore;

    bool OpenedMiniStoreFromSettings = false;

    void OpenSettingsPanel() const;
    void OpenRulesPanel() const;
    void OpenThemeSelector(ThemeItemType type, Engine::Action refreshAction) const;

    /// Notes where the store will be opened from. The action, if there is one, runs at every later close of the store.
    void ToggleSettingsOpenFromInternalOrExternal(bool fromSettings, Engine::Action setTopHudInteractable);
    /// The store took the settings window's place, so it gives it back.
    void CheckIfOpenSettings() const;

protected:
    void Start() override;
};

} // namespace Canasta
