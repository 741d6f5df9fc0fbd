#pragma once

#include "game/presentation/Screens.h"
#include "screens/boards/ScoreBoardPanel.h"

#include <QVariantList>

namespace Canasta
{

/// Shows a round's scores line by line, and counts the game scores up.
class RoundScoreBoardPanel final : public ScoreBoardPanel, public IRoundScoreBoard
{
    Q_OBJECT
    Q_PROPERTY(int roundNumber MEMBER _roundNumber NOTIFY RoundChanged)
    /// Each has a `name`, and the texts `us` and `them`.
    Q_PROPERTY(QVariantList lines MEMBER _lines NOTIFY RoundChanged)
    Q_PROPERTY(QVariantMap roundTotal MEMBER _roundTotal NOTIFY RoundChanged)
    Q_PROPERTY(bool contentShown MEMBER _contentShown NOTIFY LookChanged)
    /// The board's room, in dp, and the ad's, which is empty without one.
    Q_PROPERTY(QRectF boardArea MEMBER _boardArea NOTIFY LayoutChanged)
    Q_PROPERTY(QRectF mrecPlaceHolder MEMBER _mrecPlaceHolder NOTIFY LayoutChanged)

public:
    RoundScoreBoardPanel() : ScoreBoardPanel("screens/boards/RoundScoreBoardPanel.qml") {}

    void EnablePanel(const RoundResult& result) override;
    void SkipPanel(const RoundResult& result) override;
    void ShowPanelAfterDelay() { ShowPanel(); }
    void HidePanel(Engine::Action callback = {}, float duration = -1) override;
    void OnNextButtonPressed() override;

    /// Lets the player look at the table behind the results, and back.
    void TogglePanelVisibility();
    Q_INVOKABLE void toggleVisibility() { TogglePanelVisibility(); }
    float GetBackgroundAlpha() const override { return _contentShown ? ScoreBoardPanel::GetBackgroundAlpha() : 0; }

Q_SIGNALS:
    void RoundChanged();
    void LayoutChanged();

protected:
    void Awake() override;

private:
    void FillLines();
    void LayOut();
    Engine::Routine ShowRectangleAd();
    void OnNextButtonAfterInterstitial();

    RoundResult _lastResult;
    int _roundNumber = 0;
    QVariantList _lines;
    QVariantMap _roundTotal;
    bool _contentShown = true;
    QRectF _boardArea;
    QRectF _mrecPlaceHolder;
};

} // namespace Canasta
