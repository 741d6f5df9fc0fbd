/*
 * Sets out what Manager needs from a back end: a start, events, properties and the inherited
 * status, which it polls until it is no longer Initializing.
 */
#pragma once

#include "Tessel/Modules/Analytics/AnalyticsConfig.h"
#include "Tessel/Modules/Analytics/Parameter.h"
#include "Tessel/startup/ModuleStatus.h"

namespace Tessel::AnalyticsSystem
{

/// One analytics back end.
class IProvider : public IModuleStatus
{
public:
    virtual void Initialize(const std::string& userId, const AnalyticsConfig& config) = 0;
    virtual void SetUserProperty(const std::string& id, const std::string& value) = 0;
    // May throw a std::exception, which Manager logs.
    virtual void SendEvent(const std::string& group, const std::string& eventId, const Parameters& parameters) = 0;
    virtual int EventsSentCount() const = 0;
};

} // namespace Tessel::AnalyticsSystem
