/*
 * Fills the rating debug page with the module's state and two buttons. The texts and actions look
 * the module up when they run, so the page can be built before the module exists.
 */
#include "Tessel/Modules/AppRating/AppRatingDebugMenu.h"

#include "Tessel/Modules/AppRating/AppRatingModule.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "engine/text/Text.h"

namespace Tessel
{
namespace
{

// Binds a module method to a button; pressing it without a module does nothing.
Engine::Action OnRating(void (AppRatingModule::*operation)())
{
    return [operation] {
        if (AppRatingModule* rating = AppRatingModule::Instance())
            (rating->*operation)();
    };
}

std::string HandledManually()
{
    const AppRatingModule* rating = AppRatingModule::Instance();
    return Engine::BoolText(rating && rating->IsHandledManually());
}

std::string Record()
{
    const AppRatingModule* rating = AppRatingModule::Instance();
    if (!rating)
        return ColorUtilities::ToYellow("Module is NULL");
    if (!rating->GetData())
        return ColorUtilities::ToYellow("Data is NULL");

    std::string text;
    UiUtilities::AppendFields(text, *rating->GetData());
    return ColorUtilities::ToGray(text);
}

} // namespace

void AppRatingDebugMenu::Start()
{
    AddText("Handled Manually", HandledManually);
    // This works only when the prompt is handled manually; otherwise TriggerEvent just logs an
    // error.
    AddButton("Force Trigger Event", "TriggerEvent", OnRating(&AppRatingModule::TriggerEvent));
    AddLongText("Data", Record);
    AddButton("Show Popup", "ShowRatingPopup", OnRating(&AppRatingModule::ShowRatingPopup));
}

} // namespace Tessel
