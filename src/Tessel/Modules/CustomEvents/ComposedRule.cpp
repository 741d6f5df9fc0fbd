/*
 * Decides whether a remote rule holds for the player's present counters. A ComposedRule needs to
 * be complete, then its limit must hold, then one alternative whose tests all hold. Each test
 * reads one metric and compares it with a range. Nothing is remembered between checks.
 */
#include "Tessel/Modules/CustomEvents/ComposedRule.h"

#include "engine/text/Text.h"

#include <algorithm>

namespace Tessel::CustomEvents
{
namespace
{

float ValueOf(Metric metric, const ICustomEventLib& eventLib)
{
    switch (metric)
    {
    case Metric::LaunchDays: return static_cast<float>(eventLib.TotalDailySessions());
    case Metric::MinutesPlayed: return static_cast<float>(eventLib.TotalMinutesPlayed());
    case Metric::Launches: return static_cast<float>(eventLib.NumSessionsPlayedSinceInstallation());
    case Metric::EndGameScreen: return static_cast<float>(eventLib.TotalEndGame());
    case Metric::InterstitialRatio: return eventLib.InterstitialRatio();
    case Metric::AllAdsRatio: return eventLib.AllAdsRatio();
    case Metric::DaysAfterInstall: return static_cast<float>(eventLib.NumDaysSinceInstallation());
    // Scaled as a double before it is narrowed: 2500000 micros become 2.5.
    case Metric::AdRevenue: return static_cast<float>(static_cast<double>(eventLib.CumulativeLtv()) * Rule::FromMicros);
    }
    return -1;
}

} // namespace

bool Rule::Check(const ICustomEventLib& eventLib) const
{
    const float value = ValueOf(Metric, eventLib);
    if (MaxValue <= 0)
        return value >= MinValue;
    // With 3 and 5 as bounds, 3 and 4.9 hold but 5 does not. A minimum of 0 or less is not tested
    // here.
    return value < MaxValue && (MinValue <= 0 || value >= MinValue);
}

bool ListOfRule::Check(const ICustomEventLib& eventLib) const
{
    // An absent test counts as failed, and is never dereferenced.
    return std::ranges::all_of(*this, [&](const auto& test) { return test && test->Check(eventLib); });
}

bool ComposedRule::IsComplete() const
{
    const auto hasEveryTest = [](const std::optional<ListOfRule>& list) {
        return list && std::ranges::all_of(*list, &std::optional<Rule>::has_value);
    };
    return Limit && Conditions && std::ranges::all_of(*Conditions, hasEveryTest);
}

bool ComposedRule::Check(const ICustomEventLib& eventLib) const
{
    // IsComplete must come first, because the rest dereferences the optionals. With no
    // alternatives the rule never holds; with an empty one, the limit alone decides.
    return IsComplete() && Limit->Check(eventLib) &&
           std::ranges::any_of(*Conditions, [&](const auto& list) { return list->Check(eventLib); });
}

bool ComposedRule::operator==(const ComposedRule& other) const
{
    return Engine::ToLower(Name) == Engine::ToLower(other.Name);
}

} // namespace Tessel::CustomEvents
