/*
 * Shows a dialog with stars and reports the player's answer to an Android listener, and answers
 * the review flow without showing anything. The listener of the open dialog is kept once per run,
 * and whoever takes it out of there decides whether it is told: an answer takes and calls it,
 * closing by the app clears it. So each dialog reports at most once.
 */
#include "platform/desktop/rating/DesktopRating.h"

#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/SystemUi.h"

namespace Platform
{
namespace
{

constexpr int InternalError = -100;

struct StarDialog
{
    /// Null when no dialog is open, or the app is closing it.
    AndroidRef listener;
};

// The stars come first, and also when the dialog is cancelled after some were chosen. A choice of
// four stars with the positive button gives onRatingChanged(4), then onPositiveClicked(4).
void Report(const AndroidObject& listener, const SystemAnswer& answer, const std::string& positive,
            const std::string& negative)
{
    if (answer.Stars > 0)
        listener.Call("onRatingChanged", answer.Stars);

    // No button text means that the dialog was closed without a button.
    if (answer.Button.empty())
        listener.Call("onCancelClicked");
    else if (answer.Button == positive)
        listener.Call("onPositiveClicked", answer.Stars);
    else
        listener.Call(answer.Button == negative ? "onNegativeClicked" : "onNeutralClicked");
}

void CloseRatingDialog()
{
    // Has to happen before the cancel below, whose answer would otherwise reach the listener as a
    // cancel by the player.
    Engine::PerRun<StarDialog>().listener = nullptr;
    // Another dialog on top is left alone.
    if (const SystemDialog* top = SystemUi::Current().Top(); top && top->AsksForStars)
        SystemUi::Current().cancel();
}

void ShowRatingDialog(const AndroidRef& /*activity*/, const std::string& title, const std::string& message,
                      const std::string& positive, const std::string& negative, const std::string& neutral,
                      const AndroidRef& listener)
{
    CloseRatingDialog();
    // Stored after the close above, which clears this very field.
    Engine::PerRun<StarDialog>().listener = listener;

    const auto onAnswer = [positive, negative](const SystemAnswer& answer) {
        // Taking the listener out leaves null behind, and a dialog that the app has closed finds
        // null and stays silent.
        if (const AndroidRef waiting = std::exchange(Engine::PerRun<StarDialog>().listener, nullptr))
            DesktopDevice::Current().Answer("NativeRating.showRatingDialog", AnswerThread::Plugin,
                                            [=](bool) { Report(*waiting, answer, positive, negative); });
    };
    SystemUi::Show({.Title = title,
                    .Message = message,
                    .Buttons = {positive, neutral, negative},
                    .AsksForStars = true,
                    .IsCancellable = true,
                    .OnAnswer = onAnswer});
}

void LaunchReviewFlow(const AndroidRef& /*activity*/, const AndroidRef& listener)
{
    DesktopDevice::Current().Answer("NativeRating.launchReviewFlow", AnswerThread::Plugin, [listener](bool success) {
        // Even a successful answer carries no rating; the game hears that no store is installed.
        success ? listener->Call("onNoAppStoreInstalled") : listener->Call("onRatingError", InternalError);
    });
}

} // namespace

void InstallRatingPlugin()
{
    Android()
        .DefineClass("com.tovalo.android.nativeplugins.NativeRating")
        .Define("showRatingDialog", ShowRatingDialog)
        .Define("closeRatingDialog", CloseRatingDialog)
        .Define("launchReviewFlow", LaunchReviewFlow);
}

} // namespace Platform
