/*
 * Keeps the chosen background, card back and card face as indexes and turns them into pictures
 * from the theme database. The stored choice is read on first use and checked against the lists,
 * so the getters and the change methods all go through PreferencesData. A change wraps the index
 * into its list, tells the listeners and then saves.
 */
#include "table/themes/ThemesController.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/text/Json.h"

namespace Canasta
{

BOOST_DESCRIBE_STRUCT(ThemesPreferencesData, (), (GameBackgroundIndex, CardBackIndex, CardFaceIndex))

namespace
{

using namespace Engine;
namespace Debug = Tessel::Debug;

// For a list of 4, an index of 4 or -1 is logged and becomes 0. With an empty list even 0 is
// logged, and stays 0.
void ResetIfOutside(int& index, int count, std::string_view name)
{
    if (index >= 0 && index < count)
        return;
    Debug::LogError(fmt::format("The stored {} {} is outside its list of {}.", name, index, count));
    index = 0;
}

// The index is a reference into the preferences, so a failed load also changes the choice to 0 and
// later calls do not retry the broken bundle. Index 0 needs no bundle, so the second load cannot
// fail for want of one. The result refers to the list's own content, which a later load may
// replace.
const auto& LoadOrFallBack(auto& list, int& index)
{
    try
    {
        return list.Load(index);
    }
    catch (const std::exception& error)
    {
        Debug::LogError(fmt::format("The theme cannot be loaded: {}", error.what()));
        return list.Load(index = 0);
    }
}

} // namespace

void ThemesPreferencesData::Load()
{
    // Without a stored text the fields keep the values they have, which are 0 in a new object.
    if (!Prefs().HasKey(DataCacheKey))
        return;
    try
    {
        *this = FromJsonText<ThemesPreferencesData>(Prefs().GetString(DataCacheKey));
    }
    catch (const JsonError& error)
    {
        Debug::LogError(fmt::format("The stored {} cannot be read: {}", DataCacheKey, error.what()));
        *this = {};
    }
}

void ThemesPreferencesData::Save() const
{
    const std::string json = ToJsonText(*this);
    Prefs().SetString(DataCacheKey, json);
    Prefs().Save();
    Debug::Log(fmt::format("Saving {} : {}", DataCacheKey, json));
}

ThemesController* ThemesController::Instance()
{
    auto& instance = PerRun<Handle<ThemesController>>();
    // Searches the scenes only while the handle is empty, so a new controller is found after the
    // old one is gone. The database outlives controllers; resetting its indexes makes the next
    // load open the chosen bundle afresh.
    if (!instance && (instance = Scenes().Find<ThemesController>()))
    {
        instance->GetThemeDatabase().cardFaceThemes.ResetBundleIndex();
        instance->GetThemeDatabase().gameBackgrounds.ResetBundleIndex();
    }
    return instance.Get();
}

ThemesPreferencesData& ThemesController::PreferencesData()
{
    if (!_preferences)
    {
        const ThemesDatabase& themes = GetThemeDatabase();
        _preferences.emplace().Load();
        // The checks must follow Load, and they run once per controller. The card back is checked
        // against the longer count, or a stored weekly back would be thrown away.
        ResetIfOutside(_preferences->GameBackgroundIndex, themes.gameBackgrounds.GetLength(), "GameBackgroundIndex");
        ResetIfOutside(_preferences->CardBackIndex, themes.cardBacks.GetLengthWithWeeklies(), "CardBackIndex");
        ResetIfOutside(_preferences->CardFaceIndex, themes.cardFaceThemes.GetLength(), "CardFaceIndex");
    }
    return *_preferences;
}

Sprite ThemesController::GetCardFace(Rank rank, Suit suit)
{
    const CardFaceTheme& faces = LoadOrFallBack(GetThemeDatabase().cardFaceThemes, PreferencesData().CardFaceIndex);
    // The place is the distance from Two, so Two is 0 and a place past the end of the list makes
    // at throw. A joker ignores it.
    const auto place = static_cast<std::size_t>(std::abs(static_cast<int>(rank) - static_cast<int>(Rank::Two)));
    switch (suit)
    {
    case Suit::Diamonds: return faces.diamonds.at(place);
    case Suit::Hearts: return faces.hearts.at(place);
    case Suit::Spades: return faces.spades.at(place);
    case Suit::Clubs: return faces.clubs.at(place);
    case Suit::Joker: return faces.joker;
    }
    return {};
}

Sprite ThemesController::GetCardBack()
{
    return GetThemeDatabase().cardBacks.GetSprite(PreferencesData().CardBackIndex);
}

// Returns a copy, which stays valid when a later load replaces the list's content.
Background ThemesController::GetGameBackground()
{
    return LoadOrFallBack(GetThemeDatabase().gameBackgrounds, PreferencesData().GameBackgroundIndex);
}

void ThemesController::ChangeCurrentGameBackground(int value)
{
    Change(PreferencesData().GameBackgroundIndex, value, GetThemeDatabase().gameBackgrounds.GetLength(),
           OnChangeBackgroundTheme);
}

void ThemesController::ChangeCurrentCardBack(int value)
{
    // Counts the regular backs only, so an index that would mean a weekly back wraps to 0.
    Change(PreferencesData().CardBackIndex, value, GetThemeDatabase().cardBacks.GetLength(), OnChangeCardBackTheme);
}

void ThemesController::ChangeCurrentCardBackIncludingWeeklies(int value)
{
    Change(PreferencesData().CardBackIndex, value, GetThemeDatabase().cardBacks.GetLengthWithWeeklies(),
           OnChangeCardBackTheme);
}

void ThemesController::ChangeCurrentCardFace(int value)
{
    Change(PreferencesData().CardFaceIndex, value, GetThemeDatabase().cardFaceThemes.GetLength(),
           OnChangeCardFaceTheme);
}

void ThemesController::Change(int& index, int value, int count, const Event<>& changed)
{
    // With a count of 4, a value of 4 gives 0, -1 gives 3, and 2 stays 2.
    index = value >= count ? 0 : value < 0 ? count - 1 : value;
    // Listeners already see the new index. If one of them loads the theme and falls back to 0, it
    // is that 0 which is saved below.
    changed.Raise();
    PreferencesData().Save();
}

} // namespace Canasta
