/*
 * Fills a debug page with two buttons and one long text about the promoted games. The text joins
 * the database shipped with the app to the live state of the module, whose providers show the list
 * before and after sorting. InitializedModule() guards the parts that need those providers, so the
 * page also works before the first initialization.
 */
#include "Tessel/Modules/CrossPromotion/CrossPromoDebugMenu.h"

#include "Tessel/Modules/CrossPromotion/CrossPromo.h"
#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/config/TesselConfig.h"
#include "Tessel/device/DeviceApps.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;
using UiUtilities::Bold;

constexpr std::string_view Rule = "--------------------";

/// Null until the module has its providers.
const CrossPromo* InitializedModule()
{
    const CrossPromo* module = CrossPromo::Instance();
    return module && module->ResourceProvider() ? module : nullptr;
}

// A ready template for the remote section "cp_sorting_provider".
void DumpSortingStructure()
{
    // The map keeps insertion order, so the template lists the games in the provider's unsorted
    // order, all enabled. Without an initialized module, an empty section is logged.
    RemoteConfigSortingProvider::ConfigData section;
    if (const CrossPromo* module = InitializedModule())
        for (const GameEntry& entry : module->ResourceProvider()->Entries())
            section[entry.Id] = true;
    Debug::Log(Engine::ToJsonText(section));
}

std::string DatabaseText()
{
    // Loads the asset itself instead of asking the module, so the entries appear even while the
    // module is not initialized. Without a config only the heading remains.
    std::string text = Bold("Database Entries: ") + '\n';
    if (const TesselConfig* config = TesselConfig::Instance())
    {
        const auto database = CrossPromoAssetDatabase::Load(Native::IsAndroid() ? config->CrossPromo.AndroidDatabase
                                                                                : config->CrossPromo.IosDatabase);
        for (const GameEntry& entry : database.Entries())
            text += entry.ToString() + '\n';
    }
    return text;
}

std::string ModuleText()
{
    const CrossPromo* module = InitializedModule();
    if (!module)
        return ToYellow("CrossPromo is NOT initialized");

    const IResourceProvider& resources = *module->ResourceProvider();
    const ISortingProvider& sorting = *module->SortingProvider();
    // For these polymorphic references typeid gives the concrete provider class, which tells
    // whether local or remote data is in use.
    std::string text = fmt::format("Featured Icon index: {0}\nResourceProvider: {1}\nSortingProvider: {2}\n",
                                   module->RotationCounter(), Engine::ShortTypeName(typeid(resources)),
                                   Engine::ShortTypeName(typeid(sorting)));

    text += fmt::format("{}\n{}\n", Rule, Bold("Original Data"));
    for (int number = 0; const GameEntry& entry : resources.Entries())
        text += fmt::format("{:02}. {}, {}\n", ++number, entry.AppName, entry.Id);

    text += fmt::format("{}\n{}\n", Rule, Bold("Sorted Data"));
    for (int number = 0; const GameEntry& entry : module->Entries())
        text += fmt::format("{:02}. {}, {}, {}\n", ++number, entry.AppName, entry.Id,
                            DeviceApps::IsInstalled(entry.Id) ? ToYellow("installed") : ToGreen("new"));
    return text;
}

} // namespace

void CrossPromoDebugMenu::Start()
{
    ClearPage();
    AddButton("Open Mini Store", "OpenMiniStore", [this] { OpenMiniStore(); });
    AddButton("Dump RCSortingProvider structure", "DumpSortingStructure", DumpSortingStructure);
    // The database text is built once, here, and kept in the lambda. ModuleText() runs at each
    // call of the lambda and so reflects the module at that moment.
    AddLongText("Data", [database = DatabaseText()] {
        return fmt::format("{}\n{}\n{}\n{}", database, Bold("Game Entry Data"), Rule, ModuleText());
    });
}

// Looked up at each press, because every game brings a store of its own.
void CrossPromoDebugMenu::OpenMiniStore() const
{
    // The page passes itself as the location, so this opening is reported under "CpDebugMenu".
    if (UiMiniStoreIconsPanel* store = UiMiniStoreIconsPanel::Instance())
        store->Open(this, true);
}

} // namespace Tessel
