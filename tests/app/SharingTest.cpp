/*
 * Follows a share from the game's request to the platform call that carries it out. ShareManager
 * picks a target from the country, the installed apps and the remote config, and after a cancelled
 * share goes on to the next one until the system sheet is reached. NativeSharing sits below it
 * with one object for each network. The tests read the journal of calls and answer the dialogs
 * that appear, stepping the run in between.
 */
#include "Tessel/Modules/NativeSharing/NativeSharing.h"
#include "Tessel/Modules/NativeSharing/NativeSharingAndroid.h"
#include "Tessel/Modules/Sharing/ShareManager.h"
#include "Tessel/Modules/Sharing/SharingDebugMenu.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/localization/LocalizationController.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/QaPage.h"
#include "support/app/AppRun.h"

#include <gmock/gmock.h>

#include <set>

namespace
{

using namespace Tessel;
using Platform::SystemUi;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

const Texts BothApps{"com.facebook.orca", "com.whatsapp"};

struct SharingRun : Testing::AppRun
{
    // The section has to be set before the launch, which fetches it. ASSERT_TRUE returns from the
    // function it stands in, so Start() must stay void.
    void Start(const std::string& section = "{}", const Engine::Action& prepare = {})
    {
        SetSection(ShareManager::RemoteConfigKey, section);
        LaunchAndFetch(prepare);
        ASSERT_TRUE(RunUntil(HasPassedGate));
        Step(10);
    }

    /// The target, title, subject, text and file of the latest share.
    Texts LastShare() const { return Engine::FromJsonText<Texts>(Calls("ShareSheet", "Share").back()); }

    void Answer(const std::string& button)
    {
        // The steps before let the dialog appear, and those after let the answer reach the game,
        // which may share again.
        Step(2);
        SystemUi::Current().Answer(button);
        Step(2);
    }
};

std::string DefaultMessage()
{
    // Looked up on each call, so the text follows the language that is set at that moment.
    return LocalizationController::Get("ts_share_check_this");
}

TEST(Sharing, GoesToTheFirstInstalledAppOfTheCountryOrElseToTheSheet)
{
    // With both apps installed, US goes to com.facebook.orca and BR to com.whatsapp, and an
    // unreadable section changes nothing. The first of these gets no image file, the others do.
    // Title and subject are passed only to the sheet, whose target is empty. A title given by the
    // caller wins over the one in the config, and either may be a text key: "app_name" becomes
    // "Canasta", while "No key" has no translation and is shown as it is.
    const struct
    {
        std::string country;
        Texts installed;
        std::string section, target, title, subject, file, customTitle = "";
    } cases[] = {
        {"US", BothApps, "{}", "com.facebook.orca", "", "", ""},
        {"US", BothApps, "broken", "com.facebook.orca", "", "", ""},
        {"US", {"com.whatsapp"}, "{}", "com.whatsapp", "", "", "Image.png"},
        {"BR", BothApps, "{}", "com.whatsapp", "", "", "Image.png"},
        {"US", BothApps, R"({"SharingAppPriorityUS": ["Facebook", "7", "1"]})", "com.whatsapp", "", "", "Image.png"},
        {"US", {}, "{}", "", "Share via", "Canasta", "Image.png"},
        {"US", {}, R"({"SharingPopupTitle": "app_name", "SharingSubject": "Hi"})", "", "Canasta", "Hi", "Image.png"},
        {"US", {}, R"({"SharingPopupTitle": "No key"})", "", "Canasta", "Canasta", "Image.png", "app_name"},
        {"US", {}, "{}", "", "No key", "Canasta", "Image.png", "No key"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.country + test.section);
        SharingRun run;
        run.Profile.country = test.country;
        run.Profile.installedApps = test.installed;
        run.Start(test.section);
        ShareManager::Instance().Share({}, "", test.customTitle);
        EXPECT_THAT(run.LastShare(), ElementsAre(test.target, test.title, test.subject, DefaultMessage(), test.file));
    }
}

TEST(Sharing, ACancelledShareMovesOnWithoutTheCustomTextsAndASuccessEndsIt)
{
    SharingRun run;
    run.Profile.installedApps = BothApps;
    run.Start(R"({"AppLink": "link"})");
    int started = 0;
    // The custom texts apply to the first target alone. After a cancellation the default message
    // and image take over, while the link from the config stays attached.
    ShareManager::Instance().ShareWithCustomImage(
        ShareManager::ShareImage(), [&] { ++started; }, "Mine", "My title", "My subject");
    EXPECT_THAT(run.LastShare(), ElementsAre("com.facebook.orca", "", "", "Mine\n\nlink", ""));

    const std::string message = DefaultMessage() + "\n\nlink";
    run.Answer("Cancel");
    EXPECT_THAT(run.LastShare(), ElementsAre("com.whatsapp", "", "", message, "Image.png"));
    run.Answer("Cancel");
    EXPECT_THAT(run.LastShare(), ElementsAre("", "Share via", "Canasta", message, "Image.png"));
    run.Answer("Cancel");
    // The callback runs once for the whole chain, although three shares were started.
    EXPECT_EQ(started, 1);

    std::string clipboard;
    const Engine::Object owner;
    Engine::Runtime::Current().OnCopyToClipboard.Subscribe(owner, [&](const std::string& text) { clipboard = text; });
    ShareManager::Instance().Share();
    // Copying the text counts as a completed share, so no further target is tried: the last share
    // is still the first one and no dialog is left open.
    run.Answer("Copy text");
    EXPECT_EQ(run.LastShare()[0], "com.facebook.orca");
    EXPECT_EQ(clipboard, message);
    EXPECT_FALSE(SystemUi::Current().Top());
}

TEST(Sharing, EachFetchBringsItsOwnMessagesAndPreferredTargets)
{
    SharingRun run;
    run.Start();
    // The three entries cover a text key, which is translated, a text that is no key, which is
    // used unchanged, and an empty one, which gives the default message.
    run.FetchAgain(ShareManager::RemoteConfigKey, R"({"SharingMessages": ["app_name", "No key", ""]})");
    std::set<std::string> messages;
    // Thirty shares give each of the three messages room to turn up; the set drops repeats and
    // order.
    for (int i = 0; i < 30; ++i)
    {
        ShareManager::Instance().ShareWithCustomImage(nullptr);
        messages.insert(run.LastShare()[3]);
    }
    EXPECT_THAT(messages, testing::UnorderedElementsAre("Canasta", "No key", DefaultMessage()));

    // A pattern matches on part of the language name, so "Engl" is enough for English. A match
    // beats a "Default" or null entry even if it comes later. Between two such fallbacks the
    // earlier wins, and with neither a match nor a fallback the list is empty.
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {R"("")", R"("English")", {"first"}}, {R"("Default")", R"("Engl")", {"second"}},
        {"null", R"("English")", {"second"}}, {R"("Span")", "null", {"second"}},
        {R"("Default")", "null", {"first"}},  {R"("Span")", R"("French")", {}},
    };
    for (const auto& [first, second, targets] : cases)
    {
        // The doubled braces are fmt's escapes for single ones. The patterns go in as raw JSON, so
        // null and quoted strings both fit.
        ShareManager::Instance().ApplyRemoteConfig(fmt::format(
            R"({{"CountryConfigs": [{{"SystemLangPattern": {}, "SharingAppPriority": ["first"]}},
                                    {{"SystemLangPattern": {}, "SharingAppPriority": ["second"]}}]}})",
            first, second));
        EXPECT_EQ(ShareManager::Instance().PreferredTargets(), targets) << first << second;
    }
}

TEST(Sharing, SwitchedOffItSharesNothingUntilATesterStartsIt)
{
    SharingRun run;
    run.Start("{}", [] { AppDeclinationManager::Required().SharingEnabled = false; });
    bool started = false;
    // The caller's callback still runs when sharing is switched off, so a game that waits for it
    // is not left hanging.
    ShareManager::Instance().Share([&] { started = true; });
    auto page = Testing::QaPage::Open<SharingDebugMenu>(run);
    for (const char* button : {"Share", "Share WhatsApp", "Share Facebook", "Share chooser"})
        page.Press(button);
    EXPECT_TRUE(started);
    EXPECT_TRUE(run.Calls("ShareSheet", "Share").empty());

    // From here the same buttons work. A cancelled share from this page does not move on to
    // another target, unlike one made through ShareManager.
    page.Press("Init");
    page.Press("Share WhatsApp");
    run.Answer("Cancel");
    EXPECT_THAT(run.LastShare(), ElementsAre("com.whatsapp", "", "", "Test text to share", ""));
    page.Press("Share chooser");
    EXPECT_THAT(run.LastShare(), ElementsAre("", "Test title", "", "Test text to share", ""));
}

TEST(Sharing, OtherPlatformsNeverReachTheAndroidSheet)
{
    using enum Engine::RuntimePlatform;
    for (const Engine::RuntimePlatform platform : {Editor, IOS, Other})
    {
        Testing::LaunchedRun run;
        // Both factories choose by this value, so it has to change before either is called. The
        // launch had already set up an instance, which is then replaced.
        Engine::Runtime::Current().GetDeviceFacts().platform = platform;
        NativeSharing::SetInstance(NativeSharingFactory::CreateImplementation());
        EXPECT_EQ(NativeSharing::Facebook(), nullptr);
        EXPECT_EQ(NativeSharing::WhatsApp() != nullptr, platform == IOS);

        bool succeeded = false;
        const auto backEnd = SharePlatformFactory::Create();
        backEnd->Share(SharingApp::whatsapp, "Hi", nullptr, [&](bool result) { succeeded = result; });
        backEnd->ShowChooser("Title", "Hi", "Subject", nullptr, {});
        // On iOS the share reports failure here; in the editor and on other platforms it reports
        // success without showing anything.
        EXPECT_EQ(succeeded, platform != IOS);
        EXPECT_TRUE(run.Calls("ShareSheet", "Share").empty());
    }
}

TEST(NativeSharing, EachNetworkIsHandedWhatItCanTake)
{
    SharingRun run;
    run.Start();
    run.ForgetLogAndCalls();
    Engine::Texture pixel(1, 1);
    // A channel is sent as a whole number from 0 to 255, so 0.2 becomes 0.2 * 255 = 51 and the
    // pixel arrives as 255, 0, 51, 255.
    pixel.SetPixel(0, 0, {1, 0, 0.2f, 1});

    NativeSharing::Messenger()->ShareImage("a.png", "");
    NativeSharing::Twitter()->ShareImage("a.png", "Hi");
    // The text is dropped for Instagram, whose call below carries the file alone, while Twitter
    // gets both.
    NativeSharing::Instagram()->ShareImage("a.png", "Hi");
    NativeSharing::WhatsApp()->ShareMessage("Hi", {}, {}, {});
    NativeSharing::Facebook()->ShareImage(pixel, {}, {}, {});
    EXPECT_THROW(NativeSharing::WhatsApp()->ShareImage("a.png"), SharingNotImplementedException);

    Texts calls;
    // Each entry is a copy because it is changed: its first argument is removed before the
    // comparison.
    for (Platform::JournalEntry entry : run.JournalEntries())
    {
        entry.args.erase(0);
        // Keeps the part of the service name after its last dot. Without a dot rfind() gives npos,
        // and npos + 1 is 0, so the whole name stays.
        calls.push_back(entry.service.substr(entry.service.rfind('.') + 1) + '.' + entry.call + entry.args.dump());
    }
    EXPECT_THAT(calls,
                ElementsAre(R"(MessengerSharing.shareImage["a.png"])", R"(TwitterSharing.shareImage["a.png","Hi"])",
                            R"(InstagramSharing.shareImage["a.png"])", R"(WhatsAppSharing.shareMessage["Hi"])",
                            testing::StartsWith("FacebookSharing.shareImage[[255,0,51,255],")));

    ShareDialog::ShareApp("Look:");
    EXPECT_THAT(SystemUi::Current().Top()->Message, testing::StartsWith("Look: market://"));
}

TEST(NativeSharing, FacebookReportsEachOutcomeToItsOwnCallback)
{
    SharingRun run;
    run.Start();
    Texts outcomes;
    const auto share = [&] {
        NativeSharing::Facebook()->ShareLink(
            "link", [&](const std::string&) { outcomes.push_back("success"); }, [&] { outcomes.push_back("cancel"); },
            [&](const std::string&) { outcomes.push_back("error"); });
    };
    share();
    run.Answer("Copy text");
    share();
    run.Answer("Cancel");
    Platform::DesktopDevice::Current().Script("FacebookSharing.share", Platform::Conduct::Fail);
    share();
    // A share without callbacks must end quietly too, which is why there are three outcomes for
    // four shares.
    NativeSharing::Facebook()->ShareLink("link", {}, {}, {});
    run.Step(4);
    EXPECT_THAT(outcomes, ElementsAre("success", "cancel", "error"));
}

} // namespace
