#pragma once

#include "Tessel/Modules/Consent/Ump/IConsentBridge.h"

namespace Tessel::ConsentBridge
{

/// The platform's consent plug-in.
IConsentBridge& Instance();

} // namespace Tessel::ConsentBridge
