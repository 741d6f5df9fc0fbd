/*
 * Starts Qt with software drawing, no display and a fixed locale.
 */
#include "support/Offscreen.h"

#include "engine/qt/DeviceWindow.h"

namespace Testing
{

std::unique_ptr<QGuiApplication> StartOffscreenApplication(int& argc, char** argv)
{
    // Qt reads the environment while the application is constructed, so these settings have to
    // come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    Engine::PrepareQt();
    return application;
}

} // namespace Testing
