/*
 * Runs the mini store from building its icons to opening, expanding and closing. Build() waits
 * until there are games, while Open() may come earlier and show an empty panel that fills later.
 * AdaptToOrientation() computes the plan that PlayOpening() follows, so it has to run first. The
 * opened flag pairs the ad ban and the back key registration with their removal.
 */
#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/Modules/CrossPromotion/CrossPromo.h"
#include "Tessel/device/DeviceApps.h"

namespace Tessel
{
namespace
{

using namespace Engine;
using Layout = UiMiniStoreIconsPanelLayout;

bool HasGamesToPromote()
{
    const CrossPromo* module = CrossPromo::IfReady();
    return module && !module->Entries().empty();
}

} // namespace

Routine UiMiniStoreIconsPanel::Build()
{
    co_await Until(HasGamesToPromote);
    // A copy, because another initialization of the module replaces its list.
    GameEntries entries = CrossPromo::Instance()->Entries();
    entries.resize(PanelLayout.Adapt(Screen(), entries.size()).IconCount);
    for (const GameEntry& entry : entries)
        AddIcon(entry);
    // A store that was opened empty fills up where it stands.
    if (_isOpened)
        AdaptToOrientation();

    _isInitialized = true;
    Q_EMIT Built();
    OnInitialize.Raise();
}

void UiMiniStoreIconsPanel::AddIcon(const GameEntry& entry)
{
    using enum MoreGamesMiniStore::ClickOperationType;
    auto icon = std::make_unique<UiMiniStoreAppIconButton>(entry, OnOpen);
    // Decided once, when the icon is built. Installing the game later does not change what this
    // icon does.
    icon->SetOpenMethod(DeviceApps::IsInstalled(entry.Id) ? RunApp : ExternalStore);
    // Lets Close() tell a visit with a tap from one without.
    icon->OnButtonClicked = [this] { _iconClicked = true; };
    _icons.push_back(std::move(icon));
}

void UiMiniStoreIconsPanel::Open(const ICrossPromoLocationDefiner* crossPromoLocation, bool isIgnoreTimeScale)
{
    // A second opening is ignored, so the ban, the registration and the report happen once per
    // visit.
    if (std::exchange(_isOpened, true))
        return;
    Ads::AddVisibilityBanOnAds(_ban);
    if (auto* backKey = BackButtonController::Instance())
        backKey->Register(this);

    // The order matters: this sets which icons are shown, the animation reads the plan, and the
    // event then makes the shown icons report their impressions.
    AdaptToOrientation();
    PlayOpening(isIgnoreTimeScale);
    OnOpen.Raise();

    // Keeps only the name, so the caller's object need not live until Close() reports it.
    _location = crossPromoLocation ? NamedCrossPromoLocation(crossPromoLocation->LocationName())
                                   : EmptyCrossPromoLocationDefiner();
    CrossPromoAnalyticsHelper::DispatchStoreShow(_location);
    _iconClicked = false;
}

void UiMiniStoreIconsPanel::Close(bool isIgnoreTimeScale)
{
    if (!std::exchange(_isOpened, false))
        return;
    Ads::RemoveVisibilityBanOnAds(_ban);
    if (auto* backKey = BackButtonController::UnsafeInstance())
        backKey->Unregister(this);

    Q_EMIT Changed();
    // The view stays up until the content has shrunk.
    _animations.ShrinkContent(isIgnoreTimeScale).OnComplete([this] { _view.Hide(); });
    OnClose.Raise();
    if (!_iconClicked)
        CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(_location);
}

void UiMiniStoreIconsPanel::OnDestruction()
{
    // An open store can be destroyed without Close(), and its ban must not outlast it.
    if (_isOpened)
        Ads::RemoveVisibilityBanOnAds(_ban);
}

void UiMiniStoreIconsPanel::AdaptToOrientation()
{
    _plan = PanelLayout.Adapt(Screen(), _icons.size());
    for (std::size_t i = 0; i < _icons.size(); ++i)
        _icons[i]->SetShown(i < _plan.IconCount);

    // Stops a running resize, which would otherwise overwrite the height reset below.
    KillTweens(*this);
    _isExpanded = false;
    _heightFactor = 1;
    Q_EMIT Adapted();
    Q_EMIT Changed();
}

void UiMiniStoreIconsPanel::PlayOpening(bool isIgnoreTimeScale)
{
    _animations.GrowContent(isIgnoreTimeScale);
    for (std::size_t i = 0; i < _icons.size(); ++i)
    {
        // In an expandable layout only the first row pops in. The rest stay at scale zero until
        // the arrow is pressed.
        if (_plan.CanExpand && i >= Layout::IconsInARow)
            IconsPanelAnimations::Vanish(*_icons[i]);
        else
            _animations.PopIn(*_icons[i], _animations.delayOpen, i, isIgnoreTimeScale);
    }
    _view.Show();
}

void UiMiniStoreIconsPanel::ExpandLandscape()
{
    SetExpanded(true);
    for (std::size_t i = Layout::IconsInARow; i < _icons.size(); ++i)
        _animations.PopIn(*_icons[i], 0, i - Layout::IconsInARow, true);
}

void UiMiniStoreIconsPanel::ShrinkLandscape()
{
    SetExpanded(false);
    for (std::size_t i = Layout::IconsInARow; i < _icons.size(); ++i)
        IconsPanelAnimations::Vanish(*_icons[i]);
}

void UiMiniStoreIconsPanel::SetExpanded(bool expanded)
{
    constexpr float ResizeSeconds = 0.25f;
    const auto resize = [this](float factor) {
        _heightFactor = factor;
        Q_EMIT Changed();
    };
    // Changes at once, before the resize ends, so pressing the arrow again midway reverses the
    // movement.
    _isExpanded = expanded;
    KillTweens(*this);
    // Runs from the current height, so a reversal does not jump. Expanded is twice the collapsed
    // height.
    TweenValue(*this, _heightFactor, expanded ? 2.0f : 1.0f, ResizeSeconds, resize)
        .SetEase(Ease::InOutCubic)
        .SetTimeKind(TimeKind::Real);
}

void UiMiniStoreIconsPanel::close()
{
    Guarded([this] { ClosePanel(); });
}

void UiMiniStoreIconsPanel::pressArrow()
{
    Guarded([this] { _isExpanded ? ShrinkLandscape() : ExpandLandscape(); });
}

} // namespace Tessel
