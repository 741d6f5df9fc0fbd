// The files of assets/, by their path in it. They are built into the program, but for assets/bundles/.
#pragma once

#include "engine/io/FileSystem.h"
#include "engine/text/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Bundle;
}

namespace Engine::Resources
{

bool Exists(const std::string& path);
std::optional<Bytes> Load(const std::string& path);
/// The names of the files and folders directly in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

/// Reads the record "<name>.json". None when there is no such file; JsonError when it is not a T.
template <class T>
std::optional<T> LoadAsset(const std::string& name)
{
    const std::optional<Bytes> text = Load(name + ".json");
    return text ? std::optional(FromJsonText<T>(*text)) : std::nullopt;
}

/// Makes the files of "bundles/<name>/" available until the last holder lets go. Null when there is no such bundle.
std::shared_ptr<const Bundle> OpenBundle(const std::string& name);

/// For this run, makes Load answer with other content, or with none.
void Override(const std::string& path, std::optional<Bytes> content);

} // namespace Engine::Resources
