#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

using Path = std::filesystem::path;
using Bytes = std::string;

class FileError : public std::runtime_error
{
public:
    FileError(std::string_view problem, const Path& path) : runtime_error(std::string(problem) + ": " + path.string())
    {
    }
};

/// The app's only way to files. Every operation but Exists throws FileError when it fails.
class IFileSystem
{
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const Path& file) const = 0;
    virtual Bytes Read(const Path& file) const = 0;
    /// The files directly in a folder, sorted; none when the folder is missing.
    virtual std::vector<Path> List(const Path& folder) const = 0;

    /// Creates missing folders, and makes the file anew: whatever had its name, a link above all, is removed and never
    /// written through. Until it is synced, a power cut may leave any part of the content.
    virtual void Write(const Path& file, std::string_view content) = 0;
    virtual void Append(const Path& file, std::string_view content) = 0;
    virtual void Sync(const Path& file) = 0;
    /// Replaces the target in one step, which a power cut afterwards does not undo. A link at the target is replaced,
    /// not followed.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Does nothing when the file is missing.
    virtual void Remove(const Path& file) = 0;

    /// Whatever goes wrong, the file afterwards holds either all of the old content or all of the new. The new content
    /// goes to a draft beside it first, "file.new" unless named, which a failure does not leave behind.
    void Replace(const Path& file, std::string_view content);
    void Replace(const Path& file, std::string_view content, const Path& draft);
};

class DiskFileSystem final : public IFileSystem
{
public:
    bool Exists(const Path& file) const override;
    Bytes Read(const Path& file) const override;
    std::vector<Path> List(const Path& folder) const override;
    void Write(const Path& file, std::string_view content) override;
    void Append(const Path& file, std::string_view content) override;
    void Sync(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
};

/// Moves a file that cannot be used out of the way, to "name.unreadable-N.ext" beside it, and gives the new name.
Path SetAside(const Path& file);

IFileSystem& Files();
/// For what must last.
const Path& DataFolder();
/// For what can be fetched again.
const Path& CacheFolder();

} // namespace Engine
