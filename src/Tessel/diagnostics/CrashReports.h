// Fire-and-forget calls of the crash-reporting service, which holds them back until Firebase is ready.
// In a run without that service they do nothing.
#pragma once

#include "Tessel/patterns/ServiceLocator.h"
#include "Tessel/services/IFirebaseCrashlytics.h"

namespace Tessel::CrashReports
{

inline void Log(std::string message)
{
    if (auto* service = ServiceLocator<IFirebaseCrashlytics>::Instance())
        service->LogAsync(std::move(message));
}

inline void LogException(const std::exception& exception)
{
    if (auto* service = ServiceLocator<IFirebaseCrashlytics>::Instance())
        service->LogExceptionAsync(exception);
}

inline void SetCustomKey(std::string key, std::string value)
{
    if (auto* service = ServiceLocator<IFirebaseCrashlytics>::Instance())
        service->SetCustomKeyAsync(std::move(key), std::move(value));
}

} // namespace Tessel::CrashReports
