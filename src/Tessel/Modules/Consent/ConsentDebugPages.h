// The QA pages of the consents, the consent plug-in and the tracking prompt.
#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

class ConsentDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Consent"; }

protected:
    void Start() override;
};

/// Calls the plug-in itself, past the provider.
class UmpConsentDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "UMP Consent"; }

protected:
    void Start() override;
};

class AttDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "ATT"; }

protected:
    void Start() override;
};

} // namespace Tessel
