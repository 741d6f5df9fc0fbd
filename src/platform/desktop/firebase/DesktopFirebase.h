#pragma once

namespace Platform
{

/// Installs Firebase's SDKs. The journal knows them as "FirebaseApp", "Crashlytics", "FirebaseAnalytics",
/// "RemoteConfig" and "Installations"; an event is the call "LogEvent" with its name and an object of its parameters.
void InstallFirebase();

} // namespace Platform
