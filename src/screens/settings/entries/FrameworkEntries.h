// The rows that every app on the framework has. An action that fails is logged, and its row's save goes on.
#pragma once

#include "Tessel/Modules/CrossPromotion/ui/FeaturedIconHandler.h"
#include "screens/settings/rows/ValueRows.h"

namespace Canasta
{

namespace Common
{

/// Starts a mail to the makers, or says that the device has no mail app.
void LaunchContactUs();
/// Does nothing until the promoted games are known.
void LaunchMoreGames(const Tessel::ICrossPromoLocationDefiner* location);

} // namespace Common

/// Each tap is one attempt to open the QA menu.
class SettingsApplicationVersionEntry final : public SettingsActionEntry
{
public:
    using SettingsActionEntry::SettingsActionEntry;

    std::string Title() const override;
    void InvokeSetting(SettingsActionEntry* value) override;
};

class SettingsContactUsEntry final : public SettingsActionEntry
{
public:
    using SettingsActionEntry::SettingsActionEntry;

    void InvokeSetting(SettingsActionEntry* value) override;
};

class SettingsShareWithFriendsEntry final : public SettingsActionEntry
{
public:
    using SettingsActionEntry::SettingsActionEntry;

    /// A path in assets/.
    std::string shareImage;

    void InvokeSetting(SettingsActionEntry* value) override;
};

/// For a share button of its own.
class Sharing final : public Tessel::SingletonComponent<Sharing>
{
public:
    /// A path in assets/.
    std::string Image;

    void ShareWithImage() const;
};

class SettingsMoreGamesEntry final : public SettingsSpriteListEntry, public Tessel::ICrossPromoLocationDefiner
{
public:
    using SettingsSpriteListEntry::SettingsSpriteListEntry;

    std::string LocationName() const override { return "Settings"; }
    SpriteList GetSprites() const override;
    /// One of the promoted games, at random.
    int LoadValue() override;

protected:
    void SaveValueAbstract(int value) override;

private:
    int _currIndex = 0;
};

/// Wears the icon of another promoted game at each showing.
class SettingsMoreGamesEntryGO final : public SettingsSpriteListEntryGO, public Tessel::ICrossPromoLocationDefiner
{
public:
    SettingsMoreGamesEntryGO();

    std::string LocationName() const override { return "Settings"; }
    int GetCurrentValue() const override { return -1; }
    void OnBeforeShow() override;

protected:
    void RefreshValue() override {}
    void OnSpriteClicked() override;

private:
    /// On no scene object, so that it does not start by itself and report an icon that nobody has seen.
    Tessel::SettingsFeaturedIconHandler _settingsFeaturedIconHandler;
};

} // namespace Canasta
