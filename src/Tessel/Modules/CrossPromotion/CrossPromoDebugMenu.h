/*
 * A debug page for cross promotion that also serves as the location reported when the mini store
 * is opened from it.
 */
#pragma once

#include "Tessel/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"
#include "qa/DebugMenuPage.h"

namespace Tessel
{

class CrossPromoDebugMenu final : public DebugMenuPage, public ICrossPromoLocationDefiner
{
public:
    std::string PageTitle() const override { return "Cross Promo"; }
    std::string LocationName() const override { return "CpDebugMenu"; }

protected:
    void Start() override;

private:
    void OpenMiniStore() const;
};

} // namespace Tessel
