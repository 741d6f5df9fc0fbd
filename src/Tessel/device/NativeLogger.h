// The app's own lines in Android's system log.
#pragma once

#include <memory>
#include <string>

namespace Tessel
{

class INativeLogger
{
public:
    virtual ~INativeLogger() = default;

    virtual void LogVerbose(const std::string& message) = 0;
    virtual void LogDebug(const std::string& message) = 0;
    virtual void LogInfo(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

/// Writes to the framework's log instead, for development tools.
class NativeLoggerEditor final : public INativeLogger
{
public:
    void LogVerbose(const std::string& message) override { LogInfo(message); }
    void LogDebug(const std::string& message) override { LogInfo(message); }
    void LogInfo(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

namespace NativeLoggerFactory
{

std::shared_ptr<INativeLogger> CreateImplementation();

} // namespace NativeLoggerFactory

/// The facade over the service. It does nothing until the start-up has registered one.
namespace NativeLogger
{

void Verbose(const std::string& message);
void Debug(const std::string& message);
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);

} // namespace NativeLogger

/// The bridge to the Android logger class, which needs no start-up.
namespace NativePlugins::Android::NativeLogger
{

void Write(const char* method, const std::string& message);
void Write(const char* method, const std::string& tag, const std::string& message);

// Each takes a message, or a tag and a message.
// clang-format off
void Verbose(const auto&... texts) { Write("v", texts...); }
void Debug(const auto&... texts)   { Write("d", texts...); }
void Info(const auto&... texts)    { Write("i", texts...); }
void Warning(const auto&... texts) { Write("w", texts...); }
void Error(const auto&... texts)   { Write("e", texts...); }
void Wtf(const auto&... texts)     { Write("wtf", texts...); }
// clang-format on

} // namespace NativePlugins::Android::NativeLogger
} // namespace Tessel
