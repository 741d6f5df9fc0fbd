/*
 * Builds the list of entries from which the settings window makes its rows. Small helpers create
 * an entry, give it the common look and append it, and the callers then fill in what is special to
 * its kind. The order of the calls is therefore the order of the rows, and a header starts a new
 * group. Actions are only stored here and run when a row is used.
 */
#include "screens/settings/GameSettings.h"

#include "Tessel/Modules/Zendesk/ZenDeskManager.h"
#include "screens/choices/PlayerChoicePopup.h"
#include "screens/choices/SettingsPanel.h"
#include "screens/settings/entries/FrameworkEntries.h"
#include "screens/settings/pages/LegalSettingsSubPanel.h"
#include "screens/settings/pages/RulesSettingsSubPanel.h"
#include "screens/settings/pages/StatisticsSettingsSubPanel.h"
#include "screens/themes/OpenWeekly.h"
#include "table/tutorial/TutorialManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

constexpr Color Ink{0.106f, 0.169f, 0.141f};
constexpr Color GoldInk{0.502f, 0.353f, 0.047f};

// The returned reference stays valid while the list grows, because the list holds shared pointers
// and the entry itself never moves. Callers rely on this to finish the entry after it has been
// appended.
template <class Entry>
Entry& Add(SettingsEntries& entries, const char* name, const char* title, const char* icon)
{
    const auto entry = std::make_shared<Entry>(name);
    entry->title = title;
    entry->icon = icon;
    entry->color = Ink;
    entries.push_back(entry);
    return *entry;
}

void AddHeader(SettingsEntries& entries, const char* name, const char* title)
{
    // Replaces the ink that Add gives to every entry.
    Add<SettingsHeaderEntry>(entries, name, title, "").color = GoldInk;
}

template <class Page>
void AddPage(SettingsEntries& entries, const char* name, const char* title, const char* icon)
{
    // Stores only a recipe for the page. The page itself is made when the window first opens it.
    Add<SettingsSubPanelEntry>(entries, name, title, icon).subPanelTemplate = SubPanelTemplate::Of<Page>();
}

// For a row whose target is no page of the window: the entry runs this action instead of opening a
// template, and asks for the settings to close as it does so.
void OpensInPlaceOfTheWindow(SettingsSubPanelEntry& entry, Action create)
{
    entry.instantiateTemplateInstead = std::move(create);
    entry.closeSettingsOnInstantiation = true;
}

void OpenLayoutPanel(SettingsActionEntry*)
{
    // The window hides before the layout panel is enabled, so that the two don't compete for the
    // screen.
    PanelManager::Live().settingsPanel->HideWindow();
    Handle(Scenes().Find<SettingsPanel>(true))->EnablePanel();
}

void AddPlayRows(SettingsEntries& entries)
{
    OpensInPlaceOfTheWindow(Add<SettingsSubPanelEntry>(entries, "Players", "Settings_Players", "person"),
                            [] { PlayerChoicePopup::Create(); });
    Add<SettingsActionEntry>(entries, "HandLayout", "Settings_Layout", "sliders").OnSettingInvoked = OpenLayoutPanel;
}

void AddLookRows(SettingsEntries& entries)
{
    using Theme = SettingsSpriteListEntry;
    using enum ThemeItemType;
    Add<Theme>(entries, "Background", "Settings_Background", "palette").customizationType = Background;
    Add<Theme>(entries, "CardBack", "Settings_CardBack", "cards").customizationType = CardBack;
    Add<Theme>(entries, "CardFace", "Settings_CardFace", "crown").customizationType = CardFace;
    auto& weekly = Add<SettingsWeeklySpriteEntry>(entries, "WeeklyBack", "Settings_Weekly", "calendar");
    weekly.templateToOpen = [] { Scenes().Create<OpenWeekly>("OpenWeekly"); };
}

void AddLearningRows(SettingsEntries& entries)
{
    AddPage<RulesSettingsSubPanel>(entries, "Rules", "Rules", "book");
    OpensInPlaceOfTheWindow(Add<SettingsSubPanelEntry>(entries, "RepeatTutorial", "Settings_Tutorial", "hint"),
                            [] { Scenes().Create<RepeatTutorialScript>("RepeatTutorial"); });
    AddPage<StatisticsSettingsSubPanel>(entries, "Statistics", "Settings_Statistics", "chart");
}

void AddAboutRows(SettingsEntries& entries)
{
    auto& moreGames = Add<SettingsMoreGamesEntry>(entries, "MoreGames", "Settings_MoreGames", "grid");
    // Without this flag the window ignores the template below and builds its standard row for the
    // entry's kind.
    moreGames.useCustomViewTemplate = true;
    moreGames.customViewTemplate = RowTemplateOf<SettingsMoreGamesEntryGO>();

    Add<SettingsShareWithFriendsEntry>(entries, "Share", "Settings_Share", "share");
    auto& help = Add<SettingsActionEntry>(entries, "HelpCenter", "Settings_Help", "help");
    help.OnSettingInvoked = [](SettingsActionEntry*) { Tessel::ZenDeskManager::Instance().OpenHelpCenter(); };
    Add<SettingsContactUsEntry>(entries, "ContactUs", "Settings_Contact", "mail");
    AddPage<LegalSettingsSubPanel>(entries, "Privacy", "Settings_Privacy", "shield");

    auto& version = Add<SettingsApplicationVersionEntry>(entries, "Version", "", "info");
    version.showArrow = false;
    version.playSound = false;
}

} // namespace

// Four headers give four groups. The first holds the sound switch and the two play rows, because
// AddPlayRows adds no header of its own.
GameSettings::GameSettings()
{
    AddHeader(entries, "GameHeader", "Settings_Header_Game");
    // A plain pointer into the list, which owns the entry. It is valid for as long as the entry
    // stays there.
    soundEffects = &Add<SettingsBooleanEntry>(entries, "SoundEffects", "Settings_Sound", "sound");
    soundEffects->defaultValue = true;
    AddPlayRows(entries);

    AddHeader(entries, "LookHeader", "Settings_Header_Look");
    AddLookRows(entries);
    AddHeader(entries, "LearnHeader", "Settings_Header_Learn");
    AddLearningRows(entries);
    AddHeader(entries, "AboutHeader", "Settings_Header_About");
    AddAboutRows(entries);
}

} // namespace Canasta
