/*
 * Chooses the sharing implementation at run time: Android's, that of iOS, or a dummy without
 * networks.
 */
#include "Tessel/Modules/NativeSharing/NativeSharing.h"

#include "Tessel/Modules/NativeSharing/NativeSharingAndroid.h"
#include "Tessel/Modules/NativeSharing/NativeSharingIos.h"
#include "Tessel/device/Native.h"

namespace Tessel
{
namespace
{

/// For the editor and for every platform without the plug-in.
class NativeSharingDummy final : public INativeSharing
{
public:
    IFacebookSharing* Facebook() override { return nullptr; }
    IMultimediaSharing* Twitter() override { return nullptr; }
    IWhatsAppSharing* WhatsApp() override { return nullptr; }
    IInstagramSharing* Instagram() override { return nullptr; }
    IMultimediaSharing* Messenger() override { return nullptr; }
};

} // namespace

std::shared_ptr<INativeSharing> NativeSharingFactory::CreateImplementation()
{
    if (Native::IsAndroid())
        return NewNativeSharingAndroid();
    if (Native::IsIos())
        return std::make_shared<NativeSharingIos>();
    // The result is not null on any platform, so callers need to test only the single networks,
    // such as Facebook(), which are null here.
    return std::make_shared<NativeSharingDummy>();
}

} // namespace Tessel
