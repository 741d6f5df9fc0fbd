#include "game/save/SaveFiles.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/UnwrittenFiles.h"
#include "game/debug/Loggy.h"

namespace Canasta
{
namespace
{

using Engine::Files;
using Engine::Path;

/// What the save's files hold, as far as this run knows: as the start read them, and as the run has written them since.
/// Only the start reads them, so that a folder removed, refused or replaced later never passes for a player without a
/// game.
struct HeldFiles
{
    bool read = false;
    /// The text of save.json, and the record that it reads as.
    std::optional<std::string> text;
    std::optional<Data> record;
    /// The text of backup.json.
    std::optional<std::string> backup;
};

HeldFiles& Held()
{
    return Engine::PerRun<HeldFiles>();
}

std::optional<Data>& HeldRecord()
{
    return Held().record;
}

// clang-format off
Path SaveFile()   { return Engine::DataFolder() / "save.json"; }
Path DraftFile()  { return Engine::DataFolder() / "saveTemp.json"; }
Path BackupFile() { return Engine::DataFolder() / "backup.json"; }
// clang-format on

bool Attempt(std::string_view failure, const std::function<void()>& action)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception& error)
    {
        Tessel::Debug::LogError(fmt::format("{}: {}", failure, error.what()));
        return false;
    }
}

void WriteDurably(const Path& file, std::string_view text)
{
    Files().Write(file, text);
    Files().Sync(file);
}

void Remove(const Path& file)
{
    Attempt("A saved game could not be deleted", [&] { Files().Remove(file); });
}

void KeepAside(const Path& file)
{
    const std::string name = file.filename().string();
    Attempt(name + " cannot be set aside, and stays where it is", [&] {
        Tessel::Debug::Log(fmt::format("{} is kept as {}", name, Files().SetAside(file).filename().string()));
    });
}

// A failure that says nothing of the file goes on to the caller, to the start, which ends the run over it, or to the
// write, which then fails.
template <class T>
[[noreturn]] T RethrowToCaller(const Engine::TransientFileError&)
{
    throw;
}

// A file that cannot even be opened may hold the newest game, so nothing may replace it: it is set aside, and the game
// goes on as if there were none. A failure that says nothing of the file leaves it where it is.
std::optional<std::string> Open(const Path& file)
{
    if (!Files().Exists(file))
        return std::nullopt;
    return Engine::ReadStored<Engine::FileError>(
        [&] { return std::optional(Files().Read(file)); }, RethrowToCaller<std::optional<std::string>>,
        [&](const Engine::FileError& error) -> std::optional<std::string> {
            // No game is that long, so it is damaged, and is kept whole all the same.
            const bool tooLong = dynamic_cast<const Engine::TooLongFileError*>(&error) != nullptr;
            Tessel::Debug::LogError(fmt::format("{} cannot be {}: {}", file.filename().string(),
                                                tooLong ? "read" : "opened", error.what()));
            KeepAside(file);
            return tooLong ? std::optional(std::string()) : std::nullopt;
        });
}

// A folder, a FIFO or a link, which is never read through, holds no game, and gives way as a damaged file does. It is
// kept whole all the same, and out of the way of the files that take its place.
bool SetAsideIfNoFile(const Path& file)
{
    if (Files().Exists(file) || !Files().IsTaken(file))
        return false;
    Tessel::Debug::LogError(file.filename().string() + " cannot be read: it is not a plain file");
    KeepAside(file);
    return true;
}

// The backup holds the game that save.json held, as this run holds it, so that nothing else that has the name since,
// nor a read that the disk refuses, can take its place or pass for a damaged save.
void BackUpSave()
{
    if (const std::optional<std::string>& text = Held().text)
    {
        Files().Replace(BackupFile(), *text);
        Held().backup = text;
    }
}

// Once the save has been read, the backup is wanted only when a position cannot be restored, and by then the disk may
// no longer hold it. One that cannot be read now is left as it is, and the run goes on as if there were none.
std::optional<std::string> ReadBackupForLater()
{
    try
    {
        if (Files().Exists(BackupFile()))
            return Files().Read(BackupFile());
    }
    catch (const Engine::FileError& error)
    {
        Tessel::Debug::Log(fmt::format("backup.json is not read: {}", error.what()));
    }
    return std::nullopt;
}

/// None for a record that was read and found damaged.
std::optional<Data> Parse(const Path& file, const std::string& text)
{
    std::optional<Data> data;
    Attempt(file.filename().string() + " cannot be read", [&] { data = Data::FromText(text); });
    return data;
}

} // namespace

bool SaveFiles::Write(const Data& data)
{
    Loggy::Log("-- SAVED --", LoggyType::Persistence);
    const std::string text = data.ToText() + '\n';
    const bool written = Attempt("The game could not be saved", [&] {
        try
        {
            WriteDurably(DraftFile(), text);
            BackUpSave();
            Files().Move(DraftFile(), SaveFile());
        }
        catch (const std::exception& error)
        {
            Engine::Unwritten().NoteRefused(SaveFile(), error);
            throw;
        }
    });
    if (!written)
        Remove(DraftFile());
    else
    {
        Held().text = text;
        HeldRecord() = data;
        Engine::Unwritten().NoteKept(SaveFile());
    }
    return written;
}

// A look that fails cannot tell, and the game that the run holds is then written again, as the newest there is.
bool SaveFiles::WriteAgainIfGone()
{
    if (const std::optional<Data> held = HeldRecord();
        held && !Engine::IsStillThere(&Engine::IFileSystem::IsTaken, SaveFile()))
        return Write(*held);
    return true;
}

std::optional<Data> SaveFiles::Read()
{
    if (std::exchange(Held().read, true))
        return HeldRecord();
    if (!SetAsideIfNoFile(SaveFile()))
    {
        const std::optional<std::string> text = Open(SaveFile());
        if (!text)
            return std::nullopt;
        if (std::optional<Data> data = Parse(SaveFile(), *text))
        {
            Held().text = text;
            Held().backup = ReadBackupForLater();
            return HeldRecord() = data;
        }
    }

    Held().backup = Open(BackupFile());
    if (Held().backup && Parse(BackupFile(), *Held().backup))
    {
        FallBackToBackup();
        return HeldRecord();
    }
    Held().backup.reset();
    return Data();
}

// The backup that the run holds becomes the save, also for the rest of the run when the disk refuses the renaming.
void SaveFiles::FallBackToBackup()
{
    HeldFiles& held = Held();
    const std::optional<std::string> backup = std::exchange(held.backup, std::nullopt);
    held.read = true;
    held.record = backup ? Parse(BackupFile(), *backup) : std::nullopt;
    held.text = held.record ? backup : std::nullopt;
    if (held.record)
        Attempt("The backup could not be put in place", [] { Files().Move(BackupFile(), SaveFile()); });
    else
        Remove(SaveFile());
}

void SaveFiles::Delete()
{
    Held() = {.read = true};
    Engine::Unwritten().NoteKept(SaveFile());
    Remove(SaveFile());
    Remove(BackupFile());
}

OrderedWrites& OrderedWrites::Current()
{
    return Engine::PerRun<OrderedWrites>();
}

void OrderedWrites::ThenWrite(Data record)
{
    _steps.push_back({.record = std::move(record)});
}

void OrderedWrites::ThenStore(std::function<void()> change)
{
    _steps.push_back({.write = [change = std::move(change)]() mutable {
        Engine::InvokeIfSet(std::exchange(change, nullptr));
        return Engine::Prefs().Save();
    }});
}

// Nothing has been queued since the waiting position, so the disk would go from the record before it straight to
// the new one, as it does when the app is stopped just before writing it.
void OrderedWrites::ThenWritePosition(Data record)
{
    while (!_steps.empty() && _steps.back().ofPosition)
        _steps.pop_back();
    _steps.push_back({.record = std::move(record), .ofPosition = true});
    _steps.push_back({.write = [] { return Engine::Prefs().Save(); }, .ofPosition = true});
}

bool OrderedWrites::Flush()
{
    const auto write = [](const Step& step) { return step.record ? SaveFiles::Write(*step.record) : step.write(); };
    while (!_steps.empty() && write(_steps.front()))
        _steps.pop_front();
    return _steps.empty();
}

const Data* OrderedWrites::NewestRecord() const
{
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step)
        if (step->record)
            return &*step->record;
    return nullptr;
}

} // namespace Canasta
