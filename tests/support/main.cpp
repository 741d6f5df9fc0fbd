#include "support/Offscreen.h"
#include "support/RuntimeFolder.h"

#include <gmock/gmock.h>

namespace
{

// A binding that fails shows only as a warning, so every warning fails the test that caused it.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Testing::RuntimeFolder runtimeFolder;
    const auto application = Testing::StartOffscreenApplication(argc, argv);
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
