/*
 * Builds the ads debug page from a set of data pages and rebuilds it whenever another one is
 * chosen. A fixed header with the selection buttons and the short status of each kind comes first,
 * then the chosen data page adds its own rows.
 */
#include "Tessel/Modules/Advertisement/qa/AdsDebugPage.h"

#include "Tessel/Modules/Advertisement/qa/AdsDebugPageData.h"
#include "Tessel/Utilities/ColorUtilities.h"
#include "qa/DebugMenuSystem.h"

namespace Tessel
{

AdsDebugPage::AdsDebugPage() = default;
// Defined here because the header only declares AAdsDebugPageData, and destroying the unique_ptrs
// needs the complete type.
AdsDebugPage::~AdsDebugPage() = default;

void AdsDebugPage::Start()
{
    _dataPages = CreateAdsDataPages();
    PopulateAndRecreateButtons(*_dataPages.front());
}

void AdsDebugPage::OnDisable()
{
    if (MenuSystem())
        MenuSystem()->ShowMrecPlaceholder(false);
}

void AdsDebugPage::PopulateAndRecreateButtons(AAdsDebugPageData& shown)
{
    ClearPage();
    AddButton("Open Ad Inspector", "OpenAdDebugger", AdsDebugPageCommons::OpenAdDebugger);

    for (const auto& data : _dataPages)
    {
        const bool isGeneral = data == _dataPages.front();
        const std::string label = isGeneral ? "Show General Ads Data" : "Show " + data->Name() + " Data";
        // The button keeps a reference to the data page, so _dataPages must not be refilled while
        // buttons exist. The page on show gets a disabled button.
        AddButton(
            label, [this, &chosen = *data] { PopulateAndRecreateButtons(chosen); }, !isGeneral)
            .SetInteractable(data.get() != &shown);
    }
    for (const auto& data : _dataPages)
        if (data != _dataPages.front())
            AddLongText("", [&kind = *data] { return kind.CommonlyNeededInfo(); });

    AddLongText("", ColorUtilities::ToBlue("Showing Data For: " + shown.Name()));
    shown.PopulatePage(*this);
}

} // namespace Tessel
