#pragma once

#include "game/cards/Meld.h"
#include "game/presentation/TableViews.h"

namespace Canasta
{

/// A partnership in one round: its players, what it has on the table, and what it may not do yet.
class Team
{
public:
    Team(TeamId teamId, ITeamMeldView& meldArea);
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    bool HasAnyMeldsOnTable() const;
    bool HasCanasta() const;
    /// In rank order.
    CardList GetMeldedCards() const;

    /// Empties the melds where they are, since cards and slots still point to them.
    void ResetMeldsOnTable(bool resetPersistence);
    /// Answers 1, 2, 3 and so on.
    int GetMeldsOnTableCount() { return ++_meldsOnTableCount; }

    ITeamMeldView& GetTeamMeldView() const { return _teamMeldViews; }
    IMeldSlotView& GetRedThreeMeldView() const { return _teamMeldViews.GetRedThreeSlot(); }
    IMeldSlotView& GetNewMeldView(Meld& meld, bool expandNow) { return _teamMeldViews.CreateNewSlot(meld, expandNow); }
    void CreateVisualMeldView(IMeldSlotView& slot) { _teamMeldViews.CreateNewVisualElement(slot); }
    void RetractMeldView(Rank rank) { _teamMeldViews.RetractSlot(rank); }
    void OnLayDownRedThree() { _teamMeldViews.OnLayDownRedThree(); }

    const TeamId id;
    /// In seat order.
    std::vector<PlayerController*> Players;
    /// Each has the rank under which it is kept, also while it is empty.
    PerRank<Meld> MeldsOnTable = Meld::OnePerRank();
    Meld RedThrees;
    /// The points that its first melds of the round must reach.
    int minimumPlayValue;
    /// It has no canasta, so none of its players may go out.
    bool canastaLocked = true;
    /// It has not met its opening minimum, so the discard pile is frozen for it.
    bool startingPlayLocked = true;

private:
    ITeamMeldView& _teamMeldViews;
    int _meldsOnTableCount = 0;
};

} // namespace Canasta
