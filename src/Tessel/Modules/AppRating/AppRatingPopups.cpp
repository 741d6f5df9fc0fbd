/*
 * Picks the popup for the platform and runs the Android conversation with the player. The star
 * dialog's answers arrive on Android's threads, are moved to the main thread by OnMainThread, and
 * lead to the answer events. A positive answer goes through HandleStars, which asks again when no
 * star was given, or else raises OnRated and follows with a mail or store offer.
 */
#include "Tessel/Modules/AppRating/AppRatingPopups.h"

#include "Tessel/Modules/AppRating/AndroidAppRating.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/DeviceApps.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/device/ui/EditorUiDialog.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/Runtime.h"

namespace Tessel
{
namespace
{

using LocalizationController::Get;
using LocalizationController::ProductName;

// Three stars lead to the feedback mail, four to the store.
constexpr int FewestStarsForReview = 4;

void OpenFeedbackMail(int stars)
{
    // The order matters: the texts refer to name, version and stars as {0}, {1} and {2}.
    const std::vector<std::string> parameters{ProductName(), Engine::Build().version, std::to_string(stars)};
    // Most languages name one star otherwise than several, each in its own way, so the tables hold the subject for a
    // single star as a text of its own.
    const std::string subject =
        stars == 1
            ? Get("ts_android_rating_popup_email_subject_one", "Feedback {0} Android v{1} ({2} star)", parameters)
            : Get("ts_android_rating_popup_email_subject", "Feedback {0} Android v{1} ({2} stars)", parameters);
    Native::OpenEmailComposerOrNotify(AppDeclinationManager::Required().ContactUsEmail, subject,
                                      Native::GetEmailBody());
}

void OpenStorePage()
{
    if (const AppDeclinationAndroid* app = AppDeclinationManager::Android())
        PackageManager::LaunchStoreForApp(app->BundleId);
}

/// The star dialog. A happy player is then asked for a review, and an unhappy one for feedback.
class AppRatingPopupAndroid final : public IAppRatingCustomPopup, public Engine::Object
{
public:
    void ShowRatingPopup() override
    {
        const auto remindLater = OnMainThread([this] { OnRemindMeLater.Raise(); });
        // A fresh listener is made for each dialog, so handlers do not pile up when it is shown
        // again.
        const auto listener = std::make_shared<RatingDialogListener>();
        // OnRatingChanged has no subscriber: the stars count only once the positive button is
        // pressed, which carries them itself.
        listener->OnPositiveClicked.Subscribe(*this, OnMainThread([this](int stars) { HandleStars(stars); }));
        listener->OnNegativeClicked.Subscribe(*this, OnMainThread([this] { OnNeverRemind.Raise(); }));
        listener->OnNeutralClicked.Subscribe(*this, remindLater);
        listener->OnCancelClicked.Subscribe(*this, remindLater);

        AndroidAppRating::ShowRatingDialog(
            Get("ts_android_rating_popup_enjoying_title", "Enjoying {0}?", std::vector{ProductName()}),
            Get("ts_android_rating_popup_enjoying_message"), Get("ts_android_rating_popup_enjoying_positive_button"),
            Get("ts_android_rating_popup_enjoying_negative_button"),
            Get("ts_android_rating_popup_enjoying_neutral_button"), listener);
    }

private:
    /// A callback for Android's threads. The texts and the record belong to the main thread, so all is done there.
    template <class F>
    struct MainThreadCallback
    {
        // The actions capture the popup as a raw pointer, so this handle is tested on the main
        // thread just before they run, and an answer that comes after the popup is gone is
        // dropped.
        Engine::Handle<Engine::Object> owner;
        F action;

        void operator()(auto... args) const
        {
            // The callback and its arguments are copied, because this call may return before the
            // main thread gets to them.
            ActionExtensions::InvokeOnMainThread([callback = *this, args...] {
                if (callback.owner)
                    callback.action(args...);
            });
        }
    };

    template <class F>
    MainThreadCallback<F> OnMainThread(F action)
    {
        return {this, std::move(action)};
    }

    void HandleStars(int stars)
    {
        // The positive button was pressed with no star chosen. Nothing is recorded, and the
        // notice's button opens the dialog again.
        if (stars <= 0)
            return AskForStars();

        // Raised before the follow-up, so the rating is recorded even if the player turns the mail
        // or the store down.
        OnRated.Raise();
        stars < FewestStarsForReview ? OfferFeedback(stars) : AskForReview();
    }

    void AskForStars()
    {
        NativePopups::Notify("", Get("ts_android_rating_popup_notify_message"),
                             Get("ts_android_rating_popup_notify_button"), OnMainThread([this] { ShowRatingPopup(); }));
    }

    void OfferFeedback(int stars)
    {
        NativePopups::Notify("", Get("ts_android_rating_popup_email_question_message"),
                             Get("ts_android_rating_popup_email_question_button"),
                             OnMainThread([stars] { OpenFeedbackMail(stars); }));
    }

    void AskForReview()
    {
        NativePopups::Question(Get("ts_android_rating_popup_review_title"),
                               Get("ts_android_rating_popup_review_message"),
                               Get("ts_android_rating_popup_review_positive_button"), OnMainThread(OpenStorePage),
                               Get("ts_android_rating_popup_review_negative_button"));
    }
};

/// The system's own request never tells its outcome, so it counts as "later". This build has no such system to ask.
class AppRatingPopupIos final : public IAppRatingCustomPopup
{
public:
    // The event is raised before this returns, so subscribers must be in place before the first
    // call.
    void ShowRatingPopup() override { OnRemindMeLater.Raise(); }
};

class AppRatingPopupEditor final : public IAppRatingPopup
{
public:
    void ShowRatingPopup() override { EditorUiDialog::Alert("AppRatingPopupEditor", "ShowRatingPopup", {"OK"}); }
};

class AppRatingPopupDummy final : public IAppRatingPopup
{
public:
    void ShowRatingPopup() override {}
};

} // namespace

std::unique_ptr<IAppRatingPopup> AppRatingPopupFactory::CreateImplementation()
{
    // The editor is tested first, so it gets its own alert even if a platform test would hold
    // there too.
    if (Native::IsEditor())
        return std::make_unique<AppRatingPopupEditor>();
    if (Native::IsAndroid())
        return std::make_unique<AppRatingPopupAndroid>();
    if (Native::IsIos())
        return std::make_unique<AppRatingPopupIos>();
    return std::make_unique<AppRatingPopupDummy>();
}

} // namespace Tessel
