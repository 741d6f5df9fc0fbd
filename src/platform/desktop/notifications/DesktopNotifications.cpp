/*
 * Simulates Android's notification permission and its notification centre. A sent notification
 * waits in a list sorted by fire time until DeliverDue, run at start and then each second, moves
 * it to the displayed list, or drops it if the permission is lacking. The centre and the
 * permission prompt share one permission object, so the player's answer counts from the next
 * delivery on. Both keep their state across runs; the centre marks changes in a flag and writes
 * them in batches, the permission saves at each decision.
 */
#include "platform/desktop/notifications/DesktopNotifications.h"

#include "platform/Sdk.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdkCalls.h"
#include "platform/desktop/ui/DeviceTexts.h"
#include "platform/desktop/ui/SystemUi.h"
#include "platform/notifications/INotificationCenter.h"

#include <set>

namespace Platform
{
namespace
{

using Setting = DeviceProfile::NotificationSetting;

struct PermissionState
{
    bool granted = false;
    // Counts over all runs; granting doesn't reset it.
    int refusals = 0;
};
BOOST_DESCRIBE_STRUCT(PermissionState, (), (granted, refusals))

struct PromptTexts
{
    std::string question, allow, refuse;
};
BOOST_DESCRIBE_STRUCT(PromptTexts, (), (question, allow, refuse))

struct CenterState
{
    // Saved with the rest, so ids go on rising in later runs and a new notification doesn't get
    // the id of an older one that is still listed.
    int lastId = 0;
    std::set<std::string> channels;
    // Sorted by fire time, earliest first. The binary searches in SendNotification and DeliverDue
    // rely on it.
    std::vector<NotificationIntent> scheduled;
    // In order of delivery, so the last one is the newest.
    std::vector<NotificationIntent> displayed;
};
BOOST_DESCRIBE_STRUCT(CenterState, (), (lastId, channels, scheduled, displayed))

const DeviceProfile& Profile()
{
    return DesktopDevice::Current().GetProfile();
}

/// Posting notifications is the one run-time permission that this device knows.
class DesktopPermissions final : public IPermissions
{
public:
    static constexpr const char* Service = "Permissions";
    static constexpr int FirstApiLevelThatAsks = 33;
    /// After so many refusals Android stops asking.
    static constexpr int MaxRefusals = 2;

    bool IsGranted() const
    {
        // A profile that says granted or denied overrules the player's saved answer.
        if (Profile().notifications != Setting::Ask)
            return Profile().notifications == Setting::Granted;
        // Android versions below this API level have no such prompt, so the permission counts as
        // given.
        return _state.granted || Profile().apiLevel < FirstApiLevelThatAsks;
    }

    bool ShouldShowRationale() const
    {
        // A profile set to denied counts as a refusal even if the player was never asked. When the
        // profile asks, the rationale is due after one refusal, but not after none or two.
        const bool wasRefused = Profile().notifications == Setting::Denied || _state.refusals > 0;
        return !IsGranted() && wasRefused && _state.refusals < MaxRefusals;
    }

    bool HasUserAuthorizedPermission(const std::string& permission) const override
    {
        TakeCall(Service, "HasUserAuthorizedPermission", permission);
        return IsGranted();
    }

    void RequestUserPermission(const std::string& permission, Callbacks callbacks) override
    {
        TakeCall(Service, "RequestUserPermission", permission);
        if (IsGranted())
            return CallBack(callbacks.Granted);
        // No prompt opens any more; the caller gets the final refusal at once.
        if (_state.refusals >= MaxRefusals)
            return CallBack(callbacks.DeniedAndDontAskAgain);

        const auto texts = LoadDeviceTexts<PromptTexts>("NotificationPrompt");
        // The handler holds this object by pointer, so it must live until the dialog is answered.
        SystemUi::Show({.Style = SystemDialog::Shape::Sheet,
                        .Title = Engine::ReplaceAll(texts.question, "{0}", Engine::Build().productName),
                        .Buttons = {texts.allow, texts.refuse},
                        .IsCancellable = true,
                        .OnAnswer = [this, texts, callbacks](const SystemAnswer& answer) {
                            // The prompt was closed without a button. The caller hears the final
                            // refusal, but nothing is saved or counted, so a later request can
                            // show the prompt again.
                            if (answer.Button.empty())
                                CallBack(callbacks.DeniedAndDontAskAgain);
                            else
                                Decide(answer.Button == texts.allow, callbacks);
                        }});
    }

private:
    static void CallBack(const Engine::Action& callback)
    {
        // Which callback runs is settled before this point, so the outcome passed in is ignored.
        // Going through the device keeps the callback from running inside the request itself.
        DesktopDevice::Current().Answer("Permissions.Answer", AnswerThread::Plugin,
                                        [callback](bool) { Engine::InvokeIfSet(callback); });
    }

    void Decide(bool granted, const Callbacks& callbacks)
    {
        // The first refusal makes the count 1 and reports Denied; the second makes it 2 and
        // reports DeniedAndDontAskAgain. The state is saved before the callback is queued.
        _state = {granted, _state.refusals + (granted ? 0 : 1)};
        DesktopDevice::Current().SaveState(Service, _state);
        if (granted)
            CallBack(callbacks.Granted);
        else
            CallBack(_state.refusals < MaxRefusals ? callbacks.Denied : callbacks.DeniedAndDontAskAgain);
    }

    PermissionState _state = DesktopDevice::Current().LoadState<PermissionState>(Service);
};

class DesktopNotificationCenter final : public INotificationCenter, public Engine::Object
{
public:
    static constexpr const char* Service = "Notifications";

    explicit DesktopNotificationCenter(std::shared_ptr<const DesktopPermissions> permissions)
        : _permissions(std::move(permissions))
    {
        // Must come before the next step: what fell due while the app was closed has to be in the
        // displayed list to be taken as the one that opened the app.
        DeliverDue();
        if (Profile().openedByNotification && !_state.displayed.empty())
            _tapped = _state.displayed.back();

        // A schedule is dozens of calls in a row, so the state is written after them and not with each.
        Engine::Runtime::Current().OnFocusChanged.Subscribe(*this, [this](bool) { Save(); });
        Engine::Runtime::Current().OnQuitting.Subscribe(*this, [this] { Save(); });
        Engine::Every(*this, std::chrono::seconds(1), [this] {
            // Of several that fall due within the same second only the newest is shown as a
            // notice, though all are listed as displayed.
            if (const AndroidNotification* shown = DeliverDue())
                SystemUi::ShowNotice(shown->Title + '\n' + shown->Text);
            Save();
        });
    }

    void RegisterNotificationChannel(const NotificationChannel& channel) override
    {
        TakeCall(Service, "RegisterNotificationChannel", channel.Id, channel.Name, channel.Description,
                 static_cast<int>(channel.Importance));
        // Only the id is kept. Registering a known channel again adds nothing and causes no write.
        _changed |= _state.channels.insert(channel.Id).second;
    }

    void SendNotification(const AndroidNotification& notification, const std::string& channelId) override
    {
        TakeCall(Service, "SendNotification", notification, channelId);
        // A notification for an unregistered channel is dropped, as Android does from version 8
        // on.
        if (!_state.channels.contains(channelId))
            return;
        // Finds the first one that fires later, so those with equal times stay in the order sent.
        // With 9:00, 10:00 and 11:00 waiting, a new one for 10:00 goes just before 11:00.
        const auto later = std::ranges::upper_bound(_state.scheduled, notification.FireTime, {}, FireTime);
        _state.scheduled.insert(later, {++_state.lastId, notification});
        _changed = true;
    }

    void CancelAllScheduledNotifications() override
    {
        TakeCall(Service, "CancelAllScheduledNotifications");
        // The exchange empties the list and returns the old one, so cancelling an empty list isn't
        // a change.
        _changed |= !std::exchange(_state.scheduled, {}).empty();
    }

    void CancelAllDisplayedNotifications() override
    {
        TakeCall(Service, "CancelAllDisplayedNotifications");
        _changed |= !std::exchange(_state.displayed, {}).empty();
    }

    std::optional<NotificationIntent> GetLastNotificationIntent() const override { return _tapped; }

    std::vector<AndroidRef> SavedIntents() const
    {
        std::vector<AndroidRef> objects;
        for (const NotificationIntent& intent : _state.scheduled)
        {
            // Whole milliseconds since the epoch, rounded down.
            const auto fireTime = std::chrono::floor<std::chrono::milliseconds>(FireTime(intent));
            // The reference is to the object behind the shared pointer, so it stays valid when the
            // vector grows.
            AndroidObject& object = *objects.emplace_back(std::make_shared<AndroidObject>("SavedNotification"));
            object.SetField("FireTime", fireTime.time_since_epoch().count());
            object.SetField("Id", intent.Id);
            object.SetField("Title", intent.Notification.Title);
            object.SetField("Body", intent.Notification.Text);
        }
        return objects;
    }

private:
    static Engine::DateTime FireTime(const NotificationIntent& intent) { return intent.Notification.FireTime; }

    /// Returns the newest notification that has come into the shade, if any has.
    const AndroidNotification* DeliverDue()
    {
        // One that fires exactly now is already due.
        const auto firstFuture = std::ranges::upper_bound(_state.scheduled, Engine::UtcNow(), {}, FireTime);
        if (firstFuture == _state.scheduled.begin())
            return nullptr;

        const bool mayShow = _permissions->IsGranted();
        if (mayShow)
            _state.displayed.insert(_state.displayed.end(), _state.scheduled.begin(), firstFuture);
        // Erased even without the permission: what falls due then is lost and does not appear
        // after a later grant. The copy above has to come first, as erasing ends the validity of
        // the iterators.
        _state.scheduled.erase(_state.scheduled.begin(), firstFuture);
        _changed = true;
        // Points into the displayed list, so it holds only until that list changes.
        return mayShow ? &_state.displayed.back().Notification : nullptr;
    }

    void Save()
    {
        // Resets the flag while testing it, so calls without a change between them write once.
        if (std::exchange(_changed, false))
            DesktopDevice::Current().SaveState(Service, _state);
    }

    std::shared_ptr<const DesktopPermissions> _permissions;
    CenterState _state = DesktopDevice::Current().LoadState<CenterState>(Service);
    std::optional<NotificationIntent> _tapped;
    bool _changed = false;
};

} // namespace

void InstallNotifications()
{
    // The centre, the SDK registry and the helper class get the same object; a second one would
    // not notice the player's answer during the run.
    const auto permissions = std::make_shared<DesktopPermissions>();
    const auto center = std::make_shared<DesktopNotificationCenter>(permissions);
    InstallSdk<IPermissions>(permissions);
    InstallSdk<INotificationCenter>(center);
    Android()
        .DefineClass(INotificationCenter::HelperClassName)
        .Define("AreNotificationEnabled", [permissions] { return permissions->IsGranted(); })
        .Define("ShouldShowRequestPermissionRationale", [permissions] { return permissions->ShouldShowRationale(); })
        .Define("GetSavedNotificationIntents", [center] { return center->SavedIntents(); });
}

} // namespace Platform
