#pragma once

#include <memory>

struct xcb_connection_t;

namespace Platform
{

/// Open while Qt has not yet opened the display itself.
using DisplayConnection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

/// Qt ends the process when the display that it is given cannot be opened, with advice that does not fit. Where X is
/// its only choice, this opens the display first, and throws StartError when it cannot. Keep the connection until Qt
/// has its own: an X server that loses its last client starts afresh, and Qt would wait for that.
DisplayConnection CheckDisplay();

} // namespace Platform
