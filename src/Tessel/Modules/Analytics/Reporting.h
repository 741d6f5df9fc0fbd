// What the catalogue of events stands on. Before Initialize nothing is sent and nothing is kept.
#pragma once

#include "Tessel/Modules/Analytics/Parameter.h"

namespace Tessel::AnalyticsSystem
{

class Manager;

/// Remote configuration mutes events by these names.
namespace Group
{
inline constexpr const char* Ads = "ads";
inline constexpr const char* AdsRewarded = "ads_rewarded";
inline constexpr const char* Game = "game";
inline constexpr const char* Application = "application";
inline constexpr const char* Options = "options";
inline constexpr const char* Tutorial = "tutorial";
inline constexpr const char* Consent = "consent";
inline constexpr const char* AppsFlyer = "appsflyer";
inline constexpr const char* CloudData = "cloud_data";
inline constexpr const char* CrossPromotion = "cross_promotion";
inline constexpr const char* AutoTracker = "auto_tracker";
} // namespace Group

/// Null while analytics is not started.
Manager* CurrentManager();

void Send(const std::string& group, const std::string& eventId, const Parameters& parameters = {});
/// An event whose id spells out what its main event carries as parameters, for dashboards that cannot filter by them.
void SendFlattened(const std::string& group, const std::string& eventId);
void SetProperty(const std::string& name, const std::string& value);

} // namespace Tessel::AnalyticsSystem
