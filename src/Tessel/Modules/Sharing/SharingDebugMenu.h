/*
 * Adds a debug page with buttons that try out sharing by hand.
 */
#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

class SharingDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Sharing"; }

protected:
    void Start() override;
};

} // namespace Tessel
