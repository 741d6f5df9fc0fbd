#include "app/QaPageTable.h"

#include "Tessel/Modules/Analytics/AnalyticsDebugMenu.h"
#include "Tessel/Modules/AnrWatchCat/AnrWatchCatDebugPage.h"
#include "Tessel/Modules/Consent/ConsentDebugPages.h"
#include "Tessel/Modules/CustomEvents/CustomEventLibDebugMenu.h"
#include "Tessel/Modules/Firebase/FirebaseDebugPages.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDebugPage.h"

namespace Canasta
{

using namespace Tessel;

std::vector<DebugPageType> QaPages()
{
    return {
        DebugPageType::Of<AnrWatchCatDebugPage>(),
        DebugPageType::Of<AttDebugMenu>(),
        DebugPageType::Of<ConsentDebugMenu>(),
        DebugPageType::Of<FirebaseAnalyticsDebugPage>(),
        DebugPageType::Of<FirebaseCrashlyticsDebugPage>(),
        DebugPageType::Of<FirebaseInstallationsDebugPage>(),
        DebugPageType::Of<RemoteConfigDebugPage>(),
        DebugPageType::Of<UmpConsentDebugPage>(),
        DebugPageType::Of<AnalyticsDebugMenu>(),
        DebugPageType::Of<CustomEventLibDebugMenu>(),
        DebugPageType::Of<ExternalPage>(),
    };
}

} // namespace Canasta
