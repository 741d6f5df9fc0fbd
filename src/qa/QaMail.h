#pragma once

#include "Tessel/config/TesselConfig.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativePopups.h"

namespace Tessel::QaMail
{

/// Starts a mail to the QA mailbox, and tells whether a mail app took it.
inline bool Compose(const std::string& subject, const std::string& body)
{
    const TesselConfig* config = TesselConfig::Instance();
    return Native::OpenEmailComposer(config ? config->QaMailbox : "", subject, body);
}

inline void NotifyNoComposer()
{
    NativePopups::Notify("Error", "No email composer", "Close");
}

} // namespace Tessel::QaMail
