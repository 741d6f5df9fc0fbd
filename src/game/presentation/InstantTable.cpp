/*
 * Models the table without drawing anything. A sprite's change of holder updates at once the
 * tracked lists of the places it leaves and enters, and the card's own flags; an animated move
 * differs only in the pause it may add. Places owns the views and sprites that the getters hand
 * out, and so must live as long as they are in use.
 */
#include "game/presentation/InstantTable.h"

#include "game/cards/Meld.h"
#include "game/flow/Configs.h"
#include "game/presentation/Presentation.h"

#include <deque>

namespace Canasta
{
namespace
{

struct Stock final : IStockPileView
{
    void AdjustCardPosition() override {}
    void Force(CardSpan) override {}
    void ToggleCardCounterDisplay(bool) override {}
    void ToggleBorderHighlight(bool) override {}
};

struct Pile final : IDiscardPileView
{
    CardList cards;
    Engine::Action onClick;
    // TapDiscardPile obeys this, so a tap on a closed pile does nothing.
    bool takesInput = false;

    void SetOnClickAction(Engine::Action action) override { onClick = std::move(action); }
    void SetInteractable(bool interactable) override { takesInput = interactable; }
    void ToggleBorderHighlight(bool) override {}
    CardList GetShownCards() const override { return cards; }
};

struct Hand final : IHandView, IHumanHandView
{
    /// Only kept for the human's hand.
    CardList cards;

    void RegisterCardToBeRemoved(CardView&) override {}
    void AdjustCardPosition(bool) override {}
    void ExpandCards(Rank) override {}
    void DisableCardsExpansion() override {}

    CardList GetCardsOfRank(Rank rank) const override
    {
        return CardsWhere(cards, [rank](const CardView* card) { return card->GetRank() == rank; });
    }
};

struct Slot final : IMeldSlotView
{
    void SetReference(Meld*) override {}
};

struct MeldArea final : ITeamMeldView
{
    Slot redThrees;
    PerRank<Slot> slots;

    // Makes nothing new: the slots exist from the start and neither retracting nor resetting
    // touches them, so a returned reference stays valid as long as the table.
    IMeldSlotView& CreateNewSlot(Meld& meld, bool) override
    {
        return meld.isRedThree ? redThrees : slots[meld.GetRank()];
    }

    void CreateNewVisualElement(IMeldSlotView&) override {}
    IMeldSlotView& GetRedThreeSlot() override { return redThrees; }
    void OnLayDownRedThree() override {}
    void RetractSlot(Rank) override {}
    void Reset() override {}
};

} // namespace

class InstantTable::Sprite final : public ICardSprite
{
public:
    Sprite(CardView& card, Places& places) : _card(card), _places(places) {}

    const ICardHolder* GetHolder() const { return _holder; }

    void SetFaceUp() override {}
    void SetVisible(bool) override {}
    void SetSortOrder(float, bool, int) override {}
    void SetTutorialHighlight(bool, int) override {}
    void ShowHighlight(bool) override {}
    void EnableInput(bool) override {}
    void ChangeHolderWithoutAnimation(ICardHolder& newHolder) override;

    Engine::Routine ChangeHolder(ICardHolder& newHolder, bool, bool waitForAnimation) override
    {
        // The move is complete before the wait, which only holds up whoever awaits the routine.
        ChangeHolderWithoutAnimation(newHolder);
        if (waitForAnimation)
            co_await Configs::Preferences().AnimationWaitSeconds();
    }

private:
    CardView& _card;
    Places& _places;
    // Null until the first move.
    const ICardHolder* _holder = nullptr;
};

struct InstantTable::Places
{
    Stock stock;
    Pile pile;
    PerSeat<Hand> hands;
    PerTeam<MeldArea> meldAreas;
    // A deque, because adding at the end leaves the earlier sprites where they are, and handles to
    // them are in use.
    std::deque<Sprite> sprites;

    // Null for the stock, the melds, the other hands and a card not yet placed, for which no list
    // is kept.
    CardList* ListOf(const ICardHolder* holder)
    {
        if (holder == &pile)
            return &pile.cards;
        return holder == &hands[Seat::Bottom] ? &hands[Seat::Bottom].cards : nullptr;
    }
};

void InstantTable::Sprite::ChangeHolderWithoutAnimation(ICardHolder& newHolder)
{
    // Leaving comes before entering, so a card that moves to the holder it is on appears once, at
    // the end of the list.
    if (CardList* list = _places.ListOf(_holder))
        std::erase(*list, &_card);
    _holder = &newHolder;
    if (CardList* list = _places.ListOf(_holder))
        list->push_back(&_card);

    _card.isOnStockPile = _holder == &_places.stock;
    _card.isOnDiscardPile = _holder == &_places.pile;
    // A card on the pile takes no input, whatever it did in the hand. Outside the tutorial,
    // arrival in the bottom hand opens it; elsewhere the setting is left as it was.
    if (_card.isOnDiscardPile)
        _card.SetInteractable(false);
    else if (_holder == &_places.hands[Seat::Bottom] && !Presentation::Tutorial().IsRunning())
        _card.SetInteractable(true);
}

InstantTable::InstantTable(Pace pace) : _pace(pace), _places(std::make_unique<Places>()) {}

// Defined here because deleting Places needs its full type.
InstantTable::~InstantTable() = default;

Engine::Handle<ICardSprite> InstantTable::CreateCardSprite(CardView& card)
{
    return {_places->sprites.emplace_back(card, *_places), *this};
}

// clang-format off
IStockPileView& InstantTable::GetStockPile()          { return _places->stock; }
IDiscardPileView& InstantTable::GetDiscardPile()      { return _places->pile; }
IHandView& InstantTable::GetHand(Seat seat)           { return _places->hands[seat]; }
IHumanHandView& InstantTable::GetHumanHand()          { return _places->hands[Seat::Bottom]; }
ITeamMeldView& InstantTable::GetMeldArea(TeamId team) { return _places->meldAreas[team]; }
// clang-format on

const ICardHolder* InstantTable::HolderOf(const CardView& card)
{
    // Throws std::bad_cast for a card whose sprite is of another type.
    return dynamic_cast<const Sprite&>(card.GetSprite()).GetHolder();
}

void InstantTable::TapDiscardPile() const
{
    if (_places->pile.takesInput)
        Engine::InvokeIfSet(_places->pile.onClick);
}

} // namespace Canasta
