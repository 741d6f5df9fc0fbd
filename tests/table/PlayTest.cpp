/*
 * Plays the live table through touches, drags and direct calls, then checks both where the sprites
 * stand and what the model holds. The fixture's tests resume a fixed position against computers
 * with tiny hands, act, and look at the result, for the most part once the table has settled.
 * ExpectTableMatchesModel compares the whole table with the model and needs a table at rest, since
 * it looks at holders, scales and sort orders. The last test deals new games and lets
 * ImpatientPlayer act at random between frames, and makes that comparison whenever the game waits
 * for the human again.
 */
#include "game/cards/CardUtils.h"
#include "game/players/HumanController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "support/Ui.h"
#include "support/app/TableRun.h"
#include "table/board/BoardViewDeviceFitter.h"
#include "table/sound/Clips.h"

#include <gmock/gmock.h>

#include <random>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using namespace testing;

BoardViewDeviceFitter& Board()
{
    return BoardViewDeviceFitter::Live();
}

CardList Column(Rank rank)
{
    return Board().GetHumanHand().GetCardsOfRank(rank);
}

Pose PoseOf(const CardView* card)
{
    return SpriteOf(*card).GetObject().GetLocalPose();
}

Vec2 PlaceOf(const Component& holder)
{
    return holder.GetObject().GetWorldPose().position;
}

Team& Us()
{
    return RoundController::Live().GetTeam(TeamId::Us);
}

MeldSlotView& SlotOf(const Meld& meld)
{
    return dynamic_cast<MeldSlotView&>(*meld.MeldSlotView);
}

// Searches the whole scene by picture path instead of asking the slots, so a marker left behind by
// a meld that is gone is found too.
std::vector<std::string> CanastaMarkers()
{
    std::vector<std::string> pictures;
    for (const Renderer* renderer : Scenes().FindAll<Renderer>())
        if (const auto* sprite = std::get_if<Sprite>(&renderer->GetContent());
            sprite && sprite->picture.starts_with("table/canasta"))
            pictures.push_back(sprite->picture);
    return pictures;
}

// Compares the cards without regard to order, by pointer, so two cards of the same rank and suit
// are not taken for each other. Then each sprite must have arrived: held by and parented to this
// holder, turned the way the holder shows its cards, in its final sort order and at full size.
void ExpectShownIn(const CardHolder& holder, const CardList& shown, const CardList& model)
{
    SCOPED_TRACE(holder.GetObject().GetName());
    EXPECT_THAT(shown, UnorderedElementsAreArray(model)) << GetCardsCode(shown) << " for " << GetCardsCode(model);
    for (const CardView* card : model)
    {
        const CardSprite& sprite = SpriteOf(*card);
        EXPECT_EQ(sprite.GetCurrentHolder(), &holder);
        EXPECT_EQ(sprite.GetObject().GetParent(), &holder.GetObject());
        EXPECT_EQ(sprite.IsFacingDown(), !holder.SetFaceUp());
        EXPECT_EQ(sprite.GetCurrentSortOrder(), sprite.GetDesiredSortOrder());
        EXPECT_NEAR(PoseOf(card).scale.x, 1, 1e-3f);
    }
}

std::string StockCounter()
{
    for (const SceneObject* child : Board().GetStockPile().GetObject().GetChildren())
        if (const auto* counter = child->Get<Renderer>(); child->GetName() == "Counter" && counter->IsVisible())
            return std::get<Label>(counter->GetContent()).text;
    // A missing or hidden counter reads as "0", which is what an empty stock has to match.
    return "0";
}

void ExpectTableMatchesModel()
{
    EXPECT_EQ(StockCounter(), std::to_string(CardsController::GetStockCardCount()));
    const auto expectIn = [](const CardHolder& holder, const CardList& model) {
        ExpectShownIn(holder, holder.GetCurrentCards(), model);
    };
    expectIn(Board().GetStockPile(), CardsController::Live().GetStockPileCards());
    expectIn(Board().GetDiscardPile(), CardsController::GetDiscardPileController().GetDiscardPileCards());

    // The first player is left out because the human's holder lists only the front card of each
    // column. That hand is gathered from its columns below.
    for (const PlayerController* player : RoundController::GetPlayers() | std::views::drop(1))
        expectIn(Board().GetHand(player->seat), player->CardsInHand);
    CardList inColumns;
    for (const Rank rank : AllRanks)
        for (CardView* card : Column(rank))
        {
            inColumns.push_back(card);
            // The cards of a column may differ in height but must share the x of the front card.
            EXPECT_NEAR(PoseOf(card).position.x, PoseOf(Column(rank).front()).position.x, 1e-3f);
        }
    ExpectShownIn(Board().GetHumanHand(), inColumns, CardsController::Live().GetHumanController()->CardsInHand);

    std::size_t canastas = 0;
    for (const TeamId id : BothTeams)
    {
        const Team& team = RoundController::Live().GetTeam(id);
        // The red threes are compared even when there are none, so a card left in their slot shows
        // up. Melds without cards are skipped.
        expectIn(SlotOf(team.RedThrees), team.RedThrees.Cards);
        for (const Meld& meld : team.MeldsOnTable | std::views::filter(&Meld::HasCards))
        {
            expectIn(SlotOf(meld), meld.Cards);
            canastas += meld.IsCanasta();
        }
    }
    // One marker for each canasta of both sides together: with two canastas on the table, three
    // markers fail as surely as one.
    EXPECT_THAT(CanastaMarkers(), SizeIs(canastas));
}

struct Play : Test
{
    Testing::TableRun run{Testing::Phone};

    /// Against computers that hold next to nothing.
    void Resume(std::string hand, Testing::TableRun::Position position = {}, const Engine::Action& prepare = {})
    {
        // Replaces whatever hands the position brought along; its melds, discards and other
        // settings stay.
        position.hands = {std::move(hand), "4D|5D", "4S|5S", "6D|6S"};
        ASSERT_TRUE(run.Resume(position, prepare));
        // Forgets the sounds of the resuming itself, so that Heard counts from the test's first
        // action.
        run.Speaker->Played.clear();
    }

    /// As a player does: the front card, and then the others once they have fanned out.
    void Select(Rank rank)
    {
        // The corner is worked out afresh for each card, after the touch before it has settled,
        // because the first touch may fan the column out and move the rest.
        for (const CardView* card : Column(rank))
            TouchAndWait(Testing::TableRun::CornerOf(*card));
    }

    void TouchAndWait(Vec2 point)
    {
        run.Touch(point);
        ASSERT_TRUE(run.Settle());
    }

    // A spot 0.3 in from the right edge of our zone and 0.3 up from its bottom. Positions that use
    // it must leave that corner free of melds.
    static Vec2 BareMeldArea()
    {
        return {Board().GetPlan().meldsUs.Right() - 0.3f, Board().GetPlan().meldsUs.y + 0.3f};
    }

    // Matches the beginning of the clip's path, so "sounds/card" counts every clip whose path
    // starts that way.
    long Heard(std::string_view clip) const
    {
        return std::ranges::count_if(run.Speaker->Played,
                                     [&](const auto& sound) { return sound.clip.starts_with(clip); });
    }
};

TEST_F(Play, ADrawnCardTurnsOverHalfWayWithOneSound)
{
    Resume("7H|7S|KD");
    const CardView& top = *CardsController::Live().GetTopStockCard(false);
    const CardSprite& sprite = SpriteOf(top);
    run.Touch(top);
    // The clock starts when the card begins to move, not at the touch, so the delay between the
    // two does not blur the times below.
    ASSERT_TRUE(run.RunUntil([&] { return sprite.Animator().IsMovingAcrossTheBoard(); }, 0.1s));
    const double start = Time().Now();

    ASSERT_TRUE(run.RunUntil([&] { return !sprite.IsFacingDown(); }));
    EXPECT_NEAR(Time().Now() - start, 0.25, 0.02);
    // At 0.25 s, half of the 0.5 s flight, the card shows its face but still belongs to the stock.
    // The hand becomes its holder only on arrival.
    EXPECT_EQ(sprite.GetCurrentHolder(), &Board().GetStockPile());
    ASSERT_TRUE(run.RunUntil([&] { return sprite.GetCurrentHolder() == &Board().GetHumanHand(); }));
    EXPECT_NEAR(Time().Now() - start, 0.5, 0.02);
    EXPECT_EQ(Heard("sounds/card"), 1);
}

TEST_F(Play, TheFreezingCardLiesAcrossThePileAndSlidesOutAsItGrows)
{
    for (const auto& [discards, x] : {std::pair{"7C|8C|9C|2C", 0.2f}, {"7C|8C|9C|2C|TC|JC|QC|KC|AC|TH|JH", 0.22775f}})
    {
        Resume("7H|KD", {.discards = discards});
        // Index 3 is the 2C in both piles: the top card of four, then one with seven cards above
        // it. Its x grows from 0.2 to 0.22775, while its rotation and sort order stay the same.
        const CardView* wild = Board().GetDiscardPile().GetCurrentCards().at(3);
        EXPECT_NEAR(PoseOf(wild).position.x, x, 1e-5f);
        EXPECT_EQ(PoseOf(wild).rotation.z, -90);
        EXPECT_EQ(SpriteOf(*wild).GetCurrentSortOrder(), 2040);
    }
}

TEST_F(Play, TheHandHasAColumnForEachRankInEveryLayout)
{
    using enum PlayerHandLayout;
    for (const auto& [layout, rise] :
         {std::pair{SameHeight, 0.52f}, {DifferentHeightSqueezed, 0.26f}, {CardHeight, 0.6f}})
    {
        Resume("AH|7S|KD|2C|7H|Joker", {}, [wanted = layout] { Configs::Preferences().playerHandLayout = wanted; });
        const CardList heads = Board().GetHumanHand().GetCurrentCards();
        // Six cards make five columns, as the two sevens share one. Jokers and twos stand to the
        // left of the natural ranks, and aces come last.
        EXPECT_EQ(GetCardsCode(heads), "Joker|2C|7S|KD|AH");
        EXPECT_TRUE(std::ranges::is_sorted(heads, {}, [](auto* card) { return PoseOf(card).position.x; }));

        const CardList sevens = Column(Rank::Seven);
        // The second card of a column stands higher than the front card by the layout's rise and
        // is drawn behind it, so that its top edge shows.
        EXPECT_NEAR(PoseOf(sevens[1]).position.y - PoseOf(sevens[0]).position.y, rise, 1e-5f);
        EXPECT_LT(SpriteOf(*sevens[1]).GetCurrentSortOrder(), SpriteOf(*sevens[0]).GetCurrentSortOrder());
    }
}

TEST_F(Play, AWildColumnFansOutBesideANaturalOneAndTheBareTableFoldsBoth)
{
    Resume("2C|2H|7S|7H|9S|9H", {},
           [] { Configs::Preferences().playerHandLayout = PlayerHandLayout::DifferentHeight; });
    // Counts a column as fanned out when its rearmost card stands at a height of 0.3 or more. The
    // ranks come in the order of this list and not of the taps, hence Two before Seven below
    // although the seven is tapped first.
    const auto fannedOut = [] {
        std::vector<Rank> ranks{Rank::Two, Rank::Seven, Rank::Nine};
        std::erase_if(ranks, [](Rank rank) { return PoseOf(Column(rank).back()).position.y < 0.3f; });
        return ranks;
    };
    for (const Rank rank : {Rank::Seven, Rank::Two})
        TouchAndWait(run.CornerOf(*Column(rank).front()));
    EXPECT_THAT(fannedOut(), ElementsAre(Rank::Two, Rank::Seven));
    TouchAndWait(run.CornerOf(*Column(Rank::Nine).front()));
    EXPECT_THAT(fannedOut(), ElementsAre(Rank::Nine));
    // Neither side has melds here, so the middle of the rivals' zone serves as bare table.
    TouchAndWait(Board().GetPlan().meldsThem.Centre());
    EXPECT_THAT(fannedOut(), IsEmpty());
}

TEST_F(Play, ADragInTheWindowSelectsAColumnUpToTheFinger)
{
    run.WithWindow = true;
    Resume("7S|7H|7D|7C|KD", {.hasDrawn = true});
    Testing::Ui ui(run);
    const CardList sevens = Column(Rank::Seven);
    ui.Press(ui.PointOf(run.CornerOf(*sevens[0])));
    ASSERT_TRUE(run.Settle());
    // The finger's goal is worked out only after the press has settled, when the column has taken
    // its new shape. The drag ends on the third of four sevens, so the 7C stays out of the
    // selection.
    ui.Move(ui.PointOf(run.CornerOf(*sevens[2])));
    ui.Release(ui.PointOf(run.CornerOf(*sevens[2])));
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(GetCardsCode(CardsController::Live().GetCurrentCardSelection()), "7S|7H|7D");
    EXPECT_FALSE(CardsController::Live().IsDragging());
}

// A column that was fanned out for a selection folds back into the layout of the hand, in which each column's top
// card stands level with the others, whatever came of the selection. In the CardHeight layout a column never fans
// out, so there the selection moves no card at all.
TEST_F(Play, CardsThatAreNoLongerSelectedGoBackToTheirColumnsPlaces)
{
    using enum PlayerHandLayout;
    // Lists the cards by rank and then by their order in the column. The hand holds two 9S, so the
    // lists are compared index by index, not by name.
    const auto places = [] {
        std::vector<std::pair<std::string, Vec2>> cards;
        for (const Rank rank : AllRanks)
            for (const CardView* card : Column(rank))
                cards.emplace_back(card->GetShortName(), PoseOf(card).position);
        return cards;
    };
    for (const PlayerHandLayout layout : {SameHeight, DifferentHeight, CardHeight})
        for (const auto& [rank, target] : {std::pair{Rank::Four, "the bare meld area"},
                                           {Rank::Four, "the rivals' melds"},
                                           {Rank::Nine, "the rivals' melds"},
                                           {Rank::Seven, "the rivals' melds"}})
        {
            SCOPED_TRACE(fmt::format("{} in {} on {}", EnumName(rank), EnumName(layout), target));
            Resume("4H|4C|7S|7H|7D|7C|9S|9H|9D|9C|9S|KD", {.hasDrawn = true},
                   [layout] { Configs::Preferences().playerHandLayout = layout; });
            const auto before = places();

            Select(rank);
            EXPECT_THAT(CardsController::Live().GetCurrentCardSelection(), SizeIs(Column(rank).size()));
            EXPECT_TRUE(layout != CardHeight || places() == before) << "a column fanned out";
            // A refusal clears the selection, and a tap beside the hand only folds its columns back.
            const bool refused = std::string_view(target) == "the bare meld area";
            TouchAndWait(refused ? BareMeldArea() : Board().GetPlan().meldsThem.Centre());
            // For example, the two fours end with 0 selected after the bare meld area, while the
            // five nines are still 5 after a tap on the rivals' zone.
            EXPECT_THAT(CardsController::Live().GetCurrentCardSelection(), SizeIs(refused ? 0 : Column(rank).size()));

            const auto after = places();
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i)
            {
                EXPECT_EQ(after[i].first, before[i].first);
                EXPECT_NEAR(after[i].second.x, before[i].second.x, 1e-4f) << after[i].first;
                EXPECT_NEAR(after[i].second.y, before[i].second.y, 1e-4f) << after[i].first << " of " << i;
            }
        }
}

TEST_F(Play, TakingThePileLeavesNoCardOnIt)
{
    Resume("KS|KH|9C|8C", {.melds{{{{"AH|AS|AD"}, {}}}}, .discards = "2S|3H|KD"});
    // The touch on the pile and the two kings from the hand together claim the KD on top. The rest
    // of the pile then splits up: the 2S joins the hand and the 3H goes to our red threes.
    TouchAndWait(PlaceOf(Board().GetDiscardPile()));
    Select(Rank::King);
    TouchAndWait(BareMeldArea());

    EXPECT_EQ(GetCardsCode(Column(Rank::Two)), "2S");
    EXPECT_EQ(GetCardsCode(SlotOf(Us().RedThrees).GetCurrentCards()), "3H");
    EXPECT_THAT(Board().GetDiscardPile().GetCurrentCards(), IsEmpty());
    EXPECT_LT(PlaceOf(SlotOf(Us().RedThrees)).x, PlaceOf(SlotOf(Us().MeldsOnTable[Rank::King])).x);
    EXPECT_LT(PlaceOf(SlotOf(Us().MeldsOnTable[Rank::King])).x, PlaceOf(SlotOf(Us().MeldsOnTable[Rank::Ace])).x);
    ExpectTableMatchesModel();
}

TEST_F(Play, TheSeventhCardBringsTheMarkerOnceAndAWildCardChangesIt)
{
    Resume("8H|2C|Joker|9C|KC", {.melds{{{{"8H|8S|8D|8C|8S|8D"}, {}}}}, .hasDrawn = true});
    const MeldSlotView& slot = SlotOf(Us().MeldsOnTable[Rank::Eight]);
    for (const auto& [rank, marker] : {std::pair{Rank::Eight, "natural"}, {Rank::Two, "mixed"}, {Rank::Joker, "mixed"}})
    {
        Select(rank);
        // Lays the selected card on the meld by touching its last shown card, looked up anew each
        // round because the meld has grown. The six eights become seven with the 8H, a natural
        // canasta, and the 2C then makes it mixed.
        TouchAndWait(run.CornerOf(*slot.GetCurrentCards().back()));
        // A list of one matcher also demands exactly one marker, so the natural one must be gone
        // when the mixed one appears.
        EXPECT_THAT(CanastaMarkers(), ElementsAre(HasSubstr(marker)));
        EXPECT_EQ(slot.GetCanastaIndicator()->GetObject().GetParent(),
                  &SpriteOf(*slot.GetCurrentCards().back()).GetObject());
    }
    EXPECT_THAT(GetCardsCode(slot.GetCurrentCards()), StartsWith("Joker|2C|8H"));
    EXPECT_EQ(Heard(Clips::CanastaMade.GetPath()), 1);
}

// However short its room, a long meld closes up within it, canasta or not, and no card lies above the one before.
TEST_F(Play, ALongMeldStaysWithinItsRoomAndNeverRunsUpward)
{
    Resume("4H|4S", {.melds{{{{"KH|KS|KD|KC|KH|KS|2D|2C|Joker", "QH|QS|QD|QC|QH|2S"}, {}}}}});
    // Nine kings and wild cards make a canasta, six queens and a two do not, so both kinds are
    // covered.
    for (const Rank rank : {Rank::King, Rank::Queen})
    {
        MeldSlotView& slot = SlotOf(Us().MeldsOnTable[rank]);
        for (const float room : {2.0f, 0.5f, 0.05f, 0.0f, -0.4f})
        {
            slot.gaps.longest = room;
            float distance = 0;
            for (std::size_t i = 0; i < slot.GetCurrentCards().size(); ++i)
            {
                // Cards run downward, so the negated y is the depth below the slot. It may stay
                // equal from card to card but never shrink.
                EXPECT_GE(-slot.GetCardPositionInMeld(i).y, distance) << "room " << room << ", card " << i;
                distance = -slot.GetCardPositionInMeld(i).y;
            }
            // A room of 0.5 lets the last card lie at most 0.5 deep. A room of -0.4 counts as 0,
            // which puts all the cards on one spot.
            EXPECT_LE(distance, std::max(room, 0.0f) + 1e-5f) << EnumName(rank) << ", room " << room;
        }
    }
}

TEST_F(Play, AnUndoneCanastaLeavesNoMarkerAndCanBeLaidAgain)
{
    Resume("8H|8S|8D|8C|8H|8S|8D|9C|KC", {.hasDrawn = true});
    // The second round lays the same seven cards again, so anything that the first canasta or its
    // undoing left behind would spoil the counts.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Select(Rank::Eight);
        TouchAndWait(BareMeldArea());
        EXPECT_THAT(CanastaMarkers(), SizeIs(1));
        CardsController::UndoLastHumanMove();
        ASSERT_TRUE(run.Settle());
        EXPECT_THAT(Column(Rank::Eight), SizeIs(7));
        ExpectTableMatchesModel();
    }
}

TEST_F(Play, TheTutorialsMarksComeAndGo)
{
    run.WithWindow = true;
    Resume("9C|9H|KC", {.melds{{{{"8H|8S|8D"}, {}}}}, .hasDrawn = true});
    MeldSlotView& slot = SlotOf(Us().MeldsOnTable[Rank::Eight]);
    TeamMeldView& melds = Board().GetMeldArea(TeamId::Us);
    const auto shown = [] { return Scenes().FindAll<Renderer>().size(); };
    const std::size_t without = shown();

    // This request has to come before the loop: the slot ignores its first one, and the loop's
    // count of 10 includes the slot's mark.
    slot.SetTutorialHighlight(true);
    EXPECT_EQ(shown(), without) << "a fresh slot swallows the first request";
    for (const bool on : {true, false})
    {
        for (ITutorialSelector* marked :
             std::array<ITutorialSelector*, 4>{&slot, &melds, &Board().GetStockPile(), &Board().GetDiscardPile()})
            marked->SetTutorialHighlight(on);
        melds.SetPointsHighlight(on);
        SpriteOf(*Column(Rank::King).front()).SetTutorialHighlight(on, 0);
        EXPECT_EQ(shown(), without + (on ? 10 : 0));
        if (on)
            Testing::Ui(run).SaveScreenshot("tutorial-marks");
    }
}

/// Somebody who never waits for a card to land.
class ImpatientPlayer
{
public:
    // Keeps a reference to the run, which must outlive the player.
    ImpatientPlayer(Testing::TableRun& run, unsigned seed) : _run(run), _chance(seed) {}

    // Acts whatever the state of the game, so many actions may come to nothing. Hand and melds are
    // copied first, as the actions themselves can change them. Below(7) gives 0 to 6, and 6 falls
    // to the default.
    void Act()
    {
        const CardList hand = CardsController::Live().GetHumanController()->CardsInHand;
        const CardList melded = Us().GetMeldedCards();
        switch (Below(7))
        {
        case 0: return Touch(Board().GetStockPile().GetCurrentCards());
        case 1: return _run.Touch(PlaceOf(Board().GetDiscardPile()));
        case 2: return CardsController::UndoLastHumanMove();
        case 3: return Touch(melded);
        case 4: return Touch(hand);
        case 5: return DiscardAny(hand);
        default: return MeldAny(hand);
        }
    }

    // Gives 0 to limit - 1, and limit must not be 0, so callers check for empty lists first. The
    // standard fixes the numbers of mt19937 for a seed, and a plain remainder keeps them the same
    // everywhere, which uniform_int_distribution does not promise.
    int Below(std::size_t limit) { return static_cast<int>(_chance() % limit); }

private:
    void Touch(const CardList& cards)
    {
        if (!cards.empty())
            _run.Touch(*cards[Below(cards.size())]);
    }

    void DiscardAny(const CardList& hand)
    {
        CardsController::Live().ClearSelection();
        Touch(hand);
        _run.Touch(PlaceOf(Board().GetDiscardPile()));
    }

    // Selects through the controller instead of by touch, so a meld is tried even while its cards
    // are still moving.
    void MeldAny(const CardList& hand)
    {
        CardsController& input = CardsController::Live();
        input.ClearSelection();
        CardView* top = input.GetTopOfDiscardPile();
        // In the draw state with a card on the pile, the attempt is to take the pile, and the top
        // card sets the rank. Otherwise a random card of the hand does.
        const bool buys = top && PlayerStateManager::CurrentGameState() == TurnState::Draw;
        if (hand.empty())
            return;
        const Rank rank = (buys ? top : hand[Below(hand.size())])->GetRank();
        if (buys)
            input.OnSelectCard(*top);
        // With a KD on top, this picks every king in the hand and each wild card with an even
        // chance.
        for (CardView* card : hand)
            if (card->GetRank() == rank || (CardUtils::IsWildCard(*card) && Below(2) == 0))
                input.OnSelectCard(*card);
        input.OnSelectMeld(nullptr);
    }

    Testing::TableRun& _run;
    std::mt19937 _chance;
};

TEST(Impatience, NeverLeavesACardWhereTheModelDoesNotHaveIt)
{
    int positionsWithMelds = 0;
    // Odd seeds play on the phone and even ones on the tablet. A failure stops the loops, so the
    // trace names the seed to repeat.
    for (unsigned seed = 1; seed <= 6 && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(seed);
        Testing::TableRun run(seed % 2 ? Testing::Phone : Testing::Tablet);
        run.Seed = seed;
        run.FrameLength = 0.04s;
        ASSERT_TRUE(run.DealNewGame([] { Configs::Preferences().askToGoOut = false; }));
        const Handle round = RoundController::Instance();
        const auto goesOn = [&] { return round && !RoundController::IsRoundOver(); };

        ImpatientPlayer player(run, seed);
        for (int burst = 0; burst < 25 && goesOn() && !HasFailure(); ++burst)
        {
            for (int action = 0; action < 12 && goesOn(); ++action)
            {
                player.Act();
                // Lets 0 to 4 frames pass, so some actions follow each other within the same
                // frame. The pauses come from the player's own generator and repeat with the seed.
                run.Step(player.Below(5));
            }
            // The comparison has to wait until it is the human's turn to act, or the round is
            // over, in which case it is skipped.
            ASSERT_TRUE(run.RunUntil([&] { return !goesOn() || run.IsWaitingForHuman(); }, 5min));
            if (goesOn())
            {
                ExpectTableMatchesModel();
                positionsWithMelds += Us().HasAnyMeldsOnTable();
            }
        }
    }
    // Guards against a test that passes on bare tables: of at most 6 times 25 compared positions,
    // more than 20 must have had melds of ours.
    EXPECT_GT(positionsWithMelds, 20);
}

} // namespace
} // namespace Canasta
