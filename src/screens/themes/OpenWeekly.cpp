/*
 * Offers the weekly card back through a shared popup and applies it if the player accepts. Start
 * destroys the object at once when nothing was offered; otherwise it lives until the popup's
 * onClosed reaches Close. Accepting only changes the theme and does not end the offer.
 */
#include "screens/themes/OpenWeekly.h"

#include "Tessel/device/NativePopups.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/scene/SceneObject.h"
#include "screens/themes/ThemeOverrider.h"
#include "screens/themes/WeeklyChangePopup.h"
#include "table/themes/ThemesController.h"

namespace Canasta
{

void OpenWeekly::Start()
{
    // Stays false if Offer fails before it returns, so the object is removed in that case too.
    bool offered = false;
    Engine::Guarded([&] { offered = Offer(); });
    if (!offered)
        GetObject().Destroy();
}

bool OpenWeekly::Offer()
{
    ThemesController& themes = *Engine::Handle(ThemesController::Instance());
    // Weekly backs are numbered on after the regular ones, and weeks count from 1. With 20 regular
    // backs, week 3 is index 22.
    if (themes.PreferencesData().CardBackIndex == GetRegularCount() + ThemeOverrider::GetCurrentWeekIndex() - 1)
    {
        Tessel::NativePopups::Notify(
            Tessel::LocalizationController::Get("Weekly_AlreadyActive", "The weekly event is already activated"));
        return false;
    }

    WeeklyChangePopup& popup = ThemeOverrider::WeeklyChangeController();
    popup.SetupView(_database.cardBacks.weeklySprites,
                    themes.GetCardFace(Rank::Queen, ThemeOverrider::GetRandomEnumValue<Suit>()));
    popup.onWeeklyEventAccepted.Subscribe(*this, &OpenWeekly::ChangeTheme);
    popup.onClosed.Subscribe(*this, &OpenWeekly::Close);
    return true;
}

void OpenWeekly::ChangeTheme(const ThumbnailData& data)
{
    // The popup's index counts within the weekly list, so the regular backs are added: 20 of them
    // and index 2 give 22.
    if (ThemesController* themes = ThemesController::Instance())
        themes->ChangeCurrentCardBackIncludingWeeklies(GetRegularCount() + data.index);
}

void OpenWeekly::Close()
{
    // The popup does not belong to this object, so both subscriptions end before the object does.
    WeeklyChangePopup& popup = ThemeOverrider::WeeklyChangeController();
    popup.onWeeklyEventAccepted.Unsubscribe(*this);
    popup.onClosed.Unsubscribe(*this);
    GetObject().Destroy();
}

} // namespace Canasta
