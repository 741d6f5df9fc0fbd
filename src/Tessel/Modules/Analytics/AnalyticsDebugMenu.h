#pragma once

#include "engine/routines/Routine.h"
#include "qa/DebugMenuPage.h"

#include <boost/describe/enum.hpp>

namespace Tessel
{

/// Shows the providers, and can send one event for every combination of the analytics enumerations.
class AnalyticsDebugMenu final : public DebugMenuPage
{
public:
    enum class Status
    {
        None,
        Initializing,
        InitializingError,
        TestingEvents,
        EventError,
        Done
    };
    BOOST_DESCRIBE_NESTED_ENUM(Status, None, Initializing, InitializingError, TestingEvents, EventError, Done)

    std::string PageTitle() const override { return "Analytics"; }

protected:
    void Start() override;

private:
    Engine::Routine TestCommonEvents();
    void InitializeOnce();
    std::string TestingStatusText() const;

    Status _status = Status::None;
    bool _initialized = false;
};

} // namespace Tessel
