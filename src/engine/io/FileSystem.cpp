#include "engine/io/FileSystem.h"

#include "engine/Runtime.h"

#include <QFile>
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

} // namespace

void IFileSystem::Replace(const Path& file, std::string_view content)
{
    const Path draft = Path(file).concat(".new");
    Write(draft, content);
    Sync(draft);
    Rename(draft, file);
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

void DiskFileSystem::Write(const Path& file, std::string_view content)
{
    WriteTo(file, content, QIODevice::WriteOnly | QIODevice::Truncate);
}

void DiskFileSystem::Append(const Path& file, std::string_view content)
{
    WriteTo(file, content, QIODevice::WriteOnly | QIODevice::Append);
}

void DiskFileSystem::Sync(const Path& path)
{
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), file);
    if (::fsync(file.handle()) != 0)
        Check(std::error_code(errno, std::generic_category()), path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check(error, from);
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
