/*
 * Holds the state of one top-bar layout and offers it to a QML view, whose buttons call back into
 * the invokable methods. The properties that can change share one signal, Changed, so a new value
 * reaches the view only once that is emitted. Enabling the object shows the view and catches up on
 * the theme and icon, and disabling it ends the theme subscription and the waiting routines.
 */
#include "screens/hud/TopHudContents.h"

#include "engine/qt/Convert.h"
#include "screens/choices/NewGamePanel.h"
#include "screens/hud/TopHud.h"
#include "screens/panels/PanelManager.h"
#include "table/board/TablePlan.h"
#include "table/themes/ThemesController.h"

namespace Canasta
{

using namespace Engine;

void TopHudContents::Setup()
{
    for (const TeamId team : BothTeams)
        _scores[team].ShowTitleOf(team);
    OnChangeBackground();
}

void TopHudContents::OnEnable()
{
    if (ThemesController* themes = ThemesController::Instance())
    {
        themes->OnChangeBackgroundTheme.Subscribe(*this, &TopHudContents::OnChangeBackground);
        // The theme may have changed while this layout was off and not subscribed.
        OnChangeBackground();
    }
    RefreshIconSoon();
    _view.Show();
}

void TopHudContents::OnDisable()
{
    if (ThemesController* themes = ThemesController::Instance())
        themes->OnChangeBackgroundTheme.Unsubscribe(*this);
    StopRoutines(*this);
    _view.Hide();
}

void TopHudContents::SetMoreGamesIcon(Handle<IFeaturedIcon> icon)
{
    _moreGamesIcon = icon;
    icon->OnIconChanged().Subscribe(*this, [this] { Q_EMIT Changed(); });
    // An inactive layout can wait, because OnEnable asks for the refresh itself.
    if (IsActive())
        RefreshIconSoon();
}

void TopHudContents::RefreshIconSoon()
{
    if (!_moreGamesIcon || !GetMoreGamesIcon().isEmpty())
        return;
    // Looks again after the two seconds, as the icon may have arrived by then and needs no second
    // request.
    const auto refresh = [this] {
        if (GetMoreGamesIcon().isEmpty())
            _moreGamesIcon->RefreshIcon();
    };
    After(*this, std::chrono::seconds(2), refresh, TimeKind::Game);
}

void TopHudContents::OnChangeBackground()
{
    // The old picture's bundle stays open until the view has let go of it.
    const Sprite old = std::exchange(_background, ThemesController::Instance()->GetGameBackground().HUD);
    Q_EMIT Changed();
}

void TopHudContents::FitToScreen(bool inTutorial)
{
    constexpr float RiseOverCutOut = 90;
    // A safe area that ends below the top of the screen means a cut-out. On a screen 2400 high, a
    // safe top of 2300 gives a rise of 90, and one of 2400 gives 0.
    _backgroundRise = Approximately(Screen().safeArea.Top(), Screen().Size().y) ? 0 : RiseOverCutOut;
    _inTutorial = inTutorial;
    Q_EMIT Changed();
}

void TopHudContents::CountTo(const ScorePair& scores)
{
    constexpr float CountingSeconds = 1;
    // Ends a count that is still running, or two would drive the same gauge. The new one starts
    // from the points that the gauge reports and takes one second whatever the distance, for 100
    // to 300 as for 100 to 1500.
    KillTweens(*this);
    for (const TeamId team : BothTeams)
        TweenValue(*this, static_cast<float>(_scores[team].GetPoints()), static_cast<float>(scores[team]),
                   CountingSeconds, std::bind_front(&ScoreGauge::UpdateFillAnimation, &_scores[team]))
            .SetEase(Ease::OutSine);
}

void TopHudContents::ToggleInteractive(bool value)
{
    _interactive = value;
    Q_EMIT Changed();
}

void TopHudContents::ToggleVisible()
{
    _hidden = !_hidden;
    Q_EMIT Changed();
}

void TopHudContents::openSettings()
{
    Guarded([] {
        PanelManager::Live().ToggleSettingsOpenFromInternalOrExternal(true, {});
        PanelManager::Live().OpenSettingsPanel();
    });
}

void TopHudContents::openSettingsWhileHidden()
{
    Guarded([] { PanelManager::Live().OpenSettingsPanel(); });
}

void TopHudContents::askForNewGame()
{
    ToggleInteractive(false);
    Guarded(NewGamePanel::Create);
}

void TopHudContents::openMoreGames()
{
    // Goes through TopHud because the taps must stop on both layouts, not just on this one.
    Guarded([] { TopHud::Live().GoToMoreGames(); });
}

void TopHudContents::exitTutorial()
{
    Guarded(TopHud::ExitTutorialButtonPress);
}

float TopHudContents::GetBarHeight()
{
    return TablePlan::TopBarHeightDp;
}

QUrl TopHudContents::GetBackground() const
{
    return AssetUrl(_background.picture);
}

// False while there is no panel manager or no store. The view learns of a store that comes later
// at the next Changed.
bool TopHudContents::HasMoreGames() const
{
    const PanelManager* panels = PanelManager::Instance();
    return panels && panels->miniStore;
}

} // namespace Canasta
