#include "engine/io/FileSystem.h"

#include "engine/Runtime.h"

#include <QFile>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace Engine
{
namespace
{

void Check(bool succeeded, const QFile& file)
{
    if (!succeeded)
        throw FileError(file.errorString().toStdString(), file.filesystemFileName());
}

void Check(const std::error_code& error, const Path& path)
{
    if (error)
        throw FileError(error.message(), path);
}

void CheckErrno(bool succeeded, const Path& path)
{
    if (!succeeded)
        Check(std::error_code(errno, std::generic_category()), path);
}

void WriteTo(const Path& path, std::string_view content, QIODevice::OpenMode mode)
{
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    Check(error, path);

    QFile file(path);
    Check(file.open(mode) && file.write(content.data(), std::ssize(content)) == std::ssize(content) && file.flush(),
          file);
}

// A rename lasts through a power cut only once the folder that holds it has reached the disk. Some file systems cannot
// sync a folder, and say so; theirs is as durable as it gets.
void SyncFolder(const Path& folder)
{
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    CheckErrno(handle >= 0, folder);
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    const int problem = errno;
    ::close(handle);
    errno = problem;
    CheckErrno(synced, folder);
}

} // namespace

void IFileSystem::Replace(const Path& file, std::string_view content)
{
    Replace(file, content, Path(file).concat(".new"));
}

void IFileSystem::Replace(const Path& file, std::string_view content, const Path& draft)
{
    try
    {
        Write(draft, content);
        Sync(draft);
        Rename(draft, file);
    }
    catch (const FileError&)
    {
        // A disk that refuses this too is left with a draft that the next Replace makes anew.
        try
        {
            Remove(draft);
        }
        catch (const FileError&)
        {
        }
        throw;
    }
}

Path SetAside(const Path& file)
{
    for (int number = 1;; ++number)
        if (Path aside = file.parent_path() /
                         fmt::format("{}.unreadable-{}{}", file.stem().string(), number, file.extension().string());
            !Files().Exists(aside))
        {
            Files().Rename(file, aside);
            return aside;
        }
}

bool DiskFileSystem::Exists(const Path& file) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

Bytes DiskFileSystem::Read(const Path& path) const
{
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), file);
    const QByteArray content = file.readAll();
    Check(file.error() == QFile::NoError, file);
    return content.toStdString();
}

std::vector<Path> DiskFileSystem::List(const Path& folder) const
{
    std::vector<Path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (Exists(entry.path()))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

// Removing the name first and then creating the file exclusively leaves no moment in which a link of that name could be
// followed.
void DiskFileSystem::Write(const Path& file, std::string_view content)
{
    Remove(file);
    WriteTo(file, content, QIODevice::WriteOnly | QIODevice::NewOnly);
}

void DiskFileSystem::Append(const Path& file, std::string_view content)
{
    WriteTo(file, content, QIODevice::WriteOnly | QIODevice::Append);
}

void DiskFileSystem::Sync(const Path& path)
{
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), file);
    CheckErrno(::fsync(file.handle()) == 0, path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check(error, from);
    SyncFolder(to.parent_path());
}

void DiskFileSystem::Remove(const Path& file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    Check(error, file);
}

IFileSystem& Files()
{
    return *Runtime::Current().GetEnvironment().files;
}

const Path& DataFolder()
{
    return Runtime::Current().GetEnvironment().dataFolder;
}

const Path& CacheFolder()
{
    return Runtime::Current().GetEnvironment().cacheFolder;
}

} // namespace Engine
