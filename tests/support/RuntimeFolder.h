#pragma once

#include <QTemporaryDir>

namespace Testing
{

/// A folder for what lasts only as long as a session does, made for the user alone, as a desktop session makes one.
/// Qt, and every copy of the game that a test starts, looks for it and says so when there is none. It lasts for the
/// run of the tests, and what is left in it goes with it.
class RuntimeFolder
{
public:
    RuntimeFolder();

private:
    QTemporaryDir _folder;
};

} // namespace Testing
