#pragma once

#include "game/SceneSingleton.h"
#include "game/presentation/TableViews.h"

#include <deque>
#include <optional>

namespace Canasta
{

/// Owns the cards of a round, and deals them or has a saved round put back.
/// A saved round is rebuilt from its seed, so the order in which the cards are made is part of the saved-game format.
class DealerController final : public SceneSingleton<DealerController>
{
public:
    static constexpr int DecksCount = 2;
    static constexpr int JokersCount = 4;
    static constexpr int CardsToDealCount = 11;

    explicit DealerController(ITable& table) : _table(table) {}

    /// The callback is left out when a saved round cannot be restored, since the scene is then loaded again.
    Engine::Routine Deal(Engine::Action clearedToStartPlaying);

    // The steps of a deal. Each works from the end of the list.
    CardList CreateCards();
    void ShuffleCards(CardList& cards, std::optional<int> specificSeed = {});
    void DealCards(CardList& cards);
    /// Turns up cards until one is neither wild nor a Three.
    void CreateDiscardPile(CardList& cards);

    /// Unlike a player's, these moves leave the points counters alone.
    void RegisterCardViewChange(CardView& card, ICardHolder& newHolder, bool animate, bool waitForAnimation);
    void RegisterCardHolderChangeInstantly(CardView& card, ICardHolder& newHolder);

    std::optional<int> GetSeed() const { return _seed; }
    bool IsLoadingAPreviousGame() const { return _isLoadingAPreviousGame; }
    /// Cards move faster while it is.
    bool IsInitialDealInProgress() const { return _initialDealInProgress; }
    /// The red threes of the dealt hands are down as well.
    bool HasFinished() const { return !_initialDealInProgress && _dealtInitialRedThrees; }

private:
    Engine::Routine DealNewRound(CardList cards);
    bool RestoreRound(CardList cards);
    Engine::Routine ShowRestoredRound();
    Engine::Routine MoveAllCardsAtOnce();

    ITable& _table;
    std::deque<CardView> _cards;
    std::optional<int> _seed;
    bool _initialDealInProgress = true;
    bool _dealtInitialRedThrees = false;
    bool _isLoadingAPreviousGame = false;
};

} // namespace Canasta
