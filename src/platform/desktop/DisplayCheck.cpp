/*
 * Finds out before the window is opened whether an X display can be reached, and throws StartError
 * if not. When Qt may use something other than X, it checks nothing and returns an empty
 * connection.
 */
#include "platform/desktop/DisplayCheck.h"

#include "platform/desktop/StartError.h"

#include <QByteArray>
#include <fmt/format.h>
#include <xcb/xcb.h>

namespace Platform
{

// The display is opened through the library that Qt's own X support uses.
DisplayConnection CheckDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    // With no platform chosen, a set WAYLAND_DISPLAY means that X is not the only way.
    const bool onlyX = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                          : platform == "xcb" || platform.startsWith("xcb:");
    if (!onlyX)
        return {nullptr, xcb_disconnect};
    if (display.isEmpty())
        throw StartError("there is no display to open the window on.");
    DisplayConnection connection(xcb_connect(display.constData(), nullptr), xcb_disconnect);
    // xcb_connect reports failure through this call, not by returning null.
    if (xcb_connection_has_error(connection.get()) != 0)
        throw StartError(fmt::format("cannot open the display {}.", display.toStdString()));
    return connection;
}

} // namespace Platform
