#pragma once

#include "engine/core/Event.h"
#include "engine/qt/QmlView.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Component.h"
#include "engine/stage/Texture.h"
#include "game/flow/Scores.h"
#include "screens/boards/ScoreGauge.h"

#include <QUrl>

namespace Canasta
{

/// The icon of one of the maker's other games, which the more-games button wears.
class IFeaturedIcon
{
public:
    virtual ~IFeaturedIcon() = default;

    /// Empty while it shows no game.
    virtual QUrl GetIconSource() const = 0;
    virtual void RefreshIcon() = 0;
    virtual Engine::Event<>& OnIconChanged() = 0;
};

/// One layout of the top bar: both game scores and the buttons. It shows while its object is active.
class TopHudContents final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(bool isWide MEMBER _isWide CONSTANT)
    Q_PROPERTY(float barHeight READ GetBarHeight CONSTANT)
    Q_PROPERTY(QObject* us READ GetUs CONSTANT)
    Q_PROPERTY(QObject* them READ GetThem CONSTANT)
    Q_PROPERTY(QUrl background READ GetBackground NOTIFY Changed)
    /// How far the background reaches above the safe area, in dp.
    Q_PROPERTY(float backgroundRise MEMBER _backgroundRise NOTIFY Changed)
    Q_PROPERTY(bool interactive MEMBER _interactive NOTIFY Changed)
    Q_PROPERTY(bool inTutorial MEMBER _inTutorial NOTIFY Changed)
    /// A second settings button takes the place of the hidden bar.
    Q_PROPERTY(bool hidden MEMBER _hidden NOTIFY Changed)
    Q_PROPERTY(bool hasMoreGames READ HasMoreGames NOTIFY Changed)
    Q_PROPERTY(QUrl moreGamesIcon READ GetMoreGamesIcon NOTIFY Changed)

public:
    explicit TopHudContents(bool isWide) : _isWide(isWide) {}

    void Setup();
    void SetMoreGamesIcon(Engine::Handle<IFeaturedIcon> icon);
    /// Clears a cut-out, and leaves nothing but the exit button in the tutorial.
    void FitToScreen(bool inTutorial);
    void CountTo(const ScorePair& scores);
    void ToggleInteractive(bool value);
    void ToggleVisible();
    void OnChangeBackground();

    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openSettingsWhileHidden();
    Q_INVOKABLE void askForNewGame();
    Q_INVOKABLE void openMoreGames();
    Q_INVOKABLE void exitTutorial();

    static float GetBarHeight();
    QObject* GetUs() { return &_scores[TeamId::Us]; }
    QObject* GetThem() { return &_scores[TeamId::Them]; }
    QUrl GetBackground() const;
    bool HasMoreGames() const;
    QUrl GetMoreGamesIcon() const { return _moreGamesIcon ? _moreGamesIcon->GetIconSource() : QUrl(); }

Q_SIGNALS:
    void Changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshIconSoon();

    bool _isWide;
    bool _interactive = true;
    bool _inTutorial = false;
    bool _hidden = false;
    float _backgroundRise = 0;
    Engine::Sprite _background;
    PerTeam<ScoreGauge> _scores;
    Engine::Handle<IFeaturedIcon> _moreGamesIcon;
    Engine::QmlView _view{"screens/hud/TopHudContents.qml", *this, Engine::UiLayer::Bars};
};

} // namespace Canasta
