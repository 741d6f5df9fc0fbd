/*
 * Shows one of two consent views and passes on its answer. Awake listens to both views, Start
 * activates the one that fits the user, and the first answer hides the panel and raises the
 * panel's own event.
 */
#include "screens/startup/ConsentPanelView.h"

#include "Tessel/Modules/Consent/ConsentUtilities.h"
#include "engine/scene/SceneObject.h"

namespace Canasta
{

void ConsentPanelView::Awake()
{
    for (const auto& view : {_optInCountryConsentView, _optOutCountryConsentView})
        view->OnContinueLoading.Subscribe(*this, &ConsentPanelView::InvokeOnContinueLoading);
}

void ConsentPanelView::Start()
{
    const bool isOptInUser = Tessel::ConsentUtilities::IsOptInUser();
    _optInCountryConsentView->GetObject().SetActive(isOptInUser);
    _optOutCountryConsentView->GetObject().SetActive(!isOptInUser);
}

void ConsentPanelView::InvokeOnContinueLoading()
{
    GetObject().SetActive(false);
    // Both are dropped, whichever view answered, so a second tap cannot raise the panel's event
    // again.
    for (const auto& view : {_optInCountryConsentView, _optOutCountryConsentView})
        view->OnContinueLoading.Unsubscribe(*this);
    OnContinueLoading.Raise();
}

} // namespace Canasta
