/*
 * Follows the attribution of an install from its raw data to the analytics event and to the user
 * property that must be set before the remote configuration is fetched. The first tests call the
 * parser alone; the fixture launches the app on a scripted device and reads the order of calls
 * from its journal. What one launch stores in the preferences decides how the next one behaves, so
 * several tests launch twice.
 */
#include "Tessel/Modules/AppsFlyer/AppsFlyerConversionData.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Firebase/FirebaseCore.h"
#include "Tessel/events/EventManager.h"
#include "engine/io/PreferenceStore.h"
#include "support/BackEndRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using namespace testing;
using Engine::Prefs;

TEST(ConversionData, TheCategoryIsTheCampaignsFirstMarkedWord)
{
    // The marker counts only at the start of a word, and dashes, dots and spaces end a word. A
    // marker with nothing behind it gives an empty category, not the default. Only the exact
    // spelling "Organic" is treated as such; "organic" goes on to the campaign.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Non-organic", "Brand-UACATpuzzle-final", "puzzle"},
        {"Non-organic", "a.UACATone UACATtwo", "one"},
        {"Non-organic", "Brand UACAT", ""},
        {"Non-organic", "BrandUACATpuzzle", "DEFAULT"},
        {"Non-organic", "", "DEFAULT"},
        {"Organic", "UACATpuzzle", "ORGANIC"},
        {"organic", "UACATpuzzle", "puzzle"}};

    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    for (const auto& [status, campaign, category] : cases)
        EXPECT_EQ((AppsFlyerConversionData{.campaign = campaign, .af_status = status}.ExtractedCampaign()), category);
}

TEST(ConversionData, TheEventCarriesWhatIsKnownOfTheSource)
{
    const auto parametersOf = [](const char* json) {
        return AppsFlyerConversionData::Parse(json).ToEventParameters().parameters;
    };

    // The id of the ad set wins over its name and becomes text, and a null field is left out.
    EXPECT_THAT(parametersOf(R"({"af_status": "Non-organic", "media_source": "net", "campaign": "c", "adset": "name",
                                 "adset_id": 7, "af_siteid": null, "iscache": true})"),
                ElementsAre(Pair("media_source", "net"), Pair("campaign", "c"), Pair("adset", "7")));
    // Without a media source nothing is sent, not even a campaign that is known.
    EXPECT_THAT(parametersOf(R"({"af_status": "Non-organic", "campaign": "c"})"), IsEmpty());
    EXPECT_THAT(parametersOf(R"({"af_status": "Organic", "af_keywords": "cards"})"),
                ElementsAre(Pair("media_source", "Organic"), Pair("keywords", "cards")));
}

struct AttributionTest : Test
{
    Testing::BackEndRun run{
        R"({"attribution": {"af_status": "Non-organic", "media_source": "net", "campaign": "Brand-UACATpuzzle-final"}})"};
    // Collects over all launches of a test, so a second attribution would show up as a second
    // entry.
    std::vector<std::string> attributions;

    void Launch(const std::string& failing = {})
    {
        run.IsReturningPlayer = false;
        run.Launch([&] { Platform::DesktopDevice::Current().Script(failing, Platform::Conduct::Fail); });
        // Bound to the current runtime, so each launch subscribes anew.
        EventManager::Instance().OnAttributionEventSent.Subscribe(
            Engine::Runtime::Current(), [this](const auto& network, const auto&) { attributions.push_back(network); });
    }

    void AcceptTermsAfter(Engine::Duration time)
    {
        run.RunFor(time);
        // The SDK must not start before the terms are accepted, however long the player takes.
        EXPECT_THAT(run.Calls("AppsFlyer", "StartSdk"), IsEmpty());
        ConsentManager::Instance().AcceptTermsAndTargetedAds();
        run.RunFor(0.5s);
    }

    /// The category and the fetch, in the order in which they left the app.
    std::vector<std::string> Sequence() const
    {
        std::vector<std::string> steps;
        // The journal covers the current launch only, which is why a second launch can be checked
        // for a lone "Fetch".
        for (const Platform::JournalEntry& entry : run.JournalEntries())
            if (entry.call == "Fetch")
                steps.push_back(entry.call);
            else if (entry.call == "SetUserProperty" && entry.args[0] == "ua_cat")
                steps.push_back(entry.args[1]);
        return steps;
    }
};

TEST_F(AttributionTest, ACategoryThatComesInTimeIsSetBeforeTheFetchAndNoLaterLaunchWaits)
{
    Launch();
    AcceptTermsAfter(6s);
    run.RunFor(10s);
    EXPECT_THAT(Sequence(), ElementsAre("puzzle", "Fetch"));
    EXPECT_EQ(Prefs().GetInt("appsflyer-rc-setup"), 1);

    // The conversion data fails this time, yet the fetch leaves within 0.2 seconds: the stored
    // setup flag means that nothing is waited for.
    Launch("AppsFlyer.ConversionData");
    run.RunFor(0.2s);
    EXPECT_THAT(Sequence(), ElementsAre("Fetch"));
}

TEST_F(AttributionTest, ALateCategoryIsKeptForTheNextLaunch)
{
    Launch();
    // The wait is still on at 6.9 seconds and over by the time the terms are accepted at 7.2, so
    // the fetch goes out without the category.
    run.RunFor(6.9s);
    EXPECT_FALSE(FirebaseCore::Instance().CanProceedToGameplay());
    AcceptTermsAfter(0.3s);
    EXPECT_THAT(Sequence(), ElementsAre("Fetch"));
    EXPECT_EQ(Prefs().GetString("appsflyer-rc-campaign"), "puzzle");

    Launch();
    run.RunFor(0.2s);
    EXPECT_THAT(Sequence(), ElementsAre("puzzle", "Fetch"));
    // The kept category is used up by the launch that sets it.
    EXPECT_FALSE(Prefs().HasKey("appsflyer-rc-campaign"));
    EXPECT_THAT(attributions, ElementsAre("net")) << "Only the first launch is attributed";
}

TEST_F(AttributionTest, AFaultInSettingTheCategoryStillReleasesTheFetch)
{
    Launch("FirebaseAnalytics.SetUserProperty");
    AcceptTermsAfter(1s);

    EXPECT_TRUE(FirebaseCore::Instance().CanProceedToGameplay());
    // The flag stays unset because the category was never delivered.
    EXPECT_FALSE(Prefs().HasKey("appsflyer-rc-setup"));
}

TEST_F(AttributionTest, AnUnknownStatusIsReportedAndItsCategoryStillCounts)
{
    // Only the status changes; the campaign of the profile stays, and the category is still taken
    // from it.
    run.Profile.attribution["af_status"] = "Odd";
    Launch();
    AcceptTermsAfter(1s);

    EXPECT_THAT(attributions, IsEmpty());
    EXPECT_THAT(run.Calls("Crashlytics", "LogException"), ElementsAre(HasSubstr("af_status of `Odd`")));
    EXPECT_THAT(Sequence(), ElementsAre("puzzle", "Fetch"));
}

} // namespace
