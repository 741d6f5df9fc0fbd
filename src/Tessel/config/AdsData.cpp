/*
 * Settles which ad unit ids apply and finds the settings of a mediation type.
 */
#include "Tessel/config/AdsData.h"

namespace Tessel
{

AdUnitIdsSet OverridableAdUnitIds::Resolved() const
{
    using Ids = AdUnitIdsSet;
    Ids ids = _phoneIds;
    // Each slot is decided separately, so an empty tablet id leaves the phone's. A new slot must
    // be added to this list.
    for (const auto slot : {&Ids::Footer, &Ids::Mrec, &Ids::Interstitial, &Ids::Rewarded, &Ids::FastRewarded})
        if (_shouldOverrideForTablets && !(_tabletIds.*slot).empty())
            ids.*slot = _tabletIds.*slot;
    return ids;
}

const MediationData* AdsData::Get(AdsMediationType type) const
{
    switch (type)
    {
    case AdsMediationType::Admob: return &Admob;
    case AdsMediationType::Max: return &Max;
    default: return nullptr;
    }
}

} // namespace Tessel
