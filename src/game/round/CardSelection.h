#pragma once

#include "game/cards/CardView.h"

namespace Canasta
{

/// The cards that the human has picked: those of one natural rank and any wild cards, the wild ones first.
class CardSelection
{
public:
    const CardList& GetCards() const { return _cards; }

    /// Toggles the card. One of another natural rank takes the place of the whole selection.
    void UpdateCurrentSelection(CardView& card);
    /// Toggles the card whatever its rank. In the tutorial a selected card stays selected.
    void UpdateCardSelection(CardView& card);
    /// The cards that the tutorial's present step asks for stay.
    void Clear();

private:
    void AdvanceTutorial() const;

    CardList _cards;
};

} // namespace Canasta
