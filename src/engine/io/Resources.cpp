#include "engine/io/Resources.h"

#include "engine/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>

#include <map>
#include <set>

namespace Engine::Resources
{
namespace
{

QString ResourcePath(const std::string& path)
{
    return QString::fromStdString(":/assets/" + path);
}

QString BundleFile(const std::string& name)
{
    return QCoreApplication::applicationDirPath() + QString::fromStdString("/bundles/" + name + ".rcc");
}

struct State
{
    std::map<std::string, std::optional<Bytes>> overrides;
    std::set<std::string> bundles;

    ~State()
    {
        for (const std::string& name : bundles)
            QResource::unregisterResource(BundleFile(name));
    }
};

const std::optional<Bytes>* FindOverride(const std::string& path)
{
    if (!Runtime::Exists())
        return nullptr;
    const auto& overrides = PerRun<State>().overrides;
    const auto found = overrides.find(path);
    return found == overrides.end() ? nullptr : &found->second;
}

} // namespace

bool Exists(const std::string& path)
{
    const auto* replacement = FindOverride(path);
    return replacement ? replacement->has_value() : QFile::exists(ResourcePath(path));
}

std::optional<Bytes> Load(const std::string& path)
{
    if (const auto* replacement = FindOverride(path))
        return *replacement;
    QFile file(ResourcePath(path));
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll().toStdString()) : std::nullopt;
}

std::vector<std::string> List(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name :
         QDir(ResourcePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

bool LoadBundle(const std::string& name)
{
    auto& bundles = PerRun<State>().bundles;
    if (!bundles.contains(name) && QResource::registerResource(BundleFile(name)))
        bundles.insert(name);
    return bundles.contains(name);
}

void UnloadBundle(const std::string& name)
{
    if (PerRun<State>().bundles.erase(name) > 0)
        QResource::unregisterResource(BundleFile(name));
}

void Override(const std::string& path, std::optional<Bytes> content)
{
    PerRun<State>().overrides[path] = std::move(content);
}

} // namespace Engine::Resources
