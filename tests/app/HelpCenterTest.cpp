/*
 * Drives the help centre through its screen as a player would: browsing articles, sending
 * requests, losing the connection and restarting. Results are read from the texts shown, the
 * recorded Zendesk calls and the request file on the run's disk. The fixture is itself the test
 * run, so its disk outlives a launch, and some tests open the app repeatedly to see what was
 * remembered or kept.
 */
#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "Tessel/Modules/Zendesk/ZenDeskManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/io/UnwrittenFiles.h"
#include "engine/scene/World.h"
#include "platform/zendesk/IZendeskSdk.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using namespace std::chrono_literals;
using Platform::DesktopDevice;
using testing::StartsWith;

class HelpCenter : public testing::Test, public Testing::TestRun
{
protected:
    HelpCenter() : TestRun(R"({"base": "phone"})") { WithWindow = true; }

    // The preparation is handed to the launch, so overrides and connection state are in place
    // before the help centre is asked for. The help centre is opened before Initialise, and the
    // second of running lets it load.
    void Open(const Engine::Action& prepare = {})
    {
        Launch(prepare);
        ZenDeskManager::Instance().OpenHelpCenter();
        ZenDeskManager::Initialise();
        RunFor(1s);
    }

    void Fill(const std::string& input, const std::string& text)
    {
        Screen.Tap(input);
        Screen.PressKey(Qt::Key_End);
        Screen.Type(text);
    }

    void Send()
    {
        Screen.Tap("helpSend");
        RunFor(1s);
    }

    // Each recorded call is a JSON array of its arguments, so the request is element 0 of the
    // latest one. At least one request must have been made, since back() on an empty list is
    // undefined.
    Platform::SupportRequest LastRequest() const
    {
        return Engine::FromJsonText<std::vector<Platform::SupportRequest>>(Calls("Zendesk", "CreateRequest").back())[0];
    }

    // Counts from 0, when both ad kinds may be shown, to 2, when both are held back.
    static int BannedKinds()
    {
        using AdVisibilityBanManager::CanBeShown;
        return !CanBeShown(ZtAdType::Banner) + !CanBeShown(ZtAdType::MediumRect);
    }

    Testing::Ui Screen{*this};
};

TEST_F(HelpCenter, ShowsArticlesAndKeepsAdsAwayUntilItIsClosed)
{
    Open();
    // Open has initialised already; this repeated call must not reach the SDK a second time.
    ZenDeskManager::Initialise();
    EXPECT_EQ(Calls("Zendesk", "Initialize").size(), 1U);
    EXPECT_EQ(BannedKinds(), 2);
    Screen.SaveScreenshot("help-start");

    Screen.Tap("helpArticle1");
    EXPECT_TRUE(Screen.ShowsText("Jokers and twos are wild"));
    Screen.SaveScreenshot("help-article");
    Screen.Tap("helpBack");
    Screen.Tap("helpArticle2");
    EXPECT_FALSE(Screen.ShowsText("Jokers and twos are wild"));

    // The first press leaves the article and the ban stays; only the second closes the help centre
    // and lifts it.
    Screen.PressBack();
    EXPECT_EQ(BannedKinds(), 2);
    Screen.PressBack();
    EXPECT_FALSE(Screen.Shows("helpCenter"));
    EXPECT_EQ(BannedKinds(), 0);
}

TEST_F(HelpCenter, ListsOnlyTheAppsCategoriesEachUnderOneHeader)
{
    Open([] {
        AppDeclinationManager::Required().faqIDs = {7};
        Engine::Resources::Override("desktop/HelpCenter/en.json", R"([
            {"Id": 6, "Name": "Chess", "Sections": [{"Name": "Openings"}]},
            {"Id": 7, "Name": "<b>Cards</b> &amp; more", "Sections": [{"Name": "<i>One</i>"}, {"Name": "Two"}]}])");
    });
    // The match covers every text on screen, so "Chess" and "Openings" must be absent, being of
    // category 6 while only 7 is allowed. "Cards & more" may appear just once although it has two
    // sections, with its tags stripped and its entity decoded.
    EXPECT_THAT(Screen.Texts(),
                testing::UnorderedElementsAre("Help centre", "Cards & more", "One", "Two", "Contact us"));
}

TEST_F(HelpCenter, ARequestCarriesItsCategoryAndTheDeviceAndItsWriterIsRemembered)
{
    Open();
    Screen.Tap("helpContact");
    Fill("helpName", "ann");
    Fill("helpEmail", "ann");
    // An address without a domain and an empty message are both refused, and nothing may reach the
    // SDK.
    Send();
    EXPECT_TRUE(Screen.Shows("helpEmailInvalid") && Screen.Shows("helpMessageInvalid"));
    ASSERT_TRUE(Calls("Zendesk", "CreateRequest").empty());
    Screen.SaveScreenshot("help-form");

    // Completes the "ann" already in the field.
    Fill("helpEmail", "@example.com");
    Fill("helpMessage", "hello");
    Screen.Tap("helpCategory2");
    Send();
    ASSERT_EQ(Calls("Zendesk", "CreateRequest").size(), 1U);
    EXPECT_EQ(LastRequest().Subject, "Canasta Example Games Android v1.4.2");
    EXPECT_THAT(LastRequest().Body, StartsWith("hello \n \nCategory: Ads, Privacy\nApp Name: Canasta\nDevice Model: "));
    // The category travels as a tag: "Ads, Privacy" is lowercased, and its comma and space each
    // become an underscore, giving "ads__privacy".
    EXPECT_EQ(Engine::ToJsonText(LastRequest().CustomFields), R"([{"Id":360000000001,"Value":"ads__privacy"}])");
    EXPECT_TRUE(Screen.ShowsText("was not sent"));
    Screen.SaveScreenshot("help-kept");

    // A new launch, in which only the message is typed. Name and email must come from the earlier
    // request, while the category is back at its default. The count of one below belongs to this
    // launch alone.
    Open();
    Screen.Tap("helpContact");
    Fill("helpMessage", "again");
    Send();
    ASSERT_EQ(Calls("Zendesk", "CreateRequest").size(), 1U);
    EXPECT_EQ(LastRequest().Name + ' ' + LastRequest().Email, "ann ann@example.com");
    EXPECT_THAT(LastRequest().Body, StartsWith("again \n \nCategory: Technical problem\n"));
}

TEST_F(HelpCenter, WhatFailedOfflineCanBeTriedAgain)
{
    Open([] { DesktopDevice::Current().SetOnline(false); });
    // Being offline must end the loading state, not leave it waiting.
    EXPECT_FALSE(Screen.Shows("helpLoading"));
    DesktopDevice::Current().SetOnline(true);
    Screen.Tap("helpRetry");
    RunFor(1s);
    EXPECT_TRUE(Screen.Shows("helpArticle1"));

    Screen.Tap("helpContact");
    Fill("helpName", "ann");
    Fill("helpEmail", "ann@example.com");
    Fill("helpMessage", "hello");
    DesktopDevice::Current().SetOnline(false);
    Send();
    EXPECT_TRUE(Screen.Shows("helpToast"));
    DesktopDevice::Current().SetOnline(true);
    // Nothing is typed again, so the form has to keep its contents through the failed attempt.
    Send();
    EXPECT_TRUE(Screen.Shows("helpDone"));
    EXPECT_THAT(LastRequest().Body, StartsWith("hello"));
}

// A file of requests that is not the game's to read, or that was left half-written, may hold the player's requests: it
// is kept aside whole, and the next request begins a file of its own.
TEST_F(HelpCenter, AFileOfRequestsThatCannotBeReadIsKeptAsideWhole)
{
    const Engine::Path file = "/data/device/Zendesk.json", aside = "/data/device/Zendesk.aside-1.json";
    const std::string kept = Engine::PrintJson(
        {{"user", "bo@example.com"},
         {"requests",
          Engine::ToJson(std::vector{Platform::SupportRequest{.Email = "bo@example.com", .Body = "mine"}})}});
    // The first pass stores the whole text but makes it unreadable; the second stores the first
    // half, which can be read but not parsed.
    for (const std::string& stored : {kept, kept.substr(0, kept.size() / 2)})
    {
        const bool unreadable = stored == kept;
        SCOPED_TRACE(unreadable ? "unreadable" : "half-written");
        // Clears what the first pass left, so that the second can use the name aside-1 again. Fill
        // appends, so a name remembered from the first pass would turn into "annann".
        for (const Engine::Path& earlier : {aside, Engine::Path("/data/preferences.json")})
            Disk->Remove(earlier);
        Disk->Write(file, stored);
        Disk->SetReadable(file, !unreadable);
        Open();
        Screen.Tap("helpContact");
        Fill("helpName", "ann");
        Fill("helpEmail", "ann@example.com");
        Fill("helpMessage", "hello");
        Send();
        EXPECT_EQ(CountLogged("Zendesk.json cannot be read, and is kept as Zendesk.aside-1.json"), 1);
        // The copy set aside may still be marked unreadable, which would stop the comparison with
        // the stored text.
        Disk->SetReadable(aside, true);
        EXPECT_EQ(Disk->Read(aside), stored);
        const Engine::Json requests = Engine::ParseJson(Disk->Read(file))["requests"];
        // Exactly one request: the earlier one is neither merged in nor lost, as it lives on in
        // the file set aside.
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_THAT(requests[0]["Body"].get<std::string>(), StartsWith("hello"));
        // Ends this launch before the next pass replaces the files.
        Quit();
    }
}

// The requests kept on the device only grow. Near the length that a read takes, the oldest give way to the newest, and
// the quit owes nothing.
TEST_F(HelpCenter, KeepsTheNewestRequestsThatFitInItsFile)
{
    const Engine::Path file = "/data/device/Zendesk.json";
    std::vector<Platform::SupportRequest> old(3, Platform::SupportRequest{.Email = "bo@example.com"});
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i].Body = std::to_string(i);
    // Captures the requests by reference, so each call prints their current state.
    const auto text = [&] {
        return Engine::PrintJson({{"user", "bo@example.com"}, {"requests", Engine::ToJson(old)}});
    };
    // Each added 'x' lengthens the printed text by one byte, so the file ends up exactly 100 bytes
    // short of the limit. The new request does not fit in that gap, and dropping the padded oldest
    // one makes ample room.
    old[0].Body += std::string(Engine::StoredFileLimit - 100 - text().size(), 'x');
    Disk->Write(file, text());

    Open();
    Screen.Tap("helpContact");
    Fill("helpName", "bo");
    Fill("helpEmail", "bo@example.com");
    Fill("helpMessage", "hello");
    Send();
    // Three old requests and one new make four; request "0" goes, leaving "1", "2" and the new one
    // in that order.
    EXPECT_TRUE(Logged("The oldest requests give way to the newest: 1 dropped, 3 kept within 16 MB"));
    const std::string stored = Disk->Read(file);
    EXPECT_LE(stored.size(), Engine::StoredFileLimit);
    const Engine::Json requests = Engine::ParseJson(stored)["requests"];
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0]["Body"], "1");
    EXPECT_EQ(requests[1]["Body"], "2");
    EXPECT_THAT(requests[2]["Body"].get<std::string>(), StartsWith("hello"));
    // Quitting must leave no write pending.
    Engine::Runtime::Current().Quit();
    EXPECT_EQ(Engine::Unwritten().Summary(), std::nullopt);
}

TEST_F(HelpCenter, HasItsArticlesInEveryLanguage)
{
    // Replaces the fixture's phone profile with the default one, before Open launches with it.
    Profile = Testing::TestRun().Profile;
    Open();
    for (const Language language : LocalizationController::GetSupportedLanguages())
    {
        LocalizationController::ChangeLanguage(language);
        // Opened anew after each change of language, so that the articles are loaded for the new
        // one.
        ZenDeskManager::Instance().OpenHelpCenter();
        RunFor(1s);
        EXPECT_TRUE(Screen.Shows("helpArticle5"));
        // The title must appear in English and in no other language. A language that falls back to
        // the English articles shows it too, and so fails here.
        EXPECT_EQ(Screen.ShowsText("Playing Canasta"), language == Language::English)
            << Engine::EnumName(language) << " is shown the English articles: desktop/HelpCenter/"
            << LocalizationController::GetISOCountryCodeFromLanguage(language).value_or("")
            << ".json is missing or untranslated";
        Screen.SaveScreenshot("help-tablet-" + Engine::EnumName(language));
    }
}

} // namespace
} // namespace Tessel
