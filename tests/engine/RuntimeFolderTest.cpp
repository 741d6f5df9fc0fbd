#include <QStandardPaths>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace
{

// The environment that the program was started with, as the system keeps it whatever the program has set since.
std::optional<std::string> InheritedVariable(std::string_view name)
{
    std::ifstream environment("/proc/self/environ", std::ios::binary);
    for (std::string entry; std::getline(environment, entry, '\0');)
        if (entry.starts_with(name) && entry.size() > name.size() && entry[name.size()] == '=')
            return entry.substr(name.size() + 1);
    return std::nullopt;
}

// Qt warns of a runtime folder that is missing or open to others, and a warning fails the test that caused it. The
// folder is not the one that the environment may have handed down, which the tests would fill and might not own.
TEST(RuntimeFolder, TheTestsHaveOneOfTheirOwnThatQtTakesWithoutAWord)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_EQ(folder.toStdString(), qgetenv("XDG_RUNTIME_DIR").toStdString());
    EXPECT_NE(folder.toStdString(), InheritedVariable("XDG_RUNTIME_DIR").value_or(""));
    struct stat facts = {};
    ASSERT_EQ(::stat(folder.toLocal8Bit(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 07777, 0700);
    EXPECT_EQ(facts.st_uid, ::geteuid());
}

} // namespace
