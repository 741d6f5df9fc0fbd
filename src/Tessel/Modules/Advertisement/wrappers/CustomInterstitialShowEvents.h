#pragma once

#include <map>
#include <string>

namespace Tessel
{

/// Counts named moments, so that every Nth one of a name may show an interstitial.
class CustomInterstitialShowEvents
{
public:
    static constexpr const char* DataKey = "CustomInterstitialShowEvents";
    using Counters = std::map<std::string, int>;

    explicit CustomInterstitialShowEvents(Counters targetCounters);

    const Counters& TargetEventCounters() const { return _targets; }
    const Counters& EventCounters() const { return _counters; }

    /// Tells whether this was the Nth. A name without a target is not counted.
    bool RegisterEvent(const std::string& eventName);
    void SaveData() const;
    /// An unreadable record is logged and counts as empty.
    void LoadData();

private:
    Counters _targets;
    Counters _counters;
};

} // namespace Tessel
