// The share sheet and the per-network plug-in. No app here can take a message, so the sheet shows what would be shared
// and offers to copy its text. "ShareSheet.Share" and "FacebookSharing.share" can be scripted.
#pragma once

namespace Platform
{

void InstallSharing();

} // namespace Platform
