#pragma once

#include <boost/describe.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Tessel
{

/// Where an installation came from, in the attribution SDK's own field names.
struct AppsFlyerConversionData
{
    static constexpr const char* NonOrganicString = "Non-organic";
    static constexpr const char* OrganicString = "Organic";
    static constexpr const char* AppsFlyerCampaignIdentifier = "UACAT";
    static constexpr const char* OrganicPropertyValue = "ORGANIC";
    static constexpr const char* DefaultPropertyValue = "DEFAULT";
    static constexpr std::string_view Separators = "-. ";

    struct Attribution
    {
        std::vector<std::pair<std::string, std::string>> parameters;
        std::string sourceId;
        std::string campaignName;
    };

    std::string adgroup, campaign, media_source, retargeting_conversion_type, adset_id, campaign_id, iscache,
        install_time;
    bool is_first_launch = false;
    std::string adgroup_id, af_sub5l, click_time, agency, cost_cents_USD, advertising_id, adset, af_sub3, af_siteid,
        http_referrer, orig_cost, af_sub4, af_cpi, af_sub1, af_click_lookback, af_sub2, af_status, af_keywords;

    /// The SDK sends some of the texts as flags or numbers, which read as their text. Throws JsonError.
    static AppsFlyerConversionData Parse(std::string_view json);

    /// The user's acquisition category: "puzzle" for the campaign "Brand-UACATpuzzle-final".
    std::string ExtractedCampaign() const;
    /// Throws for a status that is neither organic nor non-organic.
    Attribution ToEventParameters() const;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerConversionData, (),
                      (adgroup, campaign, media_source, retargeting_conversion_type, adset_id, campaign_id, iscache,
                       install_time, is_first_launch, adgroup_id, af_sub5l, click_time, agency, cost_cents_USD,
                       advertising_id, adset, af_sub3, af_siteid, http_referrer, orig_cost, af_sub4, af_cpi, af_sub1,
                       af_click_lookback, af_sub2, af_status, af_keywords))

} // namespace Tessel
