/*
 * A debug menu page that is given aggregators by index and holds recent event texts in memory, the
 * newest in front.
 */
#pragma once

#include "qa/DebugMenuPage.h"

#include <deque>

namespace Tessel
{

class PaidEventsAggregatorDebugMenu final : public DebugMenuPage
{
public:
    static constexpr std::size_t MaxEvents = 25;

    std::string PageTitle() const override { return "Paid Events Aggregator"; }

private:
    void Start() override;
    void AddAggregator(std::size_t index);
    std::string LatestEvents() const;

    /// Newest first.
    std::deque<std::string> _events;
};

} // namespace Tessel
