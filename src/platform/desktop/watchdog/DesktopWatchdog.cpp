/*
 * Reports frames that came too late by adding lines to a file. The Android class defined at the
 * end forwards its calls to one Watchdog per run: initAnr sets the time-out and the file, enable
 * and exit start and stop the check after each frame, and createANR writes a line without any
 * hang. Configuring belongs before enabling, since it names the file.
 */
#include "platform/desktop/watchdog/DesktopWatchdog.h"

#include "engine/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/time/FrameTime.h"
#include "platform/android/AndroidBridge.h"

namespace Platform
{
namespace
{

class Watchdog final : public Engine::Object
{
public:
    void Configure(std::chrono::milliseconds timeout, Engine::Path reportFile)
    {
        // A time-out of zero or less falls back to five seconds; taken literally, zero would make
        // nearly every frame a hang.
        _timeout = timeout.count() > 0 ? timeout : DefaultTimeout;
        _reportFile = std::move(reportFile);
    }

    void Enable() { Engine::Runtime::Current().OnFrameEnded.Subscribe(*this, &Watchdog::CheckFrame); }
    void Exit() { Engine::Runtime::Current().OnFrameEnded.Unsubscribe(*this); }
    void ReportTestHang() { Report(_timeout); }

private:
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};
    static constexpr int MaxReports = 100;

    void CheckFrame()
    {
        // The gap is measured once a frame has ended, so a hang is reported after the main thread
        // has come back. A gap exactly as long as the time-out doesn't count.
        const Engine::Duration gap(Engine::Time().Delta(Engine::TimeKind::Real));
        if (gap > _timeout)
            Report(gap);
    }

    // A time-out shorter than a frame would report every frame, so a run's file ends after its last report.
    void Report(Engine::Duration hang)
    {
        if (_reports == MaxReports)
            return;
        // Counting comes before the text is chosen, so the hundredth line itself says that it is
        // the last.
        ++_reports;
        const char* last = _reports == MaxReports ? ", and no later hang of this run is reported" : "";
        Engine::Files().Append(_reportFile, fmt::format("{} The main thread did not answer for {:.1f} s{}\n",
                                                        Engine::ToIsoText(Engine::UtcNow()), hang.count(), last));
    }

    std::chrono::milliseconds _timeout = DefaultTimeout;
    Engine::Path _reportFile;
    int _reports = 0;
};

} // namespace

void InstallWatchdog()
{
    auto& watchdog = Engine::PerRun<Watchdog>();
    Android()
        .DefineClass("com.zub.ANRWatchCat")
        .Define("initAnr",
                [&watchdog](int timeout, int, int, int, int, int, int, const std::string& reportFile,
                            const std::string&) { watchdog.Configure(std::chrono::milliseconds(timeout), reportFile); })
        .Define("InvokeProxyCB", [](const AndroidRef& callback) { callback->Call("cb"); })
        .Define("enable", [&watchdog](int /*mode*/) { watchdog.Enable(); })
        .Define("exit", [&watchdog] { watchdog.Exit(); })
        .Define("createANR", [&watchdog] { watchdog.ReportTestHang(); });
}

} // namespace Platform
