#pragma once

#include "Tessel/startup/ModuleStatus.h"
#include "engine/core/Event.h"
#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tessel
{

class IInventoryHookHandler;

struct Item
{
    std::string ItemId;
    int Count = 0;

    bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (ItemId, Count))

struct TempItem
{
    std::string ItemId;
    /// In the time provider's stored form.
    std::int64_t ExpirationDate = 0;

    bool operator==(const TempItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(TempItem, (), (ItemId, ExpirationDate))

/// One entry of the list of timed items. Entries are told apart by identity, and stay valid while the list changes.
using TempItemRef = std::shared_ptr<const TempItem>;

/// A grant: of a timed item when Seconds is above 0, else of Count items.
struct ItemConfig
{
    std::string ItemId;
    int Count = 1;
    int Seconds = 0;
    bool ExpandTime = true;

    bool operator==(const ItemConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (), (ItemId, Count, Seconds, ExpandTime))

class ArgumentError : public std::invalid_argument
{
public:
    ArgumentError(const char* message, const char* parameter) : invalid_argument(message), Parameter(parameter) {}

    const char* Parameter;
};

class MissingArgumentError : public ArgumentError
{
public:
    using ArgumentError::ArgumentError;
};

/// The player's items. An empty id or an absent element throws MissingArgumentError, a negative count ArgumentError;
/// the elements of a batch that came before it stay applied, and are saved with the next change.
class IInventory
{
public:
    virtual ~IInventory() = default;

    virtual ModuleStatus GetStatus() const = 0;

    /// After every save.
    Engine::Event<> OnInventoryChanged;
    /// A single grant reports what was really added, a batch what was asked for.
    Engine::Event<std::vector<Item>> OnItemsAdded;
    /// A single removal reports the count that remains, a batch the amounts that were removed.
    Engine::Event<std::vector<Item>> OnItemsRemoved;
    Engine::Event<std::vector<TempItem>> OnTempItemsAdded;
    /// Not raised for entries that expire.
    Engine::Event<std::vector<TempItem>> OnTempItemsRemoved;

    virtual void AddItemConfig(const std::optional<ItemConfig>& itemConfig) = 0;
    virtual void AddItemConfigs(const std::vector<std::optional<ItemConfig>>& itemConfigs) = 0;
    virtual void AddItem(const std::string& itemId, int count) = 0;
    virtual void AddItems(const std::vector<std::optional<Item>>& items) = 0;
    /// All of them or none.
    virtual bool RemoveItem(const std::string& itemId, int count) = 0;
    virtual void RemoveItems(const std::vector<std::optional<Item>>& items) = 0;
    virtual int GetItemsCount(const std::string& itemId) const = 0;
    virtual int GetItemsCapacity(const std::string& itemId) const = 0;
    virtual std::vector<Item> Items() const = 0;

    /// With `expandExisting` the seconds are added to the id's first entry, if it has one.
    virtual void AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting) = 0;
    /// False for an entry that has expired or is not in the list.
    virtual bool RemoveTemporaryItem(const TempItemRef& item) = 0;
    virtual std::vector<TempItemRef> GetTemporaryItems() const = 0;
    virtual Engine::DateTime GetTemporaryItemExpirationDate(const TempItemRef& item) const = 0;
    /// Negative once it has expired.
    virtual Engine::Ticks GetTemporaryItemRemainingDuration(const TempItemRef& item) const = 0;

    /// A hook item is never stored: granting it runs its handler, which grants something else.
    virtual bool IsHook(const std::string& itemId) const = 0;
    virtual std::shared_ptr<IInventoryHookHandler> GetHookHandler(const std::string& itemId) const = 0;
};

} // namespace Tessel
