#pragma once

#include "game/SceneSingleton.h"
#include "game/presentation/Screens.h"
#include "screens/hud/TopHudContents.h"

namespace Canasta
{

/// The top bar. It shows the layout that fits the screen, and takes no taps from the start of a round to the end of its
/// deal.
class TopHud final : public SceneSingleton<TopHud>, public ITopHud
{
public:
    /// Builds both layouts as children of the object that it is added to.
    explicit TopHud(Engine::SceneObject& bar);

    void Activate() override;
    void Show() override { GetObject().SetActive(true); }
    /// Counts both scores to the game's totals.
    void UpdateUI() override;

    void ToggleInteractive(bool value);
    void ToggleVisible() { _contents->ToggleVisible(); }
    void SetMoreGamesIcon(Engine::Handle<IFeaturedIcon> icon);
    void GoToMoreGames();
    static void ExitTutorialButtonPress();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetupPositionsAndSizes();
    void OnRoundStart();
    void OnEndModalDeal() { ToggleInteractive(true); }

    TopHudContents& _contentsP;
    TopHudContents& _contentsL;
    TopHudContents* _contents = &_contentsP;
};

} // namespace Canasta
