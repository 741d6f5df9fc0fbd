/*
 * Carries out what the settings rows for mail, sharing, the version and promoted games do.
 * SaveValue on an action entry leads to InvokeSetting; each override of it here runs its own work
 * inside Guarded and then calls the base, which tells OnSettingInvoked. The entry and the row for
 * promoted games both end in LaunchMoreGames and pass themselves as the location.
 */
#include "screens/settings/entries/FrameworkEntries.h"

#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.h"
#include "Tessel/Modules/Sharing/ShareManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/core/Random.h"
#include "engine/io/PreferenceStore.h"
#include "engine/qt/Convert.h"
#include "qa/DebugMenuSystem.h"
#include "table/sound/SoundManager.h"

#include <fmt/core.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using Tessel::CrossPromo;
using Tessel::LocalizationController::Get;

/// Without a picture of its own, the app's share image goes along.
void ShareWithPicture(const std::string& path)
{
    using Tessel::ShareManager;
    ShareManager::Instance().ShareWithCustomImage(path.empty() ? ShareManager::ShareImage() : Texture::Load(path));
}

} // namespace

void Common::LaunchContactUs()
{
    const Tessel::AppDeclination& app = Tessel::AppDeclinationManager::Required();
    // With name A, company B and version 1.2 the subject reads "A B Android v1.2".
    const std::string subject = fmt::format("{} {} Android v{}", app.AppName, app.CompanyName, Build().version);
    Tessel::Native::OpenEmailComposerOrNotify(app.ContactUsEmail, subject, Tessel::Native::GetEmailBody());
}

void Common::LaunchMoreGames(const Tessel::ICrossPromoLocationDefiner* location)
{
    // An absent or unfinished promotion ends the call silently, so a null location is logged only
    // after initialization.
    const CrossPromo* promotion = CrossPromo::Instance();
    if (!promotion || !promotion->InitializationFinished())
        return;
    if (!location)
        return Tessel::Debug::Log("location NULL");
    if (auto* store = Tessel::UiMiniStoreIconsPanel::Instance())
        store->Open(location, true);
}

std::string SettingsApplicationVersionEntry::Title() const
{
    return useLocalization ? Get("CopyrightTextWithVersion", "Version {0}", {Tessel::FormatArgument(Build().version)})
                           : "Version " + Build().version;
}

void SettingsApplicationVersionEntry::InvokeSetting(SettingsActionEntry* value)
{
    Guarded([] {
        if (auto* qaMenu = Tessel::DebugMenuSystem::Instance())
            qaMenu->OpenMenuWithProductionSecurity();
    });
    SettingsActionEntry::InvokeSetting(value);
}

void SettingsContactUsEntry::InvokeSetting(SettingsActionEntry* value)
{
    Guarded(Common::LaunchContactUs);
    SettingsActionEntry::InvokeSetting(value);
}

void SettingsShareWithFriendsEntry::InvokeSetting(SettingsActionEntry* value)
{
    Guarded([this] { ShareWithPicture(shareImage); });
    SettingsActionEntry::InvokeSetting(value);
}

void Sharing::ShareWithImage() const
{
    ShareWithPicture(Image);
}

SpriteList SettingsMoreGamesEntry::GetSprites() const
{
    SpriteList icons;
    if (const CrossPromo* promotion = CrossPromo::IfReady())
        for (const Tessel::GameEntry& game : promotion->Entries())
            icons.push_back({.picture = game.Icon});
    return icons;
}

int SettingsMoreGamesEntry::LoadValue()
{
    // Each load draws anew and ignores the stored number. With five icons the bounds passed are 0
    // and 5, and the draw stays in _currIndex for the next save.
    return _currIndex = Random().Range(0, static_cast<int>(GetSprites().size()));
}

void SettingsMoreGamesEntry::SaveValueAbstract(int)
{
    // The argument is ignored, and the last draw of LoadValue is stored.
    // SettingsValueEntryGO::Save loads again after saving, which draws the next index.
    Prefs().SetInt(PrefKey(), _currIndex);
    Guarded([this] { Common::LaunchMoreGames(this); });
}

SettingsMoreGamesEntryGO::SettingsMoreGamesEntryGO()
{
    // Subscribed before the first RefreshIcon, so that the picture of the first showing reaches
    // ShowImage too.
    _settingsFeaturedIconHandler.OnImageChanged.Subscribe(
        *this, [this] { ShowImage(AssetUrl(_settingsFeaturedIconHandler.Image())); });
}

void SettingsMoreGamesEntryGO::OnBeforeShow()
{
    _settingsFeaturedIconHandler.RefreshIcon();
    UpdateUi();
}

void SettingsMoreGamesEntryGO::OnSpriteClicked()
{
    // The tap opens the store without going through Save, so the -1 of GetCurrentValue is not
    // written here.
    PlayButtonSound();
    Common::LaunchMoreGames(this);
}

} // namespace Canasta
