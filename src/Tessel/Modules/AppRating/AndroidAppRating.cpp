/*
 * Passes requests for the star dialog and the review flow to a native Java class, and turns its
 * answers into events. The show functions build a proxy whose named callbacks raise the listener's
 * events, then hand it over with the current activity. No state is kept here; the proxy's handlers
 * hold the listener.
 */
#include "Tessel/Modules/AppRating/AndroidAppRating.h"

#include "platform/android/AndroidBridge.h"

namespace Tessel::AndroidAppRating
{
namespace
{

using Platform::Android;
using Platform::AndroidRef;

Platform::AndroidObject& NativeRating()
{
    return Android().Class("com.tovalo.android.nativeplugins.NativeRating");
}

} // namespace

void ShowRatingDialog(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                      const std::string& negativeButtonText, const std::string& neutralButtonText,
                      const std::shared_ptr<RatingDialogListener>& listener)
{
    const AndroidRef proxy = Platform::MakeProxy("com.tovalo.android.nativeplugins.IRatingDialogListener");
    // The handlers capture the shared pointer by value, so the listener lives as long as they do,
    // even if the caller lets go of it at once. It must not be null, as they use it unchecked. The
    // names are plain strings that have to match the methods of the Java interface, which the
    // compiler cannot check.
    proxy->Define("onRatingChanged", [listener](int rating) { listener->OnRatingChanged.Raise(rating); })
        .Define("onNegativeClicked", [listener] { listener->OnNegativeClicked.Raise(); })
        .Define("onNeutralClicked", [listener] { listener->OnNeutralClicked.Raise(); })
        .Define("onPositiveClicked", [listener](int rating) { listener->OnPositiveClicked.Raise(rating); })
        .Define("onCancelClicked", [listener] { listener->OnCancelClicked.Raise(); });
    NativeRating().Call("showRatingDialog", Android().CurrentActivity(), title, message, positiveButtonText,
                        negativeButtonText, neutralButtonText, proxy);
}

void CloseRatingDialog()
{
    NativeRating().Call("closeRatingDialog");
}

void ShowReviewFlow(const std::shared_ptr<ReviewFlowListener>& listener)
{
    const AndroidRef proxy = Platform::MakeProxy("com.tovalo.android.nativeplugins.IReviewFlowListener");
    proxy->Define("onRatingFinished", [listener] { listener->OnRatingFinished.Raise(); })
        .Define("onRatingError", [listener](int errorCode) { listener->OnRatingError.Raise(errorCode); })
        .Define("onNoAppStoreInstalled", [listener] { listener->OnNoAppStoreInstalled.Raise(); });
    NativeRating().Call("launchReviewFlow", Android().CurrentActivity(), proxy);
}

} // namespace Tessel::AndroidAppRating
