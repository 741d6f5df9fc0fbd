/*
 * Connects one game entry to QML, to the impression reports and to the action behind a tap. The
 * base class decides when to report or open, and the two subclasses decide how. An entry without
 * an id shows no name or picture, and its tap ends after the callback.
 */
#include "Tessel/Modules/CrossPromotion/ui/AppIconButtons.h"

#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.h"
#include "Tessel/device/DeviceApps.h"
#include "Tessel/device/Native.h"
#include "engine/qt/Convert.h"

namespace Tessel
{

AppIconButton::AppIconButton(GameEntry entry, Engine::Event<>& onPanelOpen) : _entry(std::move(entry))
{
    // The flag is read when the event is raised, so a panel has to settle which icons are shown
    // before it announces its opening.
    onPanelOpen.Subscribe(*this, [this] {
        if (_shown && !_entry.IsEmpty())
            ReportImpression();
    });
}

void AppIconButton::SetShown(bool shown)
{
    _shown = shown;
    Q_EMIT LookChanged();
}

void AppIconButton::SetScale(float scale)
{
    _scale = scale;
    Q_EMIT LookChanged();
}

void AppIconButton::tap()
{
    Engine::Guarded([this] {
        // The callback comes first and runs even without a game, so the owner knows of the tap
        // before anything opens.
        Engine::InvokeIfSet(OnButtonClicked);
        if (!_entry.IsEmpty())
            OpenGame();
    });
}

QString AppIconButton::GetAppId() const
{
    return Engine::ToQt(_entry.Id);
}

QString AppIconButton::GetName() const
{
    return _entry.IsEmpty() ? QString() : Engine::ToQt(_entry.AppName);
}

QUrl AppIconButton::GetPicture() const
{
    return _entry.IsEmpty() ? QUrl() : Engine::AssetUrl(_entry.Icon);
}

QList<QObject*> ToModel(const AppIconButtons& icons)
{
    QList<QObject*> model;
    // The model holds plain pointers. The icons stay owned by the vector and must outlive the
    // model's use.
    for (const auto& icon : icons)
        model << icon.get();
    return model;
}

void UiMoreGamesAppIconButton::ReportImpression() const
{
    CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, AppData().Id, AppData().TrackId);
}

void UiMoreGamesAppIconButton::OpenGame() const
{
    using enum MoreGamesIconsPanel::ClickOperationType;
    switch (_operation)
    {
    case MiniStore:
        // Without a mini store nothing opens, but the click is still reported.
        if (UiMiniStoreIconsPanel* store = UiMiniStoreIconsPanel::Instance())
            store->Open(this, true);
        // The player stays in the app, so the report must not open a store page.
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, AppData().Id, AppData().TrackId, false);
        break;
    case ExternalStore:
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, AppData().Id, AppData().TrackId, true);
        break;
    case RunApp: DeviceApps::Run(AppData().Id); break;
    case None: break;
    }
}

void UiMiniStoreAppIconButton::ReportImpression() const
{
    Analytics::CrossPromotionStoreImpression(StoreId(), LocationName());
}

void UiMiniStoreAppIconButton::OpenGame() const
{
    // Starting an installed game reports no click.
    if (_operation == MoreGamesMiniStore::ClickOperationType::RunApp)
        DeviceApps::Run(AppData().Id);
    else
        Analytics::CrossPromotionStoreClick(StoreId(), LocationName());
}

const std::string& UiMiniStoreAppIconButton::StoreId() const
{
    return Native::IsIos() ? AppData().TrackId : AppData().Id;
}

} // namespace Tessel
