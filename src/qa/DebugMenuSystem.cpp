/*
 * Creates the QA pages, keeps a tab for each and shows one at a time. OnAwake has to run first,
 * because every page becomes a child of the content object made there. Initialize then creates the
 * pages in sorted order and selects one, and opening the menu works out again which tabs are
 * visible before it selects. Changes to the menu raise OnChanged, so that a view can follow them.
 */
#include "qa/DebugMenuSystem.h"

#include "engine/io/PreferenceStore.h"
#include "engine/stage/Input.h"
#include "qa/TestDevice.h"

#include <QColor>

namespace Tessel
{

std::optional<Engine::Color> DebugPageTabColor(const std::string& htmlColor)
{
    // QColor takes names as well as hex: "#ff8000" gives red 1, green about 0.5 and blue 0. Alpha
    // is dropped.
    const QColor color(QString::fromStdString(htmlColor));
    if (!color.isValid())
        return std::nullopt;
    return Engine::Color{color.redF(), color.greenF(), color.blueF()};
}

DebugMenuSystem::DebugMenuSystem(std::vector<DebugPageType> pageTypes) : _pageTypes(std::move(pageTypes))
{
    DontDestroyOnSceneLoad = true;
}

void DebugMenuSystem::Initialize(std::unique_ptr<IDebugMenuLoggerImpl> log, IDebugMenuController& controller)
{
    SetLoggerImpl(std::move(log));
    _controller = &controller;
    // A second call replaces the logger and the controller but keeps the pages that exist.
    if (std::exchange(_arePagesInstantiated, true))
        return;
    InstantiatePages();
    SelectFirstAvailableTab();
}

void DebugMenuSystem::OpenMenu()
{
    // Without a controller the menu is limited to production pages, as it is with one that is not
    // enabled.
    SetAvailableTabs(!_controller || !_controller->IsEnabled());
    if (SelectFirstAvailableTab())
        _content->SetActive(true);
    OnChanged.Raise();
}

void DebugMenuSystem::CloseMenu()
{
    if (!_controller)
        return;
    _content->SetActive(false);
    OnChanged.Raise();
}

void DebugMenuSystem::OpenMenuWithProductionSecurity()
{
    if (!_controller)
        return;

    _controller->OnMenuOpenAttempt();
    // If the limit were 3, the first three calls would only count and the fourth would open the
    // menu. The counter is not reset here, so later calls open it at once.
    if (!_controller->IsEnabled() && _openAttemptsCounter < ProductionBuildAttemptsCount)
    {
        ++_openAttemptsCounter;
        return;
    }
    Engine::Prefs().SetInt(TestDevice::DebugDisabledKey, 0);
    OpenMenu();
}

DebugMenuPage* DebugMenuSystem::CreatePage(const DebugPageType& pageType,
                                           const std::function<void(DebugMenuPage&)>& onCreated)
{
    for (const DebugMenuTab& tab : _tabs)
    {
        DebugMenuPage& page = *tab.Page;
        // A class gets one page, and asking again returns it without calling onCreated.
        // ExternalPage is exempt, since many pages share that class.
        if (typeid(page) != typeid(ExternalPage) && Engine::ShortTypeName(typeid(page)) == pageType.ClassName)
            return &page;
    }

    Engine::SceneObject& object = _content->CreateChild(pageType.ClassName);
    // Inactive before the page is added, so that the page does not start until its tab is
    // selected.
    object.SetActive(false);
    DebugMenuPage& page = pageType.AddTo(object);
    // Has to come before ShouldCreatePage and PageTitle are asked: an ExternalPage is disabled and
    // untitled until this call fills it in.
    Engine::InvokeIfSet(onCreated, page);
    page.InjectDependencies(*this, &_logger);
    if (!page.ShouldCreatePage())
    {
        object.Destroy();
        return nullptr;
    }

    _tabs.push_back({&page, page.PageTitle(), pageType.TabColor, page.IsAvailableInProduction()});
    object.SetName(_tabs.back().Text + " debug page");
    OnChanged.Raise();
    return &page;
}

ExternalPage* DebugMenuSystem::CreateExternalPage(const std::string& pageTitle)
{
    // The cast holds because CreatePage never returns an existing page for this type.
    return static_cast<ExternalPage*>(CreatePage(DebugPageType::Of<ExternalPage>(), [&](DebugMenuPage& page) {
        auto& external = static_cast<ExternalPage&>(page);
        external.pageTitle = pageTitle;
        external.pageEnabled = true;
    }));
}

void DebugMenuSystem::OnTabSelected(int tabIndex)
{
    // An index out of range throws here, before the current page is hidden.
    DebugMenuPage& page = *_tabs.at(tabIndex).Page;
    // Hiding comes before showing, so selecting the current tab again switches its page off and on
    // and does not leave it hidden.
    _tabs.at(_currentSelectedPageIndex).Page->GetObject().SetActive(false);
    _currentSelectedPageIndex = tabIndex;
    page.GetObject().SetActive(true);
    _title = page.PageTitle();
    CloseTabs();
}

void DebugMenuSystem::SwitchTabs()
{
    _areTabsShown = !_areTabsShown;
    OnChanged.Raise();
}

void DebugMenuSystem::CloseTabs()
{
    _areTabsShown = false;
    OnChanged.Raise();
}

void DebugMenuSystem::ShowMrecPlaceholder(bool shown)
{
    _isMrecPlaceholderShown = shown;
    OnChanged.Raise();
}

void DebugMenuSystem::OnAwake()
{
    _content = &GetObject().CreateChild("Content");
    _content->SetActive(false);
}

// A text field keeps the keys that are typed into it, so they never arrive here.
void DebugMenuSystem::Update()
{
    if (Engine::Input().WentDown(Engine::Key::D))
        IsOpened() ? CloseMenu() : OpenMenu();
}

void DebugMenuSystem::InstantiatePages()
{
    // Order counts first, then the name without regard to case: (1, "b"), (0, "z"), (1, "A")
    // become z, A, b. This is also the order of the tabs.
    std::ranges::stable_sort(_pageTypes, {}, [](const DebugPageType& type) {
        return std::pair(type.DebugPageOrder, Engine::ToLower(type.ClassName));
    });
    for (const DebugPageType& type : _pageTypes)
        Engine::Guarded([&] { CreatePage(type); });
}

void DebugMenuSystem::SetAvailableTabs(bool onlyForProduction)
{
    for (DebugMenuTab& tab : _tabs)
        tab.IsVisible = !onlyForProduction || tab.IsAvailableInProduction;
}

bool DebugMenuSystem::SelectFirstAvailableTab()
{
    const auto first = std::ranges::find_if(_tabs, &DebugMenuTab::IsVisible);
    if (first == _tabs.end())
        return false;

    // Reopening returns to the last page if it is still visible. With tabs 2 and 4 visible, 4
    // stays selected, while a hidden 1 gives way to 2. The return above also keeps this from
    // indexing an empty list.
    const bool keepsItsTab = _tabs[_currentSelectedPageIndex].IsVisible;
    OnTabSelected(keepsItsTab ? _currentSelectedPageIndex : static_cast<int>(first - _tabs.begin()));
    return true;
}

} // namespace Tessel
