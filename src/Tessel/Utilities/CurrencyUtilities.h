#pragma once

#include <string>

namespace Tessel::CurrencyUtilities
{

/// The symbol of an ISO 4217 code, matched exactly; the code itself when there is none.
std::string GetCurrencySymbol(const std::string& code);

/// The amount, cut to hundredths, as the currency's home country writes numbers; plainly for an unknown currency.
std::string FormatCurrency(double amount, const std::string& currencyCode);

} // namespace Tessel::CurrencyUtilities
