/*
 * Carries log lines to Android's system log by two routes. The NativeLogger facade goes through
 * Forward to the registered INativeLogger, while the bridge writes straight to a Java logger
 * object. NativeLoggerAndroid joins them, since its methods call the bridge.
 */
#include "Tessel/device/NativeLogger.h"

#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/patterns/ServiceLocator.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{
namespace
{

namespace Bridge = NativePlugins::Android::NativeLogger;

// The Java object is created by the first write of a run and reused by the later ones.
struct AndroidLogger
{
    Platform::AndroidRef object = Platform::Android().New("com.tovalo.android.nativeplugins.NativeLogger");
};

// The calls must go to Bridge. The facade of the same name would come back here through the
// registered service and never end.
class NativeLoggerAndroid final : public INativeLogger
{
public:
    void LogVerbose(const std::string& message) override { Bridge::Verbose(message); }
    void LogDebug(const std::string& message) override { Bridge::Debug(message); }
    void LogInfo(const std::string& message) override { Bridge::Info(message); }
    void LogWarning(const std::string& message) override { Bridge::Warning(message); }
    void LogError(const std::string& message) override { Bridge::Error(message); }
};

/// For every platform but Android.
class NativeLoggerDummy final : public INativeLogger
{
public:
    void LogVerbose(const std::string&) override {}
    void LogDebug(const std::string&) override {}
    void LogInfo(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string&) override {}
};

// The pointer to member picks the level, and the call through it is still virtual, so it reaches
// the registered logger's override. Without a logger the message is dropped.
void Forward(void (INativeLogger::*log)(const std::string&), const std::string& message)
{
    if (INativeLogger* logger = ServiceLocator<INativeLogger>::Instance())
        (logger->*log)(message);
}

} // namespace

// clang-format off
void NativeLoggerEditor::LogInfo(const std::string& message)    { Debug::Log(message); }
void NativeLoggerEditor::LogWarning(const std::string& message) { Debug::LogWarning(message); }
void NativeLoggerEditor::LogError(const std::string& message)   { Debug::LogError(message); }

void NativeLogger::Verbose(const std::string& message) { Forward(&INativeLogger::LogVerbose, message); }
void NativeLogger::Debug(const std::string& message)   { Forward(&INativeLogger::LogDebug, message); }
void NativeLogger::Info(const std::string& message)    { Forward(&INativeLogger::LogInfo, message); }
void NativeLogger::Warning(const std::string& message) { Forward(&INativeLogger::LogWarning, message); }
void NativeLogger::Error(const std::string& message)   { Forward(&INativeLogger::LogError, message); }
// clang-format on

std::shared_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation()
{
    // The platform is looked at once, when the logger is created. The caller has to register the
    // result, as the facade finds its logger only through the service locator.
    if (Native::IsAndroid())
        return std::make_shared<NativeLoggerAndroid>();
    return std::make_shared<NativeLoggerDummy>();
}

void Bridge::Write(const char* method, const std::string& message)
{
    Engine::PerRun<AndroidLogger>().object->Call(method, message);
}

// Chosen when a tag is given: Info("Ads", "ready") calls the Java method "i" with "Ads" and
// "ready".
void Bridge::Write(const char* method, const std::string& tag, const std::string& message)
{
    Engine::PerRun<AndroidLogger>().object->Call(method, tag, message);
}

} // namespace Tessel
