/*
 * Prepares one side's table for a round and answers questions about its melds by scanning them
 * rank by rank. Construction ties the side to its meld area and its opening minimum, and a later
 * reset empties the melds and that area together. Red threes lie in a meld of their own, outside
 * these scans.
 */
#include "game/cards/Team.h"

#include "game/flow/GameScoreController.h"
#include "game/round/RoundScoreController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{

Team::Team(TeamId teamId, ITeamMeldView& meldArea)
    : id(teamId), RedThrees(Rank::Three, &meldArea.GetRedThreeSlot()),
      minimumPlayValue(GameScoreController::GetTeamMinimumPlayValue(teamId)), _teamMeldViews(meldArea)
{
    meldArea.Reset();
    RoundScoreController::Live().SetMinimalFirstMeldPoints(id, minimumPlayValue);
    RedThrees.isRedThree = true;
    RedThrees.MeldSlotView->SetReference(&RedThrees);
}

bool Team::HasAnyMeldsOnTable() const
{
    return std::ranges::any_of(MeldsOnTable, &Meld::HasCards);
}

bool Team::HasCanasta() const
{
    return std::ranges::any_of(MeldsOnTable, &Meld::IsCanasta);
}

CardList Team::GetMeldedCards() const
{
    CardList cards;
    for (const Meld& meld : MeldsOnTable)
        cards.insert(cards.end(), meld.Cards.begin(), meld.Cards.end());
    return cards;
}

void Team::ResetMeldsOnTable(bool resetPersistence)
{
    MeldsOnTable = Meld::OnePerRank();
    _teamMeldViews.Reset();
    // The melds are already empty at this point, so each save records an empty meld for its rank.
    if (resetPersistence)
        for (const Rank rank : AllRanks)
            GamePersistence::SaveMeldOnTable(id, rank);
}

} // namespace Canasta
