#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "Tessel/Modules/Zendesk/ZenDeskManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"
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

    Platform::SupportRequest LastRequest() const
    {
        return Engine::FromJsonText<std::vector<Platform::SupportRequest>>(Calls("Zendesk", "CreateRequest").back())[0];
    }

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
    EXPECT_THAT(Screen.Texts(),
                testing::UnorderedElementsAre("Help centre", "Cards & more", "One", "Two", "Contact us"));
}

TEST_F(HelpCenter, ARequestCarriesItsCategoryAndTheDeviceAndItsWriterIsRemembered)
{
    Open();
    Screen.Tap("helpContact");
    Fill("helpName", "ann");
    Fill("helpEmail", "ann");
    Send();
    EXPECT_TRUE(Screen.Shows("helpEmailInvalid") && Screen.Shows("helpMessageInvalid"));
    ASSERT_TRUE(Calls("Zendesk", "CreateRequest").empty());
    Screen.SaveScreenshot("help-form");

    Fill("helpEmail", "@example.com");
    Fill("helpMessage", "hello");
    Screen.Tap("helpCategory2");
    Send();
    ASSERT_EQ(Calls("Zendesk", "CreateRequest").size(), 1U);
    EXPECT_EQ(LastRequest().Subject, "Canasta Example Games Android v1.4.2");
    EXPECT_THAT(LastRequest().Body, StartsWith("hello \n \nCategory: Ads, Privacy\nApp Name: Canasta\nDevice Model: "));
    EXPECT_EQ(Engine::ToJsonText(LastRequest().CustomFields), R"([{"Id":360000000001,"Value":"ads__privacy"}])");
    EXPECT_TRUE(Screen.ShowsText("was not sent"));
    Screen.SaveScreenshot("help-kept");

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
    Send();
    EXPECT_TRUE(Screen.Shows("helpDone"));
    EXPECT_THAT(LastRequest().Body, StartsWith("hello"));
}

TEST_F(HelpCenter, HasItsArticlesInEveryLanguage)
{
    Profile = Testing::TestRun().Profile;
    Open();
    for (const Language language : LocalizationController::GetSupportedLanguages())
    {
        LocalizationController::ChangeLanguage(language);
        ZenDeskManager::Instance().OpenHelpCenter();
        RunFor(1s);
        EXPECT_TRUE(Screen.Shows("helpArticle5"));
        EXPECT_EQ(Screen.ShowsText("Playing Canasta"), language == Language::English)
            << Engine::EnumName(language) << " is shown the English articles: desktop/HelpCenter/"
            << LocalizationController::GetISOCountryCodeFromLanguage(language).value_or("")
            << ".json is missing or untranslated";
        Screen.SaveScreenshot("help-tablet-" + Engine::EnumName(language));
    }
}

} // namespace
} // namespace Tessel
