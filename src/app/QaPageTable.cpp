/*
 * Builds the list of page types that the QA menu is made from. A page is named by its type through
 * DebugPageType::Of, and the main page also gets callbacks for ads consent. Those callbacks are
 * made here and reach ConsentManager only when called, so making the list does not touch the
 * manager. InstallFramework hands the finished list to AddQaLoadHooks.
 */
#include "app/QaPageTable.h"

#include "Tessel/Modules/Advertisement/qa/AdsDebugPage.h"
#include "Tessel/Modules/Advertisement/qa/PaidEventsAggregatorDebugMenu.h"
#include "Tessel/Modules/AiLogger/AiLoggerDebugPage.h"
#include "Tessel/Modules/Analytics/AnalyticsDebugMenu.h"
#include "Tessel/Modules/AnrWatchCat/AnrWatchCatDebugPage.h"
#include "Tessel/Modules/AppRating/AppRatingDebugMenu.h"
#include "Tessel/Modules/Consent/ConsentDebugPages.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/CrossPromotion/CrossPromoDebugMenu.h"
#include "Tessel/Modules/CustomEvents/CustomEventLibDebugMenu.h"
#include "Tessel/Modules/FileCache/FileCacheDebugMenu.h"
#include "Tessel/Modules/Firebase/FirebaseDebugPages.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDebugPage.h"
#include "Tessel/Modules/InAppUpdates/InAppUpdateDebugPage.h"
#include "Tessel/Modules/Leaderboard/LeaderboardsDebugPage.h"
#include "Tessel/Modules/LocalNotifications/LocalNotificationsDebugMenu.h"
#include "Tessel/Modules/Localization/LocalizationControllerDebugMenu.h"
#include "Tessel/Modules/Sharing/SharingDebugMenu.h"
#include "qa/pages/DevicePages.h"
#include "qa/pages/FrameworkPages.h"
#include "qa/pages/InfoPage.h"
#include "qa/pages/MainPage.h"
#include "screens/debug/CanastaDebugMenuPage.h"

namespace Canasta
{

using namespace Tessel;

namespace
{

// Gives the main page two ways to ads consent: IsGiven reads the present state, and Follow
// subscribes an action to its changes. Neither lambda captures anything, so the result can be
// copied and kept without tying it to a local variable here.
MainPage::AdsConsent AdsConsentForMainPage()
{
    return {.IsGiven = [] { return ConsentManager::Instance().Ads().IsConsentGiven(); },
            .Follow =
                [](const Engine::Object& owner, const Engine::Action& action) {
                    // One action serves both events and is not told which of them happened, so it
                    // has to read IsGiven for the new state. If consent is withdrawn and then
                    // given again, it runs twice. Follow makes no first call of its own, so a page
                    // that shows the state should read it once at the start as well. The owner
                    // goes with both subscriptions.
                    ConsentManager::Instance().Ads().OnConsentWithdrawn.Subscribe(owner, action);
                    ConsentManager::Instance().Ads().OnConsentGiven.Subscribe(owner, action);
                }};
}

} // namespace

// A new page needs its header above and a line in this list. MainPage is the only entry with an
// argument; the others are given by type alone. Every call builds a new vector.
std::vector<DebugPageType> QaPages()
{
    // A vector made from a braced list copies its elements, so DebugPageType has to stay copyable.
    return {
        DebugPageType::Of<MainPage>(AdsConsentForMainPage()),
        DebugPageType::Of<InfoPage>(),
        DebugPageType::Of<AiLoggerDebugPage>(),
        DebugPageType::Of<DebugConsoleDebugMenuPage>(),
        DebugPageType::Of<DebugDeviceDebugMenuPage>(),
        DebugPageType::Of<DependencyManagerDebugMenuPage>(),
        DebugPageType::Of<DeviceAppsDebugPage>(),
        DebugPageType::Of<EventManagerDebugMenu>(),
        DebugPageType::Of<FileCacheDebugMenu>(),
        DebugPageType::Of<InAppUpdateDebugPage>(),
        DebugPageType::Of<InstallationInfoDebugPage>(),
        DebugPageType::Of<LocalizationControllerDebugMenu>(),
        DebugPageType::Of<LocalNotificationsDebugMenu>(),
        DebugPageType::Of<NativePopupsDebugPage>(),
        DebugPageType::Of<NativeUtilsDebugPage>(),
        DebugPageType::Of<SafeAreaPage>(),
        DebugPageType::Of<StatusBarDebugPage>(),
        DebugPageType::Of<AnrWatchCatDebugPage>(),
        DebugPageType::Of<AppRatingDebugMenu>(),
        DebugPageType::Of<AttDebugMenu>(),
        DebugPageType::Of<ConsentDebugMenu>(),
        DebugPageType::Of<FirebaseAnalyticsDebugPage>(),
        DebugPageType::Of<FirebaseCrashlyticsDebugPage>(),
        DebugPageType::Of<FirebaseInstallationsDebugPage>(),
        DebugPageType::Of<RemoteConfigDebugPage>(),
        DebugPageType::Of<UmpConsentDebugPage>(),
        DebugPageType::Of<AnalyticsDebugMenu>(),
        DebugPageType::Of<CrossPromoDebugMenu>(),
        DebugPageType::Of<CustomEventLibDebugMenu>(),
        DebugPageType::Of<SharingDebugMenu>(),
        DebugPageType::Of<LeaderboardsDebugPage>(),
        DebugPageType::Of<AdsDebugPage>(),
        DebugPageType::Of<PaidEventsAggregatorDebugMenu>(),
        DebugPageType::Of<CanastaDebugMenuPage>(),
        DebugPageType::Of<ExternalPage>(),
    };
}

} // namespace Canasta
