// The game's tunable numbers, read once a run from assets/game/.
#pragma once

#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace Canasta
{

enum class PlayerHandLayout
{
    SameHeight,
    SameHeightSqueezed,
    DifferentHeight,
    DifferentHeightSqueezed,
    CardHeight
};
BOOST_DESCRIBE_ENUM(PlayerHandLayout, SameHeight, SameHeightSqueezed, DifferentHeight, DifferentHeightSqueezed,
                    CardHeight)

enum class MeldOnTableLayout
{
    SameHeight,
    DifferentHeightSmallOffset,
    DifferentHeightBigOffset
};
BOOST_DESCRIBE_ENUM(MeldOnTableLayout, SameHeight, DifferentHeightSmallOffset, DifferentHeightBigOffset)

struct Rules
{
    int firstLimitToIncreaseMinimalMeldingPoints = 1500;
    int secondLimitToIncreaseMinimalMeldingPoints = 3000;
    int negativeMinimalMeldingPoints = 15;
    int firstMinimalMeldingPoints = 50;
    int secondMinimalMeldingPoints = 90;
    int thirdMinimalMeldingPoints = 120;
    int pointsToWin = 5000;
};
BOOST_DESCRIBE_STRUCT(Rules, (),
                      (firstLimitToIncreaseMinimalMeldingPoints, secondLimitToIncreaseMinimalMeldingPoints,
                       negativeMinimalMeldingPoints, firstMinimalMeldingPoints, secondMinimalMeldingPoints,
                       thirdMinimalMeldingPoints, pointsToWin))

/// Changes last for the run and are never stored.
struct Preferences
{
    /// The computer partner asks the human before it goes out.
    bool askToGoOut = true;
    /// So many games won or lost in a row move the rivals' level by one step.
    int difficultyStreakForChange = 2;
    bool developmentMode = false;
    bool clearStoredPreferences = false;
    bool showCardsFaceUp = false;
    /// The seconds that one card move takes.
    float baseCardAnimationSpeed = 0.5f;
    float dealingSpeedMultiplier = 6;
    PlayerHandLayout playerHandLayout = PlayerHandLayout::SameHeight;
    MeldOnTableLayout meldOnTableLayout = MeldOnTableLayout::SameHeight;
    /// Where the testers' logs are mailed to.
    std::string testersMailbox;

    /// The seconds that a card move takes now, which is less during the deal.
    float CardAnimationSpeed() const;
    /// A wait of that length. It keeps the length that it first had until ResetAnimationWaits.
    Engine::Wait AnimationWaitSeconds();
    void ResetAnimationWaits();

private:
    std::optional<float> _standardAnimationWaitTime;
    std::optional<float> _dealingAnimationWaitTime;
};
BOOST_DESCRIBE_STRUCT(Preferences, (),
                      (askToGoOut, difficultyStreakForChange, developmentMode, clearStoredPreferences, showCardsFaceUp,
                       baseCardAnimationSpeed, dealingSpeedMultiplier, playerHandLayout, meldOnTableLayout,
                       testersMailbox))

namespace Configs
{

Canasta::Rules& Rules();
Canasta::Preferences& Preferences();

} // namespace Configs
} // namespace Canasta
