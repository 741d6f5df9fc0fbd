#pragma once

#include "game/flow/Scores.h"
#include "screens/boards/ScoreGauge.h"
#include "screens/panels/BasePanel.h"

namespace Canasta
{

/// What the round's board and the game's share: an outcome, both game scores, a rules button and a Next button.
class ScoreBoardPanel : public PanelWithBackground
{
    Q_OBJECT
    Q_PROPERTY(QObject* us READ GetUs CONSTANT)
    Q_PROPERTY(QObject* them READ GetThem CONSTANT)
    Q_PROPERTY(int pointsToWin READ GetPointsToWin CONSTANT)
    Q_PROPERTY(int victor MEMBER _victor NOTIFY ResultChanged)
    Q_PROPERTY(QString titleKey MEMBER _titleKey NOTIFY ResultChanged)

public:
    explicit ScoreBoardPanel(std::string qmlFile) : PanelWithBackground(std::move(qmlFile), {}) {}

    virtual void OnNextButtonPressed() = 0;
    static void InvokeRulesPanel();
    Q_INVOKABLE void next()
    {
        Engine::Guarded([this] { OnNextButtonPressed(); });
    }
    Q_INVOKABLE void showRules() { Engine::Guarded(InvokeRulesPanel); }

    QObject* GetUs() { return &_gameTotals[TeamId::Us]; }
    QObject* GetThem() { return &_gameTotals[TeamId::Them]; }
    static int GetPointsToWin();

Q_SIGNALS:
    void ResultChanged();

protected:
    struct TitleKeys
    {
        const char* won;
        const char* lost;
    };

    /// Sets the title and plays its sound. A tie sounds like a loss.
    void Announce(int victor, TitleKeys titles);
    /// With old scores, the totals count up from them.
    void ShowGameScores(const ScorePair& gameScores, const std::optional<ScorePair>& oldScores = {});
    /// The safe area above the footer ad, in dp.
    QRectF GetRoom() const;

private:
    PerTeam<ScoreGauge> _gameTotals;
    int _victor = NoVictor;
    QString _titleKey;
};

} // namespace Canasta
