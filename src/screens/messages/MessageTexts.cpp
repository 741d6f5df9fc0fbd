/*
 * Finds the localized words for a refused play or a tutorial step. A rule's key is built from its
 * enumerator's name and comes with an English fallback, while a tutorial key is looked up in a
 * table and has none. A value without an entry gives nullopt, on which MessageOkPopup keeps the
 * text it had.
 */
#include "screens/messages/MessageTexts.h"

#include "Tessel/localization/LocalizationController.h"

#include <fmt/format.h>

namespace Canasta::MessageTexts
{
namespace
{

namespace Localization = Tessel::LocalizationController;

// clang-format off
const char* FallbackOf(MessageOK rule)
{
    using enum MessageOK;
    switch (rule)
    {
    case CanastaLocked: return "You need at least one Canasta before going out";
    case BlackTrees: return "You can only meld black Trees when going out";
    case DiscardBlocked: return "Cannot buy from discard pile when deuces, jokers or black trees are on top of it";
    // Two natural cards with three wild ones break this rule. Four with four pass it but exceed
    // the maximum of three wild cards, and one with one falls short of both minimums below.
    case InvalidMeld_NumberOfWilds1: return "Melds Cannot Have more wild Cards than natural cards in order to be valid";
    case InvalidMeld_NumberOfWilds2: return "Melds can have a maximum of 3 wild cards in order to be valid";
    case InvalidMeld_NumberOfWilds3: return "Melds need a minimum of 2 natural cards in order to be valid";
    case InvalidMeld_NumberOfCards: return "Melds need a minimum of 3 total cards in order to be valid";
    case InvalidMeld_InadequateRank: return "Card Ranks do not match";
    case DiscardFrozen_CannotMeldIntoExisting:
        return "Discard pile is frozen, it is not possible add a card from the discard pile directly into an existing meld";
    case DiscardFrozen_NewMeldNeedsToBeNatural:
        return "Discard pile is frozen, the creation of a fully natural meld is needed in order to use it";
    case DiscardFrozen_StartingPlayLocked:
        // The two literals join into one string, so the space before the closing quote keeps the
        // words apart.
        return "Discard pile is frozen as your team has not yet met the minimum point to start melding, "
               "the creation of a fully natural meld is needed in order to use it";
    case StartTurnByBuying: return "You should start your turn by drawing either from stock or discard";
    case CannotSave:
        return "Your game cannot be saved right now. Play goes on, and the game will be saved again as soon as it can.";
    // Null tells Of to look up nothing. A new rule without a case here therefore has no message,
    // even if a translation exists for its key.
    default: return nullptr;
    }
}

// The keys are written out because many do not follow from the step's name: first_playMeld uses
// Tutorial_playMeld, and first_addMeld uses Tutorial_addCard. A new step needs its own line here
// to have any text.
const char* KeyOf(TutorialState step)
{
    using enum TutorialState;
    switch (step)
    {
    case opening:              return "Tutorial_Opening";
    case first_pickDeck:       return "Tutorial_first_pickDeck";
    case first_selectEights:   return "Tutorial_first_selectEights";
    case first_playMeld:       return "Tutorial_playMeld";
    case first_selectJoker:    return "Tutorial_first_selectJoker";
    case first_addMeld:        return "Tutorial_addCard";
    case first_tapAnywhere:    return "Tutorial_first_tapAnywhere";
    case first_selectQueen:    return "Tutorial_first_selectQueen";
    case first_discard:        return "Tutorial_first_discard";
    case second_selectDiscard: return "Tutorial_selectDiscardPile";
    case second_selectNines:   return "Tutorial_second_selectNines";
    case second_playMeld:      return "Tutorial_playMeldTroughDiscard";
    case second_selectJack:    return "Tutorial_second_selectJack";
    case second_discard:       return "Tutorial_second_discard";
    case third_pickDeck:       return "Tutorial_third_pickDeck";
    case third_selectNine:     return "Tutorial_third_selectNine";
    case third_formCanasta:    return "Tutorial_third_formCanasta";
    case finish:               return "Tutorial_finish";
    default:                   return nullptr;
    }
}
// clang-format on

} // namespace

std::optional<std::string> Of(MessageOK rule, int value1, int value2)
{
    // Handled before the table, which has no case for this rule and would yield no message. It is
    // the one rule that uses the two values: 45 and 50 give "Play value of 45 did not reach the
    // starting minimum of 50". They are also passed on separately for the translated text.
    if (rule == MessageOK::StartingMinimum)
    {
        const auto fallback = fmt::format("Play value of {} did not reach the starting minimum of {}", value1, value2);
        return Localization::Get("MessageOK_StartingMinimum", fallback, {value1, value2});
    }
    const char* fallback = FallbackOf(rule);
    // CanastaLocked is looked up as MessageOK_CanastaLocked, so renaming an enumerator also
    // changes the key that the translations must have.
    return fallback ? std::optional(Localization::Get("MessageOK_" + Engine::EnumName(rule), fallback)) : std::nullopt;
}

std::optional<std::string> Of(TutorialState step)
{
    const char* key = KeyOf(step);
    return key ? std::optional(Localization::Get(key)) : std::nullopt;
}

} // namespace Canasta::MessageTexts
