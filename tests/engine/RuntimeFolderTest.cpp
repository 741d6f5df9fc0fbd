#include <QStandardPaths>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Qt warns of a runtime folder that is missing or open to others, and a warning fails the test that caused it.
TEST(RuntimeFolder, TheTestsHaveOneOfTheirOwnThatQtTakesWithoutAWord)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_EQ(folder.toStdString(), qgetenv("XDG_RUNTIME_DIR").toStdString());
    struct stat facts = {};
    ASSERT_EQ(::stat(folder.toLocal8Bit(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 07777, 0700);
    EXPECT_EQ(facts.st_uid, ::geteuid());
}

} // namespace
