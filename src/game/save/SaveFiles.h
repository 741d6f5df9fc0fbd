// save.json, and backup.json with the text that it held before. Nothing here throws but where it says: a failure is
// logged.
#pragma once

#include "game/save/Data.h"

#include <deque>
#include <functional>

namespace Canasta
{

namespace SaveFiles
{

/// Whatever goes wrong, save.json afterwards holds all of the old record or all of the new. Tells which.
bool Write(const Data& data);
/// The first call of a run, at its start, reads the files: none when there is no save.json, or when it cannot be opened
/// and is set aside. One that is damaged, or anything but a plain file at its name, gives way to the backup, and that
/// to an empty record. The one exception is Engine::TransientFileError, for a file that could not be read but may be
/// whole, which is left where it is. Every later call gives the record as the run holds it, from that read and its own
/// writes since, whatever the disk holds by then.
std::optional<Data> Read();
/// Makes the backup that the run holds the saved game, or leaves none if it holds no backup.
void FallBackToBackup();
/// Writes what save.json last held in this run once more if the file has gone, with the data folder say, so that the
/// player's game outlasts that. Tells whether the disk holds it.
bool WriteAgainIfGone();
void Delete();

} // namespace SaveFiles

/// Writes that must reach the disk in order, since a restart tells from the order how far they got. When the disk
/// refuses one, the rest wait behind it for the next attempt.
class OrderedWrites
{
public:
    static OrderedWrites& Current();

    void ThenWrite(Data record);
    /// Changes keys of the preference store, once, and flushes them together.
    void ThenStore(std::function<void()> change);
    /// The record of a position, and then the keys. A position that still waits at the end gives way to it, as only
    /// the newest is worth writing.
    void ThenWritePosition(Data record);
    /// Tells whether nothing is left waiting.
    bool Flush();
    void Forget() { _steps.clear(); }
    /// What save.json will hold once the writes get through, if one of them is a record.
    const Data* NewestRecord() const;

private:
    struct Step
    {
        std::function<bool()> write;
        std::optional<Data> record;
        bool ofPosition = false;
    };

    std::deque<Step> _steps;
};

} // namespace Canasta
