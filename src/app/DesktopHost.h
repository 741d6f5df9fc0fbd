#pragma once

#include "app/CommandLine.h"
#include "engine/core/Failure.h"

namespace Canasta
{

/// Runs the app in a window on this desktop until it is closed, and answers the exit status.
/// Throws StartError before anything is shown when the profile, the data folder or the journal cannot be used.
int RunOnDesktop(const CommandLine& options, char* programName, const Engine::Action& beforeLaunch = {});

} // namespace Canasta
