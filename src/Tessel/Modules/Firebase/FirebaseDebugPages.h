// The QA pages of crash reporting, analytics and the installation's identity.
#pragma once

#include "qa/DebugPageType.h"

namespace Tessel
{

/// A page whose buttons ask for their arguments in the operating system's dialogs.
class AskingDebugPage : public DebugMenuPage
{
protected:
    using AnswerAction = std::function<void(const std::string&)>;

    /// The answer arrives on the main thread. Cancelling does nothing.
    void Ask(const std::string& question, const std::string& hint, const std::string& button, AnswerAction then) const;
};

class FirebaseCrashlyticsDebugPage final : public AskingDebugPage
{
public:
    static constexpr Engine::Color TabColor = ServiceTabColor;

    std::string PageTitle() const override { return "Firebase Crashlytics"; }

protected:
    void Start() override;

private:
    void SetCustomKey() const;

    int _logCount = 0;
};

class FirebaseAnalyticsDebugPage final : public AskingDebugPage
{
public:
    std::string PageTitle() const override { return "Firebase Analytics"; }

protected:
    void Start() override;

private:
    void LogCustomEvent() const;
    void AskForParameter(const std::string& eventName) const;
    void SetCustomUserProperty() const;
};

class FirebaseInstallationsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Firebase Installations"; }

protected:
    void Start() override;
};

} // namespace Tessel
