#pragma once

#include "engine/core/Event.h"
#include "game/SceneSingleton.h"
#include "game/presentation/TableViews.h"
#include "table/board/TablePlan.h"
#include "table/holders/DiscardPileView.h"
#include "table/holders/HumanHandView.h"
#include "table/holders/StockPileView.h"
#include "table/melds/TeamMeldView.h"

namespace Canasta
{

/// The table of one round. It makes the holders, fits them to the device, and does so again when the screen changes.
class BoardViewDeviceFitter final : public SceneSingleton<BoardViewDeviceFitter>, public ITable
{
public:
    /// Builds the holders as children of the object that it is added to.
    explicit BoardViewDeviceFitter(Engine::SceneObject& board);

    void AwakeAtCommand() override;
    void SetupPositionsAndSizes();
    /// Follows every layout, for what lies on the board without being part of it, as the undo button does.
    Engine::Event<TablePlan> OnLaidOut;
    const TablePlan& GetPlan() const { return _plan; }

    /// Where a message about the melds goes. The tutorial's keep clear of the piles and of the human's melds.
    Engine::Vec2 GetMeldPointPivotPosition() const;
    Engine::Vec2 GetDeckPosition() const { return _stockPile.GetObject().GetWorldPose().position; }

    Engine::Handle<ICardSprite> CreateCardSprite(CardView& card) override;
    StockPileView& GetStockPile() override { return _stockPile; }
    DiscardPileView& GetDiscardPile() override { return _discardPile; }
    HandView& GetHand(Seat seat) override { return *_hands[seat]; }
    HumanHandView& GetHumanHand() override { return static_cast<HumanHandView&>(*_hands[Seat::Bottom]); }
    TeamMeldView& GetMeldArea(TeamId team) override { return *_melds[team]; }

    void SetMeldsInputInteractable(bool interactable) override;
    void ShowMeldPoints(TeamId team, const std::string& text) override { _melds[team]->ShowPoints(text); }
    void PlayCardSound() override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void AimHolders();
    void ShowNames();

    StockPileView& _stockPile;
    DiscardPileView& _discardPile;
    PerSeat<HandView*> _hands{};
    PerSeat<Nameplate*> _nameplates{};
    PerTeam<TeamMeldView*> _melds{};
    TablePlan _plan;
};

} // namespace Canasta
