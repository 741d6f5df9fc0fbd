/*
 * Shares content on Android by calling the plug-in's classes through the bridge.
 * NativeSharingAndroid holds one object for each network, and those objects turn their calls into
 * CallPlugin with the name of their class. Only the Facebook calls hand over callbacks, wrapped in
 * a listener proxy. ShareDialog takes another path, through a plug-in object held by NativeShare.
 */
#include "Tessel/Modules/NativeSharing/NativeSharingAndroid.h"

#include "Tessel/device/NativeAndroid.h"
#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"

#include <algorithm>
#include <cmath>

namespace Tessel
{
namespace
{

using Engine::Action;

// Puts the package before the short class name and the host activity before the arguments.
// CallPlugin("WhatsAppSharing", "shareMessage", text) thus calls shareMessage(activity, text), and
// callers pass only what follows the activity.
template <class... Args>
void CallPlugin(const std::string& className, const char* method, const Args&... args)
{
    Platform::Android()
        .Class("com.tovalo.android.nativesharing." + className)
        .Call(method, NativeAndroid::HostActivity(), args...);
}

// The listener owns the callbacks, so they last for as long as the Android side holds on to it.
Platform::AndroidRef NewFacebookSharingListener(TextAction onSuccess, Action onCancel, TextAction onError)
{
    Platform::AndroidRef listener = Platform::MakeProxy("com.tovalo.android.nativesharing.IFacebookSharingListener");
    // The callbacks are captured by copy, because the parameters are gone by the time a result
    // arrives. InvokeIfSet allows for those that the caller left empty.
    listener->Define("onSuccess", [=](const std::string& postId) { Engine::InvokeIfSet(onSuccess, postId); })
        .Define("onCancel", [=] { Engine::InvokeIfSet(onCancel); })
        .Define("onError", [=](const std::string& errorMessage) { Engine::InvokeIfSet(onError, errorMessage); });
    return listener;
}

// A byte for each channel, row by row from the bottom.
std::vector<std::uint8_t> RawPixels(const Engine::Texture& image)
{
    std::vector<std::uint8_t> bytes;
    const auto append = [&](float channel) {
        // Clamping first keeps the product between 0 and 255, so the cast cannot wrap. A channel
        // of 0.5 gives 127.5, which rounds to 128, and one of 1.2 gives 255.
        bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
    };
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const Engine::Color pixel = image.GetPixel(x, y);
            for (const float channel : {pixel.r, pixel.g, pixel.b})
                append(channel);
            // Alpha is written for Rgba32 alone, so a pixel takes four bytes there and three in
            // other formats. An image of 2 by 2 pixels gives 16 bytes or 12.
            if (image.GetFormat() == Engine::TextureFormat::Rgba32)
                append(pixel.a);
        }
    return bytes;
}

// Each call makes a listener of its own, so the callbacks of two shares do not mix.
class FacebookSharingImpl final : public IFacebookSharing
{
public:
    void ShareLink(const std::string& url, TextAction onSuccess, Action onCancel, TextAction onError) override
    {
        CallPlugin(ClassName, "shareLink", url, NewFacebookSharingListener(onSuccess, onCancel, onError));
    }

    void ShareImage(const Engine::Texture& image, TextAction onSuccess, Action onCancel, TextAction onError) override
    {
        CallPlugin(ClassName, "shareImage", RawPixels(image), NewFacebookSharingListener(onSuccess, onCancel, onError));
    }

    void ShareVideo(const std::string& path, TextAction onSuccess, Action onCancel, TextAction onError) override
    {
        CallPlugin(ClassName, "shareVideo", path, NewFacebookSharingListener(onSuccess, onCancel, onError));
    }

private:
    static constexpr const char* ClassName = "FacebookSharing";
};

/// Messenger and Twitter differ only in the name of their class.
class MultimediaSharingImpl final : public IMultimediaSharing
{
public:
    explicit MultimediaSharingImpl(std::string className) : _className(std::move(className)) {}

    // The callbacks are unnamed and are not passed on, so a caller must not wait for one of them
    // to learn the outcome.
    void ShareMessage(const std::string& message, Action, Action, Action) override
    {
        CallPlugin(_className, "shareMessage", message);
    }

    void ShareImage(const std::string& path) override { CallPlugin(_className, "shareImage", path); }

    void ShareImage(const std::string& path, const std::string& message) override
    {
        // An empty message takes the overload without one, so the plug-in receives its longer form
        // of shareImage only when there is a text to go with the picture.
        message.empty() ? ShareImage(path) : CallPlugin(_className, "shareImage", path, message);
    }

private:
    std::string _className;
};

class WhatsAppSharingImpl final : public IWhatsAppSharing
{
public:
    // As with Messenger and Twitter, no callback is ever called.
    void ShareMessage(const std::string& message, Action, Action, Action) override
    {
        CallPlugin("WhatsAppSharing", "shareMessage", message);
    }

    // The interface demands this method, and it throws rather than quietly doing nothing.
    // WhatsApp() is not null on Android, so a null test does not tell a caller that images are
    // refused.
    void ShareImage(const std::string&) override
    {
        throw SharingNotImplementedException("Image sharing is not available for WhatsApp");
    }
};

class InstagramSharingImpl final : public IInstagramSharing
{
public:
    // Instagram takes no caption from another app.
    void ShareImage(const std::string& path, const std::string&) override { CallPlugin(ClassName, "shareImage", path); }
    void ShareVideo(const std::string& path) override { CallPlugin(ClassName, "shareVideo", path); }

private:
    static constexpr const char* ClassName = "InstagramSharing";
};

// The networks are members, so the pointers handed out stay valid only as long as this object
// lives, and callers must not delete them.
class NativeSharingAndroid final : public INativeSharing
{
public:
    IFacebookSharing* Facebook() override { return &_facebook; }
    IMultimediaSharing* Twitter() override { return &_twitter; }
    IWhatsAppSharing* WhatsApp() override { return &_whatsApp; }
    IInstagramSharing* Instagram() override { return &_instagram; }
    IMultimediaSharing* Messenger() override { return &_messenger; }

private:
    FacebookSharingImpl _facebook;
    MultimediaSharingImpl _twitter{"TwitterSharing"};
    WhatsAppSharingImpl _whatsApp;
    InstagramSharingImpl _instagram;
    MultimediaSharingImpl _messenger{"MessengerSharing"};
};

// Constructing it creates the plug-in object, which both methods of ShareDialog reach through
// PerRun.
struct NativeShare
{
    Platform::AndroidRef Object = Platform::Android().New("com.tovalo.android.nativeplugins.NativeShare");
};

} // namespace

std::shared_ptr<INativeSharing> NewNativeSharingAndroid()
{
    return std::make_shared<NativeSharingAndroid>();
}

void ShareDialog::ShareApp(const std::string& prependedMessage)
{
    // Unlike CallPlugin, this calls a method on an object and not on a class, but the activity
    // still comes first.
    Engine::PerRun<NativeShare>().Object->Call("startPlayStoreIntent", NativeAndroid::HostActivity(), prependedMessage);
}

void ShareDialog::ShareMessage(const std::string& message)
{
    Engine::PerRun<NativeShare>().Object->Call("startCustomIntent", NativeAndroid::HostActivity(), message);
}

} // namespace Tessel
