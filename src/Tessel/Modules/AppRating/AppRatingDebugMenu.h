/*
 * Declares the debug page for the rating prompt; Start adds its rows.
 */
#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

class AppRatingDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "App Rating"; }

protected:
    void Start() override;
};

} // namespace Tessel
