/*
 * Fills what a score board shows: the outcome, with its title and sound, and both teams' game
 * scores on their gauges. Results reach the QML through the notify signals of the panel and of its
 * gauges.
 */
#include "screens/boards/ScoreBoardPanel.h"

#include "game/flow/Configs.h"
#include "screens/panels/PanelManager.h"
#include "table/board/TablePlan.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

void ScoreBoardPanel::InvokeRulesPanel()
{
    PanelManager::Live().OpenRulesPanel();
}

int ScoreBoardPanel::GetPointsToWin()
{
    return Configs::Rules().pointsToWin;
}

void ScoreBoardPanel::Announce(int victor, TitleKeys titles)
{
    const bool won = victor == static_cast<int>(TeamId::Us);
    _victor = victor;
    _titleKey = victor == NoVictor ? "GameScoreBoard_Title_Draw" : won ? titles.won : titles.lost;
    PlayEffect(won ? Clips::Win : Clips::Lose);
    Q_EMIT ResultChanged();
}

// With old scores 1200 and new ones 1850, the gauge is set to 1200 at once and then runs to 1850
// in 1.5 seconds. Without old scores it starts on the final value, so no tween is needed.
void ScoreBoardPanel::ShowGameScores(const ScorePair& gameScores, const std::optional<ScorePair>& oldScores)
{
    constexpr float CountingSeconds = 1.5f;
    for (const TeamId team : BothTeams)
    {
        ScoreGauge& gauge = _gameTotals[team];
        const auto from = static_cast<float>(oldScores.value_or(gameScores)[team]);
        gauge.ShowTitleOf(team);
        gauge.UpdateFillAnimation(from);
        // The tween calls the gauge through a plain pointer, which holds only while this panel
        // lives.
        if (oldScores)
            Engine::TweenValue(*this, from, static_cast<float>(gameScores[team]), CountingSeconds,
                               std::bind_front(&ScoreGauge::UpdateFillAnimation, &gauge))
                .SetEase(Engine::Ease::OutSine);
    }
}

QRectF ScoreBoardPanel::GetRoom() const
{
    constexpr double Margin = 8;
    const double footer =
        ScreenManager::IsTabletLandscape() ? TablePlan::TabletFooterHeightDp : TablePlan::PhoneFooterHeightDp;
    return GetArea().adjusted(Margin, Margin, -Margin, -Margin - footer);
}

} // namespace Canasta
