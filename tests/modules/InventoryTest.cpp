/*
 * Tests the inventory together with the data cloud that stores it, the remote section that
 * configures it and the store that sells into it. A typical test sets the section, launches, then
 * starts the cloud before the inventory, because the inventory loads its record from there;
 * Relaunch bundles these steps. Cloud and Bag can be called again and again because CreateInstance
 * hands back the module of the current launch, while a new launch reads its state from the
 * preferences. Records travel as id, data and revision, and the higher revision wins.
 */
#include "Tessel/Modules/Inventory/Inventory.h"

#include "Tessel/Modules/DataCloud/DataCloud.h"
#include "Tessel/Modules/DataCloud/MockCloud.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/Modules/Inventory/InventoryExtension.h"
#include "Tessel/Modules/Store/StoreModule.h"
#include "Tessel/persistence/DataCacheLite.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/BackEndRun.h"

namespace
{

using namespace std::chrono_literals;
using namespace Tessel;
using InventoryCoinsExtension::GetCoins;
using testing::ElementsAre, testing::IsEmpty;

constexpr const char* HundredCoins = R"({"InitialItems":[{"ItemId":"item_coin","Count":100}]})";

struct InventoryTest : testing::Test, Testing::BackEndRun
{
    static DataCloud& Cloud() { return DataCloud::CreateInstance(); }
    static Inventory& Bag() { return Inventory::CreateInstance(); }
    void StartInventory()
    {
        Bag().Initialize(Cloud(), std::make_shared<TimeProvider>(OnlineClock), RemoteConfig::Instance());
    }

    void Relaunch()
    {
        LaunchAndFetch();
        Cloud().Initialize();
        StartInventory();
    }

    // The cloud owns the provider after the move, so the reference comes from Cloud().Cloud() and
    // is good only as long as the cloud keeps it. The cast throws if another provider is in place.
    MockCloud& LaunchOverSharedCloud()
    {
        LaunchAndFetch();
        Cloud().Initialize(std::make_unique<MockCloud>());
        StartInventory();
        return dynamic_cast<MockCloud&>(*Cloud().Cloud());
    }

    static std::string Entry(std::string id, std::string data, int revision)
    {
        return DataCacheLite::SerializeAndEncode(DataCloud::DataInfo{std::move(id), std::move(data), revision});
    }

    FakeOnlineTime OnlineClock;
};

TEST_F(InventoryTest, InitialItemsAreGrantedOnceAndSurviveADamagedProviderEntry)
{
    SetSection("InventoryConfig", HundredCoins);
    // The second launch must find the same text as the first: a repeated grant would show 200
    // coins and a higher revision.
    for (int launch = 0; launch < 2; ++launch)
    {
        Relaunch();
        EXPECT_EQ(DataCacheLite::LoadString(Inventory::DataKey),
                  Entry("tessel-inventory-data",
                        R"({"InitialItemsAdded":true,"Items":[{"ItemId":"item_coin","Count":100}],"TempItems":[]})",
                        0));
        EXPECT_EQ(DataCacheLite::LoadString("local-cloud"), R"({"Ids":["tessel-inventory-data"]})");
        const auto cache = DataCacheLite::LoadData<DataCloud::CachedData>(DataCloud::CacheSaveKey);
        ASSERT_TRUE(cache);
        EXPECT_THAT(cache->CloudContent, ElementsAre(testing::Field(&DataCloud::DataInfo::Id, Inventory::DataKey)));
        EXPECT_THAT(cache->SendToCloudQueue, IsEmpty());
    }
    Engine::Prefs().SetString(Inventory::DataKey, "not Base64!");
    Relaunch();
    EXPECT_EQ(GetCoins(Bag()), 100);
    EXPECT_THAT(Engine::ToJsonText(JournalEntries()),
                testing::HasSubstr("Can't parse data of the id tessel-inventory-data"));
}

TEST_F(InventoryTest, InitialItemsFromTheServerAreGrantedEvenAfterAFailedFirstFetch)
{
    SetSection("InventoryConfig", HundredCoins);
    LaunchAndFetch([] { Platform::DesktopDevice::Current().Script("RemoteConfig.Fetch", Platform::Conduct::Fail); });
    Cloud().Initialize();
    StartInventory();
    RunFor(1s);
    // With no section there is nothing to grant, and the grant must not be marked as done, or the
    // next launch would give no coins.
    EXPECT_EQ(GetCoins(Bag()), 0);

    Relaunch();
    EXPECT_EQ(GetCoins(Bag()), 100);
}

TEST_F(InventoryTest, ADamagedSectionIsLoggedAndTheInitialItemsWaitForAWholeOne)
{
    // The null discards the whole initial list, even the valid coins before it. In the second
    // section a duplicated capacity is logged but does not hold back the grant.
    SetSection("InventoryConfig", R"({"InitialItems":[{"ItemId":"item_coin","Count":100},null]})");
    Relaunch();
    RunFor(1s);
    EXPECT_EQ(GetCoins(Bag()), 0);
    EXPECT_TRUE(Logged("lists an initial item that is null"));

    SetSection("InventoryConfig", R"({"InitialItems":[{"ItemId":"item_coin","Count":100}],
        "Capacities":[{"ItemId":"hat","Capacity":1},{"ItemId":"hat","Capacity":2}]})");
    Relaunch();
    RunFor(1s);
    EXPECT_EQ(GetCoins(Bag()), 100);
    EXPECT_TRUE(Logged("lists the item hat twice"));
}

TEST_F(InventoryTest, ARunWithAnUnreadableCacheCannotOvertakeTheRealInventory)
{
    SetSection("InventoryConfig", HundredCoins);
    Relaunch();
    Bag().AddItem("hat", 1);
    Engine::Prefs().SetString(DataCloud::CacheSaveKey, "not Base64!");

    LaunchAndFetch();
    EXPECT_ANY_THROW(Cloud().Initialize());
    StartInventory();
    // The real record has reached revision 1: 0 for the grant and 1 for the hat. Three stored
    // changes would take a fresh record past that and let the boots win, so nothing may be stored
    // at all.
    for (int change = 0; change < 3; ++change)
        Bag().AddItem("boot", 1);
    EXPECT_THAT(Cloud().GetAllIds(), IsEmpty());

    Relaunch();
    EXPECT_EQ(Bag().GetItemsCount("hat"), 1);
}

TEST_F(InventoryTest, AnUnreadableRecordReadsAsEmptyAndIsNeverOverwritten)
{
    SetSection("InventoryConfig", HundredCoins);
    LaunchAndFetch();
    Cloud().Initialize();
    Cloud().SaveString(Inventory::DataKey, "{broken");
    EXPECT_ANY_THROW(StartInventory());
    EXPECT_EQ(GetCoins(Bag()), 0);
    EXPECT_THROW(Bag().AddItem("hat", 1), ModuleNotInitializedException);
    // An account change and a fetch are two occasions on which the inventory could write; after a
    // failed start neither may replace the unreadable text.
    Cloud().Cloud()->AccountChanged.Raise(AccountStatus::LoggedIn);
    FetchAgain();
    EXPECT_EQ(Cloud().LoadString(Inventory::DataKey), "{broken");
}

TEST_F(InventoryTest, NewerRevisionsWinAndAreMergedByTheLargerCount)
{
    MockCloud& provider = LaunchOverSharedCloud();
    Bag().AddItems({Item{"hat", 3}, Item{"boot", 9}});
    // Each item takes the larger count, so hat is max(3, 5) = 5 and boot is max(9, 1) = 9. The
    // merged record is saved one above the winning revision, 5 + 1 = 6.
    provider.SetData(
        Inventory::DataKey,
        Entry(Inventory::DataKey, R"({"Items":[{"ItemId":"hat","Count":5},{"ItemId":"boot","Count":1}]})", 5));
    // The key and the id inside disagree, so this entry must be passed over; taking it would lead
    // to revision 100.
    provider.SetData("stray", Entry(Inventory::DataKey, "{}", 99));
    provider.SetData("note", Entry("note", "theirs", 2));
    Cloud().SaveString("note", "ours");
    RunFor(121s);

    EXPECT_THAT(Bag().Items(), ElementsAre(Item{"hat", 5}, Item{"boot", 9}));
    EXPECT_EQ(DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(*provider.GetData(Inventory::DataKey))->Revision,
              6);
    EXPECT_EQ(Cloud().LoadString("note"), "theirs");

    provider.RemoveData("note");
    provider.AccountChanged.Raise(AccountStatus::LoggedOut);
    EXPECT_EQ(Cloud().LoadString("note"), std::nullopt);
    EXPECT_EQ(Bag().GetItemsCount("hat"), 5);
}

TEST_F(InventoryTest, EventsReportCappedGrantsAndRemainingCounts)
{
    SetSection("InventoryConfig",
               R"({"InitialItems":[{"ItemId":"hat","Count":12}],"Capacities":[{"ItemId":"hat","Capacity":10}]})");
    Relaunch();
    std::string events;
    Bag().OnItemsAdded.Subscribe(Bag(), [&](const auto& items) { events += fmt::format("added {} ", items[0].Count); });
    Bag().OnItemsRemoved.Subscribe(Bag(),
                                   [&](const auto& items) { events += fmt::format("left {} ", items[0].Count); });
    Bag().OnInventoryChanged.Subscribe(Bag(), [&] { events += "saved "; });

    // The added event carries the real change and the removed event the count left. The first two
    // adds together trim the 12 initial hats to the capacity of 10, reported once as -2; removing
    // 11 fails without an event; removing 2 leaves 8; and the largest int adds 2 without
    // overflowing.
    Bag().AddItem("hat", 0);
    Bag().AddItem("hat", 1);
    EXPECT_FALSE(Bag().RemoveItem("hat", 11));
    EXPECT_TRUE(Bag().RemoveItem("hat", 2));
    Bag().AddItem("hat", std::numeric_limits<int>::max());
    EXPECT_EQ(events, "added -2 saved saved left 8 added 2 saved ");
    EXPECT_THROW(Bag().AddItem("hat", -1), ArgumentError);
    EXPECT_THROW(Bag().AddItem("", 1), MissingArgumentError);
    EXPECT_THROW(Bag().RemoveItems({std::nullopt}), MissingArgumentError);
}

TEST_F(InventoryTest, TimedItemsExtendKeepTheirExactExpiryAndLapse)
{
    Relaunch();
    // The calls with true extend one entry, 10 + 10 = 20 seconds, and false adds a second entry
    // beside it.
    Bag().AddTemporaryItem("boost", 10, true);
    Bag().AddTemporaryItem("boost", 10, true);
    Bag().AddTemporaryItem("boost", 5, false);
    const std::vector<TempItemRef> entries = Bag().GetTemporaryItems();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Bag().GetTemporaryItemRemainingDuration(entries[0]), 20s);
    // Removal goes by identity: an equal copy is refused, the listed entry itself is accepted.
    EXPECT_FALSE(Bag().RemoveTemporaryItem(std::make_shared<TempItem>(*entries[1])));
    EXPECT_TRUE(Bag().RemoveTemporaryItem(entries[1]));

    Relaunch();
    EXPECT_THAT(Bag().GetTemporaryItems(), ElementsAre(testing::Pointee(*entries[0])));
    RunFor(20s);
    EXPECT_THAT(Bag().GetTemporaryItems(), IsEmpty());
}

TEST_F(InventoryTest, ClearingEmptiesEverythingAndLetsTheInitialItemsComeAgain)
{
    SetSection("InventoryConfig", HundredCoins);
    Relaunch();
    Bag().AddTemporaryItem("boost", 10, true);
    Bag().AddTemporaryItems(Bag().GetTemporaryItems());
    EXPECT_EQ(Bag().GetTemporaryItemRemainingDuration(Bag().GetTemporaryItems().at(0)), 20s);

    Bag().ClearInventory();
    EXPECT_EQ(Cloud().LoadString(Inventory::DataKey), R"({"InitialItemsAdded":false,"Items":[],"TempItems":[]})");
    Relaunch();
    EXPECT_EQ(GetCoins(Bag()), 100);
}

TEST_F(InventoryTest, PruningTheQueueKeepsTheNewestWriteOfEachId)
{
    // The cloud is not initialized here, so the writes wait in the queue. Repeating "x" raises no
    // revision, which is why "y" has 1; a stands behind b because its newest write came later.
    Launch();
    for (const auto& [id, data] : {std::pair("a", "x"), std::pair("b", "x"), std::pair("a", "x"), std::pair("a", "y")})
        Cloud().SaveString(id, data);
    Cloud().ClearDataQueue();
    EXPECT_EQ(DataCacheLite::LoadString(DataCloud::CacheSaveKey),
              R"({"CloudContent":[],"SendToCloudQueue":[{"Id":"b","Data":"x","Revision":0},)"
              R"({"Id":"a","Data":"y","Revision":1}]})");
}

TEST_F(InventoryTest, HooksGrantWhatIsNotOwnedAndNeverLoop)
{
    SetSection("InventoryConfig", R"({"Hooks":[
        {"ItemId":"first","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"a"},{"ItemId":"b","Count":2}]}},
        {"ItemId":"any","Hook":"hook_random_not_exist","Data":{"Items":[{"ItemId":"a"},{"ItemId":"c"}]}},
        {"ItemId":"ping","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"pong"}]}},
        {"ItemId":"pong","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"ping"}]}},
        {"ItemId":"plain","Hook":"unknown","Data":{}}]})");
    Relaunch();
    // Adding first grants a, then two b, then nothing, as both are owned. For any, a is owned and
    // c is the one choice left, so the random pick is predictable. ping and pong lead to each
    // other and give nothing; plain has an unknown hook and is kept as an ordinary item.
    for (const char* id : {"first", "first", "first", "any", "ping", "plain"})
        Bag().AddItem(id, 1);
    EXPECT_THAT(Bag().Items(), ElementsAre(Item{"a", 1}, Item{"b", 2}, Item{"c", 1}, Item{"plain", 1}));
    EXPECT_TRUE(Logged("ping leads back to itself"));
}

TEST_F(InventoryTest, AHookWithUnreadableDataEndsTheSectionAtThatEntry)
{
    SetSection("InventoryConfig", R"({"InitialItems":[{"ItemId":"item_coin","Count":100}],"Hooks":[
        {"ItemId":"first","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"a"}]}},
        {"ItemId":"broken","Hook":"hook_first_not_exist","Data":{"Items":"a"}},
        {"ItemId":"later","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"b"}]}}],
        "Capacities":[{"ItemId":"hat","Capacity":1}]})");
    // These are the steps of Relaunch written out, so that the counter is subscribed before the
    // inventory starts.
    LaunchAndFetch();
    Cloud().Initialize();
    int changes = 0;
    Bag().OnInventoryChanged.Subscribe(Bag(), [&] { ++changes; });
    StartInventory();
    RunFor(1s);
    EXPECT_TRUE(Logged("InventoryConfig stopped at a bad entry."));
    EXPECT_EQ(changes, 1) << "Only the initial items, which come before the hooks, are saved";
    EXPECT_EQ(DataCacheLite::LoadString(Inventory::DataKey),
              Entry("tessel-inventory-data",
                    R"({"InitialItemsAdded":true,"Items":[{"ItemId":"item_coin","Count":100}],"TempItems":[]})", 0));

    // The hook read before the bad entry works, so first gives a. later is stored as itself and
    // hat passes 1, because its hook and the capacity come after the stop.
    for (const char* id : {"first", "later", "hat", "hat"})
        Bag().AddItem(id, 1);
    EXPECT_THAT(Bag().Items(), ElementsAre(Item{"item_coin", 100}, Item{"a", 1}, Item{"later", 1}, Item{"hat", 2}));
}

TEST_F(InventoryTest, AStoreStartedDuringActivationGetsItsPricesAndSellsWhileTheCoinsLast)
{
    SetSection("InventoryConfig", HundredCoins);
    SetSection("StoreConfig",
               R"({"PriceLists":[{"PriceListId":"main","Items":[{"ItemId":"hat","Count":1,"Price":100}]}]})");
    Launch();
    // Starts the modules while the fetched values are still being activated, so the prices can
    // reach the store only through the later update.
    ASSERT_TRUE(RunUntil([] { return RemoteConfig::Instance().GetStatus() == IRemoteConfig::Status::Activating; }));
    Cloud().Initialize();
    StartInventory();
    StoreModule& store = StoreModule::CreateInstance();
    store.Initialize(Bag(), RemoteConfig::Instance());
    EXPECT_THAT(store.PriceLists(), IsEmpty());
    RunUntilFetched();

    const PriceEntry hat = store.PriceLists().at(0).Items.at(0);
    // A negative count is refused. The 100 coins pay for one hat, and the spent coins stay as an
    // entry with count 0.
    EXPECT_FALSE(store.Purchase(PriceEntry{"hat", -1, 100}));
    EXPECT_TRUE(store.Purchase(hat));
    EXPECT_FALSE(store.Purchase(hat));
    Relaunch();
    EXPECT_THAT(Bag().Items(), ElementsAre(Item{"item_coin", 0}, Item{"hat", 1}));
}

} // namespace
