#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Platform
{

enum class MaxAdFormat
{
    Banner,
    MRec,
    Interstitial,
    Rewarded
};
BOOST_DESCRIBE_ENUM(MaxAdFormat, Banner, MRec, Interstitial, Rewarded)

enum class MaxAdViewPosition
{
    TopCenter = 1,
    BottomCenter = 7
};
BOOST_DESCRIBE_ENUM(MaxAdViewPosition, TopCenter, BottomCenter)

struct MaxAdInfo
{
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    /// In US dollars.
    double Revenue = 0;
};

struct MaxErrorInfo
{
    std::string AdLoadFailureInfo;
};

/// Raised on the main thread, for every ad of one format. The app relies on that, though it posts the revenue of
/// full-screen ads to the main thread wherever it comes from.
struct MaxCallbacks
{
    Engine::Event<MaxAdInfo> OnAdLoaded;
    Engine::Event<MaxErrorInfo> OnAdLoadFailed;
    Engine::Event<MaxAdInfo> OnAdRevenuePaid;
    Engine::Event<> OnAdClicked;
    /// Banners and rectangles.
    Engine::Event<> OnAdExpanded;
    /// Full-screen ads.
    Engine::Event<> OnAdDisplayed;
    Engine::Event<MaxErrorInfo> OnAdDisplayFailed;
    Engine::Event<> OnAdReceivedReward;
    Engine::Event<> OnAdHidden;
};

/// What the app needs of AppLovin MAX. An ad is named by its format and its unit id.
class IMaxSdk
{
public:
    virtual ~IMaxSdk() = default;

    virtual std::string Version() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetHasUserConsent(bool given) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual MaxCallbacks& Callbacks(MaxAdFormat format) = 0;
    virtual void SetLocalExtraParameter(MaxAdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;
    virtual void Load(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void Show(MaxAdFormat format, const std::string& adUnitId) = 0;

    // Banners and rectangles. Lengths are in dp, and a rectangle's place is measured from below the cut-out.
    virtual void Create(MaxAdFormat format, const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void UpdatePosition(MaxAdFormat format, const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopAutoRefresh(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void Hide(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void Destroy(MaxAdFormat format, const std::string& adUnitId) = 0;
    /// A width of -1 stands for the whole screen's.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    virtual float GetScreenDensity() const = 0;
};

} // namespace Platform
