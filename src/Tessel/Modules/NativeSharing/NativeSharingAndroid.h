#pragma once

#include "Tessel/Modules/NativeSharing/INativeSharing.h"

#include <memory>

namespace Tessel
{

/// Of its networks, only Facebook reports an outcome.
std::shared_ptr<INativeSharing> NewNativeSharingAndroid();

/// Android's own dialog, for a text alone.
namespace ShareDialog
{

/// The message, followed by a link to the app's store page.
void ShareApp(const std::string& prependedMessage);
void ShareMessage(const std::string& message);

} // namespace ShareDialog
} // namespace Tessel
