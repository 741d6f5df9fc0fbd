/*
 * Checks how promoted games are ordered, rotated and given icons, and how the icon panel sizes
 * itself. The ordering tests launch a run, replace the local game list with mostly one-letter ids,
 * push sorting sections through remote config and read the order back as one string such as
 * "bdac". The launch comes first because PromoteLetters uses the config instances.
 */
#include "Tessel/Modules/CrossPromotion/CrossPromo.h"

#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanelLayout.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/config/TesselConfig.h"
#include "support/BackEndRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;

std::string IdsOf(const GameEntries& entries)
{
    std::string ids;
    for (const GameEntry& entry : entries)
        ids += entry.Id;
    return ids;
}

void PromoteLetters()
{
    Engine::Resources::Override("CrossPromo/Android.json", R"({"register": [
        {"Id": "a"}, {"Id": "b"}, {"Id": "com.example.canasta"}, {"Id": "c"}, {"Id": "d"}, {"Id": ""}]})");
    CrossPromo::FollowRemoteConfig(*TesselConfig::Instance(), RemoteConfig::Instance());
}

TEST(CrossPromo, FollowsTheRemoteOrderWithInstalledGamesLast)
{
    Testing::BackEndRun run(R"({"installedApps": ["a", "c"]})");
    run.LaunchAndFetch();
    PromoteLetters();
    // The installed a and c move behind b and d, and each pair keeps its registered order.
    EXPECT_EQ(IdsOf(CrossPromo::Instance()->Entries()), "bdac");

    // In the first case false drops a, and the installed c still goes last, so d, c, b gives
    // "dbc". The second shows that ids are case-sensitive. Unreadable JSON brings back the
    // registered order "bdac", not the "b" of the case before.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"d": true, "c": true, "b": true, "a": false})", "dbc", "App id a from local database was not found"},
        {R"({"B": true})", "", "App id B from remote config was not found"},
        {R"({"": true, "b": true, "com.example.canasta": true})", "b", "Null game entry was found in remote config"},
        {"[broken", "bdac", "Remote config sorting providers aren't set"}};
    for (const auto& [section, order, warning] : cases)
    {
        run.ForgetLogAndCalls();
        run.FetchAgain("cp_sorting_provider", section);
        EXPECT_EQ(IdsOf(CrossPromo::Instance()->Entries()), order) << section;
        EXPECT_EQ(run.CountLogged(warning), 1) << section;
    }
}

TEST(CrossPromo, TheRotationOutlastsNewListsAndAFailedSetUpKeepsTheOldOne)
{
    Testing::BackEndRun run;
    run.LaunchAndFetch();
    PromoteLetters();
    CrossPromo& module = *CrossPromo::Instance();
    EXPECT_EQ(module.NextEntry()->Id, "a");
    run.FetchAgain("cp_sorting_provider", R"({"x": true})");
    EXPECT_FALSE(module.NextEntry());
    run.FetchAgain("cp_sorting_provider", R"({"d": true, "c": true})");
    // The rotation keeps its place between lists: a took the first place and the empty list used
    // none, so the second entry of "dc" is next, then it wraps to d.
    EXPECT_EQ(module.NextEntry()->Id, "c");
    EXPECT_EQ(module.NextEntry()->Id, "d");

    // Throws while its entries are read; Initialize must turn that into the Error status and keep
    // the old list.
    struct Failing : IResourceProvider
    {
        const GameEntries& Entries() const override { throw CrossPromoException(); }
    };
    module.Initialize(std::make_shared<Failing>(), std::make_shared<AsIsSortingProvider>());
    EXPECT_EQ(module.GetStatus(), ModuleStatus::Error);
    EXPECT_EQ(IdsOf(module.Entries()), "dc");
}

TEST(CrossPromo, RemoteIconsComeOnlyFromTheAppsResources)
{
    Testing::BackEndRun run;
    run.LaunchAndFetch();
    const auto iconOf = [&](const std::string& folder, const std::string& name) {
        run.FetchAgain("CPv2", fmt::format(R"({{"ResourcesPath": "{}", "Entries": [
            {{"Id": "a", "Icon": "../elsewhere.svg", "IconName": "{}"}}]}})",
                                           folder, name));
        return RemoteConfigResourceProvider(RemoteConfig::Instance()).Entries().at(0).Icon;
    };
    // The Icon field is ignored: folder, IconName and .svg form the path. An unknown name gives an
    // empty icon, but one that leads out of the resources throws.
    EXPECT_EQ(iconOf("CrossPromo/icons", "tile-tide"), "CrossPromo/icons/tile-tide.svg");
    EXPECT_EQ(iconOf("CrossPromo/icons", "unknown"), "");
    EXPECT_THROW(iconOf("CrossPromo", "../../secret"), CrossPromoException);
    EXPECT_THROW(iconOf("CrossPromo", "/etc/hostname"), CrossPromoException);
}

TEST(CrossPromo, EveryShippedGameHasItsOwnIdAndAnIcon)
{
    Testing::LaunchedRun run;
    const auto& names = TesselConfig::Instance()->CrossPromo;
    for (const std::string& name : {names.AndroidDatabase, names.IosDatabase})
    {
        const auto database = CrossPromoAssetDatabase::Load(name);
        ASSERT_FALSE(database.Entries().empty());
        for (const GameEntry& entry : database.Entries())
        {
            // Comparing addresses catches a duplicate id, because the lookup can return just one
            // of the entries that share it.
            EXPECT_EQ(&database[entry.Id], &entry);
            EXPECT_TRUE(Engine::Resources::Exists(entry.Icon)) << entry.Icon;
        }
    }
}

TEST(MiniStoreLayout, FitsTheScreenAndTheNumberOfGames)
{
    Testing::LaunchedRun run(R"({"base": "phone"})");
    const auto plan = [](int width, int height, std::size_t icons) {
        Engine::ScreenFacts screen;
        screen.width = width;
        screen.height = height;
        screen.safeArea = Engine::Rect::Around(screen.Size() / 2, screen.Size());
        return UiMiniStoreIconsPanelLayout().Adapt(screen, icons);
    };
    EXPECT_EQ(plan(1080, 1920, 8).Area, QSizeF(864, 600));
    EXPECT_EQ(plan(1080, 2340, 8).Area, QSizeF(864, 585));
    EXPECT_EQ(plan(1080, 2340, 12).IconCount, 6U);

    EXPECT_EQ(plan(2000, 1000, 1).Spacing.width(), 0);
    // On this wide screen the panel becomes a row between nine and ten icons.
    EXPECT_FALSE(plan(2000, 1000, 9).IsRow);
    EXPECT_TRUE(plan(2000, 1000, 10).IsRow);
    EXPECT_EQ(plan(2000, 1000, 10).Cell, QSizeF(150, 150));
}

} // namespace
