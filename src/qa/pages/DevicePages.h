// The pages that try out what the framework asks of Android.
#pragma once

#include "Tessel/device/NativePopups.h"
#include "qa/DebugMenuPage.h"

namespace Tessel
{

class NativeUtilsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Native Utils"; }

protected:
    void Start() override;
};

class StatusBarDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "StatusBar"; }

protected:
    void Start() override;
};

class NativePopupsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Native Popups"; }

protected:
    void Start() override;

private:
    Engine::Action Recording(std::string response);
    void ShowChainedNotice(int number, int worth);
    std::string ChainStatus() const;

    std::string _lastResponse;
    /// Each notice of the chain adds to a digit of its own, so the sum tells which answer was lost or repeated.
    std::optional<int> _responseSum;
    int _responseCount = 0;
};

class DeviceAppsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Device Apps"; }

protected:
    void Start() override;

private:
    void AskForId(const std::string& title, const std::string& message, const std::string& hint,
                  const std::string& button, TextAction onId);
    void Poll(const std::string& id);
    std::string PolledApplications() const;

    /// In the order of their first poll.
    std::vector<std::pair<std::string, bool>> _polled;
};

} // namespace Tessel
