/*
 * Finds a currency by its code in a table loaded from the "Currencies" asset, to give its symbol
 * or to write an amount in its culture. Both public functions go through Find and have a fallback
 * for a code that it does not know.
 */
#include "Tessel/Utilities/CurrencyUtilities.h"

#include "engine/Runtime.h"
#include "engine/io/Resources.h"

#include <QLocale>
#include <fmt/format.h>

#include <cmath>
#include <map>

namespace Tessel::CurrencyUtilities
{
namespace
{

struct Currency
{
    std::string Symbol;
    std::string Culture;
};
BOOST_DESCRIBE_STRUCT(Currency, (), (Symbol, Culture))

const Currency* Find(const std::string& code)
{
    using Table = std::map<std::string, Currency>;
    struct Currencies
    {
        Table table = Engine::Resources::LoadAsset<Table>("Currencies").value();
    };

    const Table& table = Engine::PerRun<Currencies>().table;
    const auto found = table.find(code);
    // The pointer leads into the table itself, so callers read it at once and do not keep it.
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

std::string GetCurrencySymbol(const std::string& code)
{
    const Currency* currency = Find(code);
    return currency ? currency->Symbol : code;
}

// Cuts towards zero, so 1.999 gives 1.99. Adding 0.0 turns the negative zero left by an amount
// such as -0.001 into a plain one, which prints without a minus sign.
std::string FormatCurrency(double amount, const std::string& currencyCode)
{
    // 0.29 is a hair below 29 hundredths in binary, so the amount is first rounded to what it stands for.
    const double truncated = std::trunc(std::round(amount * 1e8) / 1e6) / 100 + 0.0;
    // Upper-cased first, so "usd" is looked up as "USD"; GetCurrencySymbol does not do this.
    const Currency* currency = Find(Engine::ToUpper(currencyCode));
    if (!currency)
        return fmt::format("{}", truncated);
    // Two decimals and no symbol: 1234.5 reads 1,234.50 in an en_US culture.
    return QLocale(QString::fromStdString(currency->Culture)).toString(truncated, 'f', 2).toStdString();
}

} // namespace Tessel::CurrencyUtilities
