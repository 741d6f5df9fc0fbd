#pragma once

#include "Tessel/patterns/ServiceLocator.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

struct PriceEntry
{
    std::string ItemId;
    int Count = 0;
    /// In coins.
    int Price = 0;
};
BOOST_DESCRIBE_STRUCT(PriceEntry, (), (ItemId, Count, Price))

struct PriceList
{
    std::string PriceListId;
    std::vector<PriceEntry> Items;
};
BOOST_DESCRIBE_STRUCT(PriceList, (), (PriceListId, Items))

/// Sells items for coins.
class IStore
{
public:
    virtual ~IStore() = default;

    /// Empty until remote configuration has been applied.
    virtual const std::vector<PriceList>& PriceLists() const = 0;
    /// False, with nothing spent, when the coins do not suffice or the entry makes no sense.
    virtual bool Purchase(const std::optional<PriceEntry>& item) = 0;
};

using Store = ServiceLocator<IStore>;

} // namespace Tessel
