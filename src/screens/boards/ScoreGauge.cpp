/*
 * Turns a game score into the title, rounded number and bar share that the QML reads, and signals
 * each change.
 */
#include "screens/boards/ScoreGauge.h"

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"

namespace Canasta
{

void ScoreGauge::ShowTitleOf(TeamId team)
{
    constexpr PerTeam<const char*> OfFour{{"RoundedScoreBoard_Points_Us", "RoundedScoreBoard_Points_Them"}};
    constexpr PerTeam<const char*> OfTwo{{"RoundedScoreBoard_Points_Me", "RoundedScoreBoard_Points_Bot"}};
    _titleKey = (GameController::Live().isFourPlayerMode ? OfFour : OfTwo)[team];
    Q_EMIT TitleChanged();
}

// If 5000 points win, 1250 fills a quarter, 5600 shows as 5600 on a full bar, and -200 as -200 on
// an empty one.
void ScoreGauge::UpdateFillAnimation(float value)
{
    _points = static_cast<int>(std::lrint(value));
    _fill = std::clamp(value / static_cast<float>(Configs::Rules().pointsToWin), 0.0f, 1.0f);
    Q_EMIT PointsChanged();
}

} // namespace Canasta
