/*
 * Sets the text sizes of the rules page and loads its text at each showing.
 */
#include "screens/settings/pages/RulesSettingsSubPanel.h"

#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"

#include <fmt/core.h>

namespace Canasta
{

RulesSettingsSubPanel::RulesSettingsSubPanel() : SettingsSubPanel("RulesPage.qml")
{
    _richTextDisplayer.headerSizes = {21, 15};
    _richTextDisplayer.textSize = 16;
}

void RulesSettingsSubPanel::OnBeforeShow()
{
    SettingsSubPanel::OnBeforeShow();
    // Built at each showing, so a language changed in between takes effect; a language without a
    // file gets the English text.
    const std::string translated =
        fmt::format("Rules/{}.txt", Engine::EnumName(Tessel::LocalizationController::CurrentLanguage()));
    _richTextDisplayer.LoadText(Engine::Resources::Exists(translated) ? translated : "Rules/English.txt");
    Q_EMIT scrollToTop();
}

} // namespace Canasta
