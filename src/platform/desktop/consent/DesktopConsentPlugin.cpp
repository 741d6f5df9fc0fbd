/*
 * Plays the consent plugin: it decides by country whether a form is needed, shows it, and keeps
 * the answer. A Java-side object made by NewInstance forwards its calls to the one ConsentPlugin
 * of the run, so all such objects share its state. Requests pass through the device's Answer, and
 * their results reach the listener later on the plugin thread. The status is normally settled by
 * requestConsentInfoUpdate before a form is shown, since both ways to the form look at it.
 */
#include "platform/desktop/consent/DesktopConsentPlugin.h"

#include "engine/Runtime.h"
#include "engine/io/RefusedAnswers.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/DeviceTexts.h"
#include "platform/desktop/ui/SystemUi.h"

namespace Platform
{
namespace
{

constexpr const char* Service = "UmpConsent";
constexpr const char* ClassName = "com.tovalo.android.umpconsent.UmpConsent";

// The order matters: tests for >= Required mean Required or Obtained, so a new value must be
// placed with that in mind.
BOOST_DEFINE_ENUM_CLASS(Status, Unknown, NotRequired, Required, Obtained)

struct ConsentState
{
    Status status = Status::Unknown;
    bool allowsPersonalisedAds = false;
};
BOOST_DESCRIBE_STRUCT(ConsentState, (), (status, allowsPersonalisedAds))

struct FormTexts
{
    std::string title, message, consent, refuse;
};
BOOST_DESCRIBE_STRUCT(FormTexts, (), (title, message, consent, refuse))

// Where the vendor's server would ask for a form.
bool IsFormRequiredHere()
{
    constexpr std::string_view Countries =
        "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";
    // Whole codes are compared and case counts: "DE" is found, "de" is not.
    return std::ranges::count(Engine::Split(Countries, ' '), DesktopDevice::Current().CountryCode()) > 0;
}

void Answer(const std::string& method, std::function<void(bool)> answer)
{
    // The request gets a name such as "UmpConsent.showPrivacyOptionsForm", by which the device can
    // tell it from others.
    DesktopDevice::Current().Answer(fmt::format("{}.{}", Service, method), AnswerThread::Main, std::move(answer));
}

// Arguments are taken by value because the call happens later. A const char* is copied as a
// pointer, so pass literals.
template <class... Args>
void CallBack(const AndroidRef& listener, const char* method, Args... args)
{
    DesktopDevice::Current().Later(AnswerThread::Plugin, [=] { listener->Call(method, args...); });
}

class ConsentPlugin
{
public:
    AndroidRef NewInstance()
    {
        auto object = std::make_shared<AndroidObject>(ClassName);
        // The lambdas hold a bare pointer to the plugin, which therefore has to outlive the
        // objects it makes.
        object->Define("requestConsentInfoUpdate", [this](const AndroidRef& listener) { UpdateInfo(listener); })
            .Define("showPrivacyOptionsForm", [this](const AndroidRef& listener) { ShowPrivacyOptions(listener); })
            .Define("loadAndShowConsentFormIfRequired", [this](const AndroidRef& to) { ShowFormIfRequired(to); })
            .Define("arePrivacyOptionsRequired", [this] { return ArePrivacyOptionsRequired(); })
            .Define("canRequestAds", [this] { return CanRequestAds(); })
            .Define("allowsPersonalisedAds", [this] { return AllowsPersonalisedAds(); })
            .Define("reset", [this] { Store({}); })
            .Define("setTestDevice", [this](bool enabled) { _isTestDevice = enabled; })
            .Define("isTestDeviceEnabled", [this] { return _isTestDevice; })
            .Define("getConsentStatus", [this] { return _state.status; })
            .Define("isFormOnScreen", [this] { return !_waitingForForm.empty(); });
        return object;
    }

    // A record kept from a stay where the form is asked has no say where it is not.
    std::optional<bool> RecordedAnswer() const
    {
        // Where a form is required, a status of Required gives false, as nobody has agreed yet.
        // NotRequired and Unknown give no answer at all.
        const bool hasSay = _state.status >= Status::Required && IsFormRequiredHere();
        return hasSay ? std::optional(AllowsPersonalisedAds()) : std::nullopt;
    }

private:
    // Only an answer that the form obtained allows them: a record that says otherwise is no answer.
    bool AllowsPersonalisedAds() const { return _state.status == Status::Obtained && _state.allowsPersonalisedAds; }

    bool ArePrivacyOptionsRequired() const { return _state.status >= Status::Required; }

    // A refusal is an answer too: ads may then be requested, only not personalised ones.
    bool CanRequestAds() const { return _state.status == Status::NotRequired || _state.status == Status::Obtained; }

    void UpdateInfo(const AndroidRef& listener)
    {
        Answer("requestConsentInfoUpdate", [this, listener](bool success) {
            if (!success || !Engine::IsOnline())
                return CallBack(listener, "onInfoUpdateFailure", "The server cannot be reached.");

            // Where no form is required, even an obtained answer is replaced, and its permission
            // falls back to false. Where one is, an obtained answer is kept, and any other status
            // becomes Required. The store comes before the callback, so the listener finds the new
            // status.
            if (!IsFormRequiredHere())
                Store({Status::NotRequired});
            else if (_state.status != Status::Obtained)
                Store({Status::Required});
            CallBack(listener, "onInfoUpdateSuccess");
        });
    }

    void ShowPrivacyOptions(const AndroidRef& listener)
    {
        Answer("showPrivacyOptionsForm", [this, listener](bool success) {
            // Obtained passes this test too, which lets a player who has answered open the form
            // again and change the answer.
            if (success && Engine::IsOnline() && ArePrivacyOptionsRequired())
                ShowForm([listener] { CallBack(listener, "onShowFormSuccess"); });
            else
                CallBack(listener, "onShowFormFailure", "The form is not available.");
        });
    }

    void ShowFormIfRequired(const AndroidRef& listener)
    {
        Answer("loadAndShowConsentFormIfRequired", [this, listener](bool success) {
            const auto succeed = [listener] { CallBack(listener, "onLoadAndShowSuccess"); };
            // Having nothing to ask counts as success: with a status of Obtained, the listener
            // hears onLoadAndShowSuccess at once and no form appears.
            if (!success)
                CallBack(listener, "onLoadAndShowFailure", "The form is not available.");
            else if (_state.status == Status::Required && IsFormRequiredHere())
                ShowForm(succeed);
            else
                succeed();
        });
    }

    // There is only ever one form, whose answer serves every request that is waiting.
    void ShowForm(Engine::Action onDismissed)
    {
        _waitingForForm.push_back(std::move(onDismissed));
        // More than one entry means the form is already up, so this request just waits for its
        // answer. The list also serves as the isFormOnScreen flag.
        if (_waitingForForm.size() > 1)
            return;

        const FormTexts texts = LoadDeviceTexts<FormTexts>("ConsentForm");
        SystemUi::Show({.Style = SystemDialog::Shape::Sheet,
                        .Title = texts.title,
                        .Message = texts.message,
                        .Buttons = {texts.consent, texts.refuse},
                        .OnAnswer = [this, texts](const SystemAnswer& answer) {
                            // Any button other than consent is stored as a refusal. The answer is
                            // stored before the waiting requests are told, so they can rely on it.
                            Store({Status::Obtained, answer.Button == texts.consent});
                            // The list is emptied before the first call. A request made from
                            // within one of them then opens a new form, instead of growing the
                            // list that is being walked.
                            for (const Engine::Action& dismissed : std::exchange(_waitingForForm, {}))
                                dismissed();
                        }});
    }

    // The record is the player's answer, which is not lost without the player hearing of it.
    void Store(ConsentState state)
    {
        // Memory is updated first, so the answer holds for this run even if saving fails. A failed
        // save is noted together with a way to write it again.
        _state = state;
        if (!DesktopDevice::Current().SaveState(Service, _state))
            Engine::Answers().Note(Service, [] { return DesktopDevice::Current().WriteStateAgain(Service); });
    }

    // Loaded once, when the plugin is made; from then on this copy is what gets read.
    ConsentState _state = DesktopDevice::Current().LoadState<ConsentState>(Service);
    // Not part of the saved record, so it starts as false with each new plugin, and reset leaves
    // it alone.
    bool _isTestDevice = false;
    std::vector<Engine::Action> _waitingForForm;
};

} // namespace

std::optional<bool> RecordedPersonalisedAdsAnswer()
{
    // Asks the same plugin that the Java side uses, so an answer that could not be saved still
    // counts.
    return Engine::PerRun<ConsentPlugin>().RecordedAnswer();
}

void InstallConsentPlugin()
{
    // The plugin is fetched when an object is constructed, not captured at installation.
    Android().DefineClass(ClassName).Define(AndroidBridge::Constructor,
                                            [] { return Engine::PerRun<ConsentPlugin>().NewInstance(); });
}

} // namespace Platform
