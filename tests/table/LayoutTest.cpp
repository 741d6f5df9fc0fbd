#include "engine/qt/PictureCache.h"
#include "engine/stage/Camera.h"
#include "game/cards/CardUtils.h"
#include "game/players/HumanController.h"
#include "game/round/RoundController.h"
#include "support/Ui.h"
#include "support/app/PlayerRun.h"
#include "table/board/BoardViewDeviceFitter.h"
#include "table/effects/Nameplate.h"
#include "table/screen/ScreenManager.h"
#include "table/themes/ThemesController.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using Testing::PlayerRun;
using Testing::TableRun;

struct Device
{
    const char* name;
    const char* profile;
    /// Its melds' zones are tall enough for a canasta of nine to keep every index in sight.
    bool fitsLongCanastas = true;
};

const Device Devices[]{
    {"phone", Testing::Phone},
    {"shortPhone", R"({"screen": {"width": 360, "height": 640}, "density": 3})", false},
    // Where the sides' titles are longest.
    {"shortPhoneInSpanish", R"({"screen": {"width": 360, "height": 640}, "density": 3, "language": "es"})", false},
    {"notchedPhone",
     R"({"base": "phone", "screen": {"width": 390, "height": 844}, "safeInsets": {"top": 47, "bottom": 24}})", false},
    {"tablet", Testing::Tablet},
    {"squareTablet", R"({"screen": {"width": 1024, "height": 768}})"}};

const std::pair<const char*, TableRun::Position> Positions[]{
    {"elevenMelds",
     {.hands{"Joker|2H|3S|5C|9C|KC", "4C|6C", "7C|8C|TC", "JC"},
      .melds{{{{"4H|4S|4D", "5H|5S|5D", "6H|6S|6D|2S", "7H|7S|7D", "8H|8S|8D|8C|2D|2C|Joker", "9H|9S|9D", "TH|TS|TD",
                "JH|JS|JD", "QH|QS|QD|QC|2H|Joker", "KH|KS|KD|KC", "AH|AS|AD"},
               {"4H|4S|4D", "5H|5S|5D|5C", "6H|6S|6D", "7H|7S|7D", "8H|8S|8D", "9H|9S|9D|9C|2D", "TH|TS|TD", "JH|JS|JD",
                "QH|QS|QD", "KH|KS|KD", "AH|AS|AD"}}}},
      .redThrees{"3H|3D", "3H"},
      .discards = "AC"}},
    {"bigHand",
     {.hands{"Joker|Joker|2H|2S|3S|3C|4H|4S|5H|5S|5D|5C|5H|6H|7H|7S|7D|8H|9H|9S|TH|TS|TD|TC|JH|QH|QS|KH|KS|AH",
             "4D|4C|6S|6D|6C|8S|8D|8C|9D|9C", "JS|JD|JC", "QD"},
      .melds{{{{"AS|AD|AC|AH|AS|AD|AC"}, {"KD|KC|KH|KS|KD|KC|2C|2S|Joker"}}}},
      .discards = "4H|4S|4D|2D|5S|5D|6H|6S|6D|7C|7H|7S|8H|8S|8D|9H|9S|9D|TH|TS|TD|JH|JS|QH|QS"}},
    {"longRows",
     {.hands{"4H|4S", "5H|5S|5D|5C|5H|5S|5D|5C|6H|6S|6D|6C|6H|6S|6D|6C|7H|7S|7D|7C|7H",
             "8H|8S|8D|8C|8H|8S|8D|8C|9H|9S|9D|9C|9H|9S|9D|9C|TH|TS|TD|TC|TH",
             "JH|JS|JD|JC|JH|JS|JD|JC|QH|QS|QD|QC|QH|QS|QD|QC|KH|KS|KD|KC|KH"}}},
    // Tall columns at both ends of the hand, which fan out to the height of the melds' zone.
    {"endColumnsOfThree", {.hands{"Joker|Joker|Joker|4C|6C|8C|TC|QC|AH|AS|AD", "5D", "7D", "9D"}}},
    {"endColumnsOfFour", {.hands{"Joker|Joker|Joker|Joker|5C|7C|9C|JC|KC|AH|AS|AD|AC", "5D", "7D", "9D"}}},
    {"endColumnsOfFive", {.hands{"2H|2S|2D|2C|2H|4C|6C|8C|TC|QC|AH|AS|AD|AC|AH", "5D", "7D", "9D"}}},
    {"twoPlayers",
     {.hands{"Joker|2H|4S|7H|7S|7D|9C|TH|QD|QS|KC", "",
             "4C|5C|6C|7C|8C|9D|TC|JC|QC|5H|5S|6H|6S|8H|8S|9H|9S|TS|TD|JH|JS", ""},
      .melds{{{{}, {"AH|AS|AD|2S", "KH|KS|KD|KH|KS|2D|Joker", "4H|4D|4H|4D|4S"}}}},
      .redThrees{"3H", ""},
      .discards = "6D|8D|JD"}},
    // As long as melds may grow, at both ends of either side's zone, where the points stand: with few melds, at their
    // largest, and with many.
    {"longestMelds",
     {.hands{"5D|9C|QC|TC", "6D", "7D", "8D"},
      .melds{
          {{{"4H|4S|4D|4C|4H|4S|4D|4C|2H|2S|Joker", "5H|5S|5D", "AH|AS|AD|AC|AH|AS|AD|AC|2D|2C|Joker"},
            {"5C|5H|5S", "JH|JS|JD|JC|JH|JS|JD|JC|2H|2S|Joker", "QH|QS|QD", "KH|KS|KD|KC|KH|KS|KD|KC|2D|2C|Joker"}}}},
      .discards = "9S"}},
    {"longestMeldsAmongMany",
     {.hands{"5D|9C|QC|TC", "6D", "7D", "8D"},
      .melds{{{{"4H|4S|4D|4C|4H|4S|4D|4C|2H|2S|Joker", "5H|5S|5D", "6H|6S|6D", "7H|7S|7D", "8H|8S|8D", "9H|9S|9D",
                "TH|TS|TD", "AH|AS|AD|AC|AH|AS|AD|AC|2D|2C|Joker"},
               {"5C|5H|5S", "6C|6H|6S", "7C|7H|7S", "8C|8H|8S", "JH|JS|JD|JC|JH|JS|JD|JC|2H|2S|Joker", "QH|QS|QD",
                "KH|KS|KD|KC|KH|KS|KD|KC|2D|2C|Joker"}}}},
      .redThrees{"3H|3D|3H", "3D"},
      .discards = "9S"}}};

Rect AreaOf(const CardView& card)
{
    const Pose pose = SpriteOf(card).GetObject().GetWorldPose();
    const Vec2 diagonal = pose.Apply(TableStyle::CardSize / 2) - pose.position;
    return Rect::Around(pose.position, Vec2{std::abs(diagonal.x), std::abs(diagonal.y)} * 2);
}

bool Encloses(Rect outer, Rect inner)
{
    const Rect lenient = Rect::Around(outer.Centre(), outer.Size() + Vec2{0.01f, 0.01f});
    return lenient.Contains({inner.x, inner.y}) && lenient.Contains({inner.Right(), inner.Top()});
}

bool Overlap(Rect a, Rect b)
{
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

/// The middles of the card's rank and of the suit beside it, in the top left corner.
std::array<Vec2, 2> IndexOf(const CardSprite& card)
{
    const Pose pose = card.GetObject().GetWorldPose();
    return {pose.Apply(TableStyle::CardSize * Vec2{-0.41f, 0.43f}),
            pose.Apply(TableStyle::CardSize * Vec2{-0.24f, 0.43f})};
}

Rect Spanning(Vec2 a, Vec2 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect AreaOf(const Renderer& renderer)
{
    const Pose pose = renderer.GetObject().GetWorldPose();
    const Rect box = renderer.GetBounds();
    return Spanning(pose.Apply({box.x, box.y}), pose.Apply({box.Right(), box.Top()}));
}

/// The rank and the suit beside it, in the strip along the card's top.
Rect IndexAreaOf(const CardSprite& card)
{
    const Pose pose = card.GetObject().GetWorldPose();
    return Spanning(pose.Apply(TableStyle::CardSize * Vec2{-0.47f, 0.38f}),
                    pose.Apply(TableStyle::CardSize * Vec2{-0.19f, 0.48f}));
}

bool Covers(const Renderer& renderer, Vec2 point)
{
    return renderer.GetBounds().Contains(renderer.GetObject().GetWorldPose().Unapply(point));
}

/// Whether another card is drawn over the card's index.
bool IsIndexHidden(const CardSprite& card)
{
    return std::ranges::any_of(IndexOf(card), [&](Vec2 point) {
        return std::ranges::any_of(Scenes().FindAll<CardSprite>(), [&](const CardSprite* other) {
            return other->GetCurrentSortOrder() > card.GetCurrentSortOrder() && Covers(other->GetRenderer(), point);
        });
    });
}

/// How opaque the renderer draws this point of the table, as its picture shows: the transparent corners of an
/// arrow's box or the margins of a word count for nothing.
float OpacityAt(const Renderer& renderer, Vec2 point)
{
    constexpr float PixelsPerUnit = 100;
    static std::vector<std::pair<Renderer::Content, QImage>> pictures;
    const Rect box = renderer.GetBounds();
    const Vec2 local = renderer.GetObject().GetWorldPose().Unapply(point);
    if (!box.Contains(local))
        return 0;

    auto found = std::ranges::find(pictures, renderer.GetContent(), &std::pair<Renderer::Content, QImage>::first);
    if (found == pictures.end())
    {
        const QSize size(std::max(qRound(box.width * PixelsPerUnit), 1),
                         std::max(qRound(box.height * PixelsPerUnit), 1));
        found = pictures.emplace(pictures.end(), renderer.GetContent(), Rasterise(renderer.GetContent(), {}, size));
    }
    const QImage& picture = found->second;
    const int x = std::clamp(static_cast<int>((local.x - box.x) / box.width * picture.width()), 0, picture.width() - 1);
    const int y =
        std::clamp(static_cast<int>((box.Top() - local.y) / box.height * picture.height()), 0, picture.height() - 1);
    return renderer.GetOpacity() * qAlpha(picture.pixel(x, y)) / 255;
}

/// Faint type still counts, but not the soft shadow of the tutorial's arrow.
constexpr float LeastOpacityOfWords = 0.2f, LeastOpacityOfArrows = 0.5f;

/// Whether the renderer is drawn over any of the area, looked at every hundredth of a unit.
bool IsDrawnOver(const Renderer& renderer, float leastOpacity, Rect area,
                 const std::function<bool(Vec2)>& alsoThere = {})
{
    const Rect drawn = AreaOf(renderer);
    const float left = std::max(area.x, drawn.x), right = std::min(area.Right(), drawn.Right());
    const float bottom = std::max(area.y, drawn.y), top = std::min(area.Top(), drawn.Top());
    for (float x = left; x <= right; x += 0.01f)
        for (float y = bottom; y <= top; y += 0.01f)
            if (OpacityAt(renderer, {x, y}) >= leastOpacity && (!alsoThere || alsoThere({x, y})))
                return true;
    return false;
}

/// The counters, names and headers on the table.
std::vector<const Renderer*> Words()
{
    std::vector<const Renderer*> words;
    for (const Renderer* renderer : Scenes().FindAll<Renderer>())
        if (std::holds_alternative<Label>(renderer->GetContent()) && renderer->IsVisible())
            words.push_back(renderer);
    return words;
}

/// Each side's meld points.
std::vector<const Renderer*> PointsLabels()
{
    std::vector<const Renderer*> labels = Words();
    std::erase_if(labels, [](const Renderer* label) { return label->GetObject().GetName() != "Points"; });
    return labels;
}

/// The human's cards and those of both sides' melds.
std::vector<const CardView*> CardsFaceUp()
{
    const CardList& hand = CardsController::Live().GetHumanController()->CardsInHand;
    std::vector<const CardView*> cards(hand.begin(), hand.end());
    for (const TeamId team : BothTeams)
        for (const Meld& meld : RoundController::Live().GetTeam(team).MeldsOnTable)
            cards.insert(cards.end(), meld.Cards.begin(), meld.Cards.end());
    return cards;
}

/// The words drawn over an index in the hand or in the melds that no card hides.
std::set<std::string> WordsOverAnIndex()
{
    std::set<std::string> covered;
    for (const CardView* card : CardsFaceUp())
        if (const CardSprite& sprite = SpriteOf(*card); !IsIndexHidden(sprite))
            for (const Renderer* word : Words())
                if (word->GetSortingOrder() > sprite.GetCurrentSortOrder() &&
                    IsDrawnOver(*word, LeastOpacityOfWords, IndexAreaOf(sprite)))
                    covered.insert(word->GetObject().GetName() + " over " + card->GetShortName());
    return covered;
}

/// What the tutorial's arrows are drawn over as they bounce: words, and the indexes of cards face up that no card
/// hides.
std::set<std::string> UnderTheArrows(TableRun& run)
{
    std::set<std::string> covered;
    for (int frame = 0; frame <= 60; frame += 2, run.Step(2))
        for (const Renderer* arrow : Testing::TutorialArrowPictures())
        {
            for (const Renderer* word : Words())
                if (IsDrawnOver(*arrow, LeastOpacityOfArrows, AreaOf(*word),
                                [&](Vec2 point) { return OpacityAt(*word, point) >= LeastOpacityOfWords; }))
                    covered.insert(word->GetObject().GetName());
            for (const CardSprite* card : Scenes().FindAll<CardSprite>())
                if (!card->IsFacingDown() && card->GetRenderer().IsVisible() && !IsIndexHidden(*card) &&
                    IsDrawnOver(*arrow, LeastOpacityOfArrows, IndexAreaOf(*card)))
                    covered.insert("index of " + card->GetObject().GetName());
        }
    return covered;
}

/// The piles that the tutorial's arrows are drawn over as they bounce, or come within a few dp of, so that their cards
/// and their counts no longer read apart from the arrow.
std::set<std::string> PilesUnderTheArrows(TableRun& run)
{
    BoardViewDeviceFitter& board = BoardViewDeviceFitter::Live();
    const float gap = 4 * board.GetPlan().dp;
    std::set<std::string> covered;
    for (int frame = 0; frame <= 60; frame += 2, run.Step(2))
        for (const Renderer* arrow : Testing::TutorialArrowPictures())
            for (const CardHolder* pile :
                 std::initializer_list<const CardHolder*>{&board.GetStockPile(), &board.GetDiscardPile()})
            {
                std::optional<Rect> area;
                for (const CardView* card : pile->GetCurrentCards())
                    if (const Rect cardArea = AreaOf(*card); SpriteOf(*card).GetRenderer().IsVisible())
                        area = area ? Spanning({std::min(area->x, cardArea.x), std::min(area->y, cardArea.y)},
                                               {std::max(area->Right(), cardArea.Right()),
                                                std::max(area->Top(), cardArea.Top())})
                                    : cardArea;
                if (area && IsDrawnOver(*arrow, LeastOpacityOfArrows,
                                        Rect::Around(area->Centre(), area->Size() + Vec2{2 * gap, 2 * gap})))
                    covered.insert(pile->GetObject().GetName());
            }
    return covered;
}

/// A screen that has lost some of its height keeps every card in its place, though not every meld's index in sight.
void ExpectEverythingInItsPlace(bool indexesInSight, bool fitsLongCanastas)
{
    BoardViewDeviceFitter& board = BoardViewDeviceFitter::Live();
    const TablePlan& plan = board.GetPlan();
    const Rect room{plan.footer.x, plan.footer.Top(), plan.footer.width, plan.topBar.y - plan.footer.Top()};
    const Rect undo = Rect::Around(plan.undoButton, Vec2{56, 56} * plan.dp);

    const Rect nameplate = Rect::Around(plan.handNameplate, (Nameplate::SizeInDp - Vec2{1, 1}) * plan.dp);
    for (const CardView* card : CardsController::Live().GetHumanController()->CardsInHand)
    {
        EXPECT_TRUE(Encloses(plan.hand, AreaOf(*card))) << card->GetShortName();
        EXPECT_FALSE(Overlap(nameplate, AreaOf(*card))) << card->GetShortName();
    }
    for (const CardView* head : board.GetHumanHand().GetCurrentCards())
        EXPECT_FALSE(IsIndexHidden(SpriteOf(*head))) << head->GetShortName();

    for (const auto& [team, zone] : {std::pair{TeamId::Us, plan.meldsUs}, {TeamId::Them, plan.meldsThem}})
        for (const Meld& meld : RoundController::Live().GetTeam(team).MeldsOnTable)
            if (meld.HasCards())
            {
                // A canasta that grows past seven closes up to stay in its zone. Where the zone is short, or the
                // canasta longer than nine, its natural cards may then cover each other's index, but never a wild
                // card's, unless the zone is short and the canasta longer than nine.
                const CardList& shown = dynamic_cast<MeldSlotView&>(*meld.MeldSlotView).GetCurrentCards();
                for (const CardView* card : shown)
                {
                    const bool mayBeCovered =
                        shown.size() > (fitsLongCanastas ? 9U : 7U) &&
                        (!CardUtils::IsWildCard(*card) || (!fitsLongCanastas && shown.size() > 9));
                    EXPECT_TRUE(!indexesInSight || mayBeCovered || !IsIndexHidden(SpriteOf(*card)))
                        << card->GetShortName();
                    EXPECT_TRUE(Encloses(zone, AreaOf(*card))) << card->GetShortName();
                    for (const Renderer* points : PointsLabels())
                        EXPECT_FALSE(Overlap(AreaOf(*points), AreaOf(*card)))
                            << card->GetShortName() << " under points";
                }
            }

    const std::array<const CardHolder*, 5> others{&board.GetStockPile(), &board.GetDiscardPile(),
                                                  &board.GetHand(Seat::Left), &board.GetHand(Seat::Top),
                                                  &board.GetHand(Seat::Right)};
    for (const CardHolder* holder : others)
        for (const CardView* card : holder->GetCurrentCards())
        {
            EXPECT_TRUE(Encloses(room, AreaOf(*card))) << holder->GetObject().GetName();
            for (const Rect taken : {plan.meldsUs, plan.meldsThem, plan.hand, undo})
                EXPECT_FALSE(Overlap(taken, AreaOf(*card))) << holder->GetObject().GetName();
        }
}

struct Layout : testing::TestWithParam<Device>
{
    PlayerRun run{GetParam().profile};

    void Photograph(const std::string& name) { Testing::Ui(run).SaveScreenshot(GetParam().name + ("-" + name)); }
};

TEST_P(Layout, CrowdedPositionsStayReadableAndClearOfTheBarAndTheFooter)
{
    for (const auto& [name, position] : Positions)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(run.Resume(position));
        ExpectEverythingInItsPlace(true, GetParam().fitsLongCanastas);
        EXPECT_THAT(WordsOverAnIndex(), testing::IsEmpty());
        Photograph(name);

        // A tapped column fans out, above the rest of the hand.
        for (const CardView* head : CardList(BoardViewDeviceFitter::Live().GetHumanHand().GetCurrentCards()))
        {
            run.Touch(*head);
            ASSERT_TRUE(run.Settle());
            EXPECT_THAT(WordsOverAnIndex(), testing::IsEmpty()) << head->GetShortName() << " fanned out";
        }
        Photograph(name + std::string("-fannedOut"));
    }
}

TEST_P(Layout, TutorialArrowsAndCountersLeaveEveryWordAndIndexInSight)
{
    run.Launch();
    for (int number = 1; number <= static_cast<int>(TutorialState::finish); ++number)
        if (const TutorialState step{number}; step != TutorialState::AITurn1 && step != TutorialState::AITurn2)
        {
            SCOPED_TRACE(EnumName(step));
            ASSERT_TRUE(run.PlayTutorialUntil(step));
            run.RunFor(300ms);
            EXPECT_THAT(UnderTheArrows(run), testing::IsEmpty());
            EXPECT_THAT(WordsOverAnIndex(), testing::IsEmpty());
            // The arrow that asks for a meld points at our side's zone, not at the piles beside it.
            if (step == TutorialState::first_playMeld || step == TutorialState::second_playMeld ||
                step == TutorialState::third_formCanasta)
            {
                EXPECT_THAT(PilesUnderTheArrows(run), testing::IsEmpty());
            }
            Photograph(fmt::format("tutorial-{:02}", number));
        }
}

TEST_P(Layout, FollowsAChangeOfTheSafeAreaAndOfTheTheme)
{
    ASSERT_TRUE(run.Resume(Positions[1].second, [] {
        Configs::Preferences().meldOnTableLayout = MeldOnTableLayout::DifferentHeightBigOffset;
    }));
    const float barBefore = BoardViewDeviceFitter::Live().GetPlan().topBar.y;
    Runtime::Current().GetDeviceFacts().screen.safeArea.height -= 30;
    ThemesController& themes = *ThemesController::Instance();
    themes.ChangeCurrentCardFace(ScreenManager::IsTabletLandscape() ? 2 : 1);
    themes.ChangeCurrentGameBackground(1);
    themes.ChangeCurrentCardBackIncludingWeeklies(30);
    ASSERT_TRUE(run.Settle());

    EXPECT_LT(BoardViewDeviceFitter::Live().GetPlan().topBar.y, barBefore);
    ExpectEverythingInItsPlace(false, false);
    const auto pictureOf = [](const CardView* card) {
        return std::get<Sprite>(SpriteOf(*card).GetRenderer().GetContent()).picture;
    };
    EXPECT_THAT(pictureOf(CardsController::Live().GetTopOfDiscardPile()), testing::HasSubstr("cardfaces.set_"));
    EXPECT_THAT(pictureOf(CardsController::Live().GetTopStockCard(false)), testing::HasSubstr("weekly"));

    run.Touch(*BoardViewDeviceFitter::Live().GetHumanHand().GetCardsOfRank(Rank::Seven).front());
    ASSERT_TRUE(run.Settle());
    Photograph("themed");
}

INSTANTIATE_TEST_SUITE_P(, Layout, testing::ValuesIn(Devices), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Canasta
