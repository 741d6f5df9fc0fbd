// Which versions of the app have run on this device, and what kind of launch this is.
#pragma once

#include "Tessel/installation/InfoProvider.h"

#include <memory>

namespace Tessel::InstallationInfo
{

inline constexpr VersionNumber EmulatedFirstVersion{0, 0, 1};

/// A load hook, before the first scene.
void Initialize();
IInfoProvider& Provider();
void SetProvider(std::unique_ptr<IInfoProvider> provider);

VersionNumber CurrentVersion();
LaunchTypes LaunchType();
const std::vector<VersionNumber>& VersionHistory();
const std::vector<Engine::DateTime>& FirstRunHistory();
/// 0.0 when no other version has run.
VersionNumber PreviousVersion();

/// Each is built once a run.
const std::string& InfoString();
const std::string& HistoryString();

} // namespace Tessel::InstallationInfo
