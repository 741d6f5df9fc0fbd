#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IDebugMenuController.h"
#include "qa/DebugMenuLogger.h"
#include "qa/DebugPageType.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

/// Allows everything. It is in charge until the first scene has loaded.
class DummyDebugMenuController final : public IDebugMenuController
{
public:
    bool IsEnabled() override { return true; }
    void OnMenuOpenAttempt() override {}
};

struct DebugMenuTab
{
    Engine::Handle<DebugMenuPage> Page;
    std::string Text;
    std::optional<Engine::Color> Color;
    bool IsAvailableInProduction = false;
    bool IsVisible = true;
};

/// The QA menu: a tab for each page. It opens on every device, by the key D or by taps on the version in the settings,
/// but without QA access it shows only the pages that are available in production.
class DebugMenuSystem final : public SingletonComponent<DebugMenuSystem>
{
public:
    /// Without access, this many taps on the version do nothing.
    static constexpr int ProductionBuildAttemptsCount = 7;

    explicit DebugMenuSystem(std::vector<DebugPageType> pageTypes);

    /// The first call makes the pages. The controller must last for the run.
    void Initialize(std::unique_ptr<IDebugMenuLoggerImpl> log, IDebugMenuController& controller);
    void SetLoggerImpl(std::unique_ptr<IDebugMenuLoggerImpl> log) { _logger.Logger = std::move(log); }
    IDebugMenuController* Controller() const { return _controller; }
    void SetController(IDebugMenuController* controller) { _controller = controller; }

    bool IsOpened() const { return _content->IsActiveSelf(); }
    void OpenMenu();
    void CloseMenu();
    /// For each tap on the version.
    void OpenMenuWithProductionSecurity();

    /// Null when the page declines. A class that has its page already gets no second one, but for ExternalPage.
    DebugMenuPage* CreatePage(const DebugPageType& pageType, const std::function<void(DebugMenuPage&)>& onCreated = {});
    ExternalPage* CreateExternalPage(const std::string& pageTitle);

    const std::vector<DebugMenuTab>& GetTabs() const { return _tabs; }
    int GetSelectedTab() const { return _currentSelectedPageIndex; }
    const std::string& Title() const { return _title; }
    void OnTabSelected(int tabIndex);
    bool AreTabsShown() const { return _areTabsShown; }
    void SwitchTabs();
    void CloseTabs();

    /// Keeps room at the foot of the menu for a rectangle ad.
    bool IsMrecPlaceholderShown() const { return _isMrecPlaceholderShown; }
    void ShowMrecPlaceholder(bool shown);

    /// Something that the menu shows is different.
    Engine::Event<> OnChanged;

protected:
    void OnAwake() override;
    void Update() override;

private:
    void InstantiatePages();
    void SetAvailableTabs(bool onlyForProduction);
    bool SelectFirstAvailableTab();

    std::vector<DebugPageType> _pageTypes;
    IDebugMenuController* _controller = nullptr;
    DebugMenuLogger _logger;
    /// The parent of the pages, active while the menu is open.
    Engine::Handle<Engine::SceneObject> _content;
    std::vector<DebugMenuTab> _tabs;
    std::string _title;
    int _currentSelectedPageIndex = 0;
    int _openAttemptsCounter = 0;
    bool _arePagesInstantiated = false;
    bool _areTabsShown = false;
    bool _isMrecPlaceholderShown = false;
};

/// Adds the load hooks of the menu, the access rule and the console.
void AddQaLoadHooks(Engine::Runtime& runtime, std::vector<DebugPageType> pageTypes);

} // namespace Tessel
