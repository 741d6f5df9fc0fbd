#pragma once

#include "engine/core/Event.h"
#include "game/presentation/Screens.h"
#include "screens/boards/ScoreBoardPanel.h"

#include <QUrl>
#include <QVariantList>

namespace Canasta
{

/// The row of the maker's other games on the game's board.
class IMoreGamesStrip
{
public:
    virtual ~IMoreGamesStrip() = default;

    virtual bool IsInitialized() const = 0;
    virtual Engine::Event<>& OnInitialize() = 0;
    virtual void Open(bool isIgnoreTimeScale) = 0;

    /// The board loads this QML file above its buttons, as wide as itself and as high as the file's implicit height,
    /// and hands it the model as `panel`.
    virtual QUrl GetViewSource() const = 0;
    virtual QObject& GetViewModel() = 0;
};

/// One round's row on the game's board.
struct PastRoundUI
{
    Q_GADGET
    Q_PROPERTY(int round MEMBER RoundN)
    Q_PROPERTY(int us MEMBER us)
    Q_PROPERTY(int them MEMBER them)
    Q_PROPERTY(int victor MEMBER victor)

public:
    static PastRoundUI Setup(const ScorePair& score, int roundNumber);

    int RoundN = 0;
    int us = 0;
    int them = 0;
    /// Whose badge is shown.
    int victor = NoVictor;
};

/// Shows how the game ended, with a row for each round, and leads to a new game.
class GameScoreBoardPanel final : public ScoreBoardPanel, public IGameScoreBoard
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rounds MEMBER _rounds NOTIFY RoundsChanged)
    Q_PROPERTY(int rowsHeight READ GetRowsHeight NOTIFY RoundsChanged)
    Q_PROPERTY(int rowHeight READ GetRowHeight CONSTANT)
    Q_PROPERTY(int viewHeight READ GetViewHeight CONSTANT)
    Q_PROPERTY(QRectF boardArea READ GetRoom NOTIFY RoundsChanged)
    Q_PROPERTY(QUrl stripSource READ GetStripSource CONSTANT)
    Q_PROPERTY(QObject* stripModel READ GetStripModel CONSTANT)

public:
    /// Low enough that the whole board, with the strip of other games, fits a tablet's height unshrunk.
    static constexpr int heightOfViewPerEntry = 46;
    static constexpr int entriesThatFitInOneView = 4;

    GameScoreBoardPanel() : ScoreBoardPanel("screens/boards/GameScoreBoardPanel.qml") {}

    /// Set by the scene, if there is one.
    Engine::Handle<IMoreGamesStrip> MoreGames;

    void EnablePanel(const GameResult& result) override;
    void ShowPanel(float duration = -1, bool showBackground = true, Engine::Action callback = {}) override;
    void OnNextButtonPressed() override;

    int GetRowsHeight() const { return std::max(GetViewHeight(), static_cast<int>(_rounds.size()) * GetRowHeight()); }
    static int GetRowHeight() { return heightOfViewPerEntry; }
    static int GetViewHeight() { return entriesThatFitInOneView * heightOfViewPerEntry; }
    QUrl GetStripSource() const { return MoreGames ? MoreGames->GetViewSource() : QUrl(); }
    QObject* GetStripModel() const { return MoreGames ? &MoreGames->GetViewModel() : nullptr; }

Q_SIGNALS:
    void RoundsChanged();

protected:
    void Awake() override;

private:
    static void TryShowInterstitialAndContinue();

    QVariantList _rounds;
};

} // namespace Canasta
