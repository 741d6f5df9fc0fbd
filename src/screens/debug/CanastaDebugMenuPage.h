#pragma once

#include "qa/DebugMenuPage.h"

namespace Canasta
{

/// The game's own page of the QA menu. A button whose object is not there does nothing.
class CanastaDebugMenuPage final : public Tessel::DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Canasta"; }

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace Canasta
