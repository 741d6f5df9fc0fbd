/*
 * Carries shares out on the platform the app runs on: through Android's share sheet, through the
 * networks' own classes on iOS, and with little more than log lines elsewhere. Create picks the
 * implementation, and callers then see just ISharePlatform. Share addresses one app and takes a
 * callback for the outcome, while ShowChooser leaves the choice of app to the player and takes
 * none. The callback of the iOS helper's chooser waits in per-run state until OnShared takes it
 * out.
 */
#include "Tessel/Modules/Sharing/SharePlatforms.h"

#include "Tessel/Modules/NativeSharing/NativeSharing.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "platform/Sdk.h"
#include "platform/android/AndroidBridge.h"
#include "platform/sharing/IShareSheet.h"

namespace Tessel
{
namespace
{

using Targets = std::vector<std::string>;

std::optional<Platform::SharedFile> AsAttachment(const TextureRef& image)
{
    // No picture means no attachment, so the text goes out alone.
    if (!image)
        return std::nullopt;
    return Platform::SharedFile{"Image.png", image->EncodePng()};
}

class AndroidSharePlatform final : public ISharePlatform
{
public:
    std::string FacebookMessengerId() const override { return "com.facebook.orca"; }
    std::string WhatsAppId() const override { return "com.whatsapp"; }

    void Share(SharingApp app, const std::string& text, const TextureRef& image, ShareCallback callback) override
    {
        Platform::ShareRequest request{.Text = text};
        // Messenger gets the text without the picture; WhatsApp gets both.
        if (app == SharingApp::facebook)
            request.Target = FacebookMessengerId();
        else if (app == SharingApp::whatsapp)
        {
            request.Target = WhatsAppId();
            request.File = AsAttachment(image);
        }
        // Owns the callback, since the result can arrive after this function has returned. Any
        // result but Shared counts as failure.
        request.OnResult = [callback = std::move(callback)](Platform::ShareResult result) {
            Engine::InvokeIfSet(callback, result == Platform::ShareResult::Shared);
        };
        Platform::Sdk<Platform::IShareSheet>().Share(std::move(request));
    }

    // Android's sheet orders the apps itself.
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const TextureRef& image, const Targets&) override
    {
        Platform::Sdk<Platform::IShareSheet>().Share(
            {.Title = title, .Subject = subject, .Text = message, .File = AsAttachment(image)});
    }
};

class IosSharePlatform final : public ISharePlatform
{
public:
    // URL schemes, where Android uses package names.
    std::string FacebookMessengerId() const override { return "fb-messenger"; }
    std::string WhatsAppId() const override { return "whatsapp"; }

    void Share(SharingApp app, const std::string& text, const TextureRef&, ShareCallback callback) override
    {
        // The outer lambda works by reference inside this call; the inner one copies the callback
        // and the flag, because the network may run it later.
        const auto reporter = [&](bool succeeded) { return [=] { Engine::InvokeIfSet(callback, succeeded); }; };
        // The first action reports true, the other two both report false.
        if (IMessageSharing* network = NetworkOf(app))
            network->ShareMessage(text, reporter(true), reporter(false), reporter(false));
    }

    void ShowChooser(const std::string&, const std::string& message, const std::string&, const TextureRef& image,
                     const Targets&) override
    {
        SharingIosHelper::ShowChooser(message, image, {});
    }

private:
    static IMessageSharing* NetworkOf(SharingApp app)
    {
        if (app == SharingApp::whatsapp)
            return NativeSharing::WhatsApp();
        return app == SharingApp::facebook ? NativeSharing::Messenger() : nullptr;
    }
};

class DummySharePlatform : public ISharePlatform
{
public:
    std::string FacebookMessengerId() const override { return {}; }
    std::string WhatsAppId() const override { return {}; }

    void Share(SharingApp, const std::string&, const TextureRef&, ShareCallback callback) override
    {
        // Reports success before returning, so a caller that tries another app on failure stops
        // here.
        Engine::InvokeIfSet(callback, true);
    }

    void ShowChooser(const std::string&, const std::string&, const std::string&, const TextureRef&,
                     const Targets&) override
    {
        Debug::Log("Show chooser");
    }
};

class EditorSharePlatform final : public DummySharePlatform
{
public:
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const TextureRef&, const Targets&) override
    {
        Debug::LogFormat("Sharing:\n{}\n{}\n{}", title, subject, message);
        Debug::Log("Show app chooser");
    }
};

struct PendingIosChooser
{
    ShareCallback OnShared;
};

} // namespace

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create()
{
    // Tested first, so the editor gets its logging version whatever the later checks would say.
    if (Native::IsEditor())
        return std::make_unique<EditorSharePlatform>();
    if (Native::IsAndroid())
        return std::make_unique<AndroidSharePlatform>();
    if (Native::IsIos())
        return std::make_unique<IosSharePlatform>();
    return std::make_unique<DummySharePlatform>();
}

void SharingIosHelper::ShowChooser(const std::string& /*message*/, const TextureRef& /*image*/, ShareCallback onShared)
{
    // There is one slot, so a second chooser replaces the callback of a first that has not yet
    // reported.
    Engine::PerRun<PendingIosChooser>().OnShared = std::move(onShared);
}

void SharingIosHelper::OnShared(bool succeeded)
{
    // The slot is emptied before the callback runs: a second report then finds nothing to call,
    // and a chooser opened from within the callback keeps its own.
    Engine::InvokeIfSet(std::exchange(Engine::PerRun<PendingIosChooser>().OnShared, {}), succeeded);
}

void SharingAndroidHelper::OpenChooser(const std::string& title, const std::string& message, const std::string& subject,
                                       const std::vector<std::uint8_t>& imageBytes, const Targets& priorityArray)
{
    // Class, method and argument order must match the Java side; the names are strings, so the C++
    // compiler does not notice a mismatch.
    Platform::Android()
        .Class("com.tessel.SharingAndroidHelper")
        .Call("OpenChooser", title, message, subject, imageBytes, priorityArray);
}

} // namespace Tessel
