#pragma once

namespace Platform
{

/// Installs the notification library, its helper class and the permission prompt. A notification that falls due while
/// the app runs shows as a notice. The profile's "notifications" and "openedByNotification" script the rest.
void InstallNotifications();

} // namespace Platform
