/*
 * Gives a card its name and sprite, and passes changes of input and highlight on to the sprite,
 * while the tutorial can veto the end of a highlight. It also records which meld a card joined and
 * writes lists of cards as codes.
 */
#include "game/cards/CardView.h"

#include "engine/text/Names.h"
#include "game/presentation/Presentation.h"
#include "game/presentation/TableViews.h"

namespace Canasta
{

void CardView::Setup(Rank rank, Suit suit, ITable& table)
{
    _name = {rank, suit};
    _sprite = table.CreateCardSprite(*this);
    // Follows the creation of the sprite, so that the sprite's input is switched off along with
    // the flag.
    SetInteractable(false);
}

std::string CardView::GetFullName() const
{
    const std::string rank = Engine::EnumName(GetRank());
    return GetRank() == Rank::Joker ? rank : rank + " " + Engine::EnumName(GetSuit());
}

void CardView::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    if (_sprite)
        _sprite->EnableInput(interactable);
}

void CardView::SetHighlight(bool highlighted)
{
    // Only switching off is refused; a highlight can be switched on at any step.
    if (!highlighted && IsAskedForByTutorial())
        return;
    _isHighlighted = highlighted;
    if (_sprite)
        _sprite->ShowHighlight(highlighted);
}

bool CardView::IsAskedForByTutorial() const
{
    switch (GetRank())
    {
    case Rank::Eight: return Presentation::Tutorial().IsAt(TutorialState::first_selectEights);
    case Rank::Joker: return Presentation::Tutorial().IsAt(TutorialState::first_selectJoker);
    case Rank::Nine: return Presentation::Tutorial().IsAt(TutorialState::second_selectNines);
    default: return false;
    }
}

void CardView::OnBeMelded(Meld& meld, bool meldingOnTable)
{
    CurrentMeld = &meld;
    // Once set, this stays set, even if the card later joins a meld in a hand.
    isMeldedOnTable |= meldingOnTable;
}

std::string GetCardsCode(CardSpan cards)
{
    std::string codes;
    for (const CardView* card : cards)
    {
        if (!codes.empty())
            codes += CardSeparator;
        codes += card->GetShortName();
    }
    return codes;
}

} // namespace Canasta
