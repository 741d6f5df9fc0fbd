#include "support/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <stdexcept>
#include <string>

namespace Testing
{

// A temporary folder is open to its user alone, as the system wants a runtime folder.
RuntimeFolder::RuntimeFolder() : _folder(QDir::tempPath() + "/canasta-tests-runtime-XXXXXX")
{
    if (!_folder.isValid())
        throw std::runtime_error("cannot make a runtime folder: " + _folder.errorString().toStdString());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(_folder.path()));
}

} // namespace Testing
