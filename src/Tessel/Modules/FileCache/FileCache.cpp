#include "Tessel/Modules/FileCache/FileCache.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/text/Json.h"

#include <algorithm>

namespace Tessel
{
namespace
{

using Engine::Files;

// Names also come from the index file, and none may reach a file outside the folder.
bool IsSafeName(const std::string& file)
{
    const Engine::Path path(file);
    return !file.empty() && file.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool TryFileOperation(const Engine::Action& operation)
{
    try
    {
        operation();
        return true;
    }
    catch (const Engine::FileError& error)
    {
        Debug::LogException(error);
        return false;
    }
}

} // namespace

void FileCache::Initialize(std::shared_ptr<const ITimeProvider> timeProvider)
{
    if (_initialized)
        return;

    _timeProvider = std::move(timeProvider);
    if (Files().Exists(IndexFilePath()))
        _index = Engine::FromJsonText<IndexData>(Files().Read(IndexFilePath()));
    DeleteExpiredItems();
    _initialized = true;
    Debug::Log("File Cache Path: " + FolderPath().string());
}

void FileCache::Clear()
{
    DeleteItems([](const Item&) { return true; });
    SaveIndex();
}

void FileCache::DeleteExpiredItems()
{
    if (DeleteItems([this](const Item& item) { return !IsSafeName(item.File) || HasExpired(item); }))
        SaveIndex();
}

bool FileCache::Exist(const std::string& file) const
{
    return IsSafeName(file) && Find(file) && Files().Exists(GetFilePath(file));
}

void FileCache::Delete(const std::string& file)
{
    if (DeleteItems([file](const Item& item) { return item.File == file; }))
        SaveIndex();
}

bool FileCache::IsExpired(const std::string& file) const
{
    return !Exist(file) || HasExpired(*Find(file));
}

bool FileCache::Put(const std::string& file, const Engine::Bytes& content)
{
    if (!IsSafeName(file))
        return false;

    auto item = std::ranges::find(_index.Items, file, &Item::File);
    if (item == _index.Items.end())
        item = _index.Items.insert(item, {.File = file});
    item->LastModifiedDate = ITimeProvider::ToLong(DeviceNow());

    if (!TryFileOperation([&] { Files().Replace(GetFilePath(file), content); }))
        return false;
    SaveIndex();
    return true;
}

std::optional<Engine::Bytes> FileCache::Get(const std::string& file) const
{
    std::optional<Engine::Bytes> content;
    if (Exist(file))
        TryFileOperation([&] { content = Files().Read(GetFilePath(file)); });
    return content;
}

Engine::Duration FileCache::GetExpiresIn(const Item& item) const
{
    return ITimeProvider::FromLong(item.LastModifiedDate) - DeviceNow() + Engine::Duration(ExpireInSeconds);
}

const FileCache::Item* FileCache::Find(const std::string& file) const
{
    const auto item = std::ranges::find(_index.Items, file, &Item::File);
    return item == _index.Items.end() ? nullptr : &*item;
}

Engine::DateTime FileCache::DeviceNow() const
{
    return _timeProvider ? _timeProvider->NowLocal() : Engine::UtcNow();
}

bool FileCache::DeleteItems(const std::function<bool(const Item&)>& matches)
{
    const auto deleted = [&](const Item& item) {
        if (!matches(item))
            return false;
        if (IsSafeName(item.File))
            TryFileOperation([&] { Files().Remove(GetFilePath(item.File)); });
        return true;
    };
    return std::erase_if(_index.Items, deleted) > 0;
}

void FileCache::SaveIndex() const
{
    TryFileOperation([this] { Files().Replace(IndexFilePath(), Engine::ToJsonText(_index)); });
}

} // namespace Tessel
