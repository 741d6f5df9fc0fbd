#include "platform/desktop/DesktopDevice.h"

#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "engine/io/UnwrittenFiles.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"
#include "platform/Journal.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ui/DeviceTexts.h"
#include "platform/desktop/ui/SystemUi.h"

namespace Platform
{

using Engine::Runtime;

DesktopDevice& DesktopDevice::Install(DeviceProfile profile)
{
    DesktopDevice& device = Current();
    device._profile = std::move(profile);

    Runtime& runtime = Runtime::Current();
    runtime.UrlOpener = std::bind_front(&DesktopDevice::OpenUrl, &device);
    runtime.OnQuitting.Subscribe(device, [&device] { device._pluginThread.Finish(); });
    runtime.OnMayStop.Subscribe(device, [&device] { device.WriteRefusedStates(); });
    device.ReadStates();
    InstallServices(device);
    return device;
}

DesktopDevice& DesktopDevice::Current()
{
    return Engine::PerRun<DesktopDevice>();
}

std::string DesktopDevice::CountryCode() const
{
    return Engine::ToUpper(_profile.country);
}

void DesktopDevice::SetOnline(bool online)
{
    _profile.online = online;
    Runtime::Current().GetDeviceFacts().reachability = _profile.ToFacts().reachability;
}

void DesktopDevice::WriteJournalTo(Engine::AppendedFile file)
{
    {
        const std::scoped_lock lock(_mutex);
        _journal = std::move(file);
    }
    Journal().Subscribe(*this, [this](const JournalEntry& entry) {
        const std::scoped_lock lock(_mutex);
        try
        {
            _journal->Append(Engine::ToJsonText(entry) + '\n');
        }
        catch (const Engine::FileError&)
        {
            // Logging this would call the device's logger, and so come back here.
        }
    });
}

void DesktopDevice::Later(AnswerThread thread, Engine::Action action, Engine::Duration delay)
{
    if (!Runtime::Current().IsMainThread())
        return Runtime::Current().Post([=, this] { Later(thread, action, delay); });

    Engine::After(*this, delay, [this, thread, action = std::move(action)] {
        if (thread == AnswerThread::Main)
            return action();
        _pluginThread.Post(action);
        if (!_pluginsRunFreely)
            _pluginThread.WaitUntilIdle();
    });
}

void DesktopDevice::Answer(const std::string& request, AnswerThread thread, std::function<void(bool)> answer,
                           Engine::Duration delay)
{
    const Conduct conduct = ConductOf(request);
    const int times = conduct == Conduct::Hang ? 0 : conduct == Conduct::Twice ? 2 : 1;
    for (int i = 0; i < times; ++i)
        Later(thread, std::bind_front(answer, conduct != Conduct::Fail), conduct == Conduct::Late ? LateDelay : delay);
}

void DesktopDevice::Script(const std::string& request, Conduct conduct)
{
    const std::scoped_lock lock(_mutex);
    _script[request] = conduct;
}

Conduct DesktopDevice::ConductOf(const std::string& request) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = _script.find(request);
    return found == _script.end() ? Conduct::Prompt : found->second;
}

Engine::Path DesktopDevice::StateFolder()
{
    return Engine::DataFolder() / "device";
}

Engine::Path DesktopDevice::StateFile(const std::string& service)
{
    return StateFolder() / (service + ".json");
}

// A listing that fails for a reason that says nothing of the folder may have missed every record, so the run ends
// over it as over such a read, and leaves them as they are. A folder that refuses to be listed, not the game's to
// read, finds nothing kept; one that is missing, or is a link or a file in place of a folder, lists as empty.
void DesktopDevice::ReadStates()
{
    const std::scoped_lock lock(_stateMutex);
    const auto unlisted = [](const Engine::TransientFileError& error) {
        Engine::AbandonRunOver(error);
        return std::vector<Engine::Path>();
    };
    const std::vector<Engine::Path> files =
        Engine::ReadStored<Engine::FileError>([] { return Engine::Files().List(StateFolder()); }, unlisted,
                                              [](const Engine::FileError&) { return std::vector<Engine::Path>(); });
    // A record set aside is kept for the player, and no service's to read: it may be large, and is left alone.
    for (const Engine::Path& file : files)
        if (file.extension() == ".json" && !Engine::IsSetAside(file))
            try
            {
                _newest.emplace(file.stem().string(), Engine::Files().Read(file));
            }
            catch (const Engine::FileError&)
            {
                _unread.emplace(file.stem().string(), std::current_exception());
            }
}

// A service that kept nothing when the run began has nothing on the disk that is its own, whatever has the name now.
std::optional<std::string> DesktopDevice::ReadState(const std::string& service)
{
    const std::scoped_lock lock(_stateMutex);
    if (const auto newest = _newest.find(service); newest != _newest.end())
        return newest->second;
    if (const auto unread = _unread.find(service); unread != _unread.end())
        std::rethrow_exception(unread->second);
    return std::nullopt;
}

// What cannot be read may still be the player's, a consent or a request half-written say, so it is kept whole, as the
// saved game and the preferences are. The record is then forgotten, so that nothing writes its text back.
void DesktopDevice::SetStateAside(const std::string& service, const std::exception& why)
{
    const std::scoped_lock lock(_stateMutex);
    _newest.erase(service);
    _unread.erase(service);
    const Engine::Path file = StateFile(service);
    const std::string name = file.filename().string();
    try
    {
        const Engine::Path aside = Engine::Files().SetAside(file);
        Engine::Log().Write(Engine::LogLevel::Warning, fmt::format("{} cannot be read, and is kept as {}: {}", name,
                                                                   aside.filename().string(), why.what()));
    }
    catch (const Engine::FileError& error)
    {
        Engine::Log().Write(Engine::LogLevel::Warning,
                            fmt::format("{} cannot be read ({}), nor set aside: {}", name, why.what(), error.what()));
    }
}

bool DesktopDevice::TryToWriteState(const std::string& service, const std::string& text)
{
    try
    {
        Engine::Files().Replace(StateFile(service), text);
        Engine::Unwritten().NoteKept(StateFile(service));
        return true;
    }
    catch (const Engine::FileError& error)
    {
        Engine::Log().Write(Engine::LogLevel::Warning, error.what());
        Engine::Unwritten().NoteRefused(StateFile(service), error);
        return false;
    }
}

// A newer text takes the place of a refused one, whether the disk takes it or not. The lock keeps a retry from writing
// an older text over it.
bool DesktopDevice::WriteState(const std::string& service, const std::string& text)
{
    bool owed = false;
    {
        const std::scoped_lock lock(_stateMutex);
        _newest[service] = text;
        owed = !TryToWriteState(service, text);
        if (owed)
            _refused.insert(service);
        else
            _refused.erase(service);
    }
    if (owed)
        KeepRetrying();
    return !owed;
}

bool DesktopDevice::WriteStateAgain(const std::string& service)
{
    const std::scoped_lock lock(_stateMutex);
    if (_refused.contains(service) && TryToWriteState(service, _newest.at(service)))
        _refused.erase(service);
    return !_refused.contains(service);
}

void DesktopDevice::KeepRetrying()
{
    Runtime& runtime = Runtime::Current();
    if (!runtime.IsMainThread())
        return runtime.Post([this] { KeepRetrying(); });
    if (!_retrying.IsRunning())
        _retrying = Engine::Every(*this, Engine::WriteRetryPeriod, [this] { WriteRefusedStates(); });
}

// A file that has gone, with the data folder say, is owed as a refused one is, and so is one that a look cannot find.
void DesktopDevice::WriteRefusedStates()
{
    const std::scoped_lock lock(_stateMutex);
    for (const auto& [service, text] : _newest)
        if (!Engine::IsStillThere(&Engine::IFileSystem::Exists, StateFile(service)))
            _refused.insert(service);
    std::erase_if(_refused,
                  [this](const std::string& service) { return TryToWriteState(service, _newest.at(service)); });
    if (_refused.empty())
        _retrying.Stop();
}

bool DesktopDevice::OpenUrl(const std::string& url) const
{
    RecordCall("System", "OpenUrl", url);
    const bool webPage = url.starts_with("https://") || url.starts_with("http://");
    if (!webPage && !url.starts_with("mailto:"))
    {
        if (ConductOf("System.OpenUrl") == Conduct::Fail)
            return false;
        SystemUi::ShowNotice(OtherAppNotice(&OtherAppTexts::link, url));
        return true;
    }

    const bool opened = ConductOf("System.OpenUrl") != Conduct::Fail && OpenExternally(url);
    if (!opened && webPage)
        SayThatNoBrowserIsSetUp();
    return opened;
}

// The game hears whether a mail could be written and says so itself, but it opens a web page without hearing back, so
// the system says that no browser took it: else the player's tap would have no answer.
void DesktopDevice::SayThatNoBrowserIsSetUp()
{
    const auto texts = LoadDeviceTexts<OtherAppTexts>("OtherApps");
    SystemUi::Show({.Message = texts.noBrowser, .Buttons = {texts.close}, .IsCancellable = true});
}

} // namespace Platform
