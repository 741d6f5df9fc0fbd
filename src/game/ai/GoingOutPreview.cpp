/*
 * Estimates by counting whether a hand can be played down to its last card. The hand and the table
 * melds are only read, while running counts of cards and wild cards shrink as melds are laid in
 * thought. Naturals go first, then pairs with a wild card, then canastas, then leftover wild
 * cards, and each step depends on the counts left by the one before.
 */
#include "game/ai/GoingOutPreview.h"

#include "game/ai/AIController.h"
#include "game/cards/MeldUtils.h"

namespace Canasta
{
namespace
{

using MeldUtils::COUNT_FOR_CANASTA;
using MeldUtils::MaximumWildCards;

struct MeldPreview
{
    int size = 0;
    int wilds = 0;

    void Add(const Meld& meld)
    {
        size += meld.Count();
        wilds += MeldUtils::GetWildCardsCount(meld.Cards);
    }

    int RoomForWilds() const
    {
        // Naturals must stay in the majority. A meld of four with one wild card has three
        // naturals, so 3 - 1 - 1 = 1 more fits, if the overall limit allows it.
        const int naturals = size - wilds;
        return std::max(0, std::min(MaximumWildCards - wilds, naturals - wilds - 1));
    }
};

// Plays the hand in thought, by counts alone.
class GoingOutPreview
{
public:
    GoingOutPreview(const PerRank<Meld>& hand, const Team& team)
        : _hand(hand), _team(team), _wilds(hand[Rank::Joker].Count() + hand[Rank::Two].Count()),
          _canastaLocked(team.canastaLocked)
    {
        for (const Meld& meld : hand)
            _cards += meld.Count();
    }

    // Uses up the counters, so one object can answer only once. More wild cards than the natural
    // melds can hold end the search at once.
    bool GoesOut()
    {
        if (_wilds > LayNaturals())
            return false;
        // What remains besides the wild cards is at most one natural, and the wild cards have
        // room.
        if (_cards - _wilds < 2 && !_canastaLocked)
            return true;
        if (_wilds == 0)
            return false;

        LayPairsWithWilds();
        CompleteCanastas();
        SpendRemainingWilds();
        return !_canastaLocked && _cards < 2;
    }

private:
    // Answers how many wild cards the melds have room for.
    int LayNaturals()
    {
        int room = 0;
        for (const Rank rank : NaturalRanks)
        {
            const Meld& onTable = _team.MeldsOnTable[rank];
            // A rank on the table takes even a single card, while a new one needs a full meld of
            // naturals.
            if (!onTable.HasCards() && _hand[rank].Count() < MeldUtils::MinimumCards)
                continue;
            _melds[rank].Add(onTable);
            _melds[rank].Add(_hand[rank]);
            _cards -= _hand[rank].Count();
            room += _melds[rank].RoomForWilds();
            // One meld of canasta size clears the lock, and later ranks cannot set it again.
            _canastaLocked &= _melds[rank].size < COUNT_FOR_CANASTA;
        }
        return room;
    }

    void LayPairsWithWilds()
    {
        for (const Rank rank : CanastaRanks)
            if (_wilds > 0 && _hand[rank].Count() == 2 && _melds[rank].size == 0)
            {
                _melds[rank] = {.size = 3, .wilds = 1};
                _cards -= 2;
                SpendWilds(1);
            }
    }

    void CompleteCanastas()
    {
        std::vector<MeldPreview> largestFirst;
        for (const Rank rank : CanastaRanks)
            largestFirst.push_back(_melds[rank]);
        std::ranges::stable_sort(largestFirst, std::greater(), &MeldPreview::size);

        for (const MeldPreview& meld : largestFirst)
        {
            const int needed = COUNT_FOR_CANASTA - meld.size;
            if (needed <= 0 || meld.wilds + needed > MaximumWildCards)
                continue;
            // The melds are sorted by size, so the ones that follow need at least as many wild
            // cards and the search can end.
            if (_wilds < needed)
                return;
            _canastaLocked = false;
            SpendWilds(needed);
        }
    }

    void SpendRemainingWilds()
    {
        for (const Rank rank : CanastaRanks)
            if (_wilds > 0 && _melds[rank].wilds <= _melds[rank].size / 2)
                SpendWilds(1);
    }

    void SpendWilds(int count)
    {
        _cards -= count;
        _wilds -= count;
    }

    const PerRank<Meld>& _hand;
    const Team& _team;
    PerRank<MeldPreview> _melds{};
    /// Still in the hand, the wild cards among them.
    int _cards = 0;
    // These are also included in `_cards`, which is why SpendWilds lowers both.
    int _wilds;
    bool _canastaLocked;
};

} // namespace

bool ForeseesGoingOut(const PerRank<Meld>& meldsOnHand, const Team& team)
{
    return GoingOutPreview(meldsOnHand, team).GoesOut();
}

} // namespace Canasta
