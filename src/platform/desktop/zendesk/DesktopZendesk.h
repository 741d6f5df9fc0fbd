#pragma once

namespace Platform
{

/// Installs a help desk that serves the articles of assets/desktop/HelpCenter/ and keeps requests on the device.
/// Its requests are "Zendesk.Initialize", "Zendesk.LoadHelpCenter" and "Zendesk.CreateRequest".
void InstallZendesk();

} // namespace Platform
