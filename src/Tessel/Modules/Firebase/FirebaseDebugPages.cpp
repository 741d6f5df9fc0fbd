#include "Tessel/Modules/Firebase/FirebaseDebugPages.h"

#include "Tessel/Modules/Firebase/Analytics/FirebaseAnalytics.h"
#include "Tessel/Modules/Firebase/Crashlytics/FirebaseCrashlytics.h"
#include "Tessel/Modules/Firebase/Installations/FirebaseInstallations.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/ThreadManager.h"

#include <csignal>

namespace Tessel
{
namespace
{

constexpr std::pair<const char*, int> ForcedCrashes[] = {
    {"AccessViolation", SIGSEGV}, {"Abort", SIGABRT}, {"IllegalInstruction", SIGILL}};

std::string OrDefault(const std::string& answer, const char* fallback)
{
    return answer.empty() ? fallback : answer;
}

std::string Token()
{
    return FirebaseInstallations::Instance().Token().value_or("");
}

std::string Id()
{
    return FirebaseInstallations::Instance().Id().value_or("");
}

std::string IdentitySubject()
{
    return "Firebase Token data for " + Engine::Build().productName + " v" + Engine::Build().version;
}

std::string IdentityBody()
{
    return "Token:\n" + Token() + "\n\nId:\n" + Id();
}

} // namespace

void AskingDebugPage::Ask(const std::string& question, const std::string& hint, const std::string& button,
                          AnswerAction then) const
{
    const AnswerAction whileOpen = [page = Engine::Handle(this), then = std::move(then)](const std::string& answer) {
        if (page)
            then(answer);
    };
    NativePopups::Input(
        PageTitle(), question, hint, button,
        [whileOpen](const std::string& answer) { ActionExtensions::InvokeOnMainThread(whileOpen, answer); }, "Cancel");
}

void FirebaseCrashlyticsDebugPage::Start()
{
    IFirebaseCrashlytics& crashlytics = FirebaseCrashlytics::Instance();
    const std::string version = Engine::Build().version;

    AddButton("Set custom key", "SetCustomKey", [this] { SetCustomKey(); });
    AddButton("Set custom user id", [this, &crashlytics] {
        Ask("Enter the user id to set", "user_id", "Set",
            [&crashlytics](const std::string& id) { crashlytics.SetUserIdAsync(id); });
    });

    AddText("Add Logs", "");
    AddButton("Log Ts Version", [this, &crashlytics, version] {
        crashlytics.LogAsync(fmt::format("Test Log {0} for version {1}", _logCount++, version));
    });

    AddText("Handled Internally", "");
    AddButton("Divide by Zero Error", [] {});

    AddText("Throw Exceptions", "");
    AddButton("Custom Exception", [&crashlytics, version] {
        crashlytics.LogExceptionAsync(std::runtime_error("Test Exception for version " + version));
    });
    AddButton("Array Out Of Bounds", [] { std::ignore = std::vector<int>(4).at(10); });
    AddButton("Throw New Exception", [] { throw std::runtime_error("Test Crash"); });

    AddLongText("Native Crashes", "This will also crash your Editor. Be warned!");
    for (const auto& [kind, signal] : ForcedCrashes)
        AddButton(fmt::format("Crash with {0}", kind), [number = signal] { std::raise(number); });
}

void FirebaseCrashlyticsDebugPage::SetCustomKey() const
{
    Ask("Enter a custom key name", "custom_key", "Next", [this](const std::string& name) {
        Ask("Enter a custom key value", "custom_value", "Set",
            [name](const std::string& value) { FirebaseCrashlytics::Instance().SetCustomKeyAsync(name, value); });
    });
}

void FirebaseAnalyticsDebugPage::Start()
{
    AddText("Events Sent", [] { return std::to_string(FirebaseAnalytics::Instance().EventsSentCount()); });
    AddButton("Log custom event", "LogCustomEvent", [this] { LogCustomEvent(); });
    AddButton("Set custom user id", [this] {
        Ask("Enter the user id to set", "user_id", "Set",
            [](const std::string& id) { FirebaseAnalytics::Instance().SetUserIdAsync(id); });
    });
    AddButton("Set custom user property", "SetCustomUserProperty", [this] { SetCustomUserProperty(); });
}

void FirebaseAnalyticsDebugPage::LogCustomEvent() const
{
    Ask("Enter the event name to send", "test_event", "Next",
        [this](const std::string& name) { AskForParameter(OrDefault(name, "test_event")); });
}

void FirebaseAnalyticsDebugPage::AskForParameter(const std::string& eventName) const
{
    Ask("Enter a name for the parameter", "test_param", "Next", [this, eventName](const std::string& answer) {
        const std::string name = OrDefault(answer, "test_param");
        Ask("Enter a value for parameter " + name, "test_value", "Send", [eventName, name](const std::string& value) {
            FirebaseAnalytics::Instance().LogEvent(eventName, {{name, OrDefault(value, "test_value")}});
        });
    });
}

void FirebaseAnalyticsDebugPage::SetCustomUserProperty() const
{
    Ask("Enter custom property name", "custom_property", "Next", [this](const std::string& name) {
        Ask("Enter custom property value", "custom_value", "Set",
            [name](const std::string& value) { FirebaseAnalytics::Instance().SetUserPropertyAsync(name, value); });
    });
}

void FirebaseInstallationsDebugPage::Start()
{
    AddLongText("Token", Token);
    AddText("Id", Id);
    AddButton("Copy Token", [] { Engine::CopyToClipboard(Token()); });
    AddButton("Copy Id", [] { Engine::CopyToClipboard(Id()); });
    AddButton("Send both via mail", [] { Native::OpenEmailComposer("", IdentitySubject(), IdentityBody()); });
    AddButton("Log Tokens", [] { Debug::Log(IdentitySubject() + '\n' + IdentityBody()); });
}

} // namespace Tessel
