// One promoted game in the strip or in the mini store. GameTile.qml draws it.
#pragma once

#include "Tessel/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"
#include "Tessel/Modules/CrossPromotion/CrossPromoAssetDatabase.h"
#include "engine/core/Event.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

namespace Tessel
{

namespace MoreGamesIconsPanel
{

// What a tap on an icon of the strip does.
enum class ClickOperationType
{
    // Being the first value, this is what a new icon has until SetOpenMethod() is called: its tap
    // opens nothing.
    None,
    ExternalStore,
    RunApp,
    MiniStore
};

} // namespace MoreGamesIconsPanel

namespace MoreGamesMiniStore
{

// There is no idle value here, so an icon of the mini store leads to the external store unless
// told otherwise.
enum class ClickOperationType
{
    ExternalStore,
    RunApp
};

} // namespace MoreGamesMiniStore

/// Reports an impression at every opening of its panel. Without a game's id it reports nothing and leads nowhere.
class AppIconButton : public QObject,
                      public Engine::Object,
                      public ICrossPromoMediaResolver,
                      public ICrossPromoLocationDefiner
{
    Q_OBJECT
    Q_PROPERTY(QString appId READ GetAppId CONSTANT)
    Q_PROPERTY(QString name READ GetName CONSTANT)
    Q_PROPERTY(QUrl picture READ GetPicture CONSTANT)
    Q_PROPERTY(float scale READ GetScale NOTIFY LookChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY LookChanged)

public:
    // Subscribes to the opening event of the panel that holds the icon.
    AppIconButton(GameEntry entry, Engine::Event<>& onPanelOpen);

    const GameEntry& AppData() const { return _entry; }
    /// A hidden icon reports no impression.
    void Hide() { SetShown(false); }
    void Show() { SetShown(true); }
    // Emits LookChanged even when the value stays the same.
    void SetShown(bool shown);
    bool IsShown() const { return _shown; }
    void SetScale(float scale);
    float GetScale() const { return _scale; }

    // Called from QML, and runs OnButtonClicked before OpenGame().
    Q_INVOKABLE void tap();
    // May stay unset.
    Engine::Action OnButtonClicked;

    QString GetAppId() const;
    QString GetName() const;
    QUrl GetPicture() const;

Q_SIGNALS:
    // One signal serves both scale and shown. The other properties are constant because the entry
    // is not replaced after construction.
    void LookChanged();

protected:
    // Called only while the icon is shown and its entry has an id.
    virtual void ReportImpression() const = 0;
    // Called on a tap, only for an entry with an id.
    virtual void OpenGame() const = 0;

private:
    GameEntry _entry;
    // Full size by default, so an icon that no animation touches is still visible.
    float _scale = 1;
    bool _shown = true;
};

using AppIconButtons = std::vector<std::unique_ptr<AppIconButton>>;

/// As the model of a Repeater.
QList<QObject*> ToModel(const AppIconButtons& icons);

class UiMoreGamesAppIconButton final : public AppIconButton
{
public:
    using AppIconButton::AppIconButton;

    void SetOpenMethod(MoreGamesIconsPanel::ClickOperationType operation) { _operation = operation; }
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::MoreGamesPanelIcons; }
    // Also the location reported by the mini store when a tap on this icon opens it.
    std::string LocationName() const override { return "MoreGamesPanelIcons"; }

private:
    void ReportImpression() const override;
    void OpenGame() const override;

    MoreGamesIconsPanel::ClickOperationType _operation{};
};

class UiMiniStoreAppIconButton final : public AppIconButton
{
public:
    using AppIconButton::AppIconButton;

    void SetOpenMethod(MoreGamesMiniStore::ClickOperationType operation) { _operation = operation; }
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::MiniStorePainelIcons; }
    std::string LocationName() const override { return "MiniStorePanelIcons"; }

private:
    // Reports the game by its store id together with LocationName(), not by media type as the
    // strip's icon does.
    void ReportImpression() const override;
    void OpenGame() const override;
    // The id that identifies the game in the running platform's store.
    const std::string& StoreId() const;

    MoreGamesMiniStore::ClickOperationType _operation{};
};

} // namespace Tessel
