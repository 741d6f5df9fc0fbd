#include "Tessel/services/DeserializedRemoteConfigExtensions.h"

#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

void Report(const std::string& message)
{
    Debug::LogWarning(message);
    CrashReports::Log(message);
}

std::string MessageOf(const std::exception_ptr& failure)
{
    try
    {
        if (failure)
            std::rethrow_exception(failure);
        return {};
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
}

} // namespace

void DeserializedRemoteConfigExtensions::ReportMissing(const std::string& key, const std::string& logTag)
{
    Report(fmt::format("[{0}] Key `{1}` not found or contents empty.", logTag, key));
}

void DeserializedRemoteConfigExtensions::ReportBroken(const std::string& key, const std::string& logTag,
                                                      const std::exception_ptr& failure)
{
    Report(fmt::format("[{0}] Error deserializing RC value for {1}: {2}", logTag, key, MessageOf(failure)));
}

} // namespace Tessel
