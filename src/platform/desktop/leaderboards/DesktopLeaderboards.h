// The leaderboards plug-in, with one local player whose scores stay on this device. "Leaderboards.<method>" can be
// scripted for each of its methods.
#pragma once

namespace Platform
{

void InstallLeaderboards();

} // namespace Platform
