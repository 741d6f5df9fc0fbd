#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace
{

TEST(CommandLine, BadInputGetsOneClearLineAndStatusTwo)
{
    const QTemporaryDir scratch;
    QFile broken(scratch.filePath("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("{\"base\":\n") && broken.flush());
    QLockFile otherCopy(scratch.filePath("lock"));
    ASSERT_TRUE(otherCopy.tryLock());

    const std::pair<QStringList, const char*> cases[] = {
        {{"--colour"}, "Unknown option 'colour'"},
        {{"tablet"}, "Unexpected argument 'tablet'"},
        {{"--seed"}, "Missing value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--device", "watch"}, "cannot use the device profile \"watch\""},
        {{"--device", broken.fileName()}, "parse error"},
        {{"--data-dir", broken.fileName() + "/below"}, "cannot write to the data folder"},
        {{"--data-dir", scratch.path()}, "another copy is already running"},
        {{"--data-dir", scratch.filePath("data"), "--journal", scratch.path()}, "cannot write the journal"},
    };
    for (const auto& [arguments, complaint] : cases)
    {
        QProcess app;
        app.start(QCoreApplication::applicationDirPath() + "/canasta", arguments);
        ASSERT_TRUE(app.waitForFinished()) << complaint;
        const QByteArray said = app.readAllStandardError();
        EXPECT_EQ(app.exitCode(), 2) << complaint;
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(complaint));
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    }
}

} // namespace
