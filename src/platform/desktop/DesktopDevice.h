#pragma once

#include "engine/core/Event.h"
#include "engine/io/FileSystem.h"
#include "engine/routines/Routine.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/PluginThread.h"

#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Platform
{

enum class AnswerThread
{
    Main,
    Plugin
};

/// How a service behaves when it is asked something.
enum class Conduct
{
    Prompt,
    Fail,
    /// Never answers.
    Hang,
    /// Answers after DesktopDevice::LateDelay, when every time-out has passed.
    Late,
    Twice
};

/// Plays the part of an Android device: it installs the Android classes and the vendors' SDKs, and gives them what
/// they share: the profile, a way to answer later, and a place for their state.
class DesktopDevice final : public Engine::Object
{
public:
    static constexpr std::chrono::seconds LateDelay{30};

    /// Call it before the launch.
    static DesktopDevice& Install(DeviceProfile profile);
    static DesktopDevice& Current();

    const DeviceProfile& GetProfile() const { return _profile; }
    /// The country as the device reports it: in capitals, however the profile writes it.
    std::string CountryCode() const;
    /// For a test that changes what the services will answer from now on.
    DeviceProfile& EditProfile() { return _profile; }
    void SetOnline(bool online);

    /// Appends every call that leaves the app to this file, one line each.
    void WriteJournalTo(Engine::AppendedFile file);

    /// Runs the action in a later frame. Any thread may call this.
    void Later(AnswerThread thread, Engine::Action action, Engine::Duration delay = {});
    /// Answers a request later, as it is scripted to. `answer` is told whether to report success.
    void Answer(const std::string& request, AnswerThread thread, std::function<void(bool)> answer,
                Engine::Duration delay = {});

    /// Requests are named "<service>.<call>".
    void Script(const std::string& request, Conduct conduct);
    Conduct ConductOf(const std::string& request) const;
    /// Normally the frame waits for each callback on the plug-in thread, so that a run repeats exactly.
    void SetPluginsRunFreely(bool freely) { _pluginsRunFreely = freely; }

    /// What a service keeps between runs. Each record is read as the device is installed, while this copy holds the
    /// data folder, so that a folder removed, or another's put in its place, later takes none of it. A record that
    /// is missing reads as a new one. One that is damaged or cannot be read reads as a new one too, and its file is set
    /// aside whole, so that nothing the service writes next takes its place; but one that could not be read for a
    /// reason that says nothing of it ends the run and is left as it is. One that the disk has refused reads as it was
    /// saved, and is written again now and then, and when the app pauses, loses the focus or quits, until the disk
    /// takes it. At those moments a file that has gone is written again as well.
    template <class T>
    T LoadState(const std::string& service)
    {
        const auto read = [&] {
            const std::optional<std::string> text = ReadState(service);
            return text ? Engine::FromJsonText<T>(*text) : T{};
        };
        const auto unread = [](const Engine::TransientFileError& error) {
            Engine::AbandonRunOver(error);
            return T{};
        };
        return Engine::ReadStored<std::runtime_error>(read, unread, [&](const std::runtime_error& error) {
            SetStateAside(service, error);
            return T{};
        });
    }

    /// Tells whether the disk has taken the record.
    template <class T>
    bool SaveState(const std::string& service, const T& state)
    {
        return WriteState(service, Engine::ToJsonText(state));
    }
    /// Writes the newest record of the service again if the disk has refused it, and tells whether the disk holds it.
    bool WriteStateAgain(const std::string& service);

    /// Gives a web or mail link to the desktop's own handler, and tells whether there is one.
    /// Scripting "System.OpenUrl" to fail makes a device on which nothing takes a link.
    std::function<bool(const std::string&)> OpenExternally = [](const std::string&) { return true; };

private:
    static Engine::Path StateFolder();
    static Engine::Path StateFile(const std::string& service);
    void ReadStates();
    /// None for a service that kept nothing.
    std::optional<std::string> ReadState(const std::string& service);
    /// Moves the file of a record that cannot be read out of the way, whole, and lets the service start anew.
    void SetStateAside(const std::string& service, const std::exception& why);
    /// Tells whether the disk has taken the text.
    static bool TryToWriteState(const std::string& service, const std::string& text);
    bool WriteState(const std::string& service, const std::string& text);
    void KeepRetrying();
    void WriteRefusedStates();
    bool OpenUrl(const std::string& url) const;
    static void SayThatNoBrowserIsSetUp();

    DeviceProfile _profile;
    mutable std::mutex _mutex;
    std::optional<Engine::AppendedFile> _journal;
    /// Held while a state is written, apart from `_mutex`, which the journal holds while it writes.
    mutable std::mutex _stateMutex;
    /// The newest text of every service, read or written, which is written again if its file goes.
    std::map<std::string, std::string> _newest;
    /// Why the record of a service could not be read.
    std::map<std::string, std::exception_ptr> _unread;
    /// The services whose newest text the disk has refused.
    std::set<std::string> _refused;
    Engine::RoutineHandle _retrying;
    std::map<std::string, Conduct> _script;
    bool _pluginsRunFreely = false;
    PluginThread _pluginThread;
};

} // namespace Platform
