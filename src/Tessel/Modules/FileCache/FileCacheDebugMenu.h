#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

class FileCacheDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "File Cache"; }

protected:
    void Start() override;
};

} // namespace Tessel
