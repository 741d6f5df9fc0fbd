#pragma once

#include "game/ai/AIController.h"

namespace Canasta::AI_Strategies
{

/// Answers a question and writes the reason to the decision log, as in `return verdict.No("Too early")`.
class Verdict
{
public:
    Verdict(const AIController& ai, LogTypeAI type) : _seat(ai.seat), _type(type) {}

    void Note(std::string_view text) const { LogAI::Log(text, _type, _seat); }

    bool Yes(std::string_view reason) const
    {
        Note(reason);
        return true;
    }

    bool No(std::string_view reason) const
    {
        Note(reason);
        return false;
    }

private:
    Seat _seat;
    LogTypeAI _type;
};

} // namespace Canasta::AI_Strategies
