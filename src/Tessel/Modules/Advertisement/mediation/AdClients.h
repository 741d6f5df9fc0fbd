// A client is one ad object of a vendor, as the vendor-neutral units drive it. It holds no policy of its own.
#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Tessel
{

/// What an ad can report. A client raises these on the main thread, and keeps itself alive while it does.
struct IAdClientCallbacks
{
    Engine::Event<> OnAdLoaded;
    Engine::Event<std::string> OnAdFailedToLoad;
    /// The value in micros, and its currency. It may come before or after OnAdLoaded.
    Engine::Event<std::int64_t, std::string> OnPaidEvent;
    /// A full-screen ad has opened, or a banner has opened its landing page.
    Engine::Event<> OnAdOpening;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdImpressionRecorded;
    /// Full-screen ads only. A reward comes before the close.
    Engine::Event<> OnAdClosed;
    Engine::Event<> OnUserEarnedReward;
};

class IAdClient : public IAdClientCallbacks
{
public:
    virtual ~IAdClient() = default;

    virtual std::string AdUnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    /// What the vendor reports after this is not passed on.
    virtual void Destroy() = 0;
    /// The network that filled the current ad.
    virtual std::string GetMediationAdapterClassName() const = 0;
};

/// Serves every load of its unit.
class IFooterClient : public IAdClient
{
public:
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void Hide() = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
};

/// Positions are in pixels from the top left of the screen.
class IMrecClient : public IFooterClient
{
public:
    using IAdClient::Show;
    virtual void Show(int x, int y) = 0;
    virtual void SetPosition(int x, int y) = 0;
};

/// Serves one ad.
class IFullscreenClient : public IAdClient
{
public:
    virtual bool IsLoaded() const = 0;
};

using IInterstitialClient = IFullscreenClient;
using IRewardedClient = IFullscreenClient;

} // namespace Tessel
