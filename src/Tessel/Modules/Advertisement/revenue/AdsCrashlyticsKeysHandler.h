#pragma once

#include "Tessel/Utilities/StringExtensions.h"
#include "Tessel/events/Mediator.h"
#include "platform/Sdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"

#include <array>

namespace Tessel
{

/// Notes in crash reports which network last filled each kind of ad.
class AdsCrashlyticsKeysHandler : private Engine::Object
{
public:
    explicit AdsCrashlyticsKeysHandler(IMediator<ICoreEvent>& mediator)
    {
        mediator.Subscribe<AdLoadedEvent>(*this, SetKey);
    }

private:
    static void SetKey(const AdLoadedEvent& event)
    {
        // In the order of AdvertisementType.
        constexpr std::array Keys{"ts-last-footer", "ts-last-interstitial", "ts-last-mrec", "ts-last-rewarded",
                                  "ts-last-fast-rewarded"};
        Platform::Sdk<Platform::ICrashlyticsSdk>().SetCustomKey(
            Keys.at(static_cast<std::size_t>(event.AdType)), StringExtensions::StripNamespace(event.AdapterClassName));
    }
};

} // namespace Tessel
