#pragma once

#include "qa/DebugMenuPage.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

/// One of the data pages of AdsDebugPage. A button whose target is missing does nothing.
class AAdsDebugPageData
{
public:
    virtual ~AAdsDebugPageData() = default;

    virtual std::string Name() const = 0;
    virtual void PopulatePage(DebugMenuPage& page) = 0;
    /// Shown above whichever data page is chosen.
    virtual std::string CommonlyNeededInfo() const { return {}; }
};

/// General, Footer, Mrec, Interstitial and Rewarded.
std::vector<std::unique_ptr<AAdsDebugPageData>> CreateAdsDataPages();

namespace AdsDebugPageCommons
{

void OpenAdDebugger();

} // namespace AdsDebugPageCommons
} // namespace Tessel
