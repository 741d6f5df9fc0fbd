/*
 * Turns the attribution SDK's JSON into a record and derives from it the user's campaign category
 * and the parameters of an attribution event. Parse fills the fields; the other two methods read
 * them, and both branch on af_status first.
 */
#include "Tessel/Modules/AppsFlyer/AppsFlyerConversionData.h"

#include "engine/text/Json.h"

namespace Tessel
{

AppsFlyerConversionData AppsFlyerConversionData::Parse(std::string_view json)
{
    Engine::Json fields = Engine::ParseJson(json);
    // The other fields are strings, so 7 becomes "7" and true becomes "true" before the
    // conversion; is_first_launch is skipped because it is a real bool.
    for (auto&& [name, value] : fields.items())
        if (name != "is_first_launch" && (value.is_boolean() || value.is_number()))
            value = Engine::PrintJson(value);
    return Engine::FromJson<AppsFlyerConversionData>(fields);
}

std::string AppsFlyerConversionData::ExtractedCampaign() const
{
    if (af_status == OrganicString)
        return OrganicPropertyValue;

    std::string words = campaign;
    std::ranges::replace_if(
        words, [](char c) { return Separators.find(c) != std::string_view::npos; }, ' ');
    // The identifier must start a word: "Brand-UACATpuzzle" matches, while "BrandUACATpuzzle"
    // gives DEFAULT. The first match wins.
    for (const std::string& word : Engine::Split(words, ' '))
        if (word.starts_with(AppsFlyerCampaignIdentifier))
            return Engine::ReplaceAll(word, AppsFlyerCampaignIdentifier, "");
    return DefaultPropertyValue;
}

AppsFlyerConversionData::Attribution AppsFlyerConversionData::ToEventParameters() const
{
    Attribution attribution;
    if (af_status == OrganicString)
        attribution = {{{"media_source", OrganicString}, {"keywords", af_keywords}}, OrganicString, "default"};
    else if (af_status != NonOrganicString)
        throw std::runtime_error("Don't know what to do with af_status of `" + af_status + "`");
    else if (media_source.empty())
        attribution = {{}, media_source, campaign};
    else
        attribution = {{{"media_source", media_source},
                        {"campaign", campaign},
                        {"adset", adset_id},
                        {"site_id", af_siteid},
                        {"keywords", af_keywords}},
                       media_source,
                       campaign};

    // Empty values are left out rather than sent, so an organic installation without keywords
    // keeps just its media source.
    std::erase_if(attribution.parameters, [](const auto& parameter) { return parameter.second.empty(); });
    return attribution;
}

} // namespace Tessel
