/*
 * Replaces every way of sharing with one sheet that offers to copy the text or cancel. The
 * share-sheet SDK and the Facebook class go through OpenSheet, where a script can keep the sheet
 * from opening, and get a result back. The other networks and the choosers call ShowSheet directly
 * and report to nobody. In ShowSheet all paths meet: it builds the dialog, does the copying and
 * turns the pressed button into a result.
 */
#include "platform/desktop/sharing/DesktopSharing.h"

#include "platform/Journal.h"
#include "platform/Sdk.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/DeviceTexts.h"
#include "platform/desktop/ui/SystemUi.h"
#include "platform/sharing/IShareSheet.h"

#include <fmt/format.h>

namespace Platform
{
namespace
{

struct SheetTexts
{
    std::string copy, cancel, copied;
};
BOOST_DESCRIBE_STRUCT(SheetTexts, (), (copy, cancel, copied))

std::string FileNameOf(const ShareRequest& request)
{
    return request.File ? request.File->Name : "";
}

// A picture is shown, not named.
std::string PreviewOf(const ShareRequest& request)
{
    std::vector<std::string> paragraphs{request.Subject, request.Text};
    // Empty parts are removed before joining, so a request without a subject doesn't start with a
    // blank paragraph.
    std::erase(paragraphs, "");
    return Engine::Join(paragraphs, "\n\n");
}

void ShowSheet(const ShareRequest& request)
{
    const SheetTexts texts = LoadDeviceTexts<SheetTexts>("ShareSheet");
    const auto onAnswer = [texts, text = request.Text, onResult = request.OnResult](const SystemAnswer& answer) {
        // Whatever isn't the copy button, closing the sheet included, counts as not shared.
        const bool isCopied = answer.Button == texts.copy;
        if (isCopied)
        {
            // Only the text is copied; the subject and the file stay behind.
            Engine::CopyToClipboard(text);
            SystemUi::ShowNotice(texts.copied);
        }
        Engine::InvokeIfSet(onResult, isCopied ? ShareResult::Shared : ShareResult::NotShared);
    };
    // The title falls back to the target's name. A picture needs a name that ends in ".png" in
    // small letters; the name is empty when there is no file, so the file is read only if there is
    // one.
    SystemUi::Show({.Style = SystemDialog::Shape::Sheet,
                    .Title = request.Title.empty() ? request.Target : request.Title,
                    .Message = PreviewOf(request),
                    .Picture = FileNameOf(request).ends_with(".png") ? request.File->Content : "",
                    .Buttons = {texts.copy, texts.cancel},
                    .IsCancellable = true,
                    .OnAnswer = onAnswer});
}

// A sheet that is scripted to fail never opens.
void OpenSheet(const std::string& scriptName, ShareRequest request)
{
    // The caller gets a result in this case too, Undetermined, which differs from a player who
    // cancels.
    DesktopDevice::Current().Answer(scriptName, AnswerThread::Main, [request = std::move(request)](bool opens) {
        opens ? ShowSheet(request) : Engine::InvokeIfSet(request.OnResult, ShareResult::Undetermined);
    });
}

class DesktopShareSheet final : public IShareSheet
{
public:
    void Share(ShareRequest request) override
    {
        // The file goes in by name, without its content. This must stay before the next line,
        // which moves the request away.
        RecordCall("ShareSheet", "Share", request.Target, request.Title, request.Subject, request.Text,
                   FileNameOf(request));
        OpenSheet("ShareSheet.Share", std::move(request));
    }
};

AndroidObject& DefineNetwork(const std::string& network)
{
    return Android().DefineClass(fmt::format("com.tovalo.android.nativesharing.{}Sharing", network));
}

// Each result leads to exactly one call. Copying counts as success, with "clipboard" in place of a
// post's id.
void TellListener(const AndroidRef& listener, ShareResult result)
{
    if (result == ShareResult::Shared)
        listener->Call("onSuccess", "clipboard");
    else if (result == ShareResult::NotShared)
        listener->Call("onCancel");
    else
        listener->Call("onError", "The share dialog could not be opened.");
}

void ShareOnFacebook(const std::string& text, const AndroidRef& listener)
{
    const auto onResult = [listener](ShareResult result) {
        // Passes the result on to the plug-in thread, on whichever thread the sheet gave it.
        DesktopDevice::Current().Later(AnswerThread::Plugin, [=] { TellListener(listener, result); });
    };
    // Links, videos and images share this one script name, so they can't be made to fail
    // separately.
    OpenSheet("FacebookSharing.share", {.Title = "Facebook", .Text = text, .OnResult = onResult});
}

void DefineFacebook()
{
    // The string is shown and copied as it comes, whether it is a link or a video's location. An
    // image comes as pixels, which are not shown, so its sheet has no text.
    const auto shareText = [](const AndroidRef& /*activity*/, const std::string& text, const AndroidRef& listener) {
        ShareOnFacebook(text, listener);
    };
    DefineNetwork("Facebook")
        .Define("shareLink", shareText)
        .Define("shareVideo", shareText)
        .Define("shareImage", [](const AndroidRef& /*activity*/, const AndroidValue& /*pixels*/,
                                 const AndroidRef& listener) { ShareOnFacebook({}, listener); });
}

// The returned function has neither listener nor script: the sheet opens at once and its result is
// dropped.
auto TextSharer(const std::string& title)
{
    return
        [title](const AndroidRef& /*activity*/, const std::string& text) { ShowSheet({.Title = title, .Text = text}); };
}

void DefineOtherNetworks()
{
    // Each name is made a std::string, which the functions below copy, so they don't depend on the
    // loop variable. The image method is defined with a text alone and with a path and a message.
    for (const std::string network : {"Messenger", "Twitter"})
        DefineNetwork(network)
            .Define("shareMessage", TextSharer(network))
            .Define("shareImage", TextSharer(network))
            .Define("shareImage", [network](const AndroidRef&, const std::string& path, const std::string& message) {
                // The file has a name but no content, so no picture appears even for a ".png"
                // path.
                ShowSheet({.Title = network, .Text = message, .File = SharedFile{.Name = path}});
            });
    DefineNetwork("WhatsApp").Define("shareMessage", TextSharer("WhatsApp"));
    DefineNetwork("Instagram")
        .Define("shareImage", TextSharer("Instagram"))
        .Define("shareVideo", TextSharer("Instagram"));
}

void DefineChoosers()
{
    AndroidObject& nativeShare = Android().DefineClass("com.tovalo.android.nativeplugins.NativeShare");
    // The methods belong to this object and not to the class. Each construction from the game
    // returns the same object, which is enough as it keeps no data of its own.
    const auto instance = std::make_shared<AndroidObject>(nativeShare.GetClassName());
    instance->Define("startCustomIntent", TextSharer({}))
        .Define("startPlayStoreIntent", [](const AndroidRef& /*activity*/, const std::string& message) {
            // The app's store address is appended to the message, so it is copied along with it.
            ShowSheet({.Text = fmt::format("{} market://details?id={}", message, Engine::Build().packageId)});
        });
    nativeShare.Define(AndroidBridge::Constructor, [instance] { return instance; });

    Android()
        .DefineClass("com.tessel.SharingAndroidHelper")
        .Define("OpenChooser", [](const std::string& title, const std::string& message, const std::string& subject,
                                  const AndroidValue& /*image*/, const AndroidValue& /*preferredApps*/) {
            // Title, subject and text are given by name because the helper takes them in another
            // order, with the message before the subject. The image and the preferred apps have no
            // effect.
            ShowSheet({.Title = title, .Subject = subject, .Text = message});
        });
}

} // namespace

void InstallSharing()
{
    // The SDK serves callers of the C++ interface, and the definitions after it serve those that
    // go through Android classes.
    InstallSdk<IShareSheet>(std::make_shared<DesktopShareSheet>());
    DefineFacebook();
    DefineOtherNetworks();
    DefineChoosers();
}

} // namespace Platform
