#include "engine/stage/Camera.h"
#include "game/cards/CardUtils.h"
#include "game/players/HumanController.h"
#include "game/round/RoundController.h"
#include "support/Ui.h"
#include "support/app/TableRun.h"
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
    {"twoPlayers",
     {.hands{"Joker|2H|4S|7H|7S|7D|9C|TH|QD|QS|KC", "",
             "4C|5C|6C|7C|8C|9D|TC|JC|QC|5H|5S|6H|6S|8H|8S|9H|9S|TS|TD|JH|JS", ""},
      .melds{{{{}, {"AH|AS|AD|2S", "KH|KS|KD|KH|KS|2D|Joker", "4H|4D|4H|4D|4S"}}}},
      .redThrees{"3H", ""},
      .discards = "6D|8D|JD"}}};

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

/// Whether another card is drawn over the middle of this one's rank or of the suit beside it, in the top left corner.
bool IsIndexHidden(const CardView& card)
{
    const CardSprite& sprite = SpriteOf(card);
    const auto covered = [&](Vec2 share) {
        const Vec2 point = sprite.GetObject().GetWorldPose().Apply(TableStyle::CardSize * share);
        return std::ranges::any_of(Scenes().FindAll<CardSprite>(), [&](const CardSprite* other) {
            return other->GetCurrentSortOrder() > sprite.GetCurrentSortOrder() &&
                   other->GetRenderer().GetBounds().Contains(other->GetObject().GetWorldPose().Unapply(point));
        });
    };
    return covered({-0.41f, 0.43f}) || covered({-0.24f, 0.43f});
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
        EXPECT_FALSE(IsIndexHidden(*head)) << head->GetShortName();

    for (const auto& [team, zone] : {std::pair{TeamId::Us, plan.meldsUs}, {TeamId::Them, plan.meldsThem}})
        for (const Meld& meld : RoundController::Live().GetTeam(team).MeldsOnTable)
            if (meld.HasCards())
            {
                // A canasta that grows past seven closes up to stay in its zone. Where the zone is short, its natural
                // cards may then cover each other's index, but never a wild card's.
                const CardList& shown = dynamic_cast<MeldSlotView&>(*meld.MeldSlotView).GetCurrentCards();
                for (const CardView* card : shown)
                {
                    const bool mayBeCovered = shown.size() > 7 && !fitsLongCanastas && !CardUtils::IsWildCard(*card);
                    EXPECT_TRUE(!indexesInSight || mayBeCovered || !IsIndexHidden(*card)) << card->GetShortName();
                    EXPECT_TRUE(Encloses(zone, AreaOf(*card))) << card->GetShortName();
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
    TableRun run{GetParam().profile};

    Layout() { run.WithWindow = true; }
    void Photograph(const std::string& name) { Testing::Ui(run).SaveScreenshot(GetParam().name + ("-" + name)); }
};

TEST_P(Layout, CrowdedPositionsStayReadableAndClearOfTheBarAndTheFooter)
{
    for (const auto& [name, position] : Positions)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(run.Resume(position));
        ExpectEverythingInItsPlace(true, GetParam().fitsLongCanastas);
        Photograph(name);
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
