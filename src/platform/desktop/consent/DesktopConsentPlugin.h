#pragma once

#include <optional>

namespace Platform
{

/// Defines the consent plug-in's Android class, whose requests are scripted as "UmpConsent.<method>". European users
/// are shown its form, a system dialog in the device's language with the texts of assets/desktop/ConsentForm.json.
void InstallConsentPlugin();

/// Whether the form's record allows personalised ads at this moment, as an ad vendor's SDK reads it for each request;
/// none where the form has no say, because it is not required in the device's country or has not been asked.
std::optional<bool> RecordedPersonalisedAdsAnswer();

} // namespace Platform
