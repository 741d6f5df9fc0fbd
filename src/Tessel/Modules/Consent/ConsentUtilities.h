// Which rules of consent apply in the device's country. Codes are compared exactly, and the sets do not overlap.
#pragma once

#include <array>
#include <string_view>

namespace Tessel::ConsentUtilities
{

inline constexpr std::string_view UsaCountryCode = "US";
inline constexpr auto EuropeanEconomicAreaCountries = std::to_array<std::string_view>(
    {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
     "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"});
inline constexpr auto ExtraEeaCountries = std::to_array<std::string_view>({"GB", "CH"});
inline constexpr auto OptInCountries = std::to_array<std::string_view>({"BR", "CA"});

bool IsEuropeanUser();
/// Brazil or Canada. This is not IConsentManager::IsOptInUser, which means Europe.
bool IsOptInUser();
bool IsAmericanUser();

} // namespace Tessel::ConsentUtilities
