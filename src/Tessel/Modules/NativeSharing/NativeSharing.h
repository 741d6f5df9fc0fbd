#pragma once

#include "Tessel/Modules/NativeSharing/INativeSharing.h"
#include "Tessel/patterns/ServiceLocator.h"

namespace Tessel
{

/// The networks of the registered implementation. Each is null before there is one.
class NativeSharing final : public ServiceLocator<INativeSharing>
{
public:
    static IFacebookSharing* Facebook() { return Instance() ? Instance()->Facebook() : nullptr; }
    static IMultimediaSharing* Twitter() { return Instance() ? Instance()->Twitter() : nullptr; }
    static IWhatsAppSharing* WhatsApp() { return Instance() ? Instance()->WhatsApp() : nullptr; }
    static IInstagramSharing* Instagram() { return Instance() ? Instance()->Instagram() : nullptr; }
    static IMultimediaSharing* Messenger() { return Instance() ? Instance()->Messenger() : nullptr; }
};

namespace NativeSharingFactory
{

std::shared_ptr<INativeSharing> CreateImplementation();

} // namespace NativeSharingFactory
} // namespace Tessel
