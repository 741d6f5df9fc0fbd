/*
 * Builds the testers' page for the notification service: buttons that drive it, and texts that
 * show the permission, the notification that opened the app and the schedule. OnEnable lays the
 * page out from top to bottom, and the callbacks of its rows look the service up through Service()
 * at each call. AddScheduleRows creates the controls that the refresh methods write to, so it has
 * to run before any of them.
 */
#include "Tessel/Modules/LocalNotifications/LocalNotificationsDebugMenu.h"

#include "Tessel/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"
#include "Tessel/Modules/LocalNotifications/LocalNotifications.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

constexpr bool Paired = true;

LocalNotifications& Service()
{
    return *Engine::Handle(LocalNotifications::Instance());
}

std::string PermissionText()
{
    // The platform is null until Initialize has run, and the row stays blank for that long.
    if (!Service().GetPlatform())
        return "";

    const PermissionStatus status = Service().GetPlatform()->GetPermissionStatus();
    const std::string name = Engine::EnumName(status);
    switch (status)
    {
    case PermissionStatus::NotRequested: return ColorUtilities::ToYellow(name);
    case PermissionStatus::Allowed: return ColorUtilities::ToGreen(name);
    case PermissionStatus::Denied: return ColorUtilities::ToRed(name);
    }
    // Reached only by a value outside the three cases, which is logged and then shown as a blank.
    Debug::LogErrorFormat("Unknown permission status: {0}", name);
    return "";
}

std::string OpenedByText()
{
    const ILocalNotificationsPlatform* platform = Service().GetPlatform();
    // A missing platform and a platform with nothing to report both end as nullopt, so both show
    // "None".
    const auto tapped = platform ? platform->GetLastReceivedNotification() : std::nullopt;
    if (!tapped)
        return "None";
    return fmt::format("{0}\nRequestId: {1}\nCount: {2}", tapped->Title, tapped->Id,
                       Service().GetData().CountOfOpenAppByNotification);
}

} // namespace

void LocalNotificationsDebugMenu::OnEnable()
{
    // The page can be enabled more than once. Without the clearing, each pass would add a second
    // set of rows below the first.
    ClearPage();
    AddButton("Clear Data", "ClearData", [] { Service().ClearData(); });
    AddPermissionRows();
    AddText("Open from notification:", OpenedByText);
    AddTestButtons();
    AddScheduleRows();

    // With an empty schedule the two lists keep their initial text, and the refresh buttons stay
    // disabled until "Schedule notifications" is pressed.
    if (Service().GetScheduledNotifications().empty())
        EnableRefreshButtons(false);
    else
        RefreshLists();
}

void LocalNotificationsDebugMenu::AddPermissionRows()
{
    AddText("Permission status:", PermissionText);
    AddText("Handled Manually",
            [] { return Engine::BoolText(Service().GetPlatform() && Service().GetPlatform()->IsHandledManually()); });
    AddButton("Force Trigger Event", "TriggerEvent", [] { Service().TriggerEvent(); });
    AddText("Permission declined once: ",
            [] { return Engine::BoolText(ZtLocalNotificationsHelper::ShouldShowRequestPermissionRationale()); });
}

void LocalNotificationsDebugMenu::AddTestButtons()
{
    const auto add = [this](const char* label, int seconds, bool paired) {
        // The number of seconds is captured by value, because the button's callback outlives this
        // call.
        const auto send = [seconds] { Service().SendTestNotification(seconds); };
        AddButton(label, "SendTestNotification", send, paired);
    };
    add("Test in 1s", 1, Paired);
    add("Test in 5s", 5, Paired);
    add("Test in 10s", 10, Paired);
    add("Test in 2m", 120, Paired);
    add("Test in 5m", 300, !Paired);
}

void LocalNotificationsDebugMenu::AddScheduleRows()
{
    // Wraps a method of the service so that both lists are redrawn right after it. The method
    // pointer is copied into the returned callback, which runs long after this function has ended.
    const auto thenRefresh = [this](void (LocalNotifications::*operation)()) {
        return [this, operation] {
            (Service().*operation)();
            RefreshLists();
        };
    };
    AddButton("Remove Pending", thenRefresh(&LocalNotifications::ClearScheduledNotifications), Paired);
    AddButton("Dismiss Delivered", thenRefresh(&LocalNotifications::RemoveDeliveredNotifications), Paired);
    AddButton("Schedule notifications", [this] {
        Service().ScheduleNotifications();
        RefreshLists();
        // Undoes the disabling that OnEnable does for an empty schedule.
        EnableRefreshButtons(true);
    });

    using Page = LocalNotificationsDebugMenu;
    // The lists are created after the buttons that fill them. That works because the callbacks
    // read the handles only when pressed, and by then all four are set.
    _refreshNext = &AddButton("Refresh Next", std::bind_front(&Page::RefreshNext, this), Paired);
    _refreshUpcoming = &AddButton("Refresh Upcoming", std::bind_front(&Page::RefreshUpcoming, this), Paired);
    _upcoming = &AddLongText("Upcoming:", "No notifications scheduled");
    _next = &AddText("Next:", "No notifications scheduled");
}

void LocalNotificationsDebugMenu::RefreshNext()
{
    _next->SetValue(Service().GetNextNotification());
}

void LocalNotificationsDebugMenu::RefreshUpcoming()
{
    _upcoming->SetValue(Service().GetScheduledString());
}

void LocalNotificationsDebugMenu::RefreshLists()
{
    RefreshNext();
    RefreshUpcoming();
}

void LocalNotificationsDebugMenu::EnableRefreshButtons(bool enabled)
{
    _refreshNext->SetInteractable(enabled);
    _refreshUpcoming->SetInteractable(enabled);
}

} // namespace Tessel
