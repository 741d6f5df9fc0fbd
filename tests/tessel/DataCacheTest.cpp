/*
 * Exercises the two caches against one preference store: values go in through a cache and come
 * back through the raw preferences or the other cache, so both the stored form and the reading are
 * pinned down. The fixture launches an app run and empties its preferences before a test body
 * starts. The last two tests restart the run, to see what outlives a kill and what a launch
 * converts.
 */
#include "Tessel/persistence/DataCacheLite.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using Engine::Prefs;
using testing::ElementsAre;

struct Score
{
    int Us = 0;
    int Them = 0;
};
BOOST_DESCRIBE_STRUCT(Score, (), (Us, Them))

struct DataCacheTest : testing::Test
{
    Testing::LaunchedRun run;
    DataCacheTest() { Prefs().DeleteAll(); }
};

TEST_F(DataCacheTest, StoresEachKindInItsOwnFormAndListsWhatIsAsked)
{
    // In UTF-8 “é” is the bytes C3 A9, which Base64 writes as w6k=. Saving it twice must still
    // leave one id in the key list.
    DataCache::SaveString("text", "é", true);
    DataCache::SaveString("text", "é", true);
    DataCache::SaveString("empty", "", false);
    DataCache::SaveData("score", Score{1, 2}, true);
    DataCache::SaveLong("long", -5);

    EXPECT_EQ(Prefs().GetString("text"), "w6k=");
    EXPECT_EQ(Prefs().GetString("long"), "-5");
    // The same stored empty text reads as nothing through one cache and as an empty text through
    // the other.
    EXPECT_EQ(DataCache::LoadString("empty"), std::nullopt);
    EXPECT_EQ(DataCacheLite::LoadString("empty"), "");
    EXPECT_EQ(DataCacheLite::LoadData<Score>("score")->Them, 2);
    EXPECT_EQ(DataCache::LoadString("data_cache_keylist"), R"({"Ids":["text","score"]})");

    DataCache::RemoveData("text");
    EXPECT_EQ(DataCache::GetSnapshotString(false), R"({"Entries":[{"Id":"score","Data":"{\"Us\":1,\"Them\":2}"}]})");
}

TEST_F(DataCacheTest, AnUnreadableRecordFailsButAnUnreadableKeyListDoesNot)
{
    Prefs().SetString("score", "not base64!");
    EXPECT_THROW(DataCache::LoadData<Score>("score"), std::invalid_argument);
    DataCache::SaveString("score", R"({"Us":"many"})", false);
    EXPECT_THROW(DataCache::LoadData<Score>("score"), Engine::JsonError);

    std::optional<Score> score;
    std::exception_ptr failure;
    // Us is read before Them fails on the array, so the score keeps its 3 although the call
    // returns false.
    EXPECT_FALSE(DataCache::TryDeserialize(R"({"Us":3,"Them":[]})", score, failure));
    EXPECT_TRUE(failure && score->Us == 3 && run.Logged("Error deserializing json"));

    Prefs().SetString("data_cache_keylist", "garbage");
    DataCache::RemoveData("score");
    DataCache::SaveString("new", "value", true);
    EXPECT_THAT(DataCache::GetIdsList()->Ids, ElementsAre("new"));
}

TEST_F(DataCacheTest, OnlyTheLiteCacheWritesAtOnce)
{
    DataCacheLite::SaveString("lite", "kept");
    DataCache::SaveString("plain", "lost", false);
    run.Kill();
    run.Launch();
    EXPECT_TRUE(DataCache::HasData("lite"));
    EXPECT_FALSE(DataCache::HasData("plain"));
}

TEST_F(DataCacheTest, OldDecimalTextsBecomeIntsOnce)
{
    Prefs().SetString("consent3_terms", "1");
    // MQ== is the Base64 form of "1" and stays as it is; only the bare decimal text is converted.
    Prefs().SetString("targeted_ads", "MQ==");
    run.Launch();
    EXPECT_EQ(Prefs().GetInt("consent3_terms"), 1);
    EXPECT_EQ(Prefs().GetString("targeted_ads"), "MQ==");
    EXPECT_EQ(Prefs().GetInt("DataCacheIntLongMigration"), 1);

    Prefs().SetString("targeted_ads", "1");
    run.Launch();
    EXPECT_EQ(Prefs().GetString("targeted_ads"), "1");
}

} // namespace
