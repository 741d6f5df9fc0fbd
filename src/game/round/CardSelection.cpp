/*
 * Collects the picked cards as plain pointers and moves the tutorial on when a pick completes a
 * step. UpdateCurrentSelection may first clear the list, then leaves the toggling to
 * UpdateCardSelection.
 */
#include "game/round/CardSelection.h"

#include "game/cards/MeldUtils.h"
#include "game/presentation/Presentation.h"

namespace Canasta
{

void CardSelection::UpdateCurrentSelection(CardView& card)
{
    const Rank selectedRank = MeldUtils::GetNaturalCardsRank(_cards);
    // With two eights picked, a queen clears them first, while a joker joins them. A wild
    // selectedRank lets any card join.
    if (!CardUtils::IsWildCard(card) && !CardUtils::IsWildCard(selectedRank) && card.GetRank() != selectedRank)
        Clear();
    UpdateCardSelection(card);
}

void CardSelection::UpdateCardSelection(CardView& card)
{
    if (!Contains(_cards, &card))
    {
        card.SetHighlight(true);
        // Picking nine, joker, nine gives joker, nine, nine.
        _cards.insert(CardUtils::IsWildCard(card) ? _cards.begin() : _cards.end(), &card);
        AdvanceTutorial();
    }
    else if (!Presentation::Tutorial().IsRunning())
    {
        card.SetHighlight(false);
        std::erase(_cards, &card);
    }
}

void CardSelection::Clear()
{
    for (CardView* card : _cards)
        card->SetHighlight(false);
    std::erase_if(_cards, std::not_fn(&CardView::IsAskedForByTutorial));
}

void CardSelection::AdvanceTutorial() const
{
    ITutorial& tutorial = Presentation::Tutorial();
    // Counted after the insertion, so the third card itself completes the step. AdvanceFrom
    // ignores picks made in other steps.
    if (_cards.size() == 3)
    {
        tutorial.AdvanceFrom(TutorialState::first_selectEights);
        tutorial.AdvanceFrom(TutorialState::second_selectNines);
    }
    else if (_cards.size() == 1)
    {
        switch (_cards.front()->GetRank())
        {
        case Rank::Joker: return tutorial.AdvanceFrom(TutorialState::first_selectJoker);
        case Rank::Queen: return tutorial.AdvanceFrom(TutorialState::first_selectQueen);
        case Rank::Jack: return tutorial.AdvanceFrom(TutorialState::second_selectJack);
        case Rank::Nine: return tutorial.AdvanceFrom(TutorialState::third_selectNine);
        default: return;
        }
    }
}

} // namespace Canasta
