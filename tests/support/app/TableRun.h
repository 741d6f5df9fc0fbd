#pragma once

#include "game/round/CardsController.h"
#include "support/app/AppRun.h"

namespace Testing
{

inline constexpr const char* Phone = R"({"base": "phone"})";
inline constexpr const char* Tablet = R"({"base": "tablet"})";

/// The whole app, for tests that play on its real table.
class TableRun : public AppRun
{
public:
    using AppRun::AppRun;

    /// Card lists are short codes, as in "8H|8S|Joker". A meld's first card gives its rank.
    struct Position
    {
        /// The human's first. The computers' need no more than a card, and an empty left one makes a game of two.
        Canasta::PerSeat<std::string> hands;
        Canasta::PerTeam<std::vector<std::string>> melds;
        Canasta::PerTeam<std::string> redThrees;
        std::string discards = "4C";
        bool hasDrawn = false;
    };

    /// The human holds a King alone beside the side's canasta, and has drawn: the discard goes out.
    static Position OneDiscardFromGoingOut();

    void LaunchWithoutTutorial(const Engine::Action& prepare = {});
    /// Launches into the human's first turn.
    [[nodiscard]] bool DealNewGame(const Engine::Action& prepare = {});
    /// Launches into the human's turn in this position.
    [[nodiscard]] bool Resume(const Position& position, const Engine::Action& prepare = {});

    /// The cards lie still and the human may play.
    static bool IsWaitingForHuman();
    [[nodiscard]] bool RunUntilHumanPlays();
    /// Runs until no card moves any more.
    [[nodiscard]] bool Settle();

    /// A touch on the table, at a world position. It needs no window.
    void Touch(Engine::Vec2 point);
    /// Touches the corner that shows the card's rank.
    void Touch(const Canasta::CardView& card) { Touch(CornerOf(card)); }
    static Engine::Vec2 CornerOf(const Canasta::CardView& card);
};

} // namespace Testing
