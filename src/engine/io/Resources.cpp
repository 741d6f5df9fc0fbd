/*
 * Serves assets from Qt's resource system under ":/assets/", but Exists and Load first ask whether
 * the current run overrides the path. List reads only the real resources, so an override neither
 * adds nor hides a name there. OpenBundle registers an .rcc file from beside the program, and the
 * last release of the returned pointer unregisters it.
 */
#include "engine/io/Resources.h"

#include "engine/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>

#include <map>

namespace Engine
{

/// One registration of a resource file. A file that is registered twice stays until both have ended.
class Bundle
{
public:
    explicit Bundle(QString file) : _file(std::move(file)) {}
    // A copy would unregister in its destructor a registration it never made.
    Bundle(const Bundle&) = delete;
    ~Bundle() { QResource::unregisterResource(_file); }

private:
    QString _file;
};

} // namespace Engine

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
};

// Null means that nothing overrides the path. A pointer to an empty optional means that the asset
// is to appear missing, so callers must test the two separately.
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

std::shared_ptr<const Bundle> OpenBundle(const std::string& name)
{
    const QString file = BundleFile(name);
    // The Bundle is made only once registering has succeeded, so its destructor always has a
    // registration to end.
    return QResource::registerResource(file) ? std::make_shared<const Bundle>(file) : nullptr;
}

void Override(const std::string& path, std::optional<Bytes> content)
{
    PerRun<State>().overrides[path] = std::move(content);
}

} // namespace Engine::Resources
