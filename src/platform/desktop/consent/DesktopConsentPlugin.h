#pragma once

namespace Platform
{

/// Defines the consent plug-in's Android class, whose requests are scripted as "UmpConsent.<method>". European users
/// are shown its form, a system dialog in the device's language with the texts of assets/desktop/ConsentForm.json.
void InstallConsentPlugin();

} // namespace Platform
