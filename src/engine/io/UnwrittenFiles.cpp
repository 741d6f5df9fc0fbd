/*
 * Remembers for each file why its last write was refused, and joins these reasons into one line.
 * Writers report the outcome through NoteRefused or NoteKept, and a mutex guards the map they
 * share with Summary.
 */
#include "engine/io/UnwrittenFiles.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Engine
{

void UnwrittenFiles::NoteRefused(const Path& file, const std::exception& error)
{
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    const std::scoped_lock lock(_mutex);
    // A second refusal of the same file replaces the older reason.
    _owed.insert_or_assign(file, fileError ? fileError->Problem() : error.what());
}

void UnwrittenFiles::NoteKept(const Path& file)
{
    const std::scoped_lock lock(_mutex);
    _owed.erase(file);
}

// The files that failed for the same reason are named together: a full disk refuses them all.
std::optional<std::string> UnwrittenFiles::Summary() const
{
    const std::scoped_lock lock(_mutex);
    if (_owed.empty())
        return std::nullopt;
    std::vector<std::pair<std::string, std::vector<std::string>>> byProblem;
    for (const auto& [file, problem] : _owed)
    {
        // Groups keep the order of their first file: a and c failing with "full" and b with
        // "denied" give "could not keep a, c: full; b: denied".
        auto same = std::ranges::find(byProblem, problem, &decltype(byProblem)::value_type::first);
        if (same == byProblem.end())
            same = byProblem.insert(same, {problem, {}});
        same->second.push_back(file.string());
    }
    std::vector<std::string> parts;
    for (const auto& [problem, files] : byProblem)
        parts.push_back(fmt::format("{}: {}", fmt::join(files, ", "), problem));
    return fmt::format("could not keep {}", fmt::join(parts, "; "));
}

UnwrittenFiles& Unwritten()
{
    return PerRun<UnwrittenFiles>();
}

} // namespace Engine
