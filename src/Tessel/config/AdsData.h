// The ads part of an app's configuration.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace Tessel
{

// One id for each ad slot. An empty string means that none is given, which is how Resolved tells
// whether a tablet id replaces the phone's.
struct AdUnitIdsSet
{
    std::string Footer;
    std::string Mrec;
    std::string Interstitial;
    std::string Rewarded;
    std::string FastRewarded;
};
// Boost.Describe sees just the members listed here, so a new field must be added to the list
// before code that walks the description can find it.
BOOST_DESCRIBE_STRUCT(AdUnitIdsSet, (), (Footer, Mrec, Interstitial, Rewarded, FastRewarded))

struct OverridableAdUnitIds
{
    AdUnitIdsSet _phoneIds;
    bool _shouldOverrideForTablets = false;
    AdUnitIdsSet _tabletIds;

    /// The tablet ids that are given replace the phone's. The flag alone decides; the device is not asked.
    AdUnitIdsSet Resolved() const;
};
BOOST_DESCRIBE_STRUCT(OverridableAdUnitIds, (), (_phoneIds, _shouldOverrideForTablets, _tabletIds))

/// Flags: the kinds of ad that get Amazon's pre-bids.
enum class AmazonRequests
{
    None = 0,
    // The values are separate bits, so that kinds can be combined in one number: Footer with
    // Interstitial is 5.
    Footer = 1,
    Mrec = 2,
    Interstitial = 4,
    Rewarded = 8
};
BOOST_DESCRIBE_ENUM(AmazonRequests, None, Footer, Mrec, Interstitial, Rewarded)

struct AmazonData
{
    std::string AppId;
    AmazonRequests Requests = AmazonRequests::None;
    bool IsTestModeEnabled = false;
    OverridableAdUnitIds AdUnits;

    // With Requests at 5, Interstitial gives 5 & 4 = 4, which is true, and Mrec gives 5 & 2 = 0,
    // which is false. Asking for None is false whatever is set.
    bool IsRequested(AmazonRequests kind) const { return (static_cast<int>(Requests) & static_cast<int>(kind)) != 0; }
};
BOOST_DESCRIBE_STRUCT(AmazonData, (), (AppId, Requests, IsTestModeEnabled, AdUnits))

struct MediationData
{
    std::string MediationKey;
    OverridableAdUnitIds AdIds;
    AmazonData Amazon;

    // Covers the mediation's own ids only; those in Amazon.AdUnits have to be resolved separately.
    AdUnitIdsSet ResolvedIds() const { return AdIds.Resolved(); }
};
BOOST_DESCRIBE_STRUCT(MediationData, (), (MediationKey, AdIds, Amazon))

enum class AdsMediationType
{
    None,
    Admob,
    Max
};
BOOST_DESCRIBE_ENUM(AdsMediationType, None, Admob, Max)

struct AdsData
{
    bool IsRewardedAdEnabled = false;
    bool ShowFooterWhenReady = true;
    bool StartWithZeroHeightFooter = false;
    AdsMediationType DefaultMediation = AdsMediationType::Admob;
    MediationData Admob;
    MediationData Max;

    /// Null for None.
    const MediationData* Get(AdsMediationType type) const;
};
BOOST_DESCRIBE_STRUCT(AdsData, (),
                      (IsRewardedAdEnabled, ShowFooterWhenReady, StartWithZeroHeightFooter, DefaultMediation, Admob,
                       Max))

} // namespace Tessel
