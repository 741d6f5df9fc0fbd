#include "support/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Testing
{

// A folder made by mkdtemp is open to its user alone, as the system wants a runtime folder.
RuntimeFolder::RuntimeFolder()
{
    std::string path = (std::filesystem::temp_directory_path() / "canasta-tests-runtime-XXXXXX").string();
    if (!::mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a runtime folder like " + path);
    _path = path;
    ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
