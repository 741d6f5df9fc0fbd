#pragma once

#include "engine/core/Failure.h"

namespace Tessel::ConsentUiUtility
{

/// Switches personalised ads on at once, or off once the user has confirmed it. `onConsentKept` runs if they do not.
void PromptForConsentChange(bool newValue, Engine::Action onConsentKept);

} // namespace Tessel::ConsentUiUtility
