#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

/// Shows the counters and the state of every rule, and lets a tester move the counters.
class CustomEventLibDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Custom Event Lib"; }

protected:
    void Start() override;

private:
    void AddCounterButtons();
    void AddMigrationItems();
};

} // namespace Tessel
