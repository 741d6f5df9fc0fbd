/*
 * Turns analytics events into Facebook app events and hands them to the Facebook manager.
 * Parameters are converted on the way, and trouble with one is reported as a non-fatal exception
 * while the event still goes out.
 */
#include "Tessel/Modules/Analytics/providers/FacebookProvider.h"

#include "Tessel/diagnostics/CrashReports.h"

#include <algorithm>

namespace Tessel::AnalyticsSystem
{
namespace
{

using Platform::FacebookParameters;

void ReportNonFatal(const std::string& problem)
{
    CrashReports::LogException(std::runtime_error("FacebookProvider: " + problem));
}

FacebookParameters Convert(const std::string& eventName, const Parameters& parameters)
{
    FacebookParameters converted;
    for (const Parameter& parameter : parameters)
    {
        // Only reported: the parameter is then sent with the text "conversion_failed".
        if (!parameter.Value)
            ReportNonFatal("Can't convert parameter " + parameter.Id + " to known type");

        // The first of several parameters with the same id wins, and later ones are reported and
        // dropped.
        if (std::ranges::count(converted, parameter.Id, &FacebookParameters::value_type::first) > 0)
            ReportNonFatal("event " + eventName + " already contains a parameter " + parameter.Id);
        else
            converted.emplace_back(parameter.Id, parameter.Value.value_or("conversion_failed"));
    }
    return converted;
}

} // namespace

// The manager is initialized whatever UseFacebookProvider says; that flag only holds back events.
void FacebookProvider::Initialize(const std::string&, const AnalyticsConfig& config)
{
    _config = config;
    _facebook->Initialize();
}

void FacebookProvider::SendEvent(const std::string&, const std::string& eventName, const Parameters& parameters)
{
    if (!_config.UseFacebookProvider)
        return;

    if (parameters.empty())
        _facebook->LogAppEvent(eventName);
    else
        _facebook->LogAppEvent(eventName, Convert(eventName, parameters));
    ++_eventsSentCount;
}

} // namespace Tessel::AnalyticsSystem
