/*
 * Compares the device's country code with fixed lists, asking for the code anew on each call.
 */
#include "Tessel/Modules/Consent/ConsentUtilities.h"

#include "Tessel/device/Native.h"

#include <algorithm>
#include <span>

namespace Tessel::ConsentUtilities
{
namespace
{

bool IsIn(std::span<const std::string_view> countries)
{
    return std::ranges::find(countries, Native::CountryCode()) != countries.end();
}

} // namespace

bool IsEuropeanUser()
{
    // GB is missing from the first list but found in the second, so it counts as European.
    return IsIn(EuropeanEconomicAreaCountries) || IsIn(ExtraEeaCountries);
}

bool IsOptInUser()
{
    return IsIn(OptInCountries);
}

bool IsAmericanUser()
{
    return Native::CountryCode() == UsaCountryCode;
}

} // namespace Tessel::ConsentUtilities
