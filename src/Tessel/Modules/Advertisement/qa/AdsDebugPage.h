#pragma once

#include "qa/DebugPageType.h"

#include <memory>
#include <vector>

namespace Tessel
{

class AAdsDebugPageData;

/// Shows the state of the ads and drives them by hand, on one of five data pages at a time. It owns no ad state.
class AdsDebugPage final : public DebugMenuPage
{
public:
    static constexpr Engine::Color TabColor = ServiceTabColor;

    AdsDebugPage();
    ~AdsDebugPage() override;

    std::string PageTitle() const override { return "Ads"; }

private:
    void Start() override;
    void OnDisable() override;
    void PopulateAndRecreateButtons(AAdsDebugPageData& shown);

    std::vector<std::unique_ptr<AAdsDebugPageData>> _dataPages;
};

} // namespace Tessel
