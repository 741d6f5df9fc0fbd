/*
 * Lists the paid-event aggregators with buttons to clear them or force a send, and keeps a short
 * log of recent paid events. Start subscribes to the events, adds rows for the aggregators present
 * at that moment and then adds the ad buttons and the log. Rows remember an index instead of a
 * pointer and go through AggregatorAt whenever they are read or pressed.
 */
#include "Tessel/Modules/Advertisement/qa/PaidEventsAggregatorDebugMenu.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/Modules/Advertisement/revenue/PaidEventsHelper.h"
#include "Tessel/Modules/Advertisement/revenue/PaidEventsSender.h"
#include "Tessel/Utilities/StringExtensions.h"
#include "Tessel/events/EventManager.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

// A fetch can take an aggregator away while the page is open, so each row looks its own up anew.
IPaidEventsAggregator* AggregatorAt(std::size_t index)
{
    const PaidEventsSender* sender = Ads::UnsafeInstance() ? Ads::UnsafeInstance()->GetPaidEventsSender() : nullptr;
    const auto aggregators = sender ? sender->GetController().Aggregators() : std::vector<IPaidEventsAggregator*>();
    // An index past the end gives null, which ends the loop in Start and turns the rows of a
    // vanished aggregator blank and their buttons idle.
    return index < aggregators.size() ? aggregators[index] : nullptr;
}

// A threshold of 0 leaves its micros blank, and only the dollars show.
std::string ThresholdText(const IPaidEventsAggregator& aggregator)
{
    // A threshold of 10000 gives "10000 ($0.01)", and 0 gives " ($0.00)".
    const std::int64_t micros = aggregator.Threshold();
    return fmt::format("{0} (${1:.2f})", micros == 0 ? "" : std::to_string(micros),
                       PaidEventsHelper::MicroDollarsToDollars(micros));
}

} // namespace

void PaidEventsAggregatorDebugMenu::Start()
{
    EventManager::Instance().OnAdPaidEvent.Subscribe(
        *this, [this](ZtAdType kind, std::int64_t micros, const std::string&, const std::string& adapter) {
            // The oldest entry leaves from the back before the new one enters at the front, so the
            // list stays within MaxEvents and reads newest first.
            if (_events.size() == MaxEvents)
                _events.pop_back();
            _events.push_front(fmt::format("{0}\t{1}\t{2}", Engine::EnumName(kind),
                                           StringExtensions::StripNamespace(adapter), micros));
        });

    // The number of row groups is settled here; an aggregator added later gets no rows on this
    // page.
    for (std::size_t index = 0; AggregatorAt(index); ++index)
        AddAggregator(index);
    AddButton("Show Interstitial", [] {
        if (Ads::Interstitial())
            Ads::Interstitial()->Show(1.0f, nullptr);
    });
    AddButton("Show Rewarded", [] {
        if (Ads::Rewarded())
            Ads::Rewarded()->Show({});
    });
    AddLongText(fmt::format("Latest {0} Paid Events", MaxEvents), [this] { return LatestEvents(); });
    AddButton("Clear List", [this] { _events.clear(); });
}

void PaidEventsAggregatorDebugMenu::AddAggregator(std::size_t index)
{
    // Needs an index that AggregatorAt has just accepted, as the loop in Start ensures. The
    // reference serves only the title, which stays fixed, and must not be captured by the
    // callbacks below.
    const IPaidEventsAggregator& aggregator = *AggregatorAt(index);
    AddText(Engine::ShortTypeName(typeid(aggregator)), "");
    AddText("Threshold", [index] { return AggregatorAt(index) ? ThresholdText(*AggregatorAt(index)) : ""; });
    AddLongText("Data", [index] { return AggregatorAt(index) ? AggregatorAt(index)->DescribeData() : ""; });
    AddButton("Clear Data", [index] {
        if (AggregatorAt(index))
            AggregatorAt(index)->ClearData();
    });
    AddButton("Force Send Event", [index] {
        if (AggregatorAt(index))
            AggregatorAt(index)->EvaluateAndSendEvent(true);
    });
}

std::string PaidEventsAggregatorDebugMenu::LatestEvents() const
{
    return _events.empty() ? "No events have been registered" : fmt::format("{}", fmt::join(_events, "\n"));
}

} // namespace Tessel
