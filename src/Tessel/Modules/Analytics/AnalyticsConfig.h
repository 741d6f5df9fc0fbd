#pragma once

#include <chrono>

namespace Tessel
{

/// "Initialize" decides whether a provider exists; "Use" whether it passes anything on.
struct AnalyticsConfig
{
    bool InitializeFacebookProvider = true;
    bool UseFacebookProvider = true;
    bool InitializeFirebaseProvider = true;
    bool UseFirebaseProvider = true;
};

namespace AnalyticsSystem::Config
{

/// Whether an event is followed by its flattened forms, which spell the parameters into the id.
inline constexpr bool SendDuplicatedSingleEvents = true;
inline constexpr std::chrono::minutes SessionTimeoutDuration{30};

} // namespace AnalyticsSystem::Config
} // namespace Tessel
