// A unit keeps one kind of ad ready, whichever vendor serves it. Every kind always has a unit, if only an empty one.
#pragma once

#include "Tessel/events/Mediator.h"
#include "engine/core/Geometry.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <optional>
#include <string>

namespace Tessel
{

class AdTimersHandler;

class IAdMediationUnit
{
public:
    virtual ~IAdMediationUnit() = default;

    /// Where AdLoadedEvent is raised. A unit's first load is requested before it has one.
    IMediator<ICoreEvent>* Mediator = nullptr;

    virtual std::string AdUnitId() const = 0;
    virtual std::string MediationAdapterClassName() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void DestroyAdUnit() = 0;
    /// For the QA overlay; null when there is nothing to show.
    virtual const AdTimersHandler* GetTimersHandler() const = 0;
};

/// Zero until the first ad has loaded.
class IAdTypeSizeInfo
{
public:
    virtual ~IAdTypeSizeInfo() = default;

    virtual Engine::Vec2 AdSizeInPixels() const = 0;
    virtual Engine::Vec2 AdSizeInDp() const = 0;
};

class IBannerUnit : public virtual IAdMediationUnit, public IAdTypeSizeInfo
{
public:
    virtual bool CurrentlyVisible() const = 0;
    virtual void SetPositionToTop() = 0;
    virtual void SetPositionToBottom() = 0;
    /// Tells whether the visibility changed.
    virtual bool SetVisibility(bool setToVisible) = 0;
};

class IMrecUnit : public virtual IBannerUnit
{
public:
    /// In pixels from the top left of the screen. With the flag, the point is the rectangle's centre.
    virtual void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) = 0;
    virtual void SetPositionBasedOnPercentage(float fromLeft, float fromTop) = 0;
};

class IInterstitialUnit : public virtual IAdMediationUnit
{
public:
    /// False when there is nothing to show; the action then never runs.
    virtual bool Show(Engine::Action onCloseInterstitial) = 0;
};

enum class FastRewardedFailureCause
{
    None,
    NoInternet,
    Timeout,
    Other
};
BOOST_DESCRIBE_ENUM(FastRewardedFailureCause, None, NoInternet, Timeout, Other)

/// For one rewarded show; any may be left out. A flag tells whether the ad was loaded on demand.
struct RewardedAdCallbacks
{
    std::function<void(bool)> OnAdShown;
    Engine::Action OnRewardUser;
    Engine::Action OnAdCanceled;
    /// Comes before the reward or the cancellation.
    std::function<void(bool)> OnAdClosed;
    std::function<void(FastRewardedFailureCause, const std::string&)> OnFastAdFailed;
    Engine::Action OnFastAdRequested;
};

class IRewardedUnit : public virtual IAdMediationUnit
{
public:
    /// False when no ad is loaded and none can be loaded on demand.
    virtual bool Show(RewardedAdCallbacks callbacks) = 0;
};

} // namespace Tessel
