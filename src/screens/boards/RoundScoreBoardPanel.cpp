/*
 * Shows a round's points line by line, with room for a rectangle ad, and then continues the game.
 * EnablePanel stores the result, which both the lines and the later continuation read. The layout
 * is computed before showing and again at the end of the frame, just before the ad is placed. Next
 * leads through an interstitial to hiding the panel, and the game continues from the hide
 * callback.
 */
#include "screens/boards/RoundScoreBoardPanel.h"

#include "engine/qt/Convert.h"
#include "game/flow/GameScoreController.h"
#include "game/presentation/Presentation.h"
#include "screens/panels/RectangleAd.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

using namespace Engine;

void RoundScoreBoardPanel::Awake()
{
    Presentation::Connect<IRoundScoreBoard>(*this);
}

void RoundScoreBoardPanel::EnablePanel(const RoundResult& result)
{
    _lastResult = result;
    FillLines();
    Announce(result.Victor, {"RoundedScoreBoard_Title_Won", "RoundedScoreBoard_Title_Lost"});
    ShowGameScores(result.GameScores, result.OldGameScores);
    LayOut();
    // The routine can start before ShowPanel because it waits for the end of the frame before it
    // asks IsShowing.
    if (Tessel::Ads::Mrec())
        StartRoutine(*this, ShowRectangleAd());
    ShowPanel();
}

// Continues as if Next had been pressed, without the sound, the interstitial or the board.
void RoundScoreBoardPanel::SkipPanel(const RoundResult& result)
{
    _lastResult = result;
    OnNextButtonAfterInterstitial();
}

void RoundScoreBoardPanel::FillLines()
{
    // The member pointer picks the score, so one lambda serves both teams and the total. The sign
    // is text alone: 35 on hand reads "-35". The total is taken from the result, not summed here.
    const auto line = [this](const char* name, int TeamScore::*points, const QString& sign = {}) {
        const auto text = [&](TeamId team) -> QString {
            return sign + QString::number(_lastResult.RoundScores[team].*points);
        };
        return QVariantMap{{"name", name}, {"us", text(TeamId::Us)}, {"them", text(TeamId::Them)}};
    };
    _lines = {line("GoingOut", &TeamScore::GoingOut),
              line("NaturalCanastas", &TeamScore::NaturalCanastas),
              line("MixedCanastas", &TeamScore::MixedCanastas),
              line("CardsMelded", &TeamScore::CardsMelded),
              line("CardsOnHand", &TeamScore::CardsOnHand, "-"),
              line("RedThrees", &TeamScore::RedThrees)};
    _roundTotal = line("RoundTotal", &TeamScore::Total);
    _roundNumber = _lastResult.Round;
    Q_EMIT RoundChanged();
}

// The ad goes under the board on an upright screen, and beside it on a wide one.
void RoundScoreBoardPanel::LayOut()
{
    constexpr double Gap = 16, BoardWidth = 420;
    const QSizeF ad(RectangleAd::SizeInDp.x, RectangleAd::SizeInDp.y);
    const QRectF room = GetRoom();
    // Both rectangles are set afresh, so a second call doesn't build on the first. Without a
    // loaded ad the board keeps the whole room.
    _boardArea = room;
    _mrecPlaceHolder = {};

    if (RectangleAd::IsLoaded() && room.width() > room.height())
    {
        // Centres board, double gap and ad as one group. In a 1000 by 600 room with a 300 by 250
        // ad the group is 752 wide, so the board starts at 124 and the ad at 576.
        const double left = room.center().x() - (BoardWidth + 2 * Gap + ad.width()) / 2;
        _boardArea = {left, room.top(), BoardWidth, room.height()};
        _mrecPlaceHolder = {QPointF(_boardArea.right() + 2 * Gap, room.center().y() - ad.height() / 2), ad};
    }
    else if (RectangleAd::IsLoaded())
    {
        // In a 400 by 800 room the same ad starts at 550 and the board ends at 534. A square room
        // also comes here.
        _mrecPlaceHolder = {QPointF(room.center().x() - ad.width() / 2, room.bottom() - ad.height()), ad};
        _boardArea.setBottom(_mrecPlaceHolder.top() - Gap);
    }
    Q_EMIT LayoutChanged();
}

Routine RoundScoreBoardPanel::ShowRectangleAd()
{
    co_await EndOfFrame();
    LayOut();
    // The panel may have been hidden during the wait, and the ad must not appear then.
    if (Tessel::MrecAd* ad = Tessel::Ads::Mrec(); ad && IsShowing())
        ad->Show(UiToScreen(_mrecPlaceHolder.center()), true);
}

void RoundScoreBoardPanel::HidePanel(Action callback, float duration)
{
    ScoreBoardPanel::HidePanel(std::move(callback), duration);
    RectangleAd::Hide();
}

void RoundScoreBoardPanel::OnNextButtonPressed()
{
    PlayButtonSound();
    // The panel may be gone when the interstitial ends, so the callback holds a handle and tests
    // it.
    Presentation::Interstitials().Show(Tessel::InterstitialShowEvent::EndRoundAfterResults, [self = Handle(this)] {
        if (self)
            self->OnNextButtonAfterInterstitial();
    });
}

void RoundScoreBoardPanel::OnNextButtonAfterInterstitial()
{
    HidePanel([this] { GameScoreController::ContinueAfterRound(_lastResult); });
}

void RoundScoreBoardPanel::TogglePanelVisibility()
{
    // Calls neither ShowPanel nor HidePanel, so the ad and the pending continuation are untouched.
    _contentShown = !_contentShown;
    Q_EMIT LookChanged();
}

} // namespace Canasta
