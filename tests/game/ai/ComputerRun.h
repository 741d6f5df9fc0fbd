#pragma once

#include "game/ai/AIController.h"
#include "support/game/GameRun.h"

namespace Testing
{

/// The game with its real computer players.
class ComputerRun : public GameRun
{
public:
    explicit ComputerRun(Canasta::Difficulty rivals = Canasta::Difficulty::Hard)
    {
        Setup = {.FixedLevels = {{{Canasta::Difficulty::Hard, rivals}}}};
    }

    /// The next card to be drawn once a position is resumed; none leaves the stock as the round's shuffle has it.
    std::optional<std::string> TopOfStock = "4C";

    /// The rival in a game of two, and the partner in a game of four.
    static Canasta::AIController& Top()
    {
        return dynamic_cast<Canasta::AIController&>(*Canasta::RoundController::Live().GetPlayer(Canasta::Seat::Top));
    }

    void Reply(bool answer)
    {
        std::exchange(Screens.Question, nullptr)(answer);
        Settle();
    }

protected:
    void Install(Engine::Runtime& runtime) override
    {
        GameRun::Install(runtime);
        Canasta::GameEvents::Current().OnPlayBegins.Subscribe(runtime, [this] {
            if (TopOfStock)
                Canasta::CardsController::Live().ForceStockCard(Canasta::ParseCardCode(*TopOfStock).value(), 0);
        });
    }
};

} // namespace Testing
