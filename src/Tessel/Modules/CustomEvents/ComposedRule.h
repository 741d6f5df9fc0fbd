// The language of the remote rules: a rule fires when its limit holds and all the tests of one alternative hold.
#pragma once

#include "Tessel/Modules/CustomEvents/ICustomEventLib.h"

#include <optional>
#include <vector>

namespace Tessel::CustomEvents
{

BOOST_DEFINE_ENUM_CLASS(Metric, LaunchDays, MinutesPlayed, Launches, EndGameScreen, InterstitialRatio, AllAdsRatio,
                        DaysAfterInstall, AdRevenue)

/// Holds from MinValue up to, but not at, MaxValue. A maximum of 0 or less is none.
struct Rule
{
    static constexpr double FromMicros = 0.000001;

    CustomEvents::Metric Metric = CustomEvents::Metric::LaunchDays;
    float MinValue = -1;
    float MaxValue = -1;

    bool Check(const ICustomEventLib& eventLib) const;
};
BOOST_DESCRIBE_STRUCT(Rule, (), (Metric, MinValue, MaxValue))

/// Holds when all of its tests do, so also when it has none.
struct ListOfRule : std::vector<std::optional<Rule>>
{
    using vector::vector;

    bool Check(const ICustomEventLib& eventLib) const;
};

/// Whatever remote JSON may leave out or set to null is optional here.
struct ComposedRule
{
    /// The event that is sent.
    std::string Name;
    std::optional<std::vector<std::optional<ListOfRule>>> Conditions;
    std::optional<Rule> Limit;

    /// Nothing is missing. A rule that is not complete never holds.
    bool IsComplete() const;
    bool Check(const ICustomEventLib& eventLib) const;

    /// By name, whatever its case.
    bool operator==(const ComposedRule& other) const;
};
BOOST_DESCRIBE_STRUCT(ComposedRule, (), (Name, Conditions, Limit))

/// The remote section.
struct RemoteConfiguration
{
    std::vector<ComposedRule> Conditions;
};
BOOST_DESCRIBE_STRUCT(RemoteConfiguration, (), (Conditions))

} // namespace Tessel::CustomEvents
